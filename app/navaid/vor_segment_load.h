// Segments taken from a VOR scenario file into the segment grid: line 2 holds the number
// of segment lines, which follow it. Ranges go from nautical miles into the display range
// unit; a fix, which the scenario file carries as an orbit marked "fix", comes back a fix.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "navaid/vor_segment_cells.h"

namespace tessaly {

struct VorSegmentLoad {
  std::vector<VorSegmentRow> rows; // for the grid rows from the current one on
  int left_out = 0;                // segments beyond the rows the flight file takes
  bool no_segments = false;        // line 2 holds no segment count: not a VOR scenario
  std::string failure;             // a line that is no segment; the rows before it stand
};

// `room`: grid rows left from the current row to the last written one. `sngRangeFactor`:
// display range units per nautical mile. A path naming no file gives nothing.
VorSegmentLoad LoadVorSegments(const std::filesystem::path& scenario, float sngRangeFactor,
                               int room);

} // namespace tessaly
