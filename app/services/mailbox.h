// The mailbox: the caption of the main window's hidden label `lblTemp`, through which
// windows pass requests, command words and answers, and the second hidden label
// `lblTempFilename` with the name of the scenario being executed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/message_codes.h"

namespace tessaly {

// One hidden label of the main window. A request to the message dialog is a code plus a
// text: SetRequest keeps the two apart, so a plain message that happens to begin with
// digits ("20 files ...") is never taken for a layout code.
class MailboxLabel {
public:
  const std::string& Caption() const { return caption_; }

  // Any text: an answer, a command word, a path, a plain message, or a bare code ("16").
  void SetCaption(std::string_view text) {
    caption_ = std::string(text);
    request_.reset();
  }

  // A message code with its text; the caption reads as the code followed by the text
  // ("11" followed by the file name), as every reader of the caption expects.
  void SetRequest(MessageCode code, std::string_view text = {}) {
    caption_ = CodeText(code);
    caption_ += text;
    request_ = code;
  }

  // The code of the last SetRequest, while no other text has been written since.
  std::optional<MessageCode> Request() const { return request_; }

private:
  std::string caption_;
  std::optional<MessageCode> request_;
};

// The two hidden labels that the main window owns and every window reads and writes.
struct Mailbox {
  MailboxLabel lblTemp;
  MailboxLabel lblTempFilename;
};

// The program's mailbox.
Mailbox& MainMailbox();

} // namespace tessaly
