// The VOR and TACAN flight list: reads the flight (the scratch flight file, or the flight
// block of a positional VOR or TACAN scenario file), describes every segment of the chosen
// type in one line and fills the segment tables. A missing scratch flight file is created
// with one orbit: 10 nmi, 3000 ft, radials 0 to 360 in steps of 0.1 degree.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "panel/vor_segment_tables.h"

namespace tessaly {

enum class VorFlightFillResult {
  Unchanged,          // nothing to read: list and tables keep what they hold
  Filled,             // `entries` replace the list
  TacanFlightMissing, // a TACAN scenario file without an "FP" block: the list is emptied
};

constexpr uint8_t kFirstSegmentsType = 0;

struct VorFlightFill {
  VorFlightFillResult result = VorFlightFillResult::Unchanged;
  std::vector<std::string> entries; // Windows-1252, at most VorSegmentTables::kRows
  int left_out = 0;                 // segments of the chosen type beyond the tables' rows
  uint8_t listed_type = 0;          // the type listed; 0 when asked for the first segment's
                                    // type of a flight without segments
  std::string error;                // a step that failed, as "'<description>' in ..."
};

// `strFilename` empty or naming no file: the scratch flight file; otherwise the current
// scenario file `strCurrentDatFile`. `chosen_type` is 1 orbital, 2 radial, 3 RNAV, 4 fix, or
// kFirstSegmentsType for the type of the flight's first segment.
// Writes the rows of the listed entries; sets the run settings' one-orbit flight when it
// creates the scratch file, and dblFeetPerUnit to 1 when it is 0.
VorFlightFill FillVorFlightList(SharedState& state, const std::string& strFilename,
                                uint8_t chosen_type, VorSegmentTables& tables);

// One segment line of a flight: radials in degrees, ranges in the range unit, altitudes
// in feet.
struct VorSegment {
  uint8_t type = 0;
  double start_radial = 0, start_range = 0, start_alt = 0;
  double end_radial = 0, end_range = 0, end_alt = 0;
  double step = 0;
};

// The list text of one segment, `number` among the segments of its type (from 1); `km`
// chooses the km texts. The degree sign is the Windows-1252 byte 0xB0.
std::string VorSegmentEntry(const VorSegment& segment, int number, bool km);

} // namespace tessaly
