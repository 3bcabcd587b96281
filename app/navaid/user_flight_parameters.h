// The parameter block of a user profile file: the step and speed of the flight and the
// waypoints of the editor's grid, which the editor loads back.
#pragma once

#include <string>

#include "common/records_settings.h"
#include "navaid/user_flight_generation.h"

namespace tessaly {

// A value that its column of the file cannot hold, as the user is told: the grid row and
// column (or the increment or speed) and the text the file would have held.
struct ProfileParametersRefused {
  std::string message;
};

// The count line and one parameter line per row, collected from row 1 on while all three
// cells of a row are filled; CR LF lines. Empty when row 1 is incomplete. A collected cell
// that is no number raises the type-mismatch error; a value too wide for its column
// throws ProfileParametersRefused.
std::string WriteProfileParameters(const UserFlightGrid& rows, const RunSettings& run);

} // namespace tessaly
