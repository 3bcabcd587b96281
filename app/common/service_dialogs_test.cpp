/*
 * Checks that the message dialog's hook is reported by name while it is empty and no longer once
 * it is set.
 */
#include "common/service_dialogs.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(ServiceDialogHooks, TheMessageDialogLeftUnsetIsNamed) {
  // The hook table is shared by the whole process, so its content is put back at the end.
  const ServiceDialogHooks kept = ServiceDialogs();
  ServiceDialogs() = ServiceDialogHooks();
  EXPECT_EQ(MissingServiceDialogHooks(), std::vector<std::string>{"AskMessageDialog"});
  ServiceDialogs().AskMessageDialog = [](const MessageDialogRequest& request) {
    return request.mailbox;
  };
  EXPECT_EQ(MissingServiceDialogHooks(), std::vector<std::string>{});
  ServiceDialogs() = kept;
}

} // namespace
} // namespace tessaly
