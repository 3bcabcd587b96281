/*
 * Checks the antenna markers through a recording canvas: which squares and arrows are asked for,
 * in what order, and with which colour, size and pen state. Site supplies one facility with
 * distinct positions, and the table varies type, capture effect and the arrow switch.
 */
#include "views/plan_markers.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "views/plan_layer_recorder.h"

namespace tessaly {
namespace {

using testing::PlanCall;
using testing::PlanLayerRecorder;

// 1200 wide with its margins (1000 without), 900 high: squares of half size 9, arrows of
// 0.065 * 1000 * the arrow size.
constexpr PlanScale kWindow{0, 1000, 1200, -900};

// No two coordinates are alike, so a marker drawn from the wrong fields cannot pass. The rotations
// differ as well, 0 for the course array and 90 for the clearance array.
ScenarioRecord Site(uint8_t navaid, uint8_t capture_effect) {
  ScenarioRecord scenario;
  scenario.NavaidType = navaid;
  scenario.CaptureEffect = capture_effect;
  scenario.CourseArrayX = 100;
  scenario.CourseArrayY = 200;
  scenario.CourseArrayRotationDeg = 0;
  scenario.ClearanceArrayX = 300;
  scenario.ClearanceArrayY = 400;
  scenario.ClearanceArrayRotationDeg = 90;
  scenario.StationEast = 500;
  scenario.StationNorth = 600;
  return scenario;
}

struct Marker {
  uint32_t colour;
  double x, y;
};

struct ArrowCall {
  double x, y, bearing_deg;
};

TEST(PlanMarkers, SquaresAndArrowsOfTheFacility) {
  struct Case {
    const char* what;
    ScenarioRecord site;
    bool arrows;
    std::vector<Marker> boxes;
    std::vector<ArrowCall> arrow_calls;
  };
  // Bearings are 90 minus the rotation: the clearance array turned by 90 gives 0, the unturned
  // course array gives 90.
  const Case kCases[] = {
      {"two-frequency localizer with arrows",
       Site(kNavaidLocalizer, 1),
       true,
       {{kClearanceMarkerColour, 300, 400}, {kCourseMarkerColour, 100, 200}},
       {{300, 400, 0}, {100, 200, 90}}},
      {"arrows off: squares only",
       Site(kNavaidGlideSlope, 1),
       false,
       {{kClearanceMarkerColour, 300, 400}, {kCourseMarkerColour, 100, 200}},
       {}},
      {"single frequency: course array only",
       Site(kNavaidOffsetLocalizer, 0),
       true,
       {{kCourseMarkerColour, 100, 200}},
       {{100, 200, 90}}},
      {"VOR with capture effect: red station, no orange",
       Site(kNavaidVor, 1),
       true,
       {{kCourseMarkerColour, 500, 600}},
       {}},
      {"TACAN", Site(kNavaidTacan, 0), true, {{kCourseMarkerColour, 500, 600}}, {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    PlanLayerRecorder recorder;
    DrawAntennaMarkers(recorder, kWindow, c.site, c.arrows, 2);
    const auto boxes = recorder.Of(PlanCall::FilledBox);
    ASSERT_EQ(boxes.size(), c.boxes.size());
    // Compared by index, so the clearance square must come before the course square.
    for (size_t k = 0; k < boxes.size(); ++k) {
      EXPECT_EQ(boxes[k].colour, c.boxes[k].colour);
      // The window height of -900 gives a half size of -9, so the first corner recorded is the
      // larger one; min and max make the check independent of that.
      EXPECT_EQ(std::min(boxes[k].x1, boxes[k].x2), c.boxes[k].x - 9);
      EXPECT_EQ(std::max(boxes[k].x1, boxes[k].x2), c.boxes[k].x + 9);
      EXPECT_EQ(std::min(boxes[k].y1, boxes[k].y2), c.boxes[k].y - 9);
      EXPECT_EQ(std::max(boxes[k].y1, boxes[k].y2), c.boxes[k].y + 9);
      EXPECT_EQ(boxes[k].width, 2); // the width the layers before left
    }
    const auto arrows = recorder.Of(PlanCall::Arrow);
    ASSERT_EQ(arrows.size(), c.arrow_calls.size());
    for (size_t k = 0; k < arrows.size(); ++k) {
      EXPECT_EQ(arrows[k].x1, c.arrow_calls[k].x);
      EXPECT_EQ(arrows[k].y1, c.arrow_calls[k].y);
      // 0.065 * (1200 / 1.2) * 2 = 130; the recorder keeps an arrow's length in x2.
      EXPECT_DOUBLE_EQ(arrows[k].x2, 130);
      EXPECT_EQ(arrows[k].y2, c.arrow_calls[k].bearing_deg);
      EXPECT_EQ(arrows[k].style, kPlanDrawSolid);
    }
    EXPECT_EQ(recorder.width_changes, 0);
    // The recorder starts at style 3, so this shows the pen ends solid even when no arrow was
    // drawn.
    EXPECT_EQ(recorder.style, kPlanDrawSolid);
    EXPECT_EQ(recorder.fore, kCourseMarkerColour);
  }
}

TEST(PlanMarkers, MarkersOutsideTheWindowAreStillDrawn) {
  ScenarioRecord site = Site(kNavaidLocalizer, 0);
  // Far left of the window, which spans x from 0 to 1200. Capture effect 0 leaves the course
  // marker alone, hence one square and one arrow.
  site.CourseArrayX = -50000;
  PlanLayerRecorder recorder;
  DrawAntennaMarkers(recorder, kWindow, site, true, 1);
  EXPECT_EQ(recorder.Of(PlanCall::FilledBox).size(), 1u);
  EXPECT_EQ(recorder.Of(PlanCall::Arrow).size(), 1u);
}

} // namespace
} // namespace tessaly
