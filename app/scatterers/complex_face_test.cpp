// The complex-face calculations: the unit boxes' repair, the scale line, the scale drags,
// the fitted photograph, the keyboard zoom, the rocker, the box snapping and the plate row
// a box becomes.
#include "scatterers/complex_face.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

class ComplexFaceTest : public ::testing::Test {
protected:
  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
};

TEST_F(ComplexFaceTest, UnitBoxRepairSetsZeroAndEmptyBoxesToOneAndStopsAtTheFaultyBox) {
  struct Case {
    FaceScaleBoxes in;
    FaceScaleBoxes out;
    FaceScaleFault fault;
    int fault_box;
    double fx, fy;
  };
  const Case cases[] = {
      {{"200", "100", "50", "25"}, {"200", "100", "50", "25"}, FaceScaleFault::None, 0, 0.5, 0.5},
      // A locked drag without horizontal extent writes "0.00": it counts as zero too.
      {{"0.00", "0", "", "7"}, {"1", "1", "1", "7"}, FaceScaleFault::None, 0, 1, 7},
      // An empty real length stops before the Y boxes are touched.
      {{"0", "", "0", ""}, {"0", "", "0", ""}, FaceScaleFault::EmptyRealLength, 11, 0, 0},
      {{"4", "8", "0", ""}, {"4", "8", "0", ""}, FaceScaleFault::EmptyRealLength, 13, 2, 0},
      {{"abc", "8", "1", "1"}, {"abc", "8", "1", "1"}, FaceScaleFault::NotANumber, 10, 0, 0},
      {{"4", "8", "1", "ten"}, {"4", "8", "1", "ten"}, FaceScaleFault::NotANumber, 13, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.units_x + "|" + c.in.real_x + "|" + c.in.units_y + "|" + c.in.real_y);
    const FaceScaleRepair repair = RepairScaleBoxes(c.in);
    EXPECT_EQ(repair.boxes.units_x, c.out.units_x);
    EXPECT_EQ(repair.boxes.real_x, c.out.real_x);
    EXPECT_EQ(repair.boxes.units_y, c.out.units_y);
    EXPECT_EQ(repair.boxes.real_y, c.out.real_y);
    EXPECT_EQ(repair.fault, c.fault);
    EXPECT_EQ(repair.fault_box, c.fault_box);
    EXPECT_DOUBLE_EQ(repair.fx, c.fx);
    if (c.fault == FaceScaleFault::None) {
      EXPECT_DOUBLE_EQ(repair.fy, c.fy);
    }
  }
}

TEST_F(ComplexFaceTest, PointerReadoutCountsYUpFromTheOrigin) {
  EXPECT_EQ(FacePointerCaption(120, 200, 100, 300, 0.5, 0.5), "(10:50)");
  EXPECT_EQ(FacePointerCaption(80, 310, 100, 300, 1, 2), "(-20:-20)");
}

TEST_F(ComplexFaceTest, ScaleLineIsHorizontalOrVerticalWithBarbsPointingOutward) {
  // Plot 100 wide: ticks 5 either side, barbs 3.5 long.
  const FaceScaleLine right = ScaleLineOf(10, 20, 60, 25, 100, 10, 4);
  EXPECT_TRUE(right.horizontal);
  EXPECT_DOUBLE_EQ(right.lines[0].x2, 60);
  EXPECT_DOUBLE_EQ(right.lines[0].y2, 20); // the line keeps the press's height
  EXPECT_DOUBLE_EQ(right.lines[1].y1, 25);
  EXPECT_DOUBLE_EQ(right.lines[1].y2, 15);
  // The start barbs point back toward the start tick's outside: x grows along the line.
  EXPECT_NEAR(right.lines[3].x2, 10 + 3.5 * std::cos(M_PI / 4), 1e-9);
  EXPECT_NEAR(right.lines[5].x2, 60 - 3.5 * std::cos(M_PI / 4), 1e-9);
  EXPECT_DOUBLE_EQ(right.label_left, 35 - 5);
  EXPECT_DOUBLE_EQ(right.label_top, 20 - 2);
  EXPECT_TRUE(right.label_visible);

  // |dx| = |dy| is drawn vertical, ending at the pointer's Y.
  const FaceScaleLine diagonal = ScaleLineOf(10, 20, 30, 40, 100, 10, 4);
  EXPECT_FALSE(diagonal.horizontal);
  EXPECT_DOUBLE_EQ(diagonal.lines[0].x2, 10);
  EXPECT_DOUBLE_EQ(diagonal.lines[0].y2, 40);
  EXPECT_DOUBLE_EQ(diagonal.label_top, 30 - 2);
}

TEST_F(ComplexFaceTest, ScaleLabelShowsOnlyWhenTheLineIsLongerThanBarbsAndLabel) {
  // Barbs 2 * 3.5 * cos 45 = 4.95 plus a label 10 wide: 14.95.
  EXPECT_FALSE(ScaleLineOf(0, 0, 14.9, 0, 100, 10, 4).label_visible);
  EXPECT_TRUE(ScaleLineOf(0, 0, -15, 0, 100, 10, 4).label_visible);
  EXPECT_FALSE(ScaleLineOf(0, 0, 0, 8.9, 100, 10, 4).label_visible); // 4.95 + height 4
  EXPECT_TRUE(ScaleLineOf(0, 0, 0, 9, 100, 10, 4).label_visible);
}

TEST_F(ComplexFaceTest, ScaleLabelSaysTheDisplayUnit) {
  EXPECT_EQ(ScaleLabelText("12.5", 0), "12.5 ft");
  EXPECT_EQ(ScaleLabelText("12.5", 1), "12.5 m");
  EXPECT_EQ(ScaleLabelText("3", 2), "3 nmi");
  EXPECT_EQ(ScaleLabelText("3", 4), "3 km");
}

TEST_F(ComplexFaceTest, ScaleDragFillsTheBoxOfItsDirectionAndAdvancesTheStep) {
  struct Case {
    bool locked;
    double dx, dy;
    int step;
    const char *x_in, *y_in;
    const char *x_out, *y_out;
    int step_out;
    bool slider_off;
  };
  const Case cases[] = {
      {true, 2, 40, 1, "1", "1", "2.00", "2.00", 3, true}, // nearly vertical: both take dx
      {false, 40.125, 2, 1, "1.00", "", "40.125", "1", 2, false},
      {false, 40, 40, 1, "0.00", "5", "1", "40.00", 2, false}, // equal extents: Y scale
      {false, 3, 9, 2, "40.00", "5", "40.00", "9.00", 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + " " + std::to_string(c.dy));
    const FaceScaleDrag drag = ApplyScaleDrag(c.locked, c.dx, c.dy, c.step, c.x_in, c.y_in);
    EXPECT_EQ(drag.units_x, c.x_out);
    EXPECT_EQ(drag.units_y, c.y_out);
    EXPECT_EQ(drag.step, c.step_out);
    EXPECT_EQ(drag.disable_zoom_slider, c.slider_off);
  }
}

TEST_F(ComplexFaceTest, PhotographFillsTheBoxAlongItsTighterSide) {
  const FacePlotUnits wide = FittedPhotoUnits(5640, 3780, 400, 200);
  EXPECT_DOUBLE_EQ(wide.width, 400);
  EXPECT_NEAR(wide.height, 268.09, 0.01);
  const FacePlotUnits tall = FittedPhotoUnits(5640, 3780, 300, 400);
  EXPECT_NEAR(tall.width, 596.83, 0.01);
  EXPECT_DOUBLE_EQ(tall.height, 400);
  EXPECT_DOUBLE_EQ(FittedPixelFactor(240, 160, 400, 200), 0.6);
  EXPECT_DOUBLE_EQ(FittedPixelFactor(240, 160, 300, 400), 0.4);
}

TEST_F(ComplexFaceTest, KeyboardZoomKeepsThePointUnderThePointerAndStopsAtItsLimits) {
  // 400 x 200 photograph shown 400 units wide: "=" narrows to 300 about (100, 50).
  const FaceZoom in = ZoomPhotoWindow(0.75, 100, 50, {0, 0, 400, 268}, 400, 200);
  EXPECT_TRUE(in.changed);
  EXPECT_DOUBLE_EQ(in.left, 25);
  EXPECT_DOUBLE_EQ(in.top, 12); // 50 - 50 * 0.75 = 12.5, halves to even
  EXPECT_DOUBLE_EQ(in.width, 300);
  EXPECT_DOUBLE_EQ(in.height, 201);
  EXPECT_EQ(in.message, FaceZoomMessage::None);

  // The centre is clamped into the photograph before it is used.
  const FaceZoom clamped = ZoomPhotoWindow(0.75, 900, -40, {0, 0, 400, 268}, 400, 200);
  EXPECT_DOUBLE_EQ(clamped.left, 100);
  EXPECT_DOUBLE_EQ(clamped.top, 0);

  struct Limit {
    double factor, width;
    bool changed;
    FaceZoomMessage message;
  };
  const Limit limits[] = {
      {0.75, 1.2, false, FaceZoomMessage::ZoomedInToMax},
      {0.75, 2, false, FaceZoomMessage::ZoomedInToMax},        // 1.5 would round back to 2
      {0.75, 3, true, FaceZoomMessage::None},                  // 2.25 narrows to 2
      {1 / 0.75, 390, false, FaceZoomMessage::None},           // wider than the photo only
      {1 / 0.75, 700, false, FaceZoomMessage::ZoomedOutToMax}, // beyond twice the photo
      {0.75, 597, false, FaceZoomMessage::None}, // 300 x 400 fitted: 448 still too wide
  };
  for (const Limit& l : limits) {
    SCOPED_TRACE(l.width);
    const FaceZoom zoom = ZoomPhotoWindow(l.factor, 10, 10, {0, 0, l.width, l.width}, 400, 400);
    EXPECT_EQ(zoom.changed, l.changed);
    EXPECT_EQ(zoom.message, l.message);
  }
  EXPECT_EQ(ZoomPhotoWindow(0.75, 10, 10, {0, 0, 597, 400}, 300, 400).message,
            FaceZoomMessage::None);
  EXPECT_EQ(ZoomPhotoWindow(1 / 0.75, 10, 10, {0, 0, 597, 400}, 300, 400).message,
            FaceZoomMessage::ZoomedOutToMax);
}

TEST_F(ComplexFaceTest, RockerResetsInTheMiddleAndStepsBySectorOutside) {
  struct Case {
    double x, y;
    PhotoPan before, after;
  };
  const Case cases[] = {
      {322 + 105, 322, {7, -3}, {0, 0}},   // exactly on the inner ring
      {322, 0, {0, 0}, {0, -10}},          // rim straight up: step 10
      {644, 322, {2, 2}, {12, 2}},         // rim to the right
      {322, 644, {0, 0}, {0, 10}},         // down
      {0, 322, {0, 0}, {-10, 0}},          // left
      {322, 322 - 213.5, {0, 0}, {0, -5}}, // step 5 exactly: whole
      {322 + 159.25, 322, {0, 0}, {2, 0}}, // 2.5 halves to 2 (even)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    const PhotoPan pan = RockerPan(c.x, c.y, c.before);
    EXPECT_EQ(pan.x, c.after.x);
    EXPECT_EQ(pan.y, c.after.y);
  }
}

TEST_F(ComplexFaceTest, BoxColoursFollowTheSlider) {
  EXPECT_EQ(FaceBoxColour(0), 0xFFFFFFu);
  EXPECT_EQ(FaceBoxColour(2), 0x0080FFu);
  EXPECT_EQ(FaceBoxColour(4), 0xFF0000u);
  EXPECT_EQ(FaceBoxColour(5), 0x000000u);
}

TEST_F(ComplexFaceTest, SnapToBoxEdgesPrefersLeftAndTopWithinTheWidenedExtent) {
  // Box from (100, 50) to (110, 150); reach 5.
  struct Case {
    float px, py;
    float x_out, y_out;
  };
  const Case cases[] = {
      {97, 80, 100, 80},   // near the left edge, inside the extent
      {97, 154, 100, 150}, // below the box but within 5: both snap
      {97, 156, 97, 156},  // beyond the widened extent: unchanged
      {104, 80, 100, 80},  // left and right both in reach: left
      {108, 80, 110, 80},  // only the right edge in reach
      {200, 52, 200, 52},  // level with the top but far to the side
      {105, 52, 100, 50},  // top and left in reach: both snap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.px) + "," + std::to_string(c.py));
    float x = c.px;
    float y = c.py;
    SnapToBoxEdges(x, y, 100, 110, 50, 150, 5);
    EXPECT_FLOAT_EQ(x, c.x_out);
    EXPECT_FLOAT_EQ(y, c.y_out);
  }
  // A thin box whose top and bottom are both in reach: top wins.
  float x = 105;
  float y = 52;
  SnapToBoxEdges(x, y, 100, 110, 50, 54, 5);
  EXPECT_FLOAT_EQ(y, 50);
}

TEST_F(ComplexFaceTest, BoxBecomesAPlateRowOrIsRefusedBelowTheOriginLine) {
  const FaceRowInput worked{{120, 200, 180, 290}, 100, 300, 0.5, 0.5, "", "", false, 0};
  struct Case {
    const char* name;
    FaceRowInput input;
    std::optional<std::array<std::string, 10>> row;
  };
  FaceRowInput reversed = worked;
  reversed.box = {180, 290, 120, 200};
  FaceRowInput subtract = worked;
  subtract.subtract = true;
  FaceRowInput copied = worked;
  copied.row1_units = "m";
  copied.row1_material = "glass";
  FaceRowInput metres = worked;
  metres.dist_units = 1;
  FaceRowInput on_ground = worked;
  on_ground.box = {120, 200, 180, 296.2f}; // bottom 1.9 above the line
  FaceRowInput below = worked;
  below.box = {120, 310, 180, 320};
  FaceRowInput thin_below = worked; // its base would be replaced by 0, still below
  thin_below.box = {120, 301, 180, 302};
  const Case cases[] = {
      {"worked", worked,
       std::array<std::string, 10>{"add", "ft", "steel", "10.00", "0.00", "40.00", "0.00", "5.00",
                                   "45.00", "0.00"}},
      {"reversed", reversed,
       std::array<std::string, 10>{"add", "ft", "steel", "10.00", "0.00", "40.00", "0.00", "5.00",
                                   "45.00", "0.00"}},
      {"subtract", subtract,
       std::array<std::string, 10>{"sub", "ft", "steel", "10.00", "0.00", "40.00", "0.00", "5.00",
                                   "45.00", "0.00"}},
      {"copied", copied,
       std::array<std::string, 10>{"add", "m", "glass", "10.00", "0.00", "40.00", "0.00", "5.00",
                                   "45.00", "0.00"}},
      {"metres", metres,
       std::array<std::string, 10>{"add", "m", "steel", "10.00", "0.00", "40.00", "0.00", "5.00",
                                   "45.00", "0.00"}},
      {"on ground", on_ground,
       std::array<std::string, 10>{"add", "ft", "steel", "10.00", "0.00", "40.00", "0.00", "0.00",
                                   "50.00", "0.00"}},
      {"below", below, std::nullopt},
      {"thin below", thin_below, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FaceBoxRow(c.input), c.row);
  }
}

TEST(ComplexFaceLocaleTest, PlateRowNumbersFollowTheLocale) {
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  const auto row = FaceBoxRow({{120, 200, 180, 290}, 100, 300, 0.5, 0.5, "", "", false, 0});
  ASSERT_TRUE(row);
  EXPECT_EQ((*row)[3], "10,00");
  EXPECT_EQ((*row)[4], "0,00");
  EXPECT_EQ((*row)[8], "45,00");
}

} // namespace
} // namespace tessaly
