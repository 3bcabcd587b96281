#include "common/system_text.h"

#include <gtest/gtest.h>

#include <string>

#include "common/platform_hooks.h"

namespace tessaly {
namespace {

TEST(ClipboardText, TrimsAndDropsOneTrailingLineEnd) {
  struct Case {
    const char* clipboard;
    const char* expected;
  };
  const Case cases[] = {
      {"  12.5\r\n ", "12.5"},
      {"a\r\n\r\n", "a\r\n"},
      {"\r\n", ""},
      {"x", "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clipboard);
    Platform().ReadClipboardText = [&] { return std::string(c.clipboard); };
    EXPECT_EQ(ClipboardText(), c.expected);
  }
  Platform().ReadClipboardText = nullptr;
  EXPECT_EQ(ClipboardText(), ""); // nothing installed: an empty clipboard
}

TEST(ForegroundWindowTitle, ComesFromThePlatformWithinItsBuffer) {
  EXPECT_EQ(ForegroundWindowTitle(), "");
  Platform().ReadForegroundWindowTitle = [] { return std::string("Create Plate Scatterer"); };
  EXPECT_EQ(ForegroundWindowTitle(), "Create Plate Scatterer");
  Platform().ReadForegroundWindowTitle = [] { return std::string(2000, 'x'); };
  EXPECT_EQ(ForegroundWindowTitle().size(), 1023u);
  Platform().ReadForegroundWindowTitle = nullptr;
}

} // namespace
} // namespace tessaly
