#include "scatterers/scat_editor_launch.h"

#include "common/shared_state.h"
#include "panel/panel_link.h"
#include "shell/frmMain.h"
#include "shell/subsystem_seams.h"

namespace tessaly {

ScatEditorNeighbourHooks& ScatEditorNeighbours() {
  static ScatEditorNeighbourHooks hooks;
  return hooks;
}

uint8_t CheckEditorPlateRows() {
  return ScatEditorNeighbours().CheckPlateScatterer ? ScatEditorNeighbours().CheckPlateScatterer()
                                                    : 0;
}

void DrawEditorCloseUp(uint8_t count, uint8_t flag) {
  if (ScatEditorNeighbours().DrawCloseUp)
    ScatEditorNeighbours().DrawCloseUp(count, flag);
}

void ShowWindTurbinePreset(frmMain& main, const std::vector<PresetBoxText>& boxes) {
  if (ScatEditorNeighbours().ShowWindTurbinePreset)
    ScatEditorNeighbours().ShowWindTurbinePreset(main, boxes);
}

void NewScatterer_Click(frmMain& main, NewScatButton button) {
  ThePanel().GetValues(0);
  main.lblTemp.SetCaption(ScatEditorModeCode(Shared().udtScenario.NavaidType, button));
  ShowScatEditor(main);
  main.udtPlanView.bytOutlinesLoaded = 0;
  PlanViewSeam(main, PlanViewStep::DrawAllCloseUp);
}

void Command1_Click(frmMain& main) {
  ShowScatEditor(main);
  ShowWindTurbinePreset(main, WindTurbinePresetBoxes());
  const uint8_t rows = CheckEditorPlateRows();
  if (rows != 0)
    DrawEditorCloseUp(rows, 255);
}

} // namespace tessaly
