// The run commands of the main window: check the scenario, save it, read its simulation
// parameters back, run the computation library and post-process an ILS run or convert a VOR
// or TACAN result into plot points; the run error flag stops the chain between two steps.
#pragma once

#include <cstdint>
#include <string>

class QWidget;

namespace tessaly {

// 0 when the scenario may be run; 1 when a check failed, after its message was shown. Only
// the last failing check speaks. A VOR or TACAN flight list with entries but no selection
// gets its first entry selected.
uint8_t VerifyEssentialParams(QWidget& main);

// Run > "&Run to Fields": the library run only.
void RunToFields(QWidget& main);
// Run > "Fields to CDI": post-processes the field file of an earlier ILS run.
void FieldsToCDICommand(QWidget& main);
// Run > "Run Full": run, then post-process or convert.
void RunFullClick(QWidget& main);
// The Run Full chain followed by the approach plot. bytAsk 1 always shows the Save dialog.
void RunFullAndPlot(QWidget& main, uint8_t bytAsk);
// Run > "Run Full and Plot" (F4): the checks, RunFullAndPlot with the Save dialog, and the
// plan view kept from redrawing meanwhile.
void mnuRunPlot_Click(QWidget& main);

// Hides the progress bar of the message dialog.
void HideProgressBar();

// Writes the post-processing request for `strFile` (empty: the current scenario) into the
// scratch folder; false when it failed, the run error flag is then set.
bool WriteRequest(const std::string& strFile);

// Saves (bytNoDialog as SaveFile takes it), runs and post-processes or converts the current
// scenario up to its plot file; false when the save did not happen or a step failed.
bool RunAndMakePlotFile(QWidget& main, uint8_t bytNoDialog);

// Whether a model computation is running; every run command then does nothing.
bool ComputationRunning();

} // namespace tessaly
