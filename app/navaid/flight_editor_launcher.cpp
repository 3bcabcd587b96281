/*
 * Opens the flight editor that fits the shared scenario and run settings. EditFlightParams first
 * stores the unit factors in the run settings, then chooses a window by navaid and after that by
 * run type. The panel reaches the same function through the link object, and ILS run types go on
 * to ShowIlsFlightDialog, which owns its dialog for the length of the call.
 */
#include "navaid/flight_editor_launcher.h"

#include "common/shared_state.h"
#include "common/units.h"
#include <memory>

#include <QLineEdit>

#include "navaid/flight_editor_link.h"
#include "navaid/frmILS1Parms.h"
#include "navaid/frmILS2Parms.h"
#include "navaid/frmILS3Parms.h"
#include "navaid/frmUserParms.h"
#include "panel/panel_link.h"
#include "platform/modal.h"
#include "services/main_frame.h"

namespace tessaly {
namespace {

constexpr uint8_t kRunTypeApproach = 1;
constexpr uint8_t kRunTypeLevelRun = 2;
constexpr uint8_t kRunTypeUserDefined = 4;
constexpr int kFlightFieldBox = 9;

// The form numbers run against the run types: type 1 opens frmILS3Parms, and type 3, the remaining
// case, opens frmILS1Parms.
std::unique_ptr<IlsFlightDialog> IlsFlightDialogFor(uint8_t run_type, QWidget* parent) {
  if (run_type == kRunTypeApproach)
    return std::make_unique<frmILS3Parms>(parent);
  if (run_type == kRunTypeLevelRun)
    return std::make_unique<frmILS2Parms>(parent);
  return std::make_unique<frmILS1Parms>(parent);
}

} // namespace

void EditFlightParams() {
  RunSettings& run = Shared().udtRunSettings;
  // Converting the value 1 from the display unit to unit 0, feet, yields the factor itself, about
  // 3.28084 for metres.
  double feet_per_unit = 1;
  run.dblFeetPerUnit = ConvertLengthValue(feet_per_unit, run.bytDistUnits, 0);
  double speed_factor = 1;
  run.dblSpeedToFtPerSec = ConvertSpeedValue(speed_factor, run.bytSpeedUnits, 0);
  const uint8_t navaid = Shared().udtScenario.NavaidType;
  // The navaid is tested first, so VOR and TACAN ignore the run type. A run type outside 1 to 4
  // opens nothing, though the factors are already set.
  if (navaid == kNavaidVor || navaid == kNavaidTacan)
    ShowVorFlightWindow();
  else if (run.bytRunType == kRunTypeUserDefined)
    ShowUserFlightEditor();
  else if (run.bytRunType >= 1 && run.bytRunType <= 3)
    ShowIlsFlightDialog(run.bytRunType);
}

namespace {

class MainWindowFlightEditorLink final : public FlightEditorLink {
public:
  void imgFlightType_Click() override { EditFlightParams(); }
};

} // namespace

FlightEditorLink& MainWindowFlightEditor() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for its holders.
  static MainWindowFlightEditorLink editor;
  return editor;
}

void ShowIlsFlightDialog(uint8_t run_type) {
  std::unique_ptr<IlsFlightDialog> dialog = IlsFlightDialogFor(run_type, &TheMainFrame().Window());
  // Over the panel's flight field, where the flight values are shown.
  const ScreenPoint corner = ThePanel().FieldScreenCorner(BoxAt(kFlightFieldBox));
  dialog->move(corner.x, corner.y);
  platform::ShowModal(*dialog);
}

} // namespace tessaly
