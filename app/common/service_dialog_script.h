// Test support: answers the services' questions from a script and records what they
// asked and showed.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "common/platform_hooks.h"
#include "common/service_dialogs.h"

namespace tessaly::testing {

class ServiceDialogScript {
public:
  ServiceDialogScript() {
    ServiceDialogs().AskMessageDialog = [this](const MessageDialogRequest& request) {
      requests.push_back(request);
      if (answers.empty())
        return request.mailbox;
      std::string answer = answers.front();
      answers.pop_front();
      return answer;
    };
    Platform().ShowMessageBox = [this](const std::string& text, const std::string&,
                                       MessageBoxIcon icon) { boxes.emplace_back(text, icon); };
  }
  ~ServiceDialogScript() {
    ServiceDialogs() = {};
    Platform().ShowMessageBox = nullptr;
  }
  ServiceDialogScript(const ServiceDialogScript&) = delete;
  ServiceDialogScript& operator=(const ServiceDialogScript&) = delete;

  std::deque<std::string> answers; // mailbox texts the dialog leaves, one per question
  std::vector<MessageDialogRequest> requests;
  std::vector<std::pair<std::string, MessageBoxIcon>> boxes;
};

} // namespace tessaly::testing
