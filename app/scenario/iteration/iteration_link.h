// What the scenario layer asks of the iteration studies: the writer of an iteration set (one
// scenario file per case and the iteration list), the iteration parameter file `<base>.itp`
// beside a scenario, and the set-up and results windows. The studies sit above the scenario
// files (they write each case through the scenario writer), so they answer through the slot
// below, which the shell fills at start-up. The calls that the studies do not answer yet do
// nothing visible; their menu entries are greyed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "services/interface_slot.h"

namespace tessaly {

// Writes the iteration set of the current scenario for `strPath` and leaves the list beside
// it. True when the set was written; empties strPath when the scatterer groups could not be
// formed. The iteration loops and Save Iterative take the writer per call, so a test can run
// them on a set of its own.
using IterationSetWriter = std::function<bool(std::string& strPath, uint8_t bytMode)>;

// The iteration studies as the scenario files and the run loops call them.
class IterationStudyLink {
public:
  virtual ~IterationStudyLink() = default;
  // Writes one scenario file per case and the list; on return strPath names the list, or
  // is empty when the set was refused (the user has been told why).
  virtual bool WriteIterationSet(std::string& strPath, uint8_t bytMode) = 0;
  // The set-up kept beside the scenario file strFile (`<base>.itp`): read into the records
  // and the panel after the scenario opened, written after it was saved.
  virtual void ReadItParamsFromDataFile(const std::string& strFile) = 0;
  virtual void WriteItParamsForDataFile(const std::string& strFile) = 0;
  // frmOtherParameters, modal: the iteration options.
  virtual void ShowOtherParameters() = 0;
  // frmIteration, modeless and only once: the set-up of the iteration ranges.
  virtual void ShowIterationSetup() = 0;
};

inline InterfaceSlot<IterationStudyLink> IterationStudies{"iteration studies"};

// frmGetTolerance as the run commands show it: the studies' results window.
class IterationResultsLink {
public:
  virtual ~IterationResultsLink() = default;
  virtual void ShowIterationResults() = 0;
  // Check1 ("Iteration Conditions") and the hidden lblParamSelect (the study plot's two
  // parameter numbers joined by ";"), read by the critical-area plot when it opens. A window
  // that does not answer them counts as unchecked and empty.
  virtual bool IterationConditionsChecked() const { return false; }
  virtual std::string ParamSelection() const { return {}; }
};

inline InterfaceSlot<IterationResultsLink> TheIterationResults{"iteration results window"};

// The set writer the callers take by default: the studies' one. A program part built
// without the studies (an area's own tests) writes nothing and says so (false).
bool WriteIterationSet(std::string& strPath, uint8_t bytMode);

// The iteration settings kept beside a scenario: read after it opened, written after it
// was saved. A program part built without the studies reads and writes nothing.
void ReadItParamsFromDataFile(const std::string& strFile);
void WriteItParamsForDataFile(const std::string& strFile);

// frmIteration, modeless: the set-up of the iteration ranges. Nothing in a program part built
// without the studies.
void ShowIterationSetup();
// frmGetTolerance, modeless, on strItlFile: evaluates the cases of the list. Nothing in a
// program part built without the studies.
void ShowIterationResults();
// Check1 and lblParamSelect of frmGetTolerance; unchecked and empty without the studies.
bool IterationConditionsChecked();
std::string IterationParamSelection();
// frmOtherParameters, modal: the iteration options (Parameters > Other Parameters and Options,
// and the approach plot's Other Parameters).
void ShowOtherParameters();

} // namespace tessaly
