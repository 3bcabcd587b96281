/*
 * Turns a code into its mailbox text and back. A caption written as a request is split after its
 * code's digits; another caption must equal a code's text as a whole.
 */
#include "services/message_codes.h"

#include "common/text_basics.h"
#include "services/mailbox.h"

namespace tessaly {

std::string CodeText(MessageCode code) {
  return code == msgPlainText ? std::string() : std::to_string(static_cast<int>(code));
}

MessageRequest ReadMessageRequest(const MailboxLabel& mailbox) {
  const std::string caption = TrimBlanks(mailbox.Caption());
  if (const auto request = mailbox.Request()) {
    std::string text =
        TrimBlanks(std::string_view(mailbox.Caption()).substr(CodeText(*request).size()));
    // A file-found request without a name shows the code itself as the name.
    if (*request == msgScatFileFound && text.empty())
      text = CodeText(msgScatFileFound);
    return {*request, text};
  }
  // Starts at 1, so a caption of "0" is plain text, as is "20 files were copied".
  for (int code = msgFileExists; code <= msgViewUserFlight; ++code) {
    if (caption == CodeText(static_cast<MessageCode>(code))) {
      const auto found = static_cast<MessageCode>(code);
      return {found, found == msgScatFileFound ? caption : std::string()};
    }
  }
  return {msgPlainText, caption};
}

} // namespace tessaly
