// The main window's ReadDatFile: reads the scenario file named by strCurrentDatFile and
// shows it in the parameter panel, the scatterer table, the scatterer folder label and
// the reference-point label; a failure is reported and, for VOR and TACAN, that
// navaid's panel set up anew.
#pragma once

#include <string>

namespace tessaly {

void ReadDatFile(std::string& strFile);

} // namespace tessaly
