// What the scenario layer asks of the iteration studies: the writer of an iteration set (one
// scenario file per case and the iteration list), the iteration parameter file `<base>.itp`
// beside a scenario, and the set-up and results windows. This version has no iteration
// studies: each call below does nothing visible, and the studies will connect them when they
// join the program. The menu entries that cannot work without a set writer are greyed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tessaly {

// Writes the iteration set of the current scenario for `strPath` and leaves the list beside
// it. True when the set was written; empties strPath when the scatterer groups could not be
// formed. The iteration loops and Save Iterative take the writer per call, so a test can run
// them on a set of its own.
using IterationSetWriter = std::function<bool(std::string& strPath, uint8_t bytMode)>;

// The set writer of this version: writes nothing and says so (false).
bool WriteIterationSet(std::string& strPath, uint8_t bytMode);

// The iteration settings kept beside a scenario: read after it opened, written after it
// was saved. Nothing is read or written until the studies connect these.
void ReadItParamsFromDataFile(const std::string& strFile);
void WriteItParamsForDataFile(const std::string& strFile);

// frmIteration, modeless: the set-up of the iteration ranges. Nothing until the studies
// connect it.
void ShowIterationSetup();
// frmGetTolerance, modeless, on strItlFile: evaluates the cases of the list. Nothing until
// the studies connect it.
void ShowIterationResults();
// frmOtherParameters, modal: the iteration options (Parameters > Other Parameters and Options).
// Nothing until the studies connect it; the menu entry is greyed meanwhile.
void ShowOtherParameters();

} // namespace tessaly
