// The message dialog as the file commands use it: one line with a single OK button, and
// the progress line shown while a file is written.
#pragma once

#include <string>

#include "services/message_codes.h"

namespace tessaly {

// The text as the middle line (and `detail`, when given, as the last line), only the
// middle OK button, shown modally; the button is hidden again afterwards.
void ShowPlainMessageOK(const std::string& text, const std::string& detail = "");

// "Writing File..." (msgWritingFile) or "Writing Iterative Files..." shown without waiting.
void ShowWritingProgress(MessageCode code);

} // namespace tessaly
