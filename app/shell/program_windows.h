// The program's windows and commands, connected to the main window's seams the same way for
// the program and for the tests that drive it end to end.
#pragma once

namespace tessaly {

// Connects every built window and command of the program (not the platform services).
void InstallProgramWindows();

} // namespace tessaly
