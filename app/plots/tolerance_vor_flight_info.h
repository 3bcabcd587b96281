// The first flight segment of a VOR scenario file, as the orbit evaluation, the plot
// window's fix information and the iteration studies need it.
#pragma once

#include <string>

#include "common/shared_state.h"

namespace tessaly {

// Reads the first segment line (line 3) of the VOR scenario file `file_name`, or of
// strCurrentDatFile when the name is empty or names no file. Only an orbital (type 1) or
// fix segment (a line ending in "fix") sets the six VOR flight fields of udtRunSettings:
// radials and altitudes as written, the start range from nautical miles to the display
// length unit, the step. A missing or short file or a field that is not a number ends the
// reading quietly; the fields set before it keep their new values.
void ReadVORFlightInfo(SharedState& state, const std::string& file_name = "");

} // namespace tessaly
