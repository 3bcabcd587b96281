// What the scenario files use of the iteration studies: the writer of an iteration set
// (one scenario file per case and the iteration list) and the iteration parameter file
// `<base>.itp` beside a scenario. The studies install these functions when they exist;
// until then the set writer writes nothing and the parameter file is neither read nor
// written.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tessaly {

struct IterationLink {
  // True when the set was written; empties strPath when the scatterer groups could not
  // be formed.
  std::function<bool(std::string& strPath, uint8_t bytMode)> WriteIterationSet;
  std::function<void(const std::string& strFile)> ReadItParamsFromDataFile;
  std::function<void(const std::string& strFile)> WriteItParamsForDataFile;
  std::function<void()> ShowIterationSetup;   // frmIteration, modeless
  std::function<void()> ShowIterationResults; // frmGetTolerance, modeless, on strItlFile
};

// The program's link; the iteration studies fill it in.
IterationLink& IterationStudies();

// True when the set was written; false (nothing written) while the studies are absent.
bool WriteIterationSet(std::string& strPath, uint8_t bytMode);
void ReadItParamsFromDataFile(const std::string& strFile);
void WriteItParamsForDataFile(const std::string& strFile);
void ShowIterationSetup();
void ShowIterationResults();

} // namespace tessaly
