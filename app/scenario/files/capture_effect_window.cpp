#include "scenario/files/capture_effect_window.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/loaded_windows.h"
#include "platform/text_1252.h"
#include "scenario/files/capture_effect.h"
#include "scenario/files/dat_writer_window.h"
#include "shell/frmMain.h"
#include "services/main_frame.h"
#include "services/message_requests.h"

namespace tessaly {

void ShowCaptureEffectMessage(const std::string& text) {
  MainMailbox().lblTemp.SetCaption(text);
  frmMessage& form = MessageForm();
  form.UpdateMessage();
  form.Edit([](MessageDialogState& dialog) {
    HideAllButtons(dialog);
    dialog.cmdOKMid.visible = true;
  });
  ShowMessageModal();
  form.Edit([](MessageDialogState& dialog) { dialog.cmdOKMid.visible = false; });
  form.Unload();
}

uint8_t CheckCaptureEffect(frmMain& main, const std::string& strFile) {
  ClearancePanelTexts panel = ReadClearancePanel(main);
  SharedState& shared = Shared();
  const CaptureEffectResult outcome = CheckCaptureEffect(
      strFile, {shared.udtScenario, shared.udtPlotSettings, panel, TheMainFrame().ProgramFolder(),
                main.bytPanelFill == 1, platform::IsFormLoaded("frmValidate")});
  WriteClearancePanel(main, panel);
  if (!outcome.message.empty())
    ShowCaptureEffectMessage(outcome.message);
  return outcome.result;
}

} // namespace tessaly
