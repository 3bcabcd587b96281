#include "common/service_dialogs.h"

namespace tessaly {

ServiceDialogHooks& ServiceDialogs() {
  static ServiceDialogHooks hooks;
  return hooks;
}

// A member added to the table must be named below as well.
static_assert(sizeof(ServiceDialogHooks) == sizeof(std::function<void()>));

std::vector<std::string> MissingServiceDialogHooks() {
  std::vector<std::string> missing;
  if (!ServiceDialogs().AskMessageDialog)
    missing.emplace_back("AskMessageDialog");
  return missing;
}

std::string AskThroughMessageDialog(const MessageDialogRequest& request) {
  if (!ServiceDialogs().AskMessageDialog)
    return request.mailbox;
  return ServiceDialogs().AskMessageDialog(request);
}

} // namespace tessaly
