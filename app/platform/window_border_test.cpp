#include "platform/window_border.h"

#include <QWidget>
#include <gtest/gtest.h>

#include "platform/test_application.h"

namespace platform {
namespace {

TEST(WindowBorderTest, ReadsTheFrameOfTheTopLevelWindowAndZeroBeforeThereIsOne) {
  platform::testing::EnsureApplication();
  QWidget window;
  window.setGeometry(100, 100, 300, 200);
  QWidget child(&window);
  std::int32_t border = 7, caption = 9;
  GetBorderMetrics(child, border, caption);
  EXPECT_EQ(border, 0); // not shown: no frame yet, never the caller's old values
  EXPECT_EQ(caption, 0);

  window.show();
  GetBorderMetrics(child, border, caption); // the child's window is asked
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  EXPECT_EQ(border, inner.left() - frame.left());
  EXPECT_EQ(caption + border, inner.top() - frame.top());
  EXPECT_EQ(frame.height(), inner.height() + caption + 2 * border);
}

} // namespace
} // namespace platform
