// The main window's public operations on the approach plot's titles and scales: the rules
// are plain code in plots/; this window adds the two panel values they read and the
// analysed-as question of a user-defined flight.
#include <QRadioButton>

#include "common/shared_state.h"
#include "plots/approach_plot_commands.h"
#include "plots/default_scales.h"
#include "plots/plot_scales.h"
#include "services/frmMessage.h"
#include "services/message_codes.h"
#include "services/message_requests.h"
#include "shell/frmMain.h"

namespace tessaly {
namespace {

// Orbital, Radial, RNAV or Fix, whichever option is set first; -1 when none is.
int ChosenVorFlightType(const frmMain& main) {
  for (int index = 0; index < static_cast<int>(main.optFlightTYpe.size()); ++index)
    if (main.optFlightTYpe[index] != nullptr && main.optFlightTYpe[index]->isChecked())
      return index;
  return -1;
}

// "View User Flight": ILS I, II or III; the answer is what the dialog leaves in the mailbox.
std::string AskUserFlightView(frmMain& main) {
  frmMessage& form = MessageForm();
  main.lblTemp.SetRequest(msgViewUserFlight);
  if (form.isVisible())
    form.hide();
  form.UpdateMessage();
  ShowMessageModal();
  return main.lblTemp.Caption();
}

} // namespace

void frmMain::PlotClick() { TheApproachPlot().Run(*this, PlotStep::PlotClick); }

void frmMain::SetScales(uint8_t& bytFlag) {
  ScalePanelChoice panel;
  panel.vor_flight_type = ChosenVorFlightType(*this);
  panel.strength_in_db = optUnits[1] != nullptr && optUnits[1]->isChecked();
  bytFlag = tessaly::SetScales(Shared(), panel, bytPrevRunType,
                               [this] { return AskUserFlightView(*this); });
}

void frmMain::GetScale1and2(uint8_t& bytScale1, uint8_t& bytScale2) {
  SharedState& shared = Shared();
  tessaly::GetScale1and2(shared.udtPlotSettings, shared.udtScenario.NavaidType, bytScale1,
                         bytScale2);
}

void frmMain::CheckForCorrectScales() {
  SharedState& shared = Shared();
  tessaly::CheckForCorrectScales(shared.udtPlotSettings, shared.udtRunSettings.bytRunType,
                                 shared.udtScenario.NavaidType);
}

} // namespace tessaly
