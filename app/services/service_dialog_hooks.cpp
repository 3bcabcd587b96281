/*
 * Answers a service's message question with the shared modal dialog. The mailbox label works both
 * ways: its caption carries the request's mailbox text in, and whatever it holds once the dialog
 * returns is the answer. InstallServiceDialogHooks has to run before a service asks through
 * AskMessageDialog.
 */
#include "services/service_dialog_hooks.h"

#include "common/service_dialogs.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

std::string AskOnMessageDialog(const MessageDialogRequest& request) {
  MainMailbox().lblTemp.SetCaption(request.mailbox);
  if (request.lay_out_for_mailbox)
    MessageForm().UpdateMessage();
  MessageForm().Edit([&](MessageDialogState& dialog) {
    // An absent field leaves what the form already shows.
    if (request.title) {
      dialog.caption = *request.title;
      dialog.lblTitle = *request.title;
    }
    for (std::size_t i = 0; i < request.lines.size(); ++i)
      if (request.lines[i])
        dialog.lblmessage[i] = *request.lines[i];
    if (request.ok_caption)
      dialog.cmdOK = {*request.ok_caption, true};
    if (request.cancel_caption)
      dialog.cmdCancel = {*request.cancel_caption, true};
    if (request.hide_ok_mid)
      dialog.cmdOKMid.visible = false;
    if (request.show_ok_mid)
      dialog.cmdOKMid.visible = true;
  });
  ShowMessageModal();
  // The form outlives the request, so the middle button is hidden again for the next one.
  if (request.show_ok_mid)
    MessageForm().Edit([](MessageDialogState& dialog) { dialog.cmdOKMid.visible = false; });
  return MainMailbox().lblTemp.Caption();
}

} // namespace

void InstallServiceDialogHooks() { ServiceDialogs().AskMessageDialog = &AskOnMessageDialog; }

} // namespace tessaly
