/*
 * Opens the scatterer editor from the main window, with the mailbox caption carrying the mode, and
 * then has the affected view drawn.
 */
#include "scatterers/scat_editor_launch.h"

#include "common/shared_state.h"
#include "panel/panel_link.h"
#include "scatterers/scatter_area_links.h"
#include "services/mailbox.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {

void NewScatterer_Click(NewScatButton button) {
  ThePanel().GetValues(0);
  // Must come before the editor is shown, or an earlier caption would still be in the mailbox.
  MainMailbox().lblTemp.SetCaption(ScatEditorModeCode(Shared().udtScenario.NavaidType, button));
  TheScatEditor().ShowScatEditor();
  ThePlanView().Frame().udtPlanView.bytOutlinesLoaded = 0;
  ThePlanView().DrawAllCloseUp();
}

void Command1_Click() {
  TheScatEditor().ShowScatEditor();
  TheScatEditor().ShowWindTurbinePreset(WindTurbinePresetBoxes());
  const uint8_t rows = TheScatEditor().CheckPlateRows();
  if (rows != 0)
    TheScatEditor().DrawCloseUp(rows, 255);
}

} // namespace tessaly
