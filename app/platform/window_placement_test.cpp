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

  // A window holding controls and helpers of its own, as every real one does.
  QWidget filled;
  new QWidget(&filled);
  new QObject(&filled);
  filled.resize(area.width() / 2, area.height() / 2);
  filled.move(area.right() - area.width() / 4, area.bottom() - area.height() / 4);
  ShowModeless(filled);
  EXPECT_TRUE(area.contains(filled.frameGeometry())) << filled.frameGeometry().x();

  QWidget parent;
  auto* child = new QWidget(&parent);
  child->move(-50, -50);
  KeepInsideAvailableScreen(*child); // a control inside a window is not a window
  EXPECT_EQ(child->pos(), QPoint(-50, -50));
}

// A tool window with no place of its own opens where the program puts it, centred over its
// owner and inside the screen, not wherever the window manager's rule would put it (once
// 800 x 600 at y = 415 on a 1000-pixel screen, its bottom off the screen).
TEST(PlaceBeforeFirstShow, AWindowWithoutAPlaceOpensCentredOverItsOwnerOnTheScreen) {
  testing::EnsureApplication();
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  QWidget owner;
  owner.setGeometry(area.x() + area.width() / 2, area.y() + area.height() / 2, area.width() / 2,
                    area.height() / 2);
  owner.show();
  struct Case {
    const char* what;
    QSize size;
  };
  const Case cases[] = {
      {"smaller than the owner", {area.width() / 4, area.height() / 4}},
      {"as large as the screen", area.size()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget tool(&owner, Qt::Window);
    tool.resize(c.size);
    PlaceBeforeFirstShow(tool);
    EXPECT_TRUE(tool.testAttribute(Qt::WA_Moved)) << "the window system is given the place";
    // The frame, taken as large as the owner's frame around its inside.
    const QRect frame(tool.pos(),
                      tool.size() + owner.frameGeometry().size() - owner.geometry().size());
    EXPECT_TRUE(area.contains(frame));
    if (c.size.width() < owner.width()) {
      EXPECT_EQ(frame.center(), owner.frameGeometry().center());
    }
  }
  // A window the program placed itself keeps its place.
  QWidget placed(&owner, Qt::Window);
  placed.resize(50, 50);
  placed.move(area.topLeft() + QPoint(3, 4));
  PlaceBeforeFirstShow(placed);
  EXPECT_EQ(placed.pos(), area.topLeft() + QPoint(3, 4));
}

} // namespace
} // namespace platform
