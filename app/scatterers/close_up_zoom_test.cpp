/*
 * Checks the close-up's zoom arithmetic by filling a CloseUpZoomState, calling an operation and
 * reading both the returned window and the state left behind. The state carries results from call
 * to call, so the box test runs its zoom and two steps back on one object in a fixed order. The
 * other zoom tests start from a fresh state, rebuilt for each row of a table.
 */
#include "scatterers/close_up_zoom.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

constexpr double kTwoThirds = 2.0 / 3.0; // a picture half as wide again as it is high

TEST(CloseUpReleaseTest, TheButtonTheBoxAndThePressPointChooseTheStep) {
  struct Case {
    const char* name;
    int button;
    bool box_shown;
    float x, y; // released; pressed at (10, 20)
    CloseUpRelease expected;
  };
  // The box counts only for button 1: the middle button has one shown and still steps back.
  // Recentring needs both coordinates equal and stepping back needs both different, so a move
  // along one axis does nothing.
  constexpr Case kCases[] = {
      {"left with a box, anywhere", 1, true, 10, 20, CloseUpRelease::ZoomToBox},
      {"left without a box, on the press point", 1, false, 10, 20, CloseUpRelease::Recentre},
      {"left without a box, moved in x only", 1, false, 11, 20, CloseUpRelease::Nothing},
      {"left without a box, moved in both", 1, false, 11, 21, CloseUpRelease::Nothing},
      {"right, moved in both", 2, false, 11, 21, CloseUpRelease::PreviousView},
      {"middle with a box, moved in both", 4, true, 9, 19, CloseUpRelease::PreviousView},
      {"right, moved in x only", 2, false, 11, 20, CloseUpRelease::Nothing},
      {"right, moved in y only", 2, false, 10, 21, CloseUpRelease::Nothing},
      {"right, on the press point", 2, false, 10, 20, CloseUpRelease::Nothing},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CloseUpReleaseOf(c.button, c.box_shown, 10, 20, c.x, c.y), c.expected);
  }
}

TEST(CloseUpZoomTest, ABoxBecomesTheWindowAndThePreviousViewUndoesIt) {
  CloseUpZoomState state;
  state.dblZoomCentreX = 100;
  state.dblZoomCentreY = -50;
  // About 2.67 tall, so it clears the limit of 1 unit. The window of 400 over the box's 4 makes
  // the factor 100, and the centre falls at 10 + 2 = 12 and 20 - 1.33 = 18.67.
  const PlanZoomBox box{10, 20, 4, 4 * kTwoThirds};
  const std::optional<CloseUpViewWindow> zoomed = ZoomToCloseUpBox(state, box, 400);
  ASSERT_TRUE(zoomed.has_value());
  EXPECT_DOUBLE_EQ(state.dblZoomFactor, 100);
  EXPECT_EQ(state.sngPrevZoomFactor, 1);
  EXPECT_DOUBLE_EQ(state.dblZoomCentreX, 12);
  EXPECT_DOUBLE_EQ(state.dblZoomCentreY, 20 - 2 * kTwoThirds);
  EXPECT_EQ(state.sngSavedZoomCentreX, 100);
  EXPECT_EQ(state.sngSavedZoomCentreY, -50);
  EXPECT_DOUBLE_EQ(zoomed->left, 10);
  EXPECT_DOUBLE_EQ(zoomed->top, 20);
  EXPECT_DOUBLE_EQ(zoomed->width, 4);
  EXPECT_DOUBLE_EQ(zoomed->height, -4 * kTwoThirds);

  // Factor 100 over the saved 1 widens the window of 4 to 400; half of that either side of the
  // saved centre puts the left edge at -100.
  const CloseUpViewWindow back = StepBackCloseUp(state, 4, kTwoThirds);
  EXPECT_DOUBLE_EQ(back.width, 400);
  EXPECT_DOUBLE_EQ(back.left, 100 - 200);
  EXPECT_DOUBLE_EQ(back.height, -400 * kTwoThirds);
  EXPECT_DOUBLE_EQ(back.top, -50 + 200 * kTwoThirds);
  // The factor takes the ratio 100 / 1, not its value before the box. The saved factor takes it
  // too, which makes the next ratio 100 / 100 = 1.
  EXPECT_DOUBLE_EQ(state.dblZoomFactor, 100);
  EXPECT_EQ(state.sngPrevZoomFactor, 100);
  EXPECT_DOUBLE_EQ(state.dblZoomCentreX, 100);
  EXPECT_DOUBLE_EQ(state.dblZoomCentreY, -50);

  // No zoom between: the ratio is 1, so the window keeps its width on the same centre.
  const CloseUpViewWindow again = StepBackCloseUp(state, 400, kTwoThirds);
  EXPECT_DOUBLE_EQ(again.width, 400);
  EXPECT_DOUBLE_EQ(again.left, -100);
  EXPECT_DOUBLE_EQ(state.dblZoomFactor, 1);
  EXPECT_EQ(state.sngSavedZoomCentreX, 100);
}

TEST(CloseUpZoomTest, ABoxOneUnitTallOrLessChangesNothing) {
  // The limit is strict: exactly 1 unit is refused too.
  for (const double height : {1.0, 0.5, 0.0}) {
    SCOPED_TRACE(height);
    CloseUpZoomState state;
    state.dblZoomFactor = 3;
    state.sngPrevZoomFactor = 7;
    state.dblZoomCentreX = 5;
    EXPECT_FALSE(ZoomToCloseUpBox(state, {0, 0, height * 1.5, height}, 400).has_value());
    EXPECT_EQ(state.dblZoomFactor, 3);
    EXPECT_EQ(state.sngPrevZoomFactor, 7);
    EXPECT_EQ(state.dblZoomCentreX, 5);
    EXPECT_EQ(state.sngSavedZoomCentreX, 0);
  }
}

TEST(CloseUpZoomTest, APreviousViewBeforeAnyZoomCentresOnTheOrigin) {
  CloseUpZoomState state;
  state.dblZoomCentreX = 300;
  state.dblZoomCentreY = 40;
  // Factor 1 over a saved 0 taken as 1 keeps the width at 90, and the saved centre is still (0,
  // 0), so the edges are -90 / 2 = -45 and 60 / 2 = 30.
  const CloseUpViewWindow window = StepBackCloseUp(state, 90, kTwoThirds);
  EXPECT_DOUBLE_EQ(window.width, 90);
  EXPECT_DOUBLE_EQ(window.left, -45);
  EXPECT_DOUBLE_EQ(window.top, 30);
  EXPECT_DOUBLE_EQ(state.dblZoomCentreX, 0);
  EXPECT_DOUBLE_EQ(state.dblZoomCentreY, 0);
  EXPECT_EQ(state.sngPrevZoomFactor, 1);
}

TEST(CloseUpZoomTest, TheRecentreSavesTheViewAndTheCameraKeepsItsOffset) {
  CloseUpZoomState state;
  state.dblZoomFactor = 4;
  state.dblZoomCentreX = -7;
  state.dblZoomCentreY = 9;
  RecentreCloseUp(state, 12.5f, -3);
  EXPECT_EQ(state.sngPrevZoomFactor, 4);
  EXPECT_EQ(state.sngSavedZoomCentreX, -7);
  EXPECT_EQ(state.sngSavedZoomCentreY, 9);
  EXPECT_DOUBLE_EQ(state.dblZoomCentreX, 12.5);
  EXPECT_DOUBLE_EQ(state.dblZoomCentreY, -3);
  EXPECT_DOUBLE_EQ(state.dblZoomFactor, 4);

  // The eye stands (180, 180, 195) from the old look-at point; added to the new one, (100, -50,
  // 0), that gives (280, 130, 195).
  const CloseUpCamera camera = CameraFollowingPoint({200, 200, 200}, {20, 20, 5}, 100, -50);
  EXPECT_FLOAT_EQ(camera.look_at.x, 100);
  EXPECT_FLOAT_EQ(camera.look_at.y, -50);
  EXPECT_FLOAT_EQ(camera.look_at.z, 0);
  EXPECT_FLOAT_EQ(camera.eye.x, 280);
  EXPECT_FLOAT_EQ(camera.eye.y, 130);
  EXPECT_FLOAT_EQ(camera.eye.z, 195);
}

TEST(CloseUpZoomTest, TheZoomLabelsStepWithinTheWidthLimits) {
  struct Case {
    const char* name;
    int index;
    double width;
    double expected_width;
    double expected_factor; // from 8
  };
  // Both limits are inclusive: 10 may halve to 5 and 100000 may double to 200000, while 8 would
  // give 4 and 150000 would give 300000.
  constexpr Case kCases[] = {
      {"+ halves", 0, 400, 200, 16},
      {"+ down to 5", 0, 10, 5, 16},
      {"+ below 5 is refused", 0, 8, 8, 8},
      {"- doubles", 1, 400, 800, 4},
      {"any other index zooms out", 7, 400, 800, 4},
      {"- up to 200000", 1, 100000, 200000, 4},
      {"- above 200000 is refused", 1, 150000, 150000, 8},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CloseUpZoomState state;
    state.dblZoomFactor = 8;
    state.sngPrevZoomFactor = 2;
    state.dblZoomCentreX = 10;
    state.dblZoomCentreY = 20;
    state.sngSavedZoomCentreX = 33;
    const CloseUpViewWindow window = ZoomCloseUpStep(state, c.index, c.width, 0.5);
    EXPECT_DOUBLE_EQ(window.width, c.expected_width);
    EXPECT_DOUBLE_EQ(window.left, 10 - c.expected_width / 2);
    EXPECT_DOUBLE_EQ(window.top, 20 + c.expected_width / 4);
    EXPECT_DOUBLE_EQ(window.height, -c.expected_width / 2);
    EXPECT_DOUBLE_EQ(state.dblZoomFactor, c.expected_factor);
    // Overwritten even by a refused step; the saved centre is the box's and the click's.
    EXPECT_EQ(state.sngPrevZoomFactor, 8);
    EXPECT_EQ(state.sngSavedZoomCentreX, 33);
  }
}

TEST(CloseUpCursorCaptionTest, ThePointerIsShownInWholeUnits) {
  struct Case {
    float x, y;
    const char* expected;
  };
  // The last row needs seven digits without grouping or exponent, and 99.5 must round to 100.
  constexpr Case kCases[] = {
      {12.4f, -56.7f, "(12:-57)"},
      {0, 0, "(0:0)"},
      {-1234567.6f, 99.5f, "(-1234568:100)"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(CloseUpCursorCaption(c.x, c.y), c.expected);
  }
}

} // namespace
} // namespace tessaly
