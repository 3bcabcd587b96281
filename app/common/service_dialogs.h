// What the program services ask of the user: a question on the program-wide message
// dialog, answered through the mailbox. The user-interface layer installs the hook at
// start-up; until then a question gets no answer, so a service never acts on an answer
// nobody gave. Plain message boxes go through the platform hooks (platform_hooks.h).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
  bool show_ok_mid = false; // the middle OK of a plain message, hidden again after it closed
};

struct ServiceDialogHooks {
  // Shows the dialog modally and returns the mailbox text after it closed.
  std::function<std::string(const MessageDialogRequest& request)> AskMessageDialog;
};

ServiceDialogHooks& ServiceDialogs();

// The members of the program's hooks that nobody installed, by name; empty once the
// user-interface layer installed them all.
std::vector<std::string> MissingServiceDialogHooks();

// The mailbox after the dialog closed; the request's own mailbox text (no answer) while no
// dialog is installed.
std::string AskThroughMessageDialog(const MessageDialogRequest& request);

} // namespace tessaly
