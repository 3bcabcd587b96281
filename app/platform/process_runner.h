// Starting an external program (the flight-inspection trace converter, the plotting
// program) and waiting for it. The program and its arguments are handed over as a list,
// never through a shell, so blanks, quotes and shell characters in paths arrive as they are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Runs `program` (a path, or a name looked up on PATH) with `arguments`, in the current
// folder and environment, and blocks until it ends. Returns its exit code; 128 plus the
// signal number when a signal ended it; -1 when it could not be started or waited for.
int32_t RunAndWait(const std::string& program, const std::vector<std::string>& arguments);

} // namespace platform
