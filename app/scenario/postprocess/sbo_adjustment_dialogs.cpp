/*
 * Connects the array numerics to the message form: once InstallArrayNumericsDialogs has run, their
 * errors reach ShowArrayError, which shows the text modally and then repeats the show or unloads
 * the form as the ErrorDialogRepeat value asks.
 */
#include "scenario/postprocess/sbo_adjustment_dialogs.h"

#include <string>

#include "platform/loaded_windows.h"
#include "scenario/postprocess/sbo_adjustment.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

void ShowArrayError(const std::string& text, ErrorDialogRepeat repeat) {
  MessageForm().Edit([&text](MessageDialogState& d) {
    d.lblmessage = {"", text, ""};
    d.ProgressBar1.visible = false;
    d.lblTitle = "Error!";
    // Must come before the OK button is made visible, or it would hide that one too.
    HideAllButtons(d);
    d.cmdOKMid.visible = true;
  });
  ShowMessageModal();
  switch (repeat) {
  case ErrorDialogRepeat::None:
    break;
  case ErrorDialogRepeat::AgainWhenClosedThenClose:
    // A form still visible after the first show is not shown again, only unloaded.
    if (!MessageForm().isVisible())
      ShowMessageModal();
    MessageForm().Unload();
    break;
  case ErrorDialogRepeat::Close:
    MessageForm().Unload();
    break;
  case ErrorDialogRepeat::AgainWhenOpen:
    if (MessageForm().isVisible())
      ShowMessageModal();
    break;
  }
}

} // namespace

void InstallArrayNumericsDialogs() {
  ArrayNumericsDialogs().ShowError = ShowArrayError;
  ArrayNumericsDialogs().ValidationLoaded = [] { return platform::IsFormLoaded("frmValidate"); };
}

} // namespace tessaly
