// Moving, flipping and turning the placement of selected rows of the main scatterer
// table. Only the offset, height and angle cells change; the scatterer files are never
// read or written, since each row's file is placed by its cells alone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/grid_calculator.h"

namespace tessaly {

// The rows an operation works on, first to last.
struct ScatRowRange {
  int first = 1;
  int last = 1;
};

// From the current row to the far corner of the selection; row 1 alone when the selection
// corner is row 0, column 0 (the table was never clicked).
ScatRowRange SelectedScatRows(const GridSelection& selection);

// A shift of the site's reference point, in the display length unit.
struct ReferenceShift {
  double dx = 0;
  double dy = 0;
  double dz = 0;
};

// The fixed point about which "RA" turns the rows, in table units.
inline constexpr double kTurnCentreX = 1797.99;
inline constexpr double kTurnCentreY = 10134.92;

// Each operation skips a row whose "ST" cell is empty and leaves a row as it is when one
// of the cells it reads holds text that is no number (an empty cell counts as 0). It
// returns those rows, so that the user can be told which to correct.

// Offsets and height minus the shift.
std::vector<int> MoveScatRows(const GridCellAccess& cells, ScatRowRange range,
                              const ReferenceShift& shift);

// The half turn about the middle of a runway of length `runway_length` (display units)
// whose threshold stands at x = 0: X := -(L + X), Y := -Y, Angle + 180 (less 360). The
// point a row places lands on its mirror image whatever the file and reference point,
// because the writer turns the whole file about that point with the row's angle.
std::vector<int> FlipScatRows(const GridCellAccess& cells, ScatRowRange range,
                              double runway_length);

// Turns each row's offsets clockwise by `angle_deg` about the fixed "RA" point and adds
// the angle to the row's angle (taken less 360 once when it is 360 or more).
std::vector<int> TurnScatRows(const GridCellAccess& cells, ScatRowRange range, double angle_deg);

// The runway length the flip uses: the box's value without sign; nothing for an empty box,
// 0 or a text that is no number.
std::optional<double> FlipRunwayLength(const std::string& box_text);

// An iteration box after the scatterers moved to the other runway end: the sign turned,
// "0.00" for an empty box.
std::string ReversedIterationBox(const std::string& box_text);

// The notice naming rows that were left as they were; empty when there are none.
std::string UnchangedRowsNotice(const std::vector<int>& rows);

} // namespace tessaly
