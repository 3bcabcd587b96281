/*
 * Passes the scenario layer's calls on to the iteration studies and their results window through
 * two slots. Each function looks first whether its slot is filled; if not, it does nothing or
 * returns false or empty text, so callers need no check of their own.
 */
#include "scenario/iteration/iteration_link.h"

namespace tessaly {

bool WriteIterationSet(std::string& strPath, uint8_t bytMode) {
  // With the slot empty, strPath stays as it was, unlike a refused set, which empties it.
  return IterationStudies.Installed() && IterationStudies().WriteIterationSet(strPath, bytMode);
}

void ReadItParamsFromDataFile(const std::string& strFile) {
  if (IterationStudies.Installed())
    IterationStudies().ReadItParamsFromDataFile(strFile);
}

void WriteItParamsForDataFile(const std::string& strFile) {
  if (IterationStudies.Installed())
    IterationStudies().WriteItParamsForDataFile(strFile);
}

void ShowIterationSetup() {
  if (IterationStudies.Installed())
    IterationStudies().ShowIterationSetup();
}

void ShowIterationResults() {
  if (TheIterationResults.Installed())
    TheIterationResults().ShowIterationResults();
}

bool IterationConditionsChecked() {
  return TheIterationResults.Installed() && TheIterationResults().IterationConditionsChecked();
}

std::string IterationParamSelection() {
  return TheIterationResults.Installed() ? TheIterationResults().ParamSelection() : std::string();
}

void ShowOtherParameters() {
  if (IterationStudies.Installed())
    IterationStudies().ShowOtherParameters();
}

} // namespace tessaly
