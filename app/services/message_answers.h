// The answer rules of the message dialog's buttons and keys: what each writes into the
// mailbox or the shared values, and whether the dialog then closes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "services/message_dialog.h"

namespace tessaly {

class OverlayRow;

enum class MessageControl {
  None,
  txtInput,
  txtInput2,
  txtInput3,
  cmdFarLeftOK,
  cmdOK,
  cmdOKMid,
  cmdCancel
};

// The file dialog that locates the trace converter (code "27").
struct ConverterFileRequest {
  std::string initial_folder;
  std::string file_name = "lfcu.exe";
  std::string filter = "LFCU Executable|lfcu.exe";
};

// Where the converter installs itself when the user has not said otherwise.
inline constexpr std::string_view kDefaultConverterExe = "/opt/lfcu/lfcu.exe";

// The services a button calls outside the dialog.
struct MessageDialogServices {
  std::function<void()> StopIlsRun; // ILSCalc_Stop of the ILS library
  // The chosen file, "" for an empty name, nothing when the user cancelled.
  std::function<std::optional<std::string>(const ConverterFileRequest&)> ChooseConverterExe;
};

// Each returns true when the dialog closes (unloads) after acting.
bool PressOK(MessageDialogContext context, const MessageDialogServices& services);
// `overlay_row`: the row that code "18" sizes the aircraft on.
bool PressOKMid(MessageDialogContext context, OverlayRow* overlay_row = nullptr);
bool PressCancel(MessageDialogContext context);
bool PressFarLeftOK(MessageDialogContext context);

// The window closed by its close box: a question answers No (Cancel for a three-button
// question, Stop for a run's progress), never Yes, and no shared value changes.
void CloseWithoutButton(MessageDialogContext context);

// Esc: asks the loop behind a progress display to stop; the dialog stays open.
void PressEscape(SharedState& shared);

// A box loses the focus: its decimal marks become the locale's; the aircraft angle box
// also redraws the aircraft (code "18") on `overlay_row`, the row that request sizes.
void LeaveBox(MessageDialogContext context, MessageControl box, OverlayRow* overlay_row = nullptr);

// Where Enter in a box sends the focus.
MessageControl FocusAfterEnter(const MessageDialogState& dialog, MessageControl box);

// The size slider moved (code "18"): the aircraft on `overlay_row` takes the new size.
void MoveSlider(MessageDialogContext context, int value, OverlayRow* overlay_row);

// The mailbox after a yes/no question: "" or "Y" is 1, "N" 0, a number its byte value,
// anything else (a number beyond a byte included) 0.
uint8_t YesNoAnswer(std::string_view caption);

// Whether the user asked the loop behind a progress display to stop: "Stop" in the
// mailbox or the stop-requested bit.
bool ProgressStopRequested(const Mailbox& mailbox, const SharedState& shared);

// Lays out a yes/no (style 1) or OK (style 2) question on the dialog as it stands.
void PrepareYesNo(MessageDialogState& dialog, uint8_t style, std::string_view text,
                  std::string_view line2, std::string_view line0);

} // namespace tessaly
