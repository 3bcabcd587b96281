#include "scatterers/scat_editor_launch.h"

#include "common/shared_state.h"
#include "panel/panel_link.h"
#include "scatterers/scatter_area_links.h"
#include "services/mailbox.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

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

void ShowWindTurbinePreset(const std::vector<PresetBoxText>& boxes) {
  if (ScatEditorNeighbours().ShowWindTurbinePreset)
    ScatEditorNeighbours().ShowWindTurbinePreset(boxes);
}

void NewScatterer_Click(NewScatButton button) {
  ThePanel().GetValues(0);
  MainMailbox().lblTemp.SetCaption(ScatEditorModeCode(Shared().udtScenario.NavaidType, button));
  TheScatEditor().ShowScatEditor();
  ThePlanView().Frame().udtPlanView.bytOutlinesLoaded = 0;
  ThePlanView().DrawAllCloseUp();
}

void Command1_Click() {
  TheScatEditor().ShowScatEditor();
  ShowWindTurbinePreset(WindTurbinePresetBoxes());
  const uint8_t rows = CheckEditorPlateRows();
  if (rows != 0)
    DrawEditorCloseUp(rows, 255);
}

} // namespace tessaly
