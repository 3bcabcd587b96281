/*
 * Checks the window arithmetic without any picture: each test builds a box, a picture size and a
 * scenario, calls SetPlanViewWindow and compares the returned scale or the rewritten box with
 * worked numbers. Several call it twice on the same box, since a redraw that starts from the
 * fitted rectangle must not drift.
 */
#include "views/plan_window.h"

#include <gtest/gtest.h>

#include "common/run_time_error.h"
#include "common/shared_state.h"

namespace tessaly {
namespace {

// The order is left, right, bottom, top, not two corners. Right and top are cut to single
// precision, as in the store.
udtOutlineStore Box(double left, double right, double bottom, double top) {
  udtOutlineStore box;
  box.dblMinX = left;
  box.sngMaxX = static_cast<float>(right);
  box.dblMinY = bottom;
  box.sngMaxY = static_cast<float>(top);
  return box;
}

// The scale width and view centre stay 0 and feet_per_unit stays 1, so results are in feet unless
// a test sets more.
PlanWindowInput Picture(PlanZoomMode mode, double width, double height) {
  PlanWindowInput input;
  input.mode = mode;
  input.picture_width = width;
  input.picture_height = height;
  return input;
}

TEST(PlanWindow, ModeFromTheAutoZoomControls) {
  EXPECT_EQ(PlanZoomModeOf(1, true), PlanZoomMode::Scat);
  EXPECT_EQ(PlanZoomModeOf(1, false), PlanZoomMode::Full);
  EXPECT_EQ(PlanZoomModeOf(0, true), PlanZoomMode::Manual);
  // A nonzero value other than 1 is still manual.
  EXPECT_EQ(PlanZoomModeOf(2, true), PlanZoomMode::Manual);
}

TEST(PlanWindow, FitsTheBoxToThePictureWithATenthMargin) {
  struct Case {
    const char* name;
    PlanZoomMode mode;
    uint8_t navaid;
    double picture_w, picture_h;
    udtOutlineStore box;
    double course_x, course_y;
    double left, width, top, height;
  };
  // In the first case the array at -11000 moves left to -12100 and the origin pulls bottom to 0,
  // giving 12400 by 150. At 4:3 the height becomes 9300 about 75, so top is 4725; the margins of
  // 1240 and 930 then give -13340 and 5655.
  const Case cases[] = {
      {"full localizer", PlanZoomMode::Full, 0, 4, 3, Box(-200, 300, 50, 150), -11000, 0, -13340,
       14880, 5655, -11160},
      {"full glide slope", PlanZoomMode::Full, 1, 4, 3, Box(2000, 3000, 500, 900), -1000, 400,
       -1510, 4920, 2295, -3690},
      {"scat wider than high", PlanZoomMode::Scat, 0, 2, 1, Box(0, 100, 0, 80), 0, 0, -10, 120, 70,
       -60},
      {"scat higher than wide", PlanZoomMode::Scat, 0, 1, 1, Box(10, 90, 0, 100), 0, 0, -10, 120,
       110, -120},
  };
  for (const Case& c : cases) {
    // The fit overwrites its box, so it works on a copy of the table entry.
    udtOutlineStore box = c.box;
    ScenarioRecord scenario;
    scenario.NavaidType = c.navaid;
    scenario.CourseArrayX = c.course_x;
    scenario.CourseArrayY = c.course_y;
    int32_t bits = kStateZoomedByHand;
    const auto scale =
        SetPlanViewWindow(box, Picture(c.mode, c.picture_w, c.picture_h), scenario, bits);
    ASSERT_TRUE(scale) << c.name;
    EXPECT_NEAR(scale->left, c.left, 1e-6) << c.name;
    EXPECT_NEAR(scale->width, c.width, 1e-6) << c.name;
    EXPECT_NEAR(scale->top, c.top, 1e-6) << c.name;
    EXPECT_NEAR(scale->height, c.height, 1e-6) << c.name;
    EXPECT_EQ(bits, kStateZoomedByHand) << "only the manual way clears the bit";

    // The box now holds the fitted rectangle; a second redraw gives the same window.
    const auto again =
        SetPlanViewWindow(box, Picture(c.mode, c.picture_w, c.picture_h), scenario, bits);
    ASSERT_TRUE(again) << c.name;
    EXPECT_NEAR(again->left, scale->left, 1e-6) << c.name;
    EXPECT_NEAR(again->width, scale->width, 1e-6) << c.name;
    EXPECT_NEAR(again->top, scale->top, 1e-6) << c.name;
    EXPECT_NEAR(again->height, scale->height, 1e-6) << c.name;
  }
}

TEST(PlanWindow, ManualKeepsThePicturesWidthAboutTheViewCentre) {
  udtOutlineStore box = Box(-5, 5, -5, 5);
  PlanWindowInput input = Picture(PlanZoomMode::Manual, 4, 3);
  // The box is only 10 wide, yet the result must follow this width: 13000 about 0 starts at -6500,
  // and at 4:3 the height is 9750 with its top at 4875.
  input.scale_width = 13000;
  int32_t bits = kStateZoomedByHand | 1;
  const auto scale = SetPlanViewWindow(box, input, ScenarioRecord{}, bits);
  ASSERT_TRUE(scale);
  // The right and top edges pass through single precision.
  EXPECT_NEAR(scale->width, 13000, 1e-3);
  EXPECT_NEAR(scale->left, -6500, 1e-3);
  EXPECT_NEAR(scale->height, -9750, 1e-3);
  EXPECT_NEAR(scale->top, 4875, 1e-3);
  // Only the zoomed-by-hand bit goes; the unrelated bit 1 must survive.
  EXPECT_EQ(bits, 1);
}

TEST(PlanWindow, AVorStationAloneOpensToANauticalMileEachSide) {
  udtOutlineStore box = Box(1000, 1000, 2000, 2000);
  ScenarioRecord scenario;
  scenario.NavaidType = 2;
  scenario.StationEast = 1000;
  scenario.StationNorth = 2000;
  PlanWindowInput input = Picture(PlanZoomMode::Full, 4, 3);
  int32_t bits = 0;
  ASSERT_TRUE(SetPlanViewWindow(box, input, scenario, bits));
  // Twice 6076 feet is 12152, and three quarters of that is 9114.
  EXPECT_NEAR(box.sngMaxX - box.dblMinX, 12152, 1e-3);
  EXPECT_NEAR(box.sngMaxY - box.dblMinY, 9114, 1e-3);
  EXPECT_NEAR(box.dblMinY + (box.sngMaxY - box.dblMinY) / 2, 2000, 1e-3);

  // The box has no height, but the ring of 1000 ft about the station first opens it to 2000. A
  // width of 3000 at 4:3 then asks for 2250.
  udtOutlineStore wide = Box(0, 3000, 2000, 2000);
  ASSERT_TRUE(SetPlanViewWindow(wide, input, scenario, bits));
  EXPECT_NEAR(wide.sngMaxY - wide.dblMinY, 2250, 1e-3) << "the height follows the aspect";
}

// The whole site: the runway from its stop end to the threshold, and the station with its
// first range ring however far the scatterers lie to one side.
TEST(PlanWindow, FullHoldsTheRunwayAndKeepsTheStationOffTheEdge) {
  ScenarioRecord glide_slope;
  glide_slope.NavaidType = 1;
  glide_slope.CourseArrayX = -1000;
  glide_slope.CourseArrayY = 400;
  glide_slope.RunwayLength = 10000;
  glide_slope.RunwayWidth = 150;
  // A box of no width is accepted here because the array and the runway stretch it before any
  // division: left ends at -10000, right stays at 3000.
  udtOutlineStore wire = Box(3000, 3000, -800, 800);
  int32_t bits = 0;
  ASSERT_TRUE(SetPlanViewWindow(wire, Picture(PlanZoomMode::Full, 4, 3), glide_slope, bits));
  EXPECT_LE(wire.dblMinX, -10000);
  EXPECT_GE(wire.sngMaxX, 3000);

  ScenarioRecord vor;
  vor.NavaidType = 2;
  // With the station at 0, 0 the ring moves left to -1000. The height of 3567 then calls for a
  // width of 4756 about 800, which puts left at -1578.
  udtOutlineStore east = Box(1100, 2600, -2060, 1507);
  ASSERT_TRUE(SetPlanViewWindow(east, Picture(PlanZoomMode::Full, 4, 3), vor, bits));
  EXPECT_LE(east.dblMinX, -1000) << "the station stood on the left edge";
  const udtOutlineStore first = east;
  ASSERT_TRUE(SetPlanViewWindow(east, Picture(PlanZoomMode::Full, 4, 3), vor, bits));
  EXPECT_DOUBLE_EQ(east.dblMinX, first.dblMinX) << "a second redraw gives the same window";
  EXPECT_DOUBLE_EQ(east.dblMinY, first.dblMinY);
}

TEST(PlanWindow, ATinyWindowIsRejectedAndABlankPictureFails) {
  // Scat widens this box to only about 0.067 by 0.05, both under the 0.1 limit.
  udtOutlineStore box = Box(0, 0.05, 0, 0.05);
  int32_t bits = 0;
  EXPECT_FALSE(SetPlanViewWindow(box, Picture(PlanZoomMode::Scat, 4, 3), ScenarioRecord{}, bits));
  udtOutlineStore other = Box(0, 100, 0, 100);
  EXPECT_THROW(SetPlanViewWindow(other, Picture(PlanZoomMode::Scat, 0, 3), ScenarioRecord{}, bits),
               RunTimeError);
  // The raised error is also kept in the shared ProgramError, which is cleared so that later tests
  // start without it.
  ProgramError().Clear();
}

} // namespace
} // namespace tessaly
