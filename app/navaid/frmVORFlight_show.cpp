// The parameter panel's way into the flight windows.
#include "common/shared_state.h"
#include "common/units.h"
#include "navaid/frmVORFlight.h"
#include "platform/modal.h"
#include "scenario/panel_link.h"
#include "shell/frmMain.h"
#include "shell/panel_neighbour_links.h"

namespace tessaly {
namespace {

constexpr uint8_t kNavaidVorType = 2;
constexpr uint8_t kNavaidTacanType = 3;

// The approach, level-run, orbit and user-defined flight dialogs join the program later.
void ShowIlsFlightWindow(frmMain& /*main*/, uint8_t /*bytRunType*/) {}

void SetUnitFactors(RunSettings& run) {
  double one = 1;
  run.dblFeetPerUnit = ConvertLengthValue(one, run.bytDistUnits, 0);
  one = 1;
  run.dblSpeedToFtPerSec = ConvertSpeedValue(one, run.bytSpeedUnits, 0);
}

} // namespace

void EditFlightParams(frmMain& main) {
  SharedState& shared = Shared();
  SetUnitFactors(shared.udtRunSettings);
  const uint8_t navaid = shared.udtScenario.NavaidType;
  if (navaid != kNavaidVorType && navaid != kNavaidTacanType) {
    ShowIlsFlightWindow(main, shared.udtRunSettings.bytRunType);
    return;
  }
  {
    frmVORFlight window(&main);
    // Centred across the main window, its middle at 30 % of the main window's height.
    const QRect outer = main.frameGeometry();
    window.move(outer.left() + outer.width() / 2 - window.width() / 2,
                outer.top() + static_cast<int>(0.3 * outer.height()) - window.height() / 2);
    platform::ShowModal(window);
  }
  PanelFillVORFlightTypeList("");
}

void InstallFlightEditors() {
  PanelNeighbours().imgFlightType_Click = [](frmMain& main) { EditFlightParams(main); };
}

} // namespace tessaly
