#include "tools/scaler/iteration_field.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace tessaly::scaler {
namespace {

float Length(const GridSegment& line) {
  return std::hypot(line.to.x - line.from.x, line.to.y - line.from.y);
}

// 200 px = 100 ft, steps 50 ft: a first side 420 px straight up the screen from S (300, 700)
// and a depth of 190 px to the right, axes at S pointing right.
FieldInput TheWorkedField() {
  FieldInput in;
  in.S = {300, 700};
  in.C = {300, 280};
  in.R = {490, 500};
  in.O = in.S;
  in.alpha = 0;
  in.feetPerPixel = 100.0f / 200;
  in.xStep = 50;
  in.yStep = 50;
  return in;
}

TEST(IterationFieldTest, TheWorkedFieldHasItsStepsAndItsGrid) {
  const IterationField f = ComputeIterationField(TheWorkedField(), 1000, 1000);
  EXPECT_EQ(f.ny, 5);
  EXPECT_EQ(f.nx, 2);
  EXPECT_FLOAT_EQ(f.yStop - f.yStart, 250);
  EXPECT_FLOAT_EQ(f.xStop - f.xStart, 100);
  EXPECT_EQ(f.xStart, 0); // axes origin at S
  EXPECT_EQ(f.yStart, 0);
  EXPECT_FLOAT_EQ(f.theta, 0);
  EXPECT_DOUBLE_EQ(f.gridAngle, 0);
  ASSERT_EQ(f.lines.size(), 9u);
  for (std::size_t i = 0; i < 3; ++i) { // constant X: 500 px up the screen
    EXPECT_NEAR(Length(f.lines[i]), 500, 1e-3);
    EXPECT_NEAR(f.lines[i].from.x, 300 + 100 * static_cast<float>(i), 1e-3);
    EXPECT_NEAR(f.lines[i].to.y, 200, 1e-3);
  }
  for (std::size_t i = 3; i < 9; ++i) // constant Y: 200 px to the right
    EXPECT_NEAR(Length(f.lines[i]), 200, 1e-3);
}

TEST(IterationFieldTest, AxesAndSidesTurnTheFieldAndItsStart) {
  struct Case {
    const char* name;
    AreaPoint O;
    double alpha;
    AreaPoint C, R;
    float theta, xStart, yStart;
    double gridAngle;
    std::int32_t nx, ny;
  };
  const Case kCases[] = {
      // S (300, 700) lies 100 px (50 ft) right of and 40 px (20 ft) below O.
      {"alpha 0, side up", {200, 660}, 0, {300, 280}, {490, 500}, 0, 50, -20, 0, 2, 5},
      // X axis pointing up, Y to the left: the offset measured along the turned axes.
      {"alpha 90", {200, 660}, 90, {300, 280}, {490, 500}, 0, -20, -50, 90, 2, 5},
      // Release on the -X side of S -> C: the field is the rectangle drawn there, from C down
      // to S and 240 px (120 ft) to the left: C is its start, +X points left, 3 steps deep.
      {"depth negative", {300, 700}, 0, {300, 280}, {60, 500}, 3.1415927f, 0, 210, -180, 3, 5},
      // No first side: theta a quarter turn, nothing to step over.
      {"no side", {300, 700}, 0, {300, 700}, {490, 500}, 1.5707964f, 0, 0, -90, 0, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    FieldInput in = TheWorkedField();
    in.O = c.O;
    in.alpha = c.alpha;
    in.C = c.C;
    in.R = c.R;
    const IterationField f = ComputeIterationField(in, 1000, 1000);
    EXPECT_NEAR(f.theta, c.theta, 1e-6);
    EXPECT_NEAR(f.xStart, c.xStart, 1e-3);
    EXPECT_NEAR(f.yStart, c.yStart, 1e-3);
    EXPECT_NEAR(f.gridAngle, c.gridAngle, 1e-4);
    EXPECT_EQ(f.nx, c.nx);
    EXPECT_EQ(f.ny, c.ny);
  }
}

TEST(IterationFieldTest, ADepthToTheLeftDrawsTheGridOverTheRectangleDrawnThere) {
  FieldInput in = TheWorkedField();
  in.R = {60, 500};
  const IterationField f = ComputeIterationField(in, 1000, 1000);
  ASSERT_EQ(f.lines.size(), 4u + 6u);
  for (const GridSegment& line : f.lines) {
    EXPECT_LE(std::min(line.from.x, line.to.x), 300.001f);
    EXPECT_GE(std::min(line.from.x, line.to.x), 0.0f - 0.001f); // 3 steps of 100 px leftwards
  }
  EXPECT_FLOAT_EQ(f.xStop - f.xStart, 150);
  EXPECT_FLOAT_EQ(f.yStop - f.yStart, 250);
}

// A turned field clicked exactly on whole steps: sides 300 px and 200 px along (0.8, -0.6)
// and (0.6, 0.8) at 0.5 ft per pixel. The depth, computed in single precision, comes out a
// hair off 200 px; it is still two steps, not three, and each stop is start + n steps exactly.
TEST(IterationFieldTest, ATurnedFieldOnWholeStepsKeepsItsCountsAndExactStops) {
  FieldInput in;
  in.O = {100, 500};
  in.alpha = 22.619864948040426;
  in.feetPerPixel = 0.5f;
  in.xStep = 50;
  in.yStep = 25;
  const AreaPoint corners[] = {{200, 400}, {440, 220}, {560, 380}, {320, 560}};
  for (int first = 0; first < 4; ++first) {
    for (int along : {1, 3}) {
      SCOPED_TRACE(first * 10 + along);
      in.S = corners[first];
      in.C = corners[(first + along) % 4];
      in.R = corners[(first + 2) % 4];
      const IterationField f = ComputeIterationField(in, 1000, 1000);
      const bool longSide = along == 1 ? first % 2 == 0 : first % 2 == 1;
      EXPECT_EQ(f.ny, longSide ? 6 : 4);
      EXPECT_EQ(f.nx, longSide ? 2 : 3);
      EXPECT_EQ(f.xStop - f.xStart, 50.0 * f.nx);
      EXPECT_EQ(f.yStop - f.yStart, 25.0 * f.ny);
    }
  }
}

TEST(IterationFieldTest, ClicksOnOnePointOrOneLineFormNoField) {
  FieldInput in = TheWorkedField();
  EXPECT_TRUE(FieldCanBeFormed(in));
  in.R = {300, 500}; // on the line through the corners
  EXPECT_FALSE(FieldCanBeFormed(in));
  in = TheWorkedField();
  in.C = in.S;
  EXPECT_FALSE(FieldCanBeFormed(in));
}

TEST(IterationFieldTest, ATinyStepDrawsOnlyTheLinesOverThePictureAndKeepsTheNumbers) {
  FieldInput in = TheWorkedField();
  in.xStep = 0.0001f;
  in.yStep = 0.0001f;
  const IterationField f = ComputeIterationField(in, 1000, 1000);
  EXPECT_EQ(f.nx, 950000);
  EXPECT_EQ(f.ny, 2100000);
  // One line per area pixel step of 0.0002 px at most would still be millions: only the
  // ones over the 1000 x 1000 area are kept.
  EXPECT_LE(f.lines.size(), 2u * 5000001u + 2u);
  EXPECT_FLOAT_EQ(f.xStop - f.xStart, in.xStep * 950000);

  // A field far off the area draws nothing.
  FieldInput off = TheWorkedField();
  off.S = {5000, 5000};
  off.C = {5000, 4580};
  off.R = {5190, 4800};
  EXPECT_TRUE(ComputeIterationField(off, 1000, 1000).lines.empty());
}

TEST(IterationBoxesTest, VorAndTacanTakeNorthFirst) {
  IterationField f;
  f.xStart = 1, f.xStop = 2, f.yStart = 3, f.yStop = 4;
  using Boxes = std::array<double, 6>;
  for (std::uint8_t navaid : {0, 1, 4})
    EXPECT_EQ(IterationBoxValues(f, 5, 6, navaid), (Boxes{1, 2, 5, 3, 4, 6}));
  for (std::uint8_t navaid : {2, 3})
    EXPECT_EQ(IterationBoxValues(f, 5, 6, navaid), (Boxes{3, 4, 6, 1, 2, 5}));
}

TEST(OrthoTest, SnapsToTheNearerAxisWithTheDiagonalsHorizontal) {
  struct Case {
    float x2, y2, snappedX, snappedY;
  };
  const float s30 = 100 * std::sin(30 * 0.017453292f), c30 = 100 * std::cos(30 * 0.017453292f);
  const Case kCases[] = {
      {s30, -c30, 0, -c30}, // 30 degrees off the vertical: vertical
      {100, -100, 100, 0},  // exactly 45: horizontal
      {-100, 100, -100, 0}, // 315: horizontal
      {10, 100, 0, 100},    // nearly down: vertical
      {0, 0, 0, 0},         // the same point stays
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.x2);
    float x2 = c.x2, y2 = c.y2;
    MakeOrtho(0, 0, x2, y2);
    EXPECT_FLOAT_EQ(x2, c.snappedX);
    EXPECT_FLOAT_EQ(y2, c.snappedY);
  }
}

TEST(OrthoTest, TheAxisAngleOfADrag) {
  EXPECT_EQ(AxisAngleOfDrag(100, 100, 200, 100), 0);
  EXPECT_EQ(AxisAngleOfDrag(100, 100, 100, 50), 90);   // up
  EXPECT_EQ(AxisAngleOfDrag(100, 100, 100, 150), 270); // down
  EXPECT_NEAR(AxisAngleOfDrag(100, 100, 0, 100), 180, 1e-9);
  EXPECT_NEAR(AxisAngleOfDrag(100, 100, 200, 0), 45, 1e-9);
}

} // namespace
} // namespace tessaly::scaler
