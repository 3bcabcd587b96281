// The segment grid's rows written to and read from the flight file scratch/VORFlight.tmp
// (with its ".vft" copy beside the scenario or in scratch). Ranges in the grid are in the
// display range unit, in the file always nautical miles; a fix step, like an orbit step,
// is in degrees everywhere.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "navaid/vor_segment_cells.h"

namespace tessaly {

struct VorFlightWrite {
  bool written = false;   // both files hold the grid's flight
  bool zero_step = false; // a written segment has a step of zero
  std::string failure;    // why nothing was written; empty when written
};

// Writes the rows (grid rows 1 to 20; further rows are ignored) grouped by type: orbits,
// radials, RNAV legs, fixes, each group in row order. A row without a type word is
// skipped; an empty value cell counts as 0. Every written row is checked first: a cell
// that is no number, or a value too wide for its field, writes nothing and names the row
// and column. Each file is replaced whole or not at all; no segment leaves both empty.
VorFlightWrite WriteVorFlightRows(const std::vector<VorSegmentRow>& rows, uint8_t bytDistUnits,
                                  const std::string& strAppPath,
                                  const std::string& strCurrentDatFile);

struct VorFlightRead {
  std::vector<VorSegmentRow> rows; // the rows read, from row 1
  std::string failure;             // a file or line that could not be read; empty when whole
};

// Reads scratch/VORFlight.tmp into at most `max_rows` rows. A missing file gives nothing;
// an empty one is deleted. A count line that is no number, a line that is no segment, or
// fewer lines than announced stop the reading there, keep the file and say where.
VorFlightRead ReadVorFlightRows(const std::string& strAppPath, uint8_t bytDistUnits, int max_rows);

} // namespace tessaly
