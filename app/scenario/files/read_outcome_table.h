// What a reading leaves in the main window, as a save takes it back without the window: the
// text of a panel box, the scatterer table's rows and their use flags. Tests and the fuzz
// target save what they read through these.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "panel/panel_boxes.h"
#include "scenario/files/dat_reader.h"
#include "scenario/files/dat_writer_case.h"

namespace tessaly {

// The last text the reading wrote into `box`; empty when it wrote none.
std::string BoxTextOf(const DatReadOutcome& outcome, Box box);

// The scatterer table's 150 rows as the reading filled them.
std::vector<ScatGridRow> TableRowsOf(const DatReadOutcome& outcome);

// The save's use flags: 1 for a row marked "X", down to the first row without a name.
std::vector<uint8_t> UseFlagsOf(const std::vector<ScatGridRow>& rows);

} // namespace tessaly
