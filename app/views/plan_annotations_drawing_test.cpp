/*
 * Drives right drags, menu choices and typed flyout texts through the mouse handler, then checks
 * both the annotation memory and the pixels on the plan. RightDrag takes the press point, the
 * release point and the menu item to choose, where an empty name dismisses the menu. The enabled_
 * map tells which items the menu offered during the drag. Entries pile up within a test, so the
 * newest one is found through bytAnnotationCount.
 */
#include <cmath>

#include <QLineEdit>
#include <QTimer>

#include "platform/overlay_line.h"
#include "views/plan_annotations.h"
#include "views/plan_mouse_test_support.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

using testing::PlanMouseTest;

// Windows colour values hold red in the low byte and blue in the high one, so 0xC0FFFF is full red
// and green with a weaker blue.
constexpr int64_t kPaleYellow = 0xC0FFFF;
constexpr int64_t kBlue = 0xFF0000;

class PlanAnnotationsTest : public PlanMouseTest {
protected:
  int64_t Pixel(double x, double y) { return plotter().Point(x, y); }
  // Whether the annotation colour shows in a band of pixels around the point's row, on the
  // given side of its column (2.5 units a pixel).
  bool ColourBeside(double x, double y, int from_px, int to_px, int64_t colour) {
    // Negative offsets look left of the point and positive ones right. The band reaches 10 pixels,
    // or 25 units, above and below the row, and a single matching pixel is enough.
    for (int dx = from_px; dx <= to_px; ++dx)
      for (int dy = -10; dy <= 10; ++dy)
        if (Pixel(x + dx * 2.5, y + dy * 2.5) == colour)
          return true;
    return false;
  }
  void EnterFlyout(const QString& text) {
    mouse_->txtFlyout->setText(text);
    testing::PressKey(mouse_->txtFlyout, Qt::Key_Return);
  }
};

// The line climbs 150 over a run of 200, so it passes through (0, -25) and (60, 20), the points
// sampled here. The odd colour and the width of 3 differ from PutAnnotation's fallback pen, so a
// reset to defaults would not pass as a restore.
TEST_F(PlanAnnotationsTest, ALineIsKeptAndDrawnAgainAfterAPan) {
  plotter().ForeColor(0x123456);
  plotter().DrawWidth(3);
  RightDrag(-100, -100, 100, 50, "mnuLine");
  ASSERT_EQ(view().bytAnnotationCount, 1);
  EXPECT_EQ(view().bytAnnotationKind[1], kDrawLine);
  EXPECT_FLOAT_EQ(view().sngAnnotationX1[1], 100) << "point 1 is the release";
  EXPECT_FLOAT_EQ(view().sngAnnotationX2[1], -100);
  EXPECT_TRUE(mouse_->Line3->isHidden());
  EXPECT_EQ(Pixel(0, -25), kPaleYellow);
  EXPECT_EQ(plotter().ForeColor(), 0x123456u) << "the pen is restored";
  EXPECT_EQ(plotter().DrawWidth(), 3);

  Click(200, 100); // re-centres the plan on (200, 100)
  ASSERT_NEAR(plotter().ScaleLeft(), -300, 1e-3);
  EXPECT_EQ(Pixel(0, -25), kPaleYellow);
  EXPECT_EQ(Pixel(60, 20), kPaleYellow);
}

// An entry holds no colour of its own: the same line turns blue once the setting changes and the
// plan is redrawn.
TEST_F(PlanAnnotationsTest, TheColourFollowsDarkOnWhiteAtEveryReplay) {
  RightDrag(-100, -100, 100, 50, "mnuLine");
  EXPECT_EQ(Pixel(0, -25), kPaleYellow);
  shared().udtPlotSettings.bytDarkOnWhite = 1;
  DrawAllCloseUp();
  EXPECT_EQ(Pixel(0, -25), kBlue);
}

// The first undo takes the empty entry 2 and leaves the line, and the second takes the line. The
// third finds its item disabled, so that drag ends like a dismissed menu and leaves one empty
// entry.
TEST_F(PlanAnnotationsTest, ADismissedMenuAddsAnEmptyEntryThatUndoRemovesFirst) {
  RightDrag(-100, -100, 100, 50, "mnuLine");
  RightDrag(0, 0, 50, 50, "");
  ASSERT_EQ(view().bytAnnotationCount, 2);
  EXPECT_EQ(view().bytAnnotationKind[2], kDrawNothing);
  RightDrag(0, 0, 10, 10, "mnuUndoLastDraw");
  EXPECT_TRUE(enabled_["mnuUndoLastDraw"]);
  ASSERT_EQ(view().bytAnnotationCount, 1);
  EXPECT_EQ(view().bytAnnotationKind[1], kDrawLine);
  EXPECT_EQ(Pixel(0, -25), kPaleYellow) << "the line stays after the redraw";
  RightDrag(0, 0, 10, 10, "mnuUndoLastDraw");
  EXPECT_EQ(view().bytAnnotationCount, 0);
  EXPECT_NE(Pixel(0, -25), kPaleYellow);
  RightDrag(0, 0, 10, 10, "mnuUndoLastDraw");
  EXPECT_FALSE(enabled_["mnuUndoLastDraw"]) << "nothing to undo";
  EXPECT_EQ(view().bytAnnotationCount, 1) << "a disabled item chooses nothing";
}

// The count ends at 1, not 0, because the drag that opened the menu leaves an empty entry of its
// own after the two lines are gone.
TEST_F(PlanAnnotationsTest, ClearMemoryFromTheMenuLeavesTheReleasesOwnEntry) {
  RightDrag(-100, -100, 100, 50, "mnuLine");
  RightDrag(-100, -100, 100, 60, "mnuLine");
  RightDrag(0, 0, 10, 10, "mnuClearMemory");
  EXPECT_EQ(view().bytAnnotationCount, 1);
  EXPECT_EQ(view().bytAnnotationKind[1], kDrawNothing);
  EXPECT_NE(Pixel(0, -25), kPaleYellow);
}

TEST_F(PlanAnnotationsTest, MemoryOnStaysCheckedWhenChosen) {
  RightDrag(0, 0, 10, 10, "mnuMemoryOn");
  EXPECT_TRUE(mouse_->mnuMemoryOn->isChecked());
  EXPECT_EQ(view().bytAnnotationCount, 1);
}

// The 3-D camera takes the press point of the right drag: the eye 250 above it, the
// look-at point on the ground.
TEST_F(PlanAnnotationsTest, TheCameraItemsPlaceTheEyeAndTheLookAtPointAtThePress) {
  // The release lies at (100, 60) in both drags, so a handler that took the release point instead
  // of the press would fail.
  RightDrag(-100, 40, 100, 60, "mnuSetEyeLocation");
  EXPECT_EQ(view().udtEye, VecMake(-100, 40, 250));
  RightDrag(30, -20, 100, 60, "mnuSetLookAtPoint");
  EXPECT_EQ(view().udtAimPoint, VecMake(30, -20, 0));
}

TEST_F(PlanAnnotationsTest, ADragAlongAnAxisOffersNoLineOrAircraft) {
  struct Case {
    const char* drag;
    float x1, y1;
    bool slanted;
  };
  // The last case is off the axis by a single unit, which is enough to offer the items. In the
  // other cases mnuLine is asked for while disabled, so the entry stays empty.
  const Case cases[] = {{"along x", 100, 0, false},
                        {"along y", 0, 100, false},
                        {"a click", 0, 0, false},
                        {"slanted", 100, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drag);
    RightDrag(0, 0, c.x1, c.y1, "mnuLine");
    for (const char* item : {"mnuLine", "mnu727", "mnu747", "mnu767"})
      EXPECT_EQ(enabled_[item], c.slanted) << item;
    EXPECT_TRUE(enabled_["mnuFlyout"]);
    EXPECT_TRUE(enabled_["mnuDistance"]);
    EXPECT_EQ(view().bytAnnotationKind[view().bytAnnotationCount],
              c.slanted ? kDrawLine : kDrawNothing);
  }
}

// The drag spans 300 by 400, giving a distance of 500. Timer2_Timer is called directly instead of
// waiting out the 5 seconds. A foreign tip is left in place with the timer running, while a
// distance tip is replaced and stops it.
TEST_F(PlanAnnotationsTest, DistanceShowsATipThatTheTimerClears) {
  RightDrag(0, 0, 300, 400, "mnuDistance");
  EXPECT_EQ(plotter().toolTip().toStdString(), "Dist=500.000");
  EXPECT_EQ(view().bytAnnotationCount, 0) << "a distance is not kept";
  EXPECT_TRUE(mouse_->Timer2->isActive());
  EXPECT_EQ(mouse_->Timer2->interval(), 5000);

  plotter().setToolTip("another tip");
  mouse_->Timer2_Timer();
  EXPECT_EQ(plotter().toolTip().toStdString(), "another tip") << "left alone";
  EXPECT_TRUE(mouse_->Timer2->isActive());
  plotter().setToolTip("Dist=1.000");
  mouse_->Timer2_Timer();
  EXPECT_EQ(plotter().toolTip(), PlanArrowsToolTip()) << "the plan's own tip comes back";
  EXPECT_FALSE(mouse_->Timer2->isActive());
}

TEST_F(PlanAnnotationsTest, AFlyoutKeepsTwentyCharactersWithoutLeadingBlanks) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  // The first text has 25 letters and is cut after the 20th, T. The second starts with three
  // blanks.
  const Case cases[] = {{"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST"},
                        {"   TOWER", "TOWER"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    RightDrag(0, 0, 100, 100, "mnuFlyout");
    // isVisibleTo asks whether the box would show if the plotter did, so the check does not need
    // the window on screen.
    ASSERT_TRUE(mouse_->txtFlyout->isVisibleTo(PlanFrame().Plotter));
    EnterFlyout(c.typed);
    EXPECT_FALSE(mouse_->txtFlyout->isVisibleTo(PlanFrame().Plotter));
    const uint8_t n = view().bytAnnotationCount;
    EXPECT_EQ(view().bytAnnotationKind[n], kDrawFlyout);
    EXPECT_EQ(view().strFlyoutText[n].Trimmed(), c.kept);
    // The padded text is compared from its first character, so blanks left at the front would
    // show.
    EXPECT_EQ(view().strFlyoutText[n].Padded().substr(0, 5), std::string(c.kept).substr(0, 5));
  }
}

// Press and release coincide, so the leader has no direction. The bands start two pixels out, so a
// dot at the point itself counts for neither side.
TEST_F(PlanAnnotationsTest, AFlyoutFromAClickIsWrittenRightOfThePoint) {
  RightDrag(-100, 0, -100, 0, "mnuFlyout");
  EnterFlyout("MAST");
  EXPECT_TRUE(ColourBeside(-100, 0, 2, 40, kPaleYellow));
  EXPECT_FALSE(ColourBeside(-100, 0, -40, -2, kPaleYellow));
  EXPECT_EQ(mouse_->txtFlyout->text().toStdString(), "MAST") << "offered again next time";
}

TEST_F(PlanAnnotationsTest, TheSeventyFirstDrawingReplacesEntrySeventy) {
  // Each release differs from the press in both x and y, since a drag along an axis would not
  // offer mnuLine.
  for (int i = 1; i <= 70; ++i)
    RightDrag(0, 0, static_cast<float>(i), 10, "mnuLine");
  // Planted so that text surviving from the replaced entry would be noticed.
  view().strFlyoutText[70] = "OLD TEXT";
  RightDrag(-50, -60, 70, 80, "mnuFlyout");
  EnterFlyout("NEW");
  EXPECT_EQ(view().bytAnnotationCount, 70);
  EXPECT_EQ(view().bytAnnotationKind[70], kDrawFlyout);
  EXPECT_FLOAT_EQ(view().sngAnnotationX1[70], 70);
  EXPECT_FLOAT_EQ(view().sngAnnotationY1[70], 80);
  EXPECT_FLOAT_EQ(view().sngAnnotationX2[70], -50);
  EXPECT_FLOAT_EQ(view().sngAnnotationY2[70], -60);
  EXPECT_EQ(view().strFlyoutText[70].Trimmed(), "NEW");
  EXPECT_EQ(view().bytAnnotationKind[69], kDrawLine);
}

TEST_F(PlanAnnotationsTest, AFilledAircraftKeepsItsPaintInside) {
  // A 747 from the tail at (-150, -150) to the nose at (150, 150): 424 units long.
  const double s = std::hypot(300.0, 300.0) / 231;
  const double heading = std::atan2(1.0, 1.0);
  // Just outside each wing tip (113.93 ft from the middle at 1.990024 rad from the nose).
  const double tip = 113.93 * s * 1.12;
  // Bearings run clockwise from +y, so sine gives x and cosine gives y. The probes lie 12 percent
  // beyond the tips, about 234 units from the middle: near (84, -219) on the right and (-219, 84)
  // on the left.
  const double right_x = tip * std::sin(heading + 1.990024);
  const double right_y = tip * std::cos(heading + 1.990024);
  const double left_x = tip * std::sin(heading - 1.990024);
  const double left_y = tip * std::cos(heading - 1.990024);
  // Sampled before the drag, so whatever the plan itself shows there is allowed for. The last
  // check makes sure the right probe was not yellow to begin with.
  const int64_t right_before = Pixel(right_x, right_y);
  const int64_t left_before = Pixel(left_x, left_y);

  RightDrag(-150, -150, 150, 150, "mnu747");
  EXPECT_EQ(Pixel(0, 0), kPaleYellow) << "the middle is filled";
  EXPECT_EQ(Pixel(40, 40), kPaleYellow) << "the fuselage toward the nose";
  EXPECT_EQ(Pixel(right_x, right_y), right_before);
  EXPECT_EQ(Pixel(left_x, left_y), left_before);
  EXPECT_NE(right_before, kPaleYellow);
}

// The far corner and a wide band above the aircraft are both checked, since paint escaping through
// a gap in the outline would spread over the plan.
TEST_F(PlanAnnotationsTest, ATinyAircraftDoesNotPaintThePlan) {
  const int64_t far_before = Pixel(-200, 150);
  RightDrag(0, 0, 3, 4, "mnu727"); // two pixels long: its strokes merge on the screen
  EXPECT_EQ(Pixel(-200, 150), far_before);
  EXPECT_FALSE(ColourBeside(0, 100, -40, 40, kPaleYellow));
}

} // namespace
} // namespace tessaly
