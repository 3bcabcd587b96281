#include "scenario/iteration/iteration_link.h"

namespace tessaly {

IterationLink& IterationStudies() {
  static IterationLink link;
  return link;
}

bool WriteIterationSet(std::string& strPath, uint8_t bytMode) {
  return IterationStudies().WriteIterationSet &&
         IterationStudies().WriteIterationSet(strPath, bytMode);
}

void ReadItParamsFromDataFile(const std::string& strFile) {
  if (IterationStudies().ReadItParamsFromDataFile)
    IterationStudies().ReadItParamsFromDataFile(strFile);
}

void WriteItParamsForDataFile(const std::string& strFile) {
  if (IterationStudies().WriteItParamsForDataFile)
    IterationStudies().WriteItParamsForDataFile(strFile);
}

void ShowIterationSetup() {
  if (IterationStudies().ShowIterationSetup)
    IterationStudies().ShowIterationSetup();
}

void ShowIterationResults() {
  if (IterationStudies().ShowIterationResults)
    IterationStudies().ShowIterationResults();
}

} // namespace tessaly
