// What a scenario keeps of its user flight profile file (.flt): the coordinate system and
// reference variable of the header line, and the step and speed of the parameter block.
// The flight points themselves are read by the computation library.
#pragma once

#include <string>

#include "common/records_settings.h"

namespace tessaly {

// Takes the profile's settings into the run settings; a linear step, feet in the file, in
// the display unit of dblFeetPerUnit (0 taken as feet). The file's speed is divided by
// `dblVelConvert` (0 is taken as 1, and the caller's variable changed). An empty or
// missing path changes nothing; a damaged file shows "'<error>' in LoadUserProfile" and
// keeps the fields already taken.
void LoadUserProfile(std::string& strFile, double& dblVelConvert, RunSettings& run_settings);

} // namespace tessaly
