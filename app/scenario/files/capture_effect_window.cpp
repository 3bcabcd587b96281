/*
 * Connects the capture-effect check to the main window. The panel texts are copied out, handed to
 * the check together with the shared records, and written back before any notice is shown. An
 * adapter offers the same check and the localizer array reader through the ArrayClearance
 * interface.
 */
#include "scenario/files/capture_effect_window.h"

#include <QLabel>

#include "common/shared_state.h"
#include "panel/panel_link.h"
#include "platform/loaded_windows.h"
#include "platform/text_1252.h"
#include "scenario/files/array_clearance.h"
#include "scenario/files/array_extraction.h"
#include "scenario/files/capture_effect.h"
#include "scenario/files/dat_writer_window.h"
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
  // The button state belongs to the shared dialog, so it is reset before unloading and does not
  // carry over to the next message.
  form.Edit([](MessageDialogState& dialog) { dialog.cmdOKMid.visible = false; });
  form.Unload();
}

uint8_t CheckCaptureEffect(const std::string& strFile) {
  ClearancePanelTexts panel = ReadClearancePanel();
  SharedState& shared = Shared();
  const CaptureEffectResult outcome = CheckCaptureEffect(
      strFile, {shared.udtScenario, shared.udtPlotSettings, panel, TheMainFrame().ProgramFolder(),
                ThePanel().Filling(), platform::IsFormLoaded("frmValidate")});
  WriteClearancePanel(panel);
  if (!outcome.message.empty())
    ShowCaptureEffectMessage(outcome.message);
  return outcome.result;
}

namespace {

class MainWindowCheck : public ArrayClearance {
public:
  uint8_t CheckCaptureEffect(const std::string& array_name) override {
    // The qualified name is needed: inside the class the plain name finds this method and would
    // call itself without end.
    return tessaly::CheckCaptureEffect(array_name);
  }
  void ReadLocArrayInfo(const std::string& array_name) override {
    tessaly::ReadLocArrayInfo(Shared(), array_name);
  }
};

} // namespace

ArrayClearance& MainWindowArrayClearance() {
  // One instance, created on first use, serves all callers, so the returned reference stays valid
  // after the call.
  static MainWindowCheck check;
  return check;
}

} // namespace tessaly
