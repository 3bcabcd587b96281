#include "common/service_dialogs.h"

namespace tessaly {

ServiceDialogHooks& ServiceDialogs() {
  static ServiceDialogHooks hooks;
  return hooks;
}

std::string AskThroughMessageDialog(const MessageDialogRequest& request) {
  if (!ServiceDialogs().AskMessageDialog)
    return request.mailbox;
  return ServiceDialogs().AskMessageDialog(request);
}

} // namespace tessaly
