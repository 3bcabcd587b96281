// Where the main window's life cycle calls subsystems that join the program later: the
// parameter panel, the scatterer table and the plan view. Each seam is one function; it
// does nothing until the subsystem installs its hook in Seams().
#pragma once

#include <functional>
#include <string>

namespace tessaly {

class frmMain;

enum class PanelStep {
  WriteDefaultGSArrayFiles, // main window load
  ResetScenario,            // the panel's own state; the records are reset by the shell
  GetLELandLDU,
  InitILS3,
  SetToggleBoxes, // boxes 0, 1, 9, 10, 13 and 11, 12 from the records
  InitVORAndLocalizer,
  CheckCaptureEffect,
  ShowFacilityValues,
  PromptMoveGSAntennas,
  GetValues, // main window got the focus
};
enum class PlanViewStep {
  DrawAllCloseUp,
  StorePlotterScale,
  CameraTick,
  ReleaseOpenGL,
  AutoZoomClick,       // chkAutoZoom's value changed
  AutoZoomOptionClick, // optAutoZoom(0) or (1) became selected
};

struct SubsystemSeams {
  std::function<void(frmMain&, PanelStep)> ParameterPanel;
  std::function<void(frmMain&)> ScatterTable;      // the table after the start-up laid it out
  std::function<void(frmMain&)> ExtractScatterers; // Tools > Extract from Data File > Scatterers
  // The scatterer editor, modeless and one instance, in the mode the mailbox text names.
  std::function<void(frmMain&)> ShowScatEditor;
  std::function<void(frmMain&, PlanViewStep)> PlanView;
};

SubsystemSeams& Seams();

void ParameterPanelSeam(frmMain& main, PanelStep step);
void ScatterTableSeam(frmMain& main);
void ExtractScatterersSeam(frmMain& main);
void ShowScatEditor(frmMain& main);
void PlanViewSeam(frmMain& main, PlanViewStep step);

} // namespace tessaly
