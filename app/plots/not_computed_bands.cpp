/*
 * Finds each stretch in the joined X values by adding up the point counts of the segments before
 * it. A stretch that does not fit is skipped, so the result can be shorter than the input and must
 * not be matched to it by index.
 */
#include "plots/not_computed_bands.h"

#include <algorithm>

namespace tessaly {

std::vector<XRange> NotComputedXRanges(const std::vector<VorNotComputedStretch>& stretches,
                                       const std::vector<int32_t>& segment_points,
                                       const std::vector<float>& x_data) {
  std::vector<XRange> ranges;
  for (const VorNotComputedStretch& stretch : stretches) {
    if (stretch.segment < 1 || static_cast<std::size_t>(stretch.segment) >= segment_points.size())
      continue;
    // With counts {0, 5, 3}, segment 2 starts at offset 5 and its point 2 is x_data[6]. A negative
    // count adds nothing.
    std::size_t offset = 0;
    for (int s = 1; s < stretch.segment; ++s)
      offset += static_cast<std::size_t>(std::max(segment_points[static_cast<std::size_t>(s)], 0));
    const int count = segment_points[static_cast<std::size_t>(stretch.segment)];
    if (stretch.first_point < 1 || stretch.last_point < stretch.first_point ||
        stretch.last_point > count ||
        offset + static_cast<std::size_t>(stretch.last_point) > x_data.size())
      continue;
    const std::size_t first = offset + static_cast<std::size_t>(stretch.first_point - 1);
    const std::size_t last = offset + static_cast<std::size_t>(stretch.last_point - 1);
    // Half way to the neighbours inside the same segment.
    float from = x_data[first];
    float to = x_data[last];
    if (stretch.first_point > 1)
      from = (x_data[first - 1] + x_data[first]) / 2;
    if (stretch.last_point < count)
      to = (x_data[last] + x_data[last + 1]) / 2;
    // X may fall along the flight, so the two ends are put in order here.
    ranges.push_back({std::min(from, to), std::max(from, to)});
  }
  return ranges;
}

} // namespace tessaly
