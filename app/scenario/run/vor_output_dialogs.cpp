/*
 * Stands between the main window and the VOR conversion. The panel's state is read afresh into one
 * value for every conversion, so the converter itself touches no window, and the outcome comes
 * back as a code that is turned into at most one dialog. The listing rewrite works the other way
 * round: it calls back for each error line while it is still running.
 */
#include "scenario/run/vor_output_dialogs.h"

#include "panel/panel_link.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"
#include "scenario/run/run_model.h"
#include "scenario/run/vor_output_files.h"
#include "services/mailbox.h"
#include "services/main_frame.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

// A plain message in the message dialog, shown modally unless the dialog is on the screen.
void ShowPlainMessage(const char* text, bool with_ok) {
  frmMessage& form = MessageForm();
  // The button belongs to the shared form, so it is hidden again after the message.
  if (with_ok)
    form.Edit([](MessageDialogState& dialog) { dialog.cmdOKMid.visible = true; });
  MainMailbox().lblTemp.SetCaption(text);
  form.UpdateMessage();
  if (!form.isVisible())
    ShowMessageModal();
  if (with_ok)
    form.Edit([](MessageDialogState& dialog) { dialog.cmdOKMid.visible = false; });
}

} // namespace

VorOutputPanel ReadVorOutputPanel() {
  VorOutputPanel panel;
  panel.choice = PanelSegmentChoice();
  // As many table rows are asked for as the list has entries, so index k means the same entry in
  // both.
  panel.entry_ends =
      SegmentEndsOfTables(PanelSegmentTables(), panel.choice.lstPlotTypeSelected.size(),
                          Shared().udtRunSettings.bytDistUnits);
  for (int option = 0; option < 4; ++option)
    panel.optFlightTYpe[static_cast<std::size_t>(option)] = PanelFlightTypeOption(option);
  panel.decibels = PanelUnitsOption(1);
  // Without an installed main frame the legend and output texts stay empty.
  if (TheMainFrame.Installed()) {
    for (std::size_t trace = 0; trace < 4; ++trace) {
      panel.legend_texts[trace] = ThePanel().FieldText(Legend(static_cast<int>(trace) + 1));
      panel.output_texts[trace] = ThePanel().FieldText(TraceOutput(static_cast<int>(trace) + 1));
    }
  }
  return panel;
}

void VOROutput(std::string& strFilename, uint8_t* bytErrFlag) {
  const VorOutputOutcome outcome =
      ConvertVorResult(Shared(), strFilename, ReadVorOutputPanel(), RunsSilently());
  switch (outcome.result) {
  case VorOutputResult::Written:
    // Success leaves bytErrFlag untouched, so a caller must clear it before the call.
    return;
  case VorOutputResult::FileError:
    ShowPlainMessage("File Error!", false);
    break;
  case VorOutputResult::NoSegments:
    ShowPlainMessage("No Flight Segments Selected!", true);
    break;
  case VorOutputResult::Failed:
    platform::ShowMessageBox("'" + outcome.failure + "' in VOROutput", "");
    break;
  }
  if (bytErrFlag != nullptr)
    *bytErrFlag = 1;
}

void ConvertSciNotToStandNot(std::string& strFile) {
  std::string failure;
  const auto report_error_line = [](const std::string& line) {
    frmMessage& form = MessageForm();
    form.hide();
    MainMailbox().lblTemp.SetCaption("Error from Output Data:");
    form.UpdateMessage();
    form.Edit([&line](MessageDialogState& dialog) { dialog.lblmessage[2] = line; });
    ShowMessageModal();
    Shared().udtIterSettings.bytErrorFlag = 1;
  };
  // False with an empty failure means there was no listing, which is passed over without a
  // message.
  if (!ConvertSciNotToStandNot(strFile, report_error_line, failure) && !failure.empty())
    platform::ShowMessageBox("The listing was not rewritten in plain notation: " + failure +
                                 ". The listing is unchanged.",
                             "", platform::MessageBoxIcon::Exclamation);
}

} // namespace tessaly
