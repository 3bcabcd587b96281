/*
 * Plays clicks into a fresh state and checks the returned kind together with the fields each click
 * leaves behind. The cases cover the order of precedence, the refusal to measure without a scale,
 * the origin lock, measuring a reference in both directions, and the turning of the axes point.
 * Only TakePick and TurnAxesPoint change the state once a test has set its starting steps.
 */
#include "tools/scaler/measure_pick.h"

#include <gtest/gtest.h>

#include "tools/scaler/scaler_state.h"

namespace tessaly::scaler {
namespace {

TEST(MeasurePickTest, ScaleThenAxesThenMeasuringInThatOrder) {
  DimensionScalerState state;
  state.bytScaleStep = 1; // both Set buttons pressed: the scale's picks come first
  state.bytAxesStep = 1;
  EXPECT_EQ(TakePick(state, 10, 50), PickKind::ScalePoint1);
  EXPECT_EQ(TakePick(state, 110, 50), PickKind::ScaleSet);
  EXPECT_EQ(state.bytScaleStep, 4);
  EXPECT_EQ(state.sngScalePixels, 100);
  EXPECT_EQ(TakePick(state, 100, 300), PickKind::Origin);
  // Comparing the whole flag byte also shows that no measurement was opened along the way.
  EXPECT_EQ(state.bytPickFlags, kPickAxesRubberBand);
  EXPECT_EQ(TakePick(state, 200, 300), PickKind::AxesPoint);
  TurnAxesPoint(state, 0);
  EXPECT_EQ(state.bytAxesStep, 3);
  EXPECT_EQ(state.bytPickFlags, 0);
  EXPECT_FLOAT_EQ(state.sngAxisAngle, 0);
  // The scale is at 4 and the axes are at 3, so neither waits any more and the same call now
  // measures.
  EXPECT_EQ(TakePick(state, 100, 200), PickKind::MeasureStart);
  EXPECT_EQ(state.bytPickFlags, kPickMeasureOpen);
  EXPECT_EQ(TakePick(state, 300, 200), PickKind::MeasureEnd);
  EXPECT_EQ(state.bytPickFlags, 0);
  EXPECT_EQ(state.sngDistPixels, 200);
  EXPECT_EQ(state.sngDistX1, 100);
  EXPECT_EQ(state.sngDistX2, 300);
}

TEST(MeasurePickTest, WithoutAScaleNoPointIsTaken) {
  DimensionScalerState state;
  EXPECT_EQ(TakePick(state, 5, 5), PickKind::None);
  EXPECT_EQ(state.sngDistX1, 0);
}

TEST(MeasurePickTest, TheOriginLockMeasuresFromTheTopLeftPixelAtOnce) {
  DimensionScalerState state;
  state.bytScaleStep = 4;
  state.bytOriginLock = 1;
  EXPECT_EQ(TakePick(state, 2, 2), PickKind::OnePoint);
  EXPECT_FLOAT_EQ(state.sngDistPixels, 2.8284271f); // sqrt(2^2 + 2^2) from pixel (0, 0)
  EXPECT_EQ(state.bytPickFlags, 0);                 // nothing stays open
}

// A reference clicked from either end, along or across the pixel rows, re-measures as the
// length typed for it.
TEST(MeasurePickTest, AReferenceReMeasuresAsItselfInEitherDirection) {
  struct Case {
    float x1, y1, x2, y2;
  };
  // Both the scale and the measurement use unrounded lengths, which matters most for short lines.
  // The diagonal is 1.41421 pixels, so k is about 1414.21 and the product returns to 2000.
  constexpr Case kCases[] = {
      {0, 500, 1000, 500}, // the 1000-pixel reference of a site drawing
      {1000, 500, 0, 500}, // the same, clicked B to A
      {40, 40, 60, 40},    // a 20-pixel line
      {60, 40, 40, 40},
      {10, 10, 11, 11}, // one pixel across the diagonal
      {3.5f, 7.25f, 120.75f, 64.5f},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2);
    DimensionScalerState state;
    state.bytScaleStep = 1;
    TakePick(state, c.x1, c.y1);
    TakePick(state, c.x2, c.y2);
    const float length = 2000; // ft, as typed
    const float k = length / state.sngScalePixels;
    // The scale is set by now, so the same two points open and close a measurement.
    TakePick(state, c.x1, c.y1);
    ASSERT_EQ(TakePick(state, c.x2, c.y2), PickKind::MeasureEnd);
    EXPECT_FLOAT_EQ(state.sngDistPixels * k, length);
    // The previous pair closed its measurement, so this pick starts a new one at the other end.
    TakePick(state, c.x2, c.y2);
    TakePick(state, c.x1, c.y1);
    EXPECT_FLOAT_EQ(state.sngDistPixels * k, length);
  }
}

TEST(MeasurePickTest, TheAxesPointTurnsOntoTheChosenAxis) {
  struct Case {
    const char* name;
    float axisX, axisY; // picked point; origin at (100, 100)
    int option;
    float angle; // sngAxisAngle
    float turnedX, turnedY;
  };
  // The expected angle follows from where the turned point lands around the origin: right is 0, up
  // is -90 and left is -180. The -X row starts on the right, is turned by half a circle to (50,
  // 100) and so reads -180. On the origin there is no direction to turn, and the angle comes out
  // as 0.
  constexpr Case kCases[] = {
      {"+X to the right", 150, 100, 0, 0, 150, 100},
      {"+X straight up", 100, 50, 0, -90, 100, 50},
      {"+X to the left", 50, 100, 0, -180, 50, 100},
      {"-X to the right: mirrored", 150, 100, 1, -180, 50, 100},
      {"+Y straight up", 100, 50, 2, 0, 150, 100},
      {"-Y straight down", 100, 150, 3, 0, 150, 100},
      {"no option chosen", 150, 100, -1, 0, 150, 100},
      {"on the origin, -X", 100, 100, 1, 0, 100, 100},
      {"on the origin, +Y", 100, 100, 2, 0, 100, 100},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    DimensionScalerState state;
    state.bytAxesStep = 1;
    TakePick(state, 100, 100);
    TakePick(state, c.axisX, c.axisY);
    TurnAxesPoint(state, c.option);
    // Sine and cosine of the turned angle leave tiny remainders where the exact result is a whole
    // number, hence the tolerance.
    EXPECT_NEAR(state.sngAxisAngle, c.angle, 1e-4);
    EXPECT_NEAR(state.sngAxisX, c.turnedX, 1e-4);
    EXPECT_NEAR(state.sngAxisY, c.turnedY, 1e-4);
  }
}

} // namespace
} // namespace tessaly::scaler
