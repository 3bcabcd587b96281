// What the program services ask of the user: a question on the program-wide message
// dialog (answered through the mailbox) and a plain message box. The user-interface layer
// installs both hooks at start-up; until then a question gets no answer and a message box
// shows nothing, so a service never acts on an answer nobody gave.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace tessaly {

// One question on the message dialog: the mailbox text written first, whether the dialog
// lays itself out for it, then the title, lines and buttons set on top (an unset value
// leaves that control as the layout left it).
struct MessageDialogRequest {
  std::string mailbox;
  bool lay_out_for_mailbox = false;
  std::optional<std::string> title;
  std::array<std::optional<std::string>, 3> lines;
  std::optional<std::string> ok_caption;     // the left answer button, shown
  std::optional<std::string> cancel_caption; // the right answer button, shown
  bool hide_ok_mid = false;
};

enum class MessageBoxIcon { None, Critical };

struct ServiceDialogHooks {
  // Shows the dialog modally and returns the mailbox text after it closed.
  std::function<std::string(const MessageDialogRequest& request)> AskMessageDialog;
  // A message box with an OK button; the title is the program's.
  std::function<void(const std::string& text, MessageBoxIcon icon)> ShowMessageBox;
};

ServiceDialogHooks& ServiceDialogs();

// The mailbox after the dialog closed; the request's own mailbox text (no answer) while no
// dialog is installed.
std::string AskThroughMessageDialog(const MessageDialogRequest& request);
void ShowServiceMessageBox(const std::string& text, MessageBoxIcon icon);

} // namespace tessaly
