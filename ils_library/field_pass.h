// The seam through which a scatterer model adds its field into every flight point's
// field block. Stores in memory are worked on in place; stores in scratch files are read
// in point order, chunk by chunk, and each chunk is written back in point order. The
// points are shared among the run's threads in slices. The contribution must be a pure
// function of the point and of data prepared before the pass (no allocation, I/O or
// locks): each point's additions then happen in the same order whatever the number of
// threads.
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

// Items below this are lit on the run's own thread: a few microseconds each, less than
// waking the other threads costs, and a thread the system pauses in the middle of a short
// job holds up the whole run.
inline constexpr std::size_t MIN_ITEMS_TO_LIGHT_IN_PARALLEL = 128;

// Sets lit[i] = light(i) for i = 0 .. count - 1: the data a pass adds at every point,
// prepared item by item, each a pure function of its inputs; many items are shared among
// the run's threads. False when a stop cut it short.
template <typename Lit, typename Light>
bool light_each(const PointPass& pass, std::size_t count, std::vector<Lit>& lit, Light&& light) {
  lit.resize(count);
  if (count < MIN_ITEMS_TO_LIGHT_IN_PARALLEL) {
    for (std::size_t i = 0; i < count; ++i)
      lit[i] = light(i);
    return true;
  }
  return pass.workers.run(count, pass.stop_requested,
                          [&](int, std::size_t i) { lit[i] = light(i); });
}

// Calls contribution(worker, index, point, block) for every flight point, then stores the
// blocks; each finished slice advances the progress by units_per_point per point.
// Returns false when a stop cut the pass short (the blocks are then incomplete and the
// run must end).
template <typename Contribution>
bool add_to_every_field_block(const PointPass& pass, const FlightPointStore& points,
                              FieldBlockStore& blocks, double units_per_point,
                              Contribution&& contribution) {
  // Shares the points of one stretch, the first being flight point first_index, among
  // the threads in slices.
  auto share = [&](std::size_t first_index, std::span<const FlightPoint> stretch_points,
                   std::span<FieldBlock> stretch_blocks) {
    return pass.workers.for_each_slice(
        stretch_points.size(), PASS_SLICE_POINTS, pass.stop_requested,
        [&](int worker, std::size_t begin, std::size_t end) {
          for (std::size_t i = begin; i < end; ++i)
            contribution(worker, first_index + i, stretch_points[i], stretch_blocks[i]);
          pass.progress.advance(static_cast<double>(end - begin) * units_per_point);
        });
  };
  // Stores in memory are added to in place, a whole piece at a time: nothing is copied on
  // the run's own thread, and the threads wait for the slowest of them once per piece.
  if (!points.is_file() && !blocks.is_file()) {
    std::size_t first_index = 0;
    for (std::size_t p = 0; p < points.memory_piece_count(); ++p) {
      const std::span<const FlightPoint> piece_points = points.memory_piece(p);
      if (!share(first_index, piece_points, blocks.memory_piece(p)))
        return false;
      first_index += piece_points.size();
    }
    return true;
  }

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
    if (!share(first_index, std::span(point_chunk).first(count), chunk))
      return false;
    update.write(chunk);
    first_index += count;
  }
  update.commit();
  return true;
}

} // namespace lanvik
