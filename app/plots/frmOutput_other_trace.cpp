#include "platform/process_runner.h"
#include "plots/frmOutput.h"
#include "services/frmMessage.h"
#include "services/mailbox.h"
#include "services/message_dialog.h"
#include "services/message_requests.h"

namespace tessaly {

namespace {

void ShowMessageDialogNow() {
  frmMessage& form = MessageForm();
  form.UpdateMessage();
  if (!form.isVisible())
    ShowMessageModeless();
  form.repaint();
}

} // namespace

void ShowLeftMessage() {
  frmMessage& form = MessageForm();
  if (!form.isVisible())
    ShowMessageModeless();
  form.raise();
  form.repaint();
}

InspectionImportSeams OtherTraceSeams(frmOutput& window) {
  InspectionImportSeams seams;
  seams.run_converter = platform::RunAndWait;
  seams.show_progress = [] {
    MainMailbox().lblTemp.SetCaption("Loading/Converting Orlix Trace....");
    ShowMessageDialogNow();
  };
  seams.hide_progress = [] {
    if (MessageForm().isVisible())
      MessageForm().hide();
  };
  seams.leave_message = [&window](const std::array<std::string, 3>& lines, bool show) {
    // The lines replace the progress text as they stand: laying the dialog out again from
    // the mailbox would bring the progress text back over them. The progress layout has no
    // button, and a message that stays must let the user close it.
    MessageForm().Edit([&](MessageDialogState& dialog) {
      for (int k = 0; k < 3; ++k)
        dialog.lblmessage[k] = lines[k];
      HideAllButtons(dialog);
      dialog.cmdOKMid = {"OK", true};
    });
    window.bytOtherMessagePending = 1;
    if (show)
      ShowLeftMessage();
  };
  return seams;
}

int16_t frmOutput::LoadOtherTrace(uint8_t bytJustGetInfo) {
  bytOtherMessagePending = 0;
  return other_import_.LoadOtherTrace(state_, model, bytJustGetInfo);
}

uint8_t frmOutput::GetInspectionMode() { return other_import_.GetInspectionMode(state_); }

} // namespace tessaly
