/*
 * Shows the shared message dialog by placing a text or code in the mailbox's lblTemp and then
 * having the form refresh itself from it, so lblTemp must be set before UpdateMessage.
 */
#include "scenario/files/file_menu_messages.h"

#include "services/mailbox.h"
#include "services/message_requests.h"

namespace tessaly {

void ShowPlainMessageOK(const std::string& text, const std::string& detail) {
  frmMessage& form = MessageForm();
  form.Edit([](MessageDialogState& dialog) {
    HideAllButtons(dialog);
    dialog.cmdOKMid.visible = true;
  });
  MainMailbox().lblTemp.SetCaption(text);
  form.UpdateMessage();
  // Filled in after UpdateMessage so that the refresh cannot replace it.
  if (!detail.empty())
    form.Edit([&detail](MessageDialogState& dialog) { dialog.lblmessage[2] = detail; });
  ShowMessageModal();
  form.Edit([](MessageDialogState& dialog) { dialog.cmdOKMid.visible = false; });
}

void ShowWritingProgress(MessageCode code) {
  MainMailbox().lblTemp.SetRequest(code);
  MessageForm().UpdateMessage();
  // A dialog already on screen just gets the new text.
  if (!MessageForm().isVisible())
    ShowMessageModeless();
}

} // namespace tessaly
