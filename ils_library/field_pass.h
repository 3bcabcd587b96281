// The seam through which a scatterer model adds its field into every flight point's
// field block. The pass runs in point order over both work stores in either form; the
// contribution must be a pure function of the point and of data prepared before the
// pass (no allocation or I/O), so the points of a chunk can be computed in any order.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "work_stores.h"

namespace lanvik {

// Calls contribution(index, point, block) for every flight point, then stores the blocks.
template <typename Contribution>
void add_to_every_field_block(const FlightPointStore& points, FieldBlockStore& blocks,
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
    for (std::size_t i = 0; i < count; ++i)
      contribution(first_index + i, point_chunk[i], chunk[i]);
    update.write(chunk);
    first_index += count;
  }
  update.commit();
}

} // namespace lanvik
