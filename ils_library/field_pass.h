// The seam through which a scatterer model adds its field into every flight point's
// field block. The pass reads both work stores in point order, chunk by chunk, in either
// form; the points of a chunk are shared among the run's threads in slices and the chunk
// is written back in point order. The contribution must be a pure function of the point
// and of data prepared before the pass (no allocation, I/O or locks): each point's
// additions then happen in the same order whatever the number of threads.
#pragma once

#include <atomic>
#include <cstddef>
#include <span>
#include <vector>

#include "model_progress.h"
#include "point_workers.h"
#include "work_stores.h"

namespace lanvik {

// Points per work unit of a pass: enough work to outweigh handing the unit out, few
// enough that a stop is honoured promptly and the threads end a chunk together.
inline constexpr std::size_t PASS_SLICE_POINTS = 16;

// What a model's pass needs of the run besides the stores.
struct PointPass {
  PointWorkers& workers;
  const std::atomic<bool>& stop_requested;
  ModelProgress& progress;
};

// Calls contribution(worker, index, point, block) for every flight point, then stores the
// blocks; each finished slice advances the progress by units_per_point per point.
// Returns false when a stop cut the pass short (the blocks are then incomplete and the
// run must end).
template <typename Contribution>
bool add_to_every_field_block(const PointPass& pass, const FlightPointStore& points,
                              FieldBlockStore& blocks, double units_per_point,
                              Contribution&& contribution) {
  FlightPointStore::Reader point_reader(points);
  FieldBlockStore::Update update(blocks);
  std::vector<FlightPoint> point_chunk(WORK_CHUNK_POINTS);
  std::vector<FieldBlock> block_chunk(WORK_CHUNK_POINTS);
  std::size_t first_index = 0;
  for (;;) {
    const std::size_t count = point_reader.read(point_chunk);
    if (count == 0)
      break;
    const std::span<FieldBlock> chunk = std::span(block_chunk).first(count);
    update.read(chunk);
    const bool finished = pass.workers.for_each_slice(
        count, PASS_SLICE_POINTS, pass.stop_requested,
        [&](int worker, std::size_t begin, std::size_t end) {
          for (std::size_t i = begin; i < end; ++i)
            contribution(worker, first_index + i, point_chunk[i], chunk[i]);
          pass.progress.advance(static_cast<double>(end - begin) * units_per_point);
        });
    if (!finished)
      return false;
    update.write(chunk);
    first_index += count;
  }
  update.commit();
  return true;
}

} // namespace lanvik
