#include "navaid/flight_editor_launcher.h"

#include "common/shared_state.h"
#include "common/units.h"
#include "navaid/frmUserParms.h"
#include "shell/panel_neighbour_links.h"

namespace tessaly {
namespace {

constexpr uint8_t kRunTypeUserDefined = 4;

} // namespace

void EditFlightParams(frmMain& main) {
  RunSettings& run = Shared().udtRunSettings;
  double feet_per_unit = 1;
  run.dblFeetPerUnit = ConvertLengthValue(feet_per_unit, run.bytDistUnits, 0);
  double speed_factor = 1;
  run.dblSpeedToFtPerSec = ConvertSpeedValue(speed_factor, run.bytSpeedUnits, 0);
  const uint8_t navaid = Shared().udtScenario.NavaidType;
  if (navaid == kNavaidVor || navaid == kNavaidTacan)
    ShowVorFlightWindow(main);
  else if (run.bytRunType == kRunTypeUserDefined)
    ShowUserFlightEditor(main);
  else if (run.bytRunType >= 1 && run.bytRunType <= 3)
    ShowIlsFlightDialog(main, run.bytRunType);
}

void InstallFlightEditorLauncher() {
  PanelNeighbours().imgFlightType_Click = [](frmMain& main) { EditFlightParams(main); };
}

void ShowIlsFlightDialog(frmMain& /*main*/, uint8_t /*run_type*/) {}

} // namespace tessaly
