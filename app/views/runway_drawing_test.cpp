/*
 * Runs the runway painter against a canvas that records shapes instead of showing them, each with
 * the pen state in force when it was drawn. A test draws a runway and picks the recorded boxes or
 * segments by their extent, since the recording does not say which marking a shape belongs to.
 * Drawing also writes the designator to the shared scenario record, so that value carries over
 * from one test to the next.
 */
#include "views/runway_drawing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/imaging/colour_value.h"
#include "common/run_time_error.h"
#include "common/shared_state.h"
#include "views/runway_designator.h"

namespace tessaly {
namespace {

using imaging::RGB;

constexpr uint32_t kRunwayGrey = RGB(128, 128, 128);
constexpr uint32_t kStripe = RGB(204, 204, 204);

// Corners keep the order in which they were passed; the Min and Max methods give the sorted
// extent.
struct Shape {
  bool box = false;
  double x1, y1, x2, y2;
  uint32_t colour;
  int width, style;
  double XMin() const { return std::min(x1, x2); }
  double XMax() const { return std::max(x1, x2); }
  double YMin() const { return std::min(y1, y2); }
  double YMax() const { return std::max(y1, y2); }
};

class RecordingCanvas : public RunwayCanvas {
public:
  void DrawStyle(int style) override { style_ = style; }
  void DrawWidth(int width) override { width_ = width; }
  void ForeColor(uint32_t colour) override { colour_ = colour; }
  void Segment(double x1, double y1, double x2, double y2) override {
    shapes.push_back({false, x1, y1, x2, y2, colour_, width_, style_});
  }
  void FilledBox(double x1, double y1, double x2, double y2) override {
    shapes.push_back({true, x1, y1, x2, y2, colour_, width_, style_});
  }
  std::vector<Shape> Boxes() const {
    std::vector<Shape> boxes;
    std::copy_if(shapes.begin(), shapes.end(), std::back_inserter(boxes),
                 [](const Shape& s) { return s.box; });
    return boxes;
  }
  std::vector<Shape> shapes;
  int style_ = -1, width_ = -1;
  uint32_t colour_ = 0;
};

// The defaults, 8000 by 150 ft at 1 foot per unit, reach the top touchdown limit of 7990 and the
// full marking width, so a test changes just the fields it examines.
struct Runway {
  float length = 8000, width = 150, heading_deg = 270;
  std::string letter;
  uint32_t runway_colour = kRunwayGrey;
  float feet_per_unit = 1;
};

RecordingCanvas Draw(const Runway& r) {
  RecordingCanvas canvas;
  DrawRunway(canvas, 1, r.length, r.width, r.heading_deg, r.letter, r.runway_colour, kStripe,
             r.feet_per_unit);
  return canvas;
}

// Boxes spanning exactly [x_near, x_far] (display units, threshold end).
std::vector<Shape> BoxesAlong(const RecordingCanvas& canvas, double x_near, double x_far) {
  // x_near is the edge with the larger x, such as -20 against -170 for the threshold bars; the
  // tolerance absorbs single-precision rounding.
  std::vector<Shape> found;
  for (const Shape& s : canvas.Boxes())
    if (std::abs(s.XMax() - x_near) < 1e-3 && std::abs(s.XMin() - x_far) < 1e-3)
      found.push_back(s);
  return found;
}

// A limit counts when reached exactly: 150 gives 12 bars, 149.9 still 8. The stop end must hold
// the same count, as its bars are copies.
TEST(RunwayDrawing, ThresholdBarCountFollowsTheWidth) {
  const std::pair<float, int> cases[] = {{74.9f, 4},   {75, 6},     {99.9f, 6},
                                         {100, 8},     {149.9f, 8}, {150, 12},
                                         {199.9f, 12}, {200, 16},   {300, 16}};
  for (const auto& [width, bars] : cases) {
    Runway runway;
    runway.width = width;
    const RecordingCanvas canvas = Draw(runway);
    EXPECT_EQ(BoxesAlong(canvas, -20, -170).size(), static_cast<std::size_t>(bars)) << width;
    EXPECT_EQ(BoxesAlong(canvas, -runway.length + 170, -runway.length + 20).size(),
              static_cast<std::size_t>(bars))
        << width;
  }
}

TEST(RunwayDrawing, ThresholdBarsAlternateWithGapsFromTheCentreLine) {
  Runway runway;
  runway.width = 100;
  std::vector<Shape> bars = BoxesAlong(Draw(runway), -20, -170);
  std::vector<std::pair<double, double>> across;
  for (const Shape& bar : bars)
    across.emplace_back(bar.YMin(), bar.YMax());
  std::sort(across.begin(), across.end());
  // At 100 ft there are 8 bars, 4 a side; bar 4 runs from 11.5 * 3 + 5.75 = 40.25 to 11.5 * 4 =
  // 46.
  const std::vector<std::pair<double, double>> expected = {
      {-46, -40.25}, {-34.5, -28.75}, {-23, -17.25}, {-11.5, -5.75},
      {5.75, 11.5},  {17.25, 23},     {28.75, 34.5}, {40.25, 46}};
  ASSERT_EQ(across.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_FLOAT_EQ(across[i].first, expected[i].first);
    EXPECT_FLOAT_EQ(across[i].second, expected[i].second);
  }
}

// Touchdown-zone bars per side, by their distance from the threshold in feet.
std::map<int, int> TouchdownRows(const RecordingCanvas& canvas) {
  // A length of 75 ft singles out these bars, as threshold bars and aiming points are 150 ft long
  // and stripes 160. The side with positive y is counted, so the mirror copies are left out. The
  // keys are in feet just while the factor is 1.
  std::map<int, int> rows;
  for (const Shape& s : canvas.Boxes())
    if (std::abs(s.XMax() - s.XMin() - 75) < 1e-3 && s.YMin() > 0)
      ++rows[static_cast<int>(std::lround(-s.XMax()))];
  return rows;
}

TEST(RunwayDrawing, TouchdownZoneRowsFollowTheLength) {
  // The 1000-ft row counts towards the total but draws nothing: at 4990 the count is 3, yet rows
  // appear at 500 and 1500 alone.
  const std::pair<float, std::map<int, int>> cases[] = {
      {4989, {}},
      {4990, {{500, 3}, {1500, 2}}},
      {5990, {{500, 3}, {1500, 2}, {2000, 2}}},
      {6990, {{500, 3}, {1500, 2}, {2000, 2}, {2500, 1}}},
      {7990, {{500, 3}, {1500, 2}, {2000, 2}, {2500, 1}, {3000, 1}}},
      {12000, {{500, 3}, {1500, 2}, {2000, 2}, {2500, 1}, {3000, 1}}},
  };
  for (const auto& [length, rows] : cases) {
    Runway runway;
    runway.length = length;
    EXPECT_EQ(TouchdownRows(Draw(runway)), rows) << length;
  }
}

// A lone bar uses j = 2, so it lies at 36 + 11 = 47 to 53 ft; the mirror gives the negative sum,
// hence the absolute value.
TEST(RunwayDrawing, LoneTouchdownBarsTakeTheSecondBarsPlace) {
  Runway runway;
  runway.length = 8000;
  const std::vector<Shape> bars = BoxesAlong(Draw(runway), -2500, -2575);
  ASSERT_EQ(bars.size(), 2u);
  for (const Shape& s : bars) {
    EXPECT_FLOAT_EQ(s.YMax() - s.YMin(), 6);
    EXPECT_FLOAT_EQ(std::abs(s.y1 + s.y2), 47 + 53);
  }
}

std::vector<Shape> Stripes(const RecordingCanvas& canvas, float length) {
  // A stripe spans 1.5 ft on both sides of the centre line. The strict comparison with the middle
  // drops the far copies: at 1220 ft the far copy begins at -610, exactly the middle.
  std::vector<Shape> stripes;
  for (const Shape& s : canvas.Boxes())
    if (std::abs(s.YMax() - 1.5) < 1e-6 && std::abs(s.YMin() + 1.5) < 1e-6 &&
        s.XMax() > -length / 2)
      stripes.push_back(s);
  return stripes;
}

// Stripe n, from 0, ends at 610 + 240 n ft and is drawn when that is at most half the length. 1219
// / 2 = 609.5 misses the first; at 10000 the last is n = 18, ending at 4930.
TEST(RunwayDrawing, CentreLineStripesStopAtTheMiddle) {
  const std::pair<float, std::size_t> cases[] = {{1219, 0}, {1220, 1}, {10000, 19}};
  for (const auto& [length, count] : cases) {
    Runway runway;
    runway.length = length;
    const RecordingCanvas canvas = Draw(runway);
    const std::vector<Shape> stripes = Stripes(canvas, length);
    ASSERT_EQ(stripes.size(), count) << length;
    if (count == 0)
      continue;
    EXPECT_DOUBLE_EQ(stripes.front().XMax(), -450);
    EXPECT_DOUBLE_EQ(stripes.front().XMin(), -610);
    const std::size_t all = std::count_if(canvas.shapes.begin(), canvas.shapes.end(),
                                          [](const Shape& s) { return s.box && s.YMax() == 1.5; });
    EXPECT_EQ(all, 2 * count) << length;
  }
  Runway runway;
  runway.length = 10000;
  const std::vector<Shape> stripes = Stripes(Draw(runway), 10000);
  EXPECT_DOUBLE_EQ(stripes.back().XMax(), -4770);
  EXPECT_DOUBLE_EQ(stripes.back().XMin(), -4930);
}

TEST(RunwayDrawing, AimingPointsNarrowWithTheRunwayButNeverWiden) {
  // The scale is width / 150, at most 1: at 100 ft the edges 36 and 66 become 24 and 44.
  const std::pair<float, std::pair<double, double>> cases[] = {
      {100, {24, 44}}, {150, {36, 66}}, {300, {36, 66}}};
  for (const auto& [width, across] : cases) {
    Runway runway;
    runway.width = width;
    runway.length = 3000; // drawn however short the runway
    const RecordingCanvas canvas = Draw(runway);
    // On 3000 ft the far copy lies between -3000 + 1150 and -3000 + 1000.
    for (const auto& [near, far] : {std::pair{-1000.0, -1150.0}, std::pair{-1850.0, -2000.0}}) {
      const std::vector<Shape> bars = BoxesAlong(canvas, near, far);
      ASSERT_EQ(bars.size(), 2u) << width;
      for (const Shape& bar : bars) {
        EXPECT_NEAR(std::abs(bar.y1), across.first, 1e-4) << width;
        EXPECT_NEAR(std::abs(bar.y2), across.second, 1e-4) << width;
      }
    }
  }
}

// Limits are converted to display units too: 150 ft is 45.72 m, so 46 m earns 12 bars. The bars'
// ends at 20 and 170 ft become 6.096 and 51.816 m.
TEST(RunwayDrawing, MarkingsKeepTheirSizeInFeetOnAMetreDisplay) {
  Runway runway;
  runway.feet_per_unit = 3.28083989501f;
  runway.length = 2500;
  runway.width = 46; // about 151 ft
  const RecordingCanvas canvas = Draw(runway);
  EXPECT_EQ(BoxesAlong(canvas, -6.096, -51.816).size(), 12u);
  EXPECT_EQ(BoxesAlong(canvas, -2500 + 51.816, -2500 + 6.096).size(), 12u);
}

TEST(RunwayDrawing, ColoursAndPenLeftForTheNextLayer) {
  Runway grey;
  RecordingCanvas canvas = Draw(grey);
  EXPECT_EQ(canvas.shapes.front().colour, kRunwayGrey);
  EXPECT_EQ(canvas.shapes.front().width, 1);
  EXPECT_EQ(canvas.shapes.back().colour, kStripe);
  EXPECT_EQ(canvas.shapes.back().width, 2);
  EXPECT_EQ(canvas.colour_, kStripe);
  EXPECT_EQ(canvas.width_, 2);
  EXPECT_EQ(canvas.style_, 0);

  Runway white;
  white.runway_colour = RGB(255, 255, 255);
  canvas = Draw(white);
  EXPECT_EQ(canvas.shapes.front().colour, RGB(255, 255, 255));
  EXPECT_TRUE(std::all_of(canvas.shapes.begin() + 1, canvas.shapes.end(),
                          [](const Shape& s) { return s.colour == RGB(85, 85, 85); }));
}

TEST(RunwayDrawing, DesignatorsAtBothEndsAndStoredInTheScenario) {
  Shared().udtScenario.RunwayDesignator = "old";
  Runway runway;
  runway.letter = "L";
  runway.length = 9000;
  const RecordingCanvas canvas = Draw(runway);
  EXPECT_EQ(Shared().udtScenario.RunwayDesignator, "27L");
  double threshold_far = 0, stop_nearest_middle = -9000, stop_nearest_end = 0;
  std::size_t segments = 0;
  for (const Shape& s : canvas.shapes) {
    if (s.box)
      continue;
    ++segments;
    if (s.XMin() > -4500) {
      threshold_far = std::min(threshold_far, s.XMin());
    } else {
      stop_nearest_middle = std::max(stop_nearest_middle, s.XMax());
      stop_nearest_end = std::min(stop_nearest_end, s.XMin());
    }
  }
  // 27L: 14 + 6 + 6 points; 9R: 8 + 4 + 10 + 4 points, one side per point.
  EXPECT_EQ(segments, 26u + 26u);
  EXPECT_DOUBLE_EQ(threshold_far, -350);
  EXPECT_DOUBLE_EQ(stop_nearest_middle, -9000 + 350); // the "9" 287 to 350 ft from the stop end
  EXPECT_DOUBLE_EQ(stop_nearest_end, -9000 + 210);    // the "R" 210 to 270 ft
}

// The full text is stored but a designator paints at most three characters, giving 26 + 26 sides
// as for 27L and 9R.
TEST(RunwayDrawing, LongSideTextDrawsItsFirstThreeCharacters) {
  Runway runway;
  runway.letter = "LR";
  const RecordingCanvas canvas = Draw(runway);
  EXPECT_EQ(Shared().udtScenario.RunwayDesignator, "27LR");
  const auto segments = std::count_if(canvas.shapes.begin(), canvas.shapes.end(),
                                      [](const Shape& s) { return !s.box; });
  EXPECT_EQ(segments, 52);
}

// Far copies are placed from the stop end without clipping: bars from -300 + 170 = -130 to -280
// overlap the threshold's, and the aiming points at -1000 lie beyond the runway.
TEST(RunwayDrawing, ShortRunwayOverlapsItsMarkingsWithoutError) {
  Runway runway;
  runway.length = 300;
  const RecordingCanvas canvas = Draw(runway);
  EXPECT_EQ(BoxesAlong(canvas, -20, -170).size(), 12u);
  EXPECT_EQ(BoxesAlong(canvas, -130, -280).size(), 12u);
  EXPECT_EQ(BoxesAlong(canvas, -1000, -1150).size(), 2u);
}

TEST(RunwayDrawing, ZeroUnitFactorStopsAfterTheSurface) {
  Shared().udtScenario.RunwayDesignator = "kept";
  Runway runway;
  runway.feet_per_unit = 0;
  // Declared outside the try block so that the shapes drawn before the error can still be
  // examined.
  RecordingCanvas canvas;
  try {
    DrawRunway(canvas, 1, 8000, 150, 270, "", kRunwayGrey, kStripe, 0);
    ADD_FAILURE() << "no error";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.Number(), kErrDivisionByZero);
  }
  // The surface needs no factor and comes first; the check for 0 stands before the markings and
  // before the designator is stored.
  ASSERT_EQ(canvas.shapes.size(), 1u);
  EXPECT_DOUBLE_EQ(canvas.shapes[0].y1, 75);
  EXPECT_DOUBLE_EQ(canvas.shapes[0].x2, -8000);
  EXPECT_EQ(Shared().udtScenario.RunwayDesignator, "kept");
}

} // namespace
} // namespace tessaly
