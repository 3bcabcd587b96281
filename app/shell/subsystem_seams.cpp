/*
 * Forwards each call to a hook in one table shared by the whole program. The hook is looked up at
 * every call, so one installed later takes effect from the next call.
 */
#include "shell/subsystem_seams.h"

namespace tessaly {

// Built on first use, so it is ready even for code that runs during static initialisation.
SubsystemSeams& Seams() {
  static SubsystemSeams seams;
  return seams;
}

void ScenarioFilesSeam(frmMain& main, ScenarioStep step, const std::string& path) {
  if (Seams().ScenarioFiles)
    Seams().ScenarioFiles(main, step, path);
}

bool ScenarioCloseSeam(frmMain& main) {
  // The empty test comes first because calling an empty std::function throws.
  return !Seams().ScenarioClose || Seams().ScenarioClose(main);
}

void ScatterTableSeam(frmMain& main) {
  if (Seams().ScatterTable)
    Seams().ScatterTable(main);
}

void ExtractScatterersSeam(frmMain& main) {
  if (Seams().ExtractScatterers)
    Seams().ExtractScatterers(main);
}

void ShowScatEditor(frmMain& main) {
  if (Seams().ShowScatEditor)
    Seams().ShowScatEditor(main);
}

void PlanViewSeam(frmMain& main, PlanViewStep step) {
  if (Seams().PlanView)
    Seams().PlanView(main, step);
}

void ApproachPlotSeam(frmMain& main, PlotStep step) {
  if (Seams().ApproachPlot)
    Seams().ApproachPlot(main, step);
}

void RunControlSeam(frmMain& main) {
  // Uses the RunAndFlip hook, not RunMenu with the command of the same name.
  if (Seams().RunAndFlip)
    Seams().RunAndFlip(main);
}

void RunMenuSeam(frmMain& main, RunCommand command) {
  if (Seams().RunMenu)
    Seams().RunMenu(main, command);
}

void SelfValidationSeam() {
  if (Seams().SelfValidation)
    Seams().SelfValidation();
}

void ToolWindowSeam(ToolWindow window) {
  if (Seams().ShowToolWindow)
    Seams().ShowToolWindow(window);
}

} // namespace tessaly
