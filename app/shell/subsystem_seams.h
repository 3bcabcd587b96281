// Where the main window's life cycle calls the parameter panel. The seam is one function;
// it does nothing until the panel installs its hook in Seams().
#pragma once

#include <functional>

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

struct SubsystemSeams {
  std::function<void(frmMain&, PanelStep)> ParameterPanel;
};

SubsystemSeams& Seams();

void ParameterPanelSeam(frmMain& main, PanelStep step);

} // namespace tessaly
