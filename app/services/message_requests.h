// The program's one message dialog and the ways to show it: modally for a question or an
// input, without waiting for a progress display, and the yes/no question.
#pragma once

#include <cstdint>
#include <string_view>

#include "services/frmMessage.h"

namespace tessaly {

// The program's frmMessage over the program's mailbox and shared records, created on
// first use in its loaded state.
frmMessage& MessageForm();

// Hides the dialog when it is on the screen, then shows it modally.
void ShowMessageModal();

// A plain notice on a cleared dialog: the caption and title, message lines 1 and 2 and
// the middle OK; shown modally and unloaded after.
void ShowNoticeOK(std::string_view title, std::string_view line1, std::string_view line2);

// Shows the dialog without waiting (a progress display); the caller keeps working and
// polls with ProgressStopPolled.
void ShowMessageModeless();

// Lets window events run, then tells whether the user asked to stop: "Stop" in the
// mailbox (the Stop button) or the stop-requested bit (Esc).
bool ProgressStopPolled();

// Asks on the dialog as it stands: style 1 Yes/No, style 2 OK; line 1 the text, lines 2
// and 0 the optional texts. Returns 1 for Yes (or OK), 0 for No, a number answered by
// the dialog as its value.
uint8_t AskYesNo(uint8_t bytStyle, std::string_view strText, std::string_view strLine2 = {},
                 std::string_view strLine0 = {});

// The program's "File Exists!  OK to Overwrite?" question; true only for "Yes", so
// closing the question keeps the old file.
bool FileOverwriteConfirmed();

} // namespace tessaly
