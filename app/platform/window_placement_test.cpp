#include "platform/window_placement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/modal.h"
#include "platform/test_application.h"

namespace platform {
namespace {

TEST(FitInside, MovesAndShrinksAFrameIntoTheArea) {
  const QRect area(0, 30, 1600, 970); // a panel across the top of a 1600 x 1000 screen
  struct Case {
    const char* what;
    QRect frame;
    QRect expected;
  };
  const Case cases[] = {
      {"inside stays", {100, 100, 760, 560}, {100, 100, 760, 560}},
      {"half off the right", {1200, 100, 760, 560}, {840, 100, 760, 560}},
      {"half off the bottom", {100, 700, 760, 560}, {100, 440, 760, 560}},
      {"above the panel", {100, 0, 760, 560}, {100, 30, 760, 560}},
      {"left of the screen", {-400, -400, 760, 560}, {0, 30, 760, 560}},
      {"exactly the area", {0, 30, 1600, 970}, {0, 30, 1600, 970}},
      {"larger than the area", {-50, 0, 2000, 1200}, {0, 30, 1600, 970}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FitInside(c.frame, area), c.expected);
  }
  EXPECT_EQ(FitInside({5, 5, 10, 10}, QRect()), QRect(5, 5, 10, 10)); // no area: unchanged
}

TEST(KeepInsideAvailableScreen, AWindowShownOffTheScreenOpensOnIt) {
  testing::EnsureApplication();
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  QWidget window;
  window.resize(area.width() / 2, area.height() / 2);
  window.move(area.right() - area.width() / 4, area.bottom() - area.height() / 4);
  ShowModeless(window);
  EXPECT_TRUE(area.contains(window.frameGeometry())) << window.frameGeometry().x();

  QWidget huge;
  huge.resize(area.width() * 2, area.height() * 2);
  ShowModeless(huge);
  EXPECT_TRUE(area.contains(huge.frameGeometry()));

  QWidget parent;
  auto* child = new QWidget(&parent);
  child->move(-50, -50);
  KeepInsideAvailableScreen(*child); // a control inside a window is not a window
  EXPECT_EQ(child->pos(), QPoint(-50, -50));
}

} // namespace
} // namespace platform
