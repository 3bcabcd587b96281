// Where a VOR plot's X axis shows stretches of flight that a scatterer did not compute: the
// stretches (points of a flight segment) turned into ranges of the plot's X values, so that a
// flat bearing error there is never read as a clean result.
#pragma once

#include <cstdint>
#include <vector>

namespace tessaly {

// A stretch of observation points, numbered from 1, of one flight segment (numbered from 1
// in the order of the result listing and the plot file).
struct VorNotComputedStretch {
  int segment = 0;
  int first_point = 0;
  int last_point = 0;
};

// The legend's words for the band that marks such a range.
inline constexpr char kNotComputedBandLegend[] = "Not computed";

struct XRange {
  float from = 0;
  float to = 0;
};

// The X range of every stretch, reaching half way to the neighbouring points so that a single
// point shows as a band. `segment_points[s]` is the point count of segment s (index 0 unused);
// `x_data` holds the points of all segments one after the other. Stretches outside the data
// are left out.
std::vector<XRange> NotComputedXRanges(const std::vector<VorNotComputedStretch>& stretches,
                                       const std::vector<int32_t>& segment_points,
                                       const std::vector<float>& x_data);

} // namespace tessaly
