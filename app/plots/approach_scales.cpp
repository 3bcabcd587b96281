#include "plots/approach_scales.h"

#include <string>

#include <QRadioButton>

#include "common/shared_state.h"
#include "plots/default_scales.h"
#include "services/frmMessage.h"
#include "services/mailbox.h"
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

} // namespace

void SetScales(frmMain& main, uint8_t& bytFlag) {
  ScalePanelChoice panel;
  panel.vor_flight_type = ChosenVorFlightType(main);
  panel.strength_in_db = main.optUnits[1] != nullptr && main.optUnits[1]->isChecked();
  SharedState& shared = Shared();
  bytFlag = SetScales(shared, panel, shared.udtSession.bytPrevRunType, AskUserFlightView);
}

} // namespace tessaly
