#include "scenario/iteration/iteration_link.h"

namespace tessaly {

bool WriteIterationSet(std::string& strPath, uint8_t bytMode) {
  return IterationStudies.Installed() && IterationStudies().WriteIterationSet(strPath, bytMode);
}

void ReadItParamsFromDataFile(const std::string& /*strFile*/) {}

void WriteItParamsForDataFile(const std::string& /*strFile*/) {}

void ShowIterationSetup() {}

void ShowIterationResults() {}

void ShowOtherParameters() {}

} // namespace tessaly
