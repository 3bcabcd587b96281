/*
 * Feeds extents and options to FitCloseUpWindow and checks the window that comes back, either
 * number by number or as the rectangle it shows. The helpers build the input for a picture of 2 to
 * 1 and turn the scale values back into edges, so the containment tests can compare plan
 * coordinates directly. The choice of fitting, the grid spacing and the caption have table tests
 * at the end.
 */
#include "scatterers/close_up_window.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

CloseUpExtents Extents(double xmin, double xmax, double ymin, double ymax) {
  CloseUpExtents extents;
  extents.dblMinX = xmin;
  extents.dblMaxX = xmax;
  extents.dblMinY = ymin;
  extents.dblMaxY = ymax;
  return extents;
}

// A picture twice as wide as high, in twips.
CloseUpFitInput Input(CloseUpFitting fitting, CloseUpExtents extents) {
  CloseUpFitInput input;
  input.fitting = fitting;
  input.extents = extents;
  input.picture_width = 7200;
  input.picture_height = 3600;
  return input;
}

// The world window as the rectangle it shows.
struct Shown {
  double left, right, bottom, top;
};
// The scale height is negative, so adding it to the top gives the bottom edge.
Shown ShownBy(const CloseUpWindow& window) {
  return {window.scale_left, window.scale_left + window.scale_width,
          window.scale_top + window.scale_height, window.scale_top};
}

// The rows already have the picture's proportions, so neither side grows and only the margin of
// 100 and 50 is added.
TEST(CloseUpWindowTest, ScatFitsTheRowsWithATenthMargin) {
  const CloseUpWindow window =
      FitCloseUpWindow(Input(CloseUpFitting::Scatterers, Extents(0, 1000, 0, 500)));
  ASSERT_TRUE(window.set);
  EXPECT_FLOAT_EQ(window.scale_left, -100);
  EXPECT_FLOAT_EQ(window.scale_width, 1200);
  EXPECT_FLOAT_EQ(window.scale_top, 550);
  EXPECT_FLOAT_EQ(window.scale_height, -600);
  EXPECT_EQ(window.zoom_status, 0);
  EXPECT_FALSE(window.clear_zoomed_by_hand);
}

TEST(CloseUpWindowTest, ScatKeepsEveryRowInsideWhateverTheRowsAspect) {
  struct Case {
    const char* name;
    CloseUpExtents extents;
  };
  const Case kCases[] = {
      {"taller than the picture", Extents(0, 1000, 0, 800)},
      {"wider than the picture", Extents(-50, 3950, 10, 510)},
      {"a vertical line", Extents(5, 5, 0, 300)},
      {"a horizontal line", Extents(0, 300, 7, 7)},
      {"square", Extents(-100, 100, -100, 100)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const CloseUpWindow window = FitCloseUpWindow(Input(CloseUpFitting::Scatterers, c.extents));
    ASSERT_TRUE(window.set);
    const Shown shown = ShownBy(window);
    EXPECT_LE(shown.left, c.extents.dblMinX);
    EXPECT_GE(shown.right, c.extents.dblMaxX);
    EXPECT_LE(shown.bottom, c.extents.dblMinY);
    EXPECT_GE(shown.top, c.extents.dblMaxY);
    // The height is negated to get a positive ratio, which must equal the picture's 7200 to 3600.
    EXPECT_NEAR(window.scale_width / -window.scale_height, 2, 1e-5); // equal scales
  }
}

TEST(CloseUpWindowTest, ARegionOfAPointIsNotFitted) {
  for (const CloseUpFitting fitting : {CloseUpFitting::Scatterers, CloseUpFitting::Full}) {
    CloseUpFitInput input = Input(fitting, Extents(20, 20, 30, 30));
    // The course array is put on the row point. Left at its default of 0, 0 it would stretch the
    // region and the window would be set.
    input.course_x = 20;
    input.course_y = 30;
    EXPECT_FALSE(FitCloseUpWindow(input).set);
  }
  // The height grows to 0.025 to match the width of 0.05, and both stay under the limit of 0.1.
  EXPECT_FALSE(FitCloseUpWindow(Input(CloseUpFitting::Scatterers, Extents(0, 0.05, 0, 0.02))).set);
}

TEST(CloseUpWindowTest, FullTakesInTheCourseArrayWithATenthOfItsCoordinate) {
  CloseUpFitInput input = Input(CloseUpFitting::Full, Extents(100, 500, 0, 100));
  input.course_x = -1000;
  const CloseUpWindow window = FitCloseUpWindow(input);
  // xmin -1100, so W = 1600; the height grows to 800 about the rows' middle.
  EXPECT_FLOAT_EQ(window.scale_left, -1100 - 160);
  EXPECT_FLOAT_EQ(window.scale_width, 1920);
  EXPECT_FLOAT_EQ(window.scale_top, 450 + 80);
  EXPECT_FLOAT_EQ(window.scale_height, -960);
}

// Each array lies outside the rows on one axis. For rows from -900 to -600 and an array at -500
// the maximum must move to -450; a tenth taken with the sign of the coordinate would give -550 and
// leave the array out.
TEST(CloseUpWindowTest, FullShowsAnArrayOnEitherSideOfTheOrigin) {
  struct Case {
    const char* name;
    CloseUpExtents rows;
    double array_x, array_y;
  };
  const Case kCases[] = {
      {"minimum moved to a positive x", Extents(600, 900, 0, 300), 500, 100},
      {"maximum moved to a negative x", Extents(-900, -600, 0, 300), -500, 100},
      {"minimum moved to a positive y", Extents(0, 300, 600, 900), 100, 500},
      {"maximum moved to a negative y", Extents(0, 300, -900, -600), 100, -500},
      {"behind the threshold", Extents(100, 500, -50, 50), -1000, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // The same positions are tried for the course array and then, with the capture effect on, for
    // the clearance array.
    for (const uint8_t capture : {0, 1}) {
      CloseUpFitInput input = Input(CloseUpFitting::Full, c.rows);
      input.picture_width = input.picture_height; // a square picture leaves no slack
      input.capture_effect = capture;
      (capture == 1 ? input.clearance_x : input.course_x) = c.array_x;
      (capture == 1 ? input.clearance_y : input.course_y) = c.array_y;
      if (capture == 1) {
        // Keeps the course array on a corner of the rows, so that only the clearance array can
        // widen the region. At 0, 0 it could stretch the region over the clearance array and hide
        // a failure.
        input.course_x = c.rows.dblMinX;
        input.course_y = c.rows.dblMinY;
      }
      const CloseUpWindow window = FitCloseUpWindow(input);
      ASSERT_TRUE(window.set);
      const Shown shown = ShownBy(window);
      // The margin is a tenth of the region and the window is 1.2 regions wide, so 0.05 of the
      // window is 0.06 of the region. The array must therefore lie clear of the edge by more than
      // half the margin.
      const double margin = 0.05 * window.scale_width; // inside the tenth margin, not on it
      EXPECT_LT(shown.left + margin, c.array_x);
      EXPECT_GT(shown.right - margin, c.array_x);
      EXPECT_LT(shown.bottom + margin, c.array_y);
      EXPECT_GT(shown.top - margin, c.array_y);
    }
  }
}

// The expected status is a sum of side bits: a station at 2000, 900 moves xmax and ymax, hence 2 +
// 8. The region of 2000 by 900 then grows to a height of 1000.
TEST(CloseUpWindowTest, FullVorTakesInTheStationAndSaysWhichSides) {
  struct Case {
    const char* name;
    double east, north;
    uint8_t status;
  };
  constexpr Case kCases[] = {
      {"inside", 500, 300, 0},
      {"left and below", -100, -100, 1 + 4},
      {"right and above", 2000, 900, 2 + 8},
      {"left only", -100, 300, 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CloseUpFitInput input = Input(CloseUpFitting::FullVor, Extents(0, 1000, 0, 500));
    input.station_east = c.east;
    input.station_north = c.north;
    const CloseUpWindow window = FitCloseUpWindow(input);
    EXPECT_EQ(window.zoom_status, c.status);
    const Shown shown = ShownBy(window);
    EXPECT_LE(shown.left, c.east);
    EXPECT_GE(shown.right, c.east);
    EXPECT_LE(shown.bottom, c.north);
    EXPECT_GE(shown.top, c.north);
  }
}

// The station keeps its default of 0, 0, on the single row point. One mile of 6076 feet either way
// makes 12152 across before the margin.
TEST(CloseUpWindowTest, FullVorAroundAStationOnTheOnlyRowPointShowsTwoMiles) {
  CloseUpFitInput input = Input(CloseUpFitting::FullVor, Extents(0, 0, 0, 0));
  input.feet_per_unit = 1;
  const CloseUpWindow window = FitCloseUpWindow(input);
  EXPECT_FLOAT_EQ(window.scale_width, 1.2f * 2 * 6076);
  EXPECT_FLOAT_EQ(window.scale_left, -6076 - 0.1f * 2 * 6076);
}

// The rows' extents play no part here. The region is 13000 / 1.2 wide, and the margin brings it
// back to 13000, half of it on each side of the centre.
TEST(CloseUpWindowTest, AutoZoomOffKeepsTheScaleAboutTheStoredCentre) {
  CloseUpFitInput input = Input(CloseUpFitting::Manual, Extents(0, 10, 0, 10));
  input.scale_width = 13000;
  input.zoom_centre_x = 100;
  input.zoom_centre_y = 200;
  const CloseUpWindow window = FitCloseUpWindow(input);
  EXPECT_TRUE(window.clear_zoomed_by_hand);
  EXPECT_FLOAT_EQ(window.scale_width, 13000);
  EXPECT_FLOAT_EQ(window.scale_left, 100 - 6500);
  EXPECT_FLOAT_EQ(window.scale_height, -6500);
  EXPECT_FLOAT_EQ(window.scale_top, 200 + 3250);
}

// Automatic zoom off outranks the other options, and the rows' fitting outranks the navaid type,
// which decides only between the two full fittings.
TEST(CloseUpWindowTest, FittingFollowsTheOptions) {
  EXPECT_EQ(CloseUpFittingOf(true, true, 2), CloseUpFitting::Scatterers);
  EXPECT_EQ(CloseUpFittingOf(true, false, 2), CloseUpFitting::FullVor);
  EXPECT_EQ(CloseUpFittingOf(true, false, 3), CloseUpFitting::Full);
  EXPECT_EQ(CloseUpFittingOf(false, true, 0), CloseUpFitting::Manual);
}

// Heights equal to a threshold belong to its step, and those just below fall to the next: 200000
// gives 50000, 199999 gives 10000. Units 3 and 4 show that codes above 2 get no unit word.
TEST(CloseUpWindowTest, GridSpacingAndCaption) {
  struct Case {
    double scale_height;
    uint8_t units;
    const char* caption;
  };
  constexpr Case kCases[] = {
      {-200000, 0, "1 = 50000ft"}, {-199999, 0, "1 = 10000ft"}, {-30000, 1, "1 = 5000m"},
      {-10000, 0, "1 = 2000ft"},   {-9999.5, 0, "1 = 1000ft"},  {-2400, 0, "1 = 500ft"},
      {-1000, 2, "1 = 200nmi"},    {-1000, 4, "1 = 200"},       {-500, 0, "1 = 100ft"},
      {-100, 0, "1 = 20ft"},       {-50, 0, "1 = 10ft"},        {-20, 0, "1 = 5ft"},
      {-10, 0, "1 = 2ft"},         {-9.9, 0, "1 = 1ft"},        {-0.2, 3, "1 = 1"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.scale_height);
    EXPECT_EQ(CloseUpScaleCaption(CloseUpGridSpacing(c.scale_height), c.units), c.caption);
  }
}

} // namespace
} // namespace tessaly
