/*
 * Checks that the list of missing hooks shrinks as hooks are installed. Since the table is shared
 * by the whole process, the fixture saves it and restores it around the test.
 */
#include "common/platform_hooks.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

// The table is the program's: the test puts back what it found.
class PlatformHooksTest : public ::testing::Test {
protected:
  void TearDown() override { Platform() = kept_; }

private:
  // Copied while the fixture is constructed, before the test body replaces the table.
  PlatformHooks kept_ = Platform();
};

TEST_F(PlatformHooksTest, EachHookLeftUnsetIsNamed) {
  Platform() = PlatformHooks();
  EXPECT_EQ(MissingPlatformHooks(),
            (std::vector<std::string>{"ShowMessageBox", "ReadClipboardText", "WriteClipboardText",
                                      "ReadForegroundWindowTitle"}));

  // Two hooks that are not neighbours are set, so the remaining names must keep their order.
  Platform().ShowMessageBox = [](const std::string&, const std::string&, MessageBoxIcon) {};
  Platform().WriteClipboardText = [](const std::string&) {};
  EXPECT_EQ(MissingPlatformHooks(),
            (std::vector<std::string>{"ReadClipboardText", "ReadForegroundWindowTitle"}));

  // A stub that returns an empty text still counts as installed.
  Platform().ReadClipboardText = [] { return std::string(); };
  Platform().ReadForegroundWindowTitle = [] { return std::string(); };
  EXPECT_EQ(MissingPlatformHooks(), std::vector<std::string>{});
}

} // namespace
} // namespace tessaly
