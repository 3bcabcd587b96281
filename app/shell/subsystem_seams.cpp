#include "shell/subsystem_seams.h"

namespace tessaly {

SubsystemSeams& Seams() {
  static SubsystemSeams seams;
  return seams;
}

void ParameterPanelSeam(frmMain& main, PanelStep step) {
  if (Seams().ParameterPanel)
    Seams().ParameterPanel(main, step);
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

} // namespace tessaly
