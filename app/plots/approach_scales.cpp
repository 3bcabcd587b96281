#include "plots/approach_scales.h"

#include <string>

#include <QRadioButton>

#include "common/shared_state.h"
#include "panel/panel_link.h"
#include "plots/default_scales.h"
#include "services/frmMessage.h"
#include "services/mailbox.h"
#include "services/message_codes.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

// Orbital, Radial, RNAV or Fix, whichever option is set first; -1 when none is.
int ChosenVorFlightType() {
  for (int index = 0; index < 4; ++index)
    if (ThePanel().FlightTypeOption(index))
      return index;
  return -1;
}

// "View User Flight": ILS I, II or III; the answer is what the dialog leaves in the mailbox.
std::string AskUserFlightView() {
  frmMessage& form = MessageForm();
  MailboxLabel& mailbox = MainMailbox().lblTemp;
  mailbox.SetRequest(msgViewUserFlight);
  if (form.isVisible())
    form.hide();
  form.UpdateMessage();
  ShowMessageModal();
  return mailbox.Caption();
}

ScalePanelChoice PanelChoice() {
  ScalePanelChoice panel;
  panel.vor_flight_type = ChosenVorFlightType();
  panel.strength_in_db = ThePanel().UnitsOption(1);
  return panel;
}

} // namespace

void SetScales(uint8_t& bytFlag) {
  SharedState& shared = Shared();
  bytFlag = SetScales(shared, PanelChoice(), shared.udtSession.bytPrevRunType, AskUserFlightView);
}

void SetScalesOfAxes(uint8_t& bytFlag, const ScaleAxes& axes, bool titles) {
  SharedState& shared = Shared();
  bytFlag = SetScalesOfAxes(shared, PanelChoice(), shared.udtSession.bytPrevRunType,
                            AskUserFlightView, axes, titles);
}

} // namespace tessaly
