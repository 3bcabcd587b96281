#include "tools/scaler/measure_report.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "tools/scaler/scaler_state.h"

namespace tessaly::scaler {
namespace {

// Origin (100, 300), A (100, 200), B (300, 200); 10 over 100 pixels.
DimensionScalerState WorkedExample() {
  DimensionScalerState state;
  state.sngOriginX = 100;
  state.sngOriginY = 300;
  state.sngDistX1 = 100;
  state.sngDistY1 = 200;
  state.sngDistX2 = 300;
  state.sngDistY2 = 200;
  state.sngScalePixels = 100;
  state.sngDistPixels = PixelDistance(100, 200, 300, 200);
  return state;
}

TEST(MeasureReportTest, TheWorkedExampleGivesItsLabelsAndClipboard) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  const DimensionScalerState state = WorkedExample();
  EXPECT_EQ(state.sngDistPixels, 200);
  const std::optional<float> k = UnitsPerPixel("10", state.sngScalePixels);
  ASSERT_TRUE(k);
  EXPECT_FLOAT_EQ(*k, 0.1f);
  for (bool wholePixels : {false, true}) { // on whole pixels both reports agree
    SCOPED_TRACE(wholePixels);
    const TwoPointReport report = ReportTwoPoints(state, *k, wholePixels);
    EXPECT_EQ(report.lblResults, "A>B = (20.00,0.00) and [20.00@90.00]");
    EXPECT_EQ(report.lblResults2,
              "Pts = (0.00,10.00) and [10.00@0.00],(20.00,10.00) and [22.36@63.43]");
    EXPECT_EQ(report.clipboard, "20.00\t0.00\t20.00\t90.00\t"
                                "0.00\t10.00\t10.00\t0.00\t"
                                "20.00\t10.00\t22.36\t63.43");
  }
  EXPECT_EQ(DistanceText(state.sngDistPixels, *k), "Distance = 20.000'");
}

TEST(MeasureReportTest, ACommaLocaleWritesCommasInTheLabels) {
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  const DimensionScalerState state = WorkedExample();
  const std::optional<float> k = UnitsPerPixel("10", state.sngScalePixels);
  ASSERT_TRUE(k);
  const TwoPointReport report = ReportTwoPoints(state, *k, false);
  EXPECT_EQ(report.lblResults, "A>B = (20,00,0,00) and [20,00@90,00]");
  EXPECT_EQ(DistanceText(state.sngDistPixels, *k), "Distance = 20,000'");
  EXPECT_EQ(UnitsPerPixel("2,5", 10), 0.25f);
}

// A zero offset has no direction: it reads as its length alone, and every "and" stands
// between blanks.
TEST(MeasureReportTest, AZeroOffsetShowsNoAngle) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  struct Case {
    const char* name;
    float ax, ay, bx, by; // A and B, picture pixels; the origin at (100, 300)
    const char* lblResults;
    const char* lblResults2;
  };
  const Case kCases[] = {
      {"A on the origin", 100, 300, 300, 200, "A>B = (20.00,10.00) and [22.36@63.43]",
       "Pts = (0.00,0.00) and [0.00],(20.00,10.00) and [22.36@63.43]"},
      {"B on A", 100, 200, 100, 200, "A>B = (0.00,0.00) and [0.00]",
       "Pts = (0.00,10.00) and [10.00@0.00],(0.00,10.00) and [10.00@0.00]"},
      {"closed at the origin", 100, 200, 100, 300, "A>B = (0.00,-10.00) and [10.00@180.00]",
       "Pts = (0.00,10.00) and [10.00@0.00],(0.00,0.00) and [0.00]"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    DimensionScalerState state = WorkedExample();
    state.sngDistX1 = c.ax, state.sngDistY1 = c.ay;
    state.sngDistX2 = c.bx, state.sngDistY2 = c.by;
    const TwoPointReport report = ReportTwoPoints(state, 0.1f, true);
    EXPECT_EQ(report.lblResults, c.lblResults);
    EXPECT_EQ(report.lblResults2, c.lblResults2);
  }
  DimensionScalerState state = WorkedExample();
  state.sngDistX1 = 100, state.sngDistY1 = 300;
  EXPECT_EQ(ReportOnePoint(state, 0.1f).lblResults, "From Origin = (0.00,0.00) and [0.00]");
}

TEST(MeasureReportTest, BetweenPixelsTheOriginCloseRoundsTheOffsetsFirst) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  DimensionScalerState state = WorkedExample();
  state.sngDistX2 = 300.4f; // B picked between pixels after zooming
  state.sngDistY2 = 199.6f;
  EXPECT_EQ(ReportTwoPoints(state, 0.1f, true).lblResults, "A>B = (20.00,0.00) and [20.00@90.00]");
  EXPECT_NE(ReportTwoPoints(state, 0.1f, false).lblResults, "A>B = (20.00,0.00) and [20.00@90.00]");
}

TEST(MeasureReportTest, BearingsRunClockwiseFromTheDrawingsY) {
  struct Case {
    const char* name;
    float axisAngle;
    float dx, dy; // picture pixels, y downwards
    float beta, x, y;
  };
  constexpr Case kCases[] = {
      {"up", 0, 0, -10, 0, 0, 10},
      {"right", 0, 10, 0, 90, 10, 0},
      {"down", 0, 0, 10, 180, 0, -10},
      {"left", 0, -10, 0, 270, -10, 0},
      // +X picked straight up: a point up and to the left at 45 degrees.
      {"+X up, 45 up-left", -90, -10, -10, 45, 10, 10},
      // +X picked to the left: below the origin is 360, not 0 (only negatives are wrapped).
      {"+X left, below", -180, 0, 10, 360, 0, 10},
      {"zero offset", 0, 0, 0, 90, 0, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const MeasuredOffset offset = MeasureOffset(c.dx, c.dy, 1, c.axisAngle);
    EXPECT_NEAR(offset.beta, c.beta, 1e-4);
    EXPECT_NEAR(offset.x, c.x, 1e-4);
    EXPECT_NEAR(offset.y, c.y, 1e-4);
  }
}

TEST(MeasureReportTest, LengthsAreTheDistanceBetweenTheClickedPoints) {
  struct Case {
    float px, py, qx, qy;
    float pixels;
    const char* shown; // as lblPix shows a scale of that length
  };
  const Case kCases[] = {
      {10, 50, 110, 50, 100, "100"},
      {110, 50, 10, 50, 100, "100"}, // either direction
      {10, 50, 10, 50, 0, "0"},      // the same point twice
      {10, 50, 9, 49, 1.4142135f, "1.41"},
      {0, 0, 2, 2, 2.8284271f, "2.83"},
  };
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.px << "," << c.py << " " << c.qx << "," << c.qy);
    EXPECT_FLOAT_EQ(PixelDistance(c.px, c.py, c.qx, c.qy), c.pixels);
    EXPECT_EQ(PixelLengthText(c.pixels), c.shown);
  }
  // A scale of no pixels, or a length that is no number, reports nothing.
  EXPECT_FALSE(UnitsPerPixel("10", 0));
  EXPECT_FALSE(UnitsPerPixel("", 100));
  EXPECT_FALSE(UnitsPerPixel("ten", 100));
}

// A known length for a scale is a number above 0 in the user's form; anything else is said
// with what the box holds, and the example length is written in the user's form too.
TEST(MeasureReportTest, AScaleLengthIsANumberAboveZeroInTheUsersForm) {
  struct Case {
    const char* name;
    bool comma;
    const char* typed;
    const char* starts; // nullptr: a usable length
  };
  const Case cases[] = {
      {"point", false, "2.5", nullptr},
      {"comma", true, "2,5", nullptr},
      {"blanks around", false, " 10 ", nullptr},
      {"letters", false, "abc", "The Scale box holds \"abc\", which is not a number."},
      {"point in a comma locale", true, "2.5", "The Scale box holds \"2.5\", which is not"},
      {"empty", false, "", "The Scale box is empty."},
      {"blanks", false, "   ", "The Scale box is empty."},
      {"negative", false, "-10", "The Scale box holds -10, which is no length."},
      {"zero", false, "0", "The Scale box holds 0, which is no length."},
      {"beyond single", false, "1e60", "The Scale box holds \"1e60\", which is not a number."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedNumericLocale locale(c.comma ? ScopedNumericLocale::Comma()
                                       : ScopedNumericLocale::Point());
    const std::optional<std::string> problem = ScaleLengthProblem(c.typed, "metres");
    if (c.starts == nullptr) {
      EXPECT_FALSE(problem) << *problem;
      continue;
    }
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->starts_with(c.starts)) << *problem;
    EXPECT_TRUE(problem->ends_with(std::string(" It takes the known length in metres as a number "
                                               "greater than 0, such as 10 or ") +
                                   (c.comma ? "12,5." : "12.5.")))
        << *problem;
  }
}

TEST(MeasureReportTest, TheOnePointClipboardHoldsTheRawPixelOffset) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  DimensionScalerState state = WorkedExample();
  state.sngAxisAngle = -90; // turned axes do not turn the raw offset
  const OnePointReport report = ReportOnePoint(state, 0.1f);
  EXPECT_EQ(report.clipboard, "0.00,-100.00,10.00,90.00");
  EXPECT_EQ(report.lblResults, "From Origin = (10.00,0.00) and [10.00@90.00]");
  EXPECT_EQ(CoordinateBoxText(report.A.x, report.A.y), "10.00,0.00,");
}

} // namespace
} // namespace tessaly::scaler
