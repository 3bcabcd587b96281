/*
 * Checks the corner figures of the plan by recording the drawing calls instead of painting them.
 * The drawing tests build one synthetic picture, hand it or its window with a PlanLayerRecorder to
 * a drawing function, and read back the segments and labels by index. The expectations therefore
 * fix the order of the strokes as well as their geometry. Segments are in window units with y
 * growing upwards, labels in picture pixels with y growing downwards, so a figure's two halves are
 * compared on different scales.
 */
#include "views/plan_compass.h"

#include <cmath>

#include <gtest/gtest.h>

#include "views/plan_layer_recorder.h"

namespace tessaly {
namespace {

using testing::LengthOf;
using testing::PlanCall;
using testing::PlanLayerRecorder;

// A window 1000 wide and 750 high on a picture of 400 by 300 pixels (6000 by 4500 twips):
// both corner figures have arms of 41.25; the compass centre is (110, 332.5), the legend's
// origin (890, 332.5).
PlanPicture Picture(double scale_width = 1000) {
  PlanPicture picture;
  // The height is negative because y grows upwards: the default window has its top at 1000 and its
  // bottom at 250. Tying it to three quarters of the width keeps the units per pixel equal both
  // ways (1000 / 400 and 750 / 300 are both 2.5), so angles measured in the window hold on the
  // picture too.
  picture.window = {0, 1000, scale_width, -0.75 * scale_width};
  picture.width_twips = 6000;
  picture.height_twips = 4500;
  picture.pixels_per_twip_x = 1.0 / 15;
  picture.pixels_per_twip_y = 1.0 / 15;
  return picture;
}

TEST(PlanCompass, SizeClamp) {
  // Pairs on either side of both limits: 0.2499 drops to nothing while 0.25 passes unchanged, and
  // 1.0001 is cut to 1. Negative input gives 0, not a mirrored figure.
  const std::pair<double, double> kCases[] = {{-3, 0},    {0, 0}, {0.2499, 0}, {0.25, 0.25},
                                              {0.7, 0.7}, {1, 1}, {1.0001, 1}, {40, 1}};
  for (const auto& [q, share] : kCases)
    EXPECT_EQ(PlanSizeClamp(q), share) << q;
}

TEST(PlanCompass, LabelSizesFollowThePictureWidth) {
  struct Case {
    double width_twips;
    int north_points, axis_points;
  };
  // The widest picture shows the ceilings, 255 and 100 points. Below them the axis letters take a
  // point for every 600 twips (9000 gives 15, 6000 gives 10) and the "N" comes out slightly
  // larger. A picture without width gives 0.
  const Case kCases[] = {{200000, 255, 100}, {9000, 16, 15}, {6000, 11, 10}, {0, 0, 0}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.width_twips);
    EXPECT_EQ(CompassLabelPoints(c.width_twips), c.north_points);
    EXPECT_EQ(AxisLabelPoints(c.width_twips), c.axis_points);
  }
}

// One rose: the navaid form and runway heading that go in, and the north arm and label that must
// come out. The other strokes are checked relative to the north arm, so they need no columns.
struct RoseCase {
  const char* what;
  uint8_t navaid;
  float heading_deg;
  double north_dx, north_dy; // the north arm's end seen from the centre
  double label_y_px;         // 267 pixels down is the centre's height on the picture
  double label_angle_deg;
};

TEST(PlanCompass, NorthArmAndLabelFollowTheRunwayHeading) {
  // In the ILS rows north points along (-cos h, -sin h) for heading h, and the label is turned by
  // h - 90: heading 180 gives +x and 90 degrees. VOR and TACAN look like heading 270, and the 123
  // in the TACAN row would turn the rose if the heading were not ignored.
  const RoseCase kCases[] = {
      {"VOR: north up, label above it upside down", kNavaidVor, 0, 0, 41.25, 243, 180},
      {"TACAN alike, whatever the runway", kNavaidTacan, 123, 0, 41.25, 243, 180},
      {"localizer heading 90: north down", kNavaidLocalizer, 90, 0, -41.25, 291, 0},
      {"glide slope heading 0: north to -x", kNavaidGlideSlope, 0, -41.25, 0, 267, -90},
      {"offset localizer heading 180", kNavaidOffsetLocalizer, 180, 41.25, 0, 267, 90},
  };
  for (const RoseCase& c : kCases) {
    SCOPED_TRACE(c.what);
    PlanLayerRecorder recorder;
    DrawCompassRose(recorder, Picture(), c.navaid, c.heading_deg);
    const auto segments = recorder.Of(PlanCall::Segment);
    ASSERT_EQ(segments.size(), 5u);
    EXPECT_NEAR(segments[0].x1, 110, 1e-9);
    EXPECT_NEAR(segments[0].y1, 332.5, 1e-9);
    EXPECT_NEAR(segments[0].x2 - 110, c.north_dx, 1e-5);
    EXPECT_NEAR(segments[0].y2 - 332.5, c.north_dy, 1e-5);
    // The south arm is 0.85 of the north arm, the east and west arms across them.
    EXPECT_NEAR(segments[1].x2 - 110, -0.85 * c.north_dx, 1e-5);
    EXPECT_NEAR(segments[1].y2 - 332.5, -0.85 * c.north_dy, 1e-5);
    for (int k = 2; k <= 3; ++k) {
      EXPECT_NEAR(LengthOf(segments[k]), 0.85 * 41.25, 1e-5);
      // A zero dot product with the north arm means a right angle. The bound is wider than for
      // single coordinates because errors are multiplied by lengths of about 40.
      EXPECT_NEAR((segments[k].x2 - 110) * c.north_dx + (segments[k].y2 - 332.5) * c.north_dy, 0,
                  1e-3);
    }
    // The barb leaves the north end, 0.3 of a tenth of the window height long.
    EXPECT_NEAR(segments[4].x1, segments[0].x2, 1e-12);
    EXPECT_NEAR(segments[4].y1, segments[0].y2, 1e-12);
    EXPECT_NEAR(LengthOf(segments[4]), 22.5, 1e-9);
    for (const auto& segment : segments) {
      EXPECT_EQ(segment.colour, kCompassColour);
      EXPECT_EQ(segment.style, kPlanDrawSolid);
      EXPECT_EQ(segment.width, 1);
    }
    const auto labels = recorder.Of(PlanCall::Label);
    ASSERT_EQ(labels.size(), 1u);
    const PlanLabel& n = labels[0].label;
    EXPECT_EQ(n.text, "N");
    // The centre is at pixel 44 (110 * 0.4). The label sits 24 pixels out along the north
    // direction, past the arm's end at 16.5 pixels (41.25 * 0.4).
    EXPECT_NEAR(n.x_px, 44 + c.north_dx / 41.25 * 24, 1e-3); // beyond the north end
    EXPECT_NEAR(n.y_px, c.label_y_px, 1e-3);
    EXPECT_NEAR(n.angle_deg, c.label_angle_deg, 1e-4);
    EXPECT_EQ(n.anchor, 4);
    EXPECT_EQ(n.points, 11);
    EXPECT_EQ(n.face, "Arial");
    EXPECT_EQ(n.colour, kCompassColour);
    EXPECT_TRUE(n.bold);
  }
}

TEST(PlanCompass, NarrowWindowKeepsOnlyTheNorthLabelAndDropsTheLegend) {
  struct Case {
    double scale_width;
    size_t rose_lines, legend_lines, legend_labels;
  };
  // The arm is 0.055 of the window height, and the height 0.75 of the width. Width 6.0 gives
  // 0.2475, just under the quarter unit, and 6.1 gives 0.2516, just over it, so the first two rows
  // enclose the limit.
  const Case kCases[] = {{6.0, 0, 0, 0}, {6.1, 5, 6, 2}, {1000, 5, 6, 2}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.scale_width);
    PlanLayerRecorder rose;
    DrawCompassRose(rose, Picture(c.scale_width), kNavaidVor, 0);
    EXPECT_EQ(rose.Of(PlanCall::Segment).size(), c.rose_lines);
    EXPECT_EQ(rose.Of(PlanCall::Label).size(), 1u);
    PlanLayerRecorder legend;
    DrawAxisLegend(legend, Picture(c.scale_width), kNavaidVor);
    EXPECT_EQ(legend.Of(PlanCall::Segment).size(), c.legend_lines);
    EXPECT_EQ(legend.Of(PlanCall::Label).size(), c.legend_labels);
    // The pen is expected even in the row without lines, so the legend must set its colour and
    // width before it decides to draw nothing.
    EXPECT_EQ(legend.fore, kAxisLegendColour);
    EXPECT_EQ(legend.width, 1);
  }
}

TEST(PlanCompass, AxisLegendArrowsAndLetters) {
  struct Case {
    uint8_t navaid;
    const char *up, *across;
    double up_y_px;
  };
  // Only the letters and the height of the upper one depend on the form: "y" stands 2 pixels
  // higher than "n".
  const Case kCases[] = {{kNavaidLocalizer, "y", "x", 241}, {kNavaidVor, "n", "e", 243}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.up);
    PlanLayerRecorder recorder;
    DrawAxisLegend(recorder, Picture(), c.navaid);
    const auto segments = recorder.Of(PlanCall::Segment);
    ASSERT_EQ(segments.size(), 6u);
    // Along +x from the origin, then its two barbs from the tip; then the same along +y.
    EXPECT_NEAR(segments[0].x1, 890, 1e-9);
    EXPECT_NEAR(segments[0].y1, 332.5, 1e-9);
    EXPECT_NEAR(segments[0].x2, 931.25, 1e-9);
    EXPECT_NEAR(segments[0].y2, 332.5, 1e-9);
    EXPECT_NEAR(segments[3].x2, 890, 1e-9);
    EXPECT_NEAR(segments[3].y2, 373.75, 1e-9);
    // The angle is 60 degrees, measured from across the shaft, so a barb lies 30 degrees off it.
    // With a barb of 16.5 (0.4 * 41.25) the end is 14.29 back from the tip, at 26.96 along, and
    // 8.25 aside.
    const double barb_along = 41.25 - 0.4 * 41.25 * std::sin(1.0471975511965967);
    const double barb_aside = 0.4 * 41.25 * std::cos(1.0471975511965967);
    EXPECT_NEAR(segments[1].x2, 890 + barb_along, 1e-5);
    EXPECT_NEAR(segments[1].y2, 332.5 - barb_aside, 1e-5);
    EXPECT_NEAR(segments[2].y2, 332.5 + barb_aside, 1e-5);
    EXPECT_NEAR(segments[4].x2, 890 - barb_aside, 1e-5);
    EXPECT_NEAR(segments[5].y2, 332.5 + barb_along, 1e-5);
    for (int k : {1, 2})
      EXPECT_EQ(segments[k].x1, segments[0].x2);
    for (int k : {4, 5})
      EXPECT_EQ(segments[k].y1, segments[3].y2);
    const auto labels = recorder.Of(PlanCall::Label);
    ASSERT_EQ(labels.size(), 2u);
    // The letter of the upward arrow is drawn first, although its arrow comes second among the
    // segments.
    EXPECT_EQ(labels[0].label.text, c.up);
    EXPECT_NEAR(labels[0].label.x_px, 355, 1e-4);
    EXPECT_NEAR(labels[0].label.y_px, c.up_y_px, 1e-4);
    EXPECT_EQ(labels[1].label.text, c.across);
    EXPECT_NEAR(labels[1].label.x_px, 375, 1e-4);
    EXPECT_NEAR(labels[1].label.y_px, 267, 1e-4);
    for (const auto& label : labels) {
      EXPECT_EQ(label.label.points, 10);
      EXPECT_EQ(label.label.angle_deg, 0);
      EXPECT_EQ(label.label.colour, kAxisLegendColour);
    }
  }
}

TEST(PlanCompass, DirectionLinePointsAtTheArrayOrStation) {
  struct Case {
    const char* what;
    uint8_t navaid;
    double target_dx, target_dy; // the target seen from the compass centre
    double length;               // 0: no line
  };
  // The length is 75, a tenth of the window height, times the clamped distance over the window
  // width: 200 / 1000 falls below a quarter and gives no line, 500 / 1000 gives 37.5. The
  // south-west station is exactly 1000 away (600 and 800), the nearest distance with full length.
  const Case kCases[] = {
      {"array nearer than a quarter width", kNavaidLocalizer, 200, 0, 0},
      {"array at half a width: half length", kNavaidLocalizer, 500, 0, 37.5},
      {"array beyond a whole width: full length", kNavaidGlideSlope, 3000, 0, 75},
      {"array straight below", kNavaidOffsetLocalizer, 0, -4000, 75},
      {"station to the north", kNavaidVor, 0, 2000, 75},
      {"station to the south-west", kNavaidTacan, -600, -800, 75},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    ScenarioRecord scenario;
    scenario.NavaidType = c.navaid;
    // The other form's target lies far off, so a wrong choice would show.
    const bool vor = c.navaid == kNavaidVor || c.navaid == kNavaidTacan;
    scenario.CourseArrayX = vor ? -90000 : 110 + c.target_dx;
    scenario.CourseArrayY = vor ? 0 : 332.5 + c.target_dy;
    scenario.StationEast = vor ? 110 + c.target_dx : 90000;
    scenario.StationNorth = vor ? 332.5 + c.target_dy : 0;
    PlanLayerRecorder recorder;
    DrawDirectionLine(recorder, Picture().window, scenario);
    // Checked before the case without a line leaves the loop, so the pen must be set whether or
    // not anything is drawn.
    EXPECT_EQ(recorder.fore, kDirectionLineColour);
    EXPECT_EQ(recorder.style, kPlanDrawSolid);
    EXPECT_EQ(recorder.width, 1);
    const auto segments = recorder.Of(PlanCall::Segment);
    if (c.length == 0) {
      EXPECT_TRUE(segments.empty());
      continue;
    }
    ASSERT_EQ(segments.size(), 3u);
    const double distance = std::hypot(c.target_dx, c.target_dy);
    const double ux = c.target_dx / distance, uy = c.target_dy / distance;
    EXPECT_NEAR(segments[0].x1, 110, 1e-9);
    EXPECT_NEAR(segments[0].y1, 332.5, 1e-9);
    EXPECT_NEAR(segments[0].x2, 110 + c.length * ux, 1e-9);
    EXPECT_NEAR(segments[0].y2, 332.5 + c.length * uy, 1e-9);
    // Barbs 0.21 of the line, turned back from the tip 40 degrees either side of the shaft.
    for (int k : {1, 2}) {
      EXPECT_EQ(segments[k].x1, segments[0].x2);
      EXPECT_EQ(segments[k].y1, segments[0].y2);
      EXPECT_NEAR(LengthOf(segments[k]), 0.21 * c.length, 1e-9);
      // The barb projected on the reversed shaft direction; positive means it points back from the
      // tip. For the full line it is 15.75 * cos 40, about 12.07, which together with the length
      // fixes the angle to the shaft.
      const double back =
          -((segments[k].x2 - segments[k].x1) * ux + (segments[k].y2 - segments[k].y1) * uy);
      EXPECT_NEAR(back, 0.21 * c.length * std::cos(0.6981317007977311), 1e-9);
    }
  }
}

} // namespace
} // namespace tessaly
