/*
 * Puts questions, notices and progress displays through one dialog that is built on first use and
 * kept in a static slot. A request function fills the dialog's state through Edit or
 * UpdateMessage, shows it, and, for a question, takes the answer from the mailbox label lblTemp.
 * That order matters, because the label carries the request in and the answer out.
 */
#include "services/message_requests.h"

#include <QCoreApplication>

#include "platform/modal.h"

namespace tessaly {
namespace {

frmMessage*& FormSlot() {
  static frmMessage* form = nullptr;
  return form;
}

// The application object deletes the dialog while the widget system still stands.
void DeleteMessageForm() {
  delete FormSlot();
  // With the slot null again, a later MessageForm call would build a new dialog instead of
  // returning a deleted one.
  FormSlot() = nullptr;
}

} // namespace

frmMessage& MessageForm() {
  if (FormSlot() == nullptr) {
    FormSlot() = new frmMessage(MainMailbox(), Shared());
    qAddPostRoutine(&DeleteMessageForm);
  }
  return *FormSlot();
}

void ShowMessageModal() {
  frmMessage& form = MessageForm();
  // A progress display may still be up modelessly, so it is hidden before the modal show.
  if (form.isVisible())
    form.hide();
  platform::ShowModalOverAskingWindow(form);
}

void ShowNoticeOK(std::string_view title, std::string_view line1, std::string_view line2) {
  frmMessage& form = MessageForm();
  form.Edit([&](MessageDialogState& dialog) {
    // The dialog is shared, so whatever an earlier request left on it must be cleared before the
    // new texts go in.
    HideAllButtons(dialog);
    ClearAllLabels(dialog);
    dialog.caption = std::string(title);
    dialog.lblTitle = std::string(title);
    dialog.lblmessage[1] = std::string(line1);
    dialog.lblmessage[2] = std::string(line2);
    dialog.cmdOKMid.visible = true;
  });
  ShowMessageModal();
  form.Unload();
}

void ShowMessageModeless() { platform::ShowModeless(MessageForm()); }

bool ProgressStopPolled() {
  platform::LetEventsRun();
  return ProgressStopRequested(MainMailbox(), Shared());
}

uint8_t AskYesNo(uint8_t bytStyle, std::string_view strText, std::string_view strLine2,
                 std::string_view strLine0) {
  MessageForm().Edit([&](MessageDialogState& dialog) {
    PrepareYesNo(dialog, bytStyle, strText, strLine2, strLine0);
  });
  ShowMessageModal();
  return YesNoAnswer(MainMailbox().lblTemp.Caption());
}

bool FileOverwriteConfirmed() {
  MailboxLabel& mailbox = MainMailbox().lblTemp;
  mailbox.SetRequest(msgFileExists);
  MessageForm().UpdateMessage();
  ShowMessageModal();
  MessageForm().Unload();
  // Any caption other than ansYes counts as a refusal.
  return mailbox.Caption() == ansYes;
}

} // namespace tessaly
