/*
 * Drives the 3-D close-up's camera through pad presses, flight steps, orbit keys and look-at
 * turns, and checks the state each one leaves. The state holds the eye and the look-at point
 * twice, as sng floats and as udt vectors, and several expectations depend on which copy a step
 * writes. EyeAt puts the look-at point at the origin, so Distance and Elevation can measure from
 * there. Speed 10 is standstill: higher speeds fly ahead, lower ones backwards.
 */
#include "scatterers/close_up_camera.h"

#include <cmath>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

// An eye at distance r from the look-at point (0, 0, 0), at bearing 0 (due +y) and the
// elevation given.
CloseUpCameraState EyeAt(double r, double elevation_deg) {
  CloseUpCameraState camera;
  const double e = elevation_deg * M_PI / 180;
  camera.sngLookAtX = camera.sngLookAtY = camera.sngLookAtZ = 0;
  camera.sngEyeX = 0;
  camera.sngEyeY = static_cast<float>(r * std::cos(e));
  camera.sngEyeZ = static_cast<float>(r * std::sin(e));
  camera.udtEye = VecMake(camera.sngEyeX, camera.sngEyeY, camera.sngEyeZ);
  camera.udtLookAt = VecMake(0, 0, 0);
  return camera;
}

double Distance(const CloseUpCameraState& c) { return VecLength(c.udtEye); }
double Elevation(const CloseUpCameraState& c) {
  return std::atan2(c.udtEye.z, std::hypot(c.udtEye.x, c.udtEye.y)) * 180 / M_PI;
}

TEST(CloseUpCameraTest, RedrawCameraNormalisesTheEye) {
  CloseUpCameraState start; // the editor's start-up camera
  ASSERT_TRUE(NormaliseCloseUpCamera(start));
  EXPECT_EQ(start.udtEye, VecMake(200, 200, 200));
  EXPECT_EQ(start.udtLookAt, VecMake(0, 0, 5));

  // An eye on the look-at point leaves no direction to look in, so it is replaced by (500, 500,
  // 500) and the call still succeeds.
  CloseUpCameraState on_point;
  on_point.udtEye = on_point.udtLookAt = VecMake(7, 7, 7);
  ASSERT_TRUE(NormaliseCloseUpCamera(on_point));
  EXPECT_EQ(on_point.udtEye, VecMake(500, 500, 500));
  EXPECT_EQ(on_point.sngEyeX, 500);

  // An eye with height but no horizontal offset is refused instead of being replaced.
  CloseUpCameraState above;
  above.udtEye = VecMake(0, 0, 300);
  EXPECT_FALSE(NormaliseCloseUpCamera(above));
}

TEST(CloseUpCameraTest, PadAtStandstillMovesTheEyeAboutTheLookAtPoint) {
  struct Case {
    const char* name;
    double x, y; // pad pixels
    double r, elevation;
    double expected_r, expected_elevation;
  };
  // A press changes the distance by 50, held within 50 to 1000000, or the elevation by 5 degrees,
  // held within 1 to 88. So 60 - 50 gives the floor of 50, 85 + 5 gives 88, and 4 - 5 gives 1.
  const Case kCases[] = {
      {"nearer", 10, 10, 120, 30, 70, 30},   {"nearer floor", 10, 10, 60, 30, 50, 30},
      {"farther", 80, 10, 120, 30, 170, 30}, {"farther cap", 80, 10, 999990, 30, 1000000, 30},
      {"raise", 46, 35, 100, 85, 100, 88},   {"raise", 46, 35, 100, 30, 100, 35},
      {"lower", 46, 50, 100, 4, 100, 1},     {"lower", 46, 50, 100, 30, 100, 25},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + " from " + std::to_string(c.r));
    CloseUpCameraState camera = EyeAt(c.r, c.elevation);
    const CloseUpPadOutcome outcome = ApplyCloseUpPad(JoystickRegionAt(c.x, c.y), camera);
    EXPECT_TRUE(outcome.redraw);
    EXPECT_NEAR(Distance(camera), c.expected_r, 1e-4 * c.expected_r);
    EXPECT_NEAR(Elevation(camera), c.expected_elevation, 1e-3);
  }
}

TEST(CloseUpCameraTest, PadTurnsKeepHeightAndHorizontalDistance) {
  for (const double x : {5.0, 85.0}) {
    CloseUpCameraState camera = EyeAt(200, 40);
    const float height = camera.sngEyeZ;
    ApplyCloseUpPad(JoystickRegionAt(x, 40), camera);
    EXPECT_EQ(camera.udtEye.z, height);
    // The turn leaves sngEyeY alone, so it still holds the starting horizontal distance, 200 * cos
    // 40 or about 153.2. Turning by pi / 32, which is 5.625 degrees, moves x by about 15.
    EXPECT_NEAR(std::hypot(camera.udtEye.x, camera.udtEye.y), camera.sngEyeY, 1e-3);
    // Left turns the bearing clockwise (toward +x from +y), right the other way.
    EXPECT_NEAR(camera.udtEye.x, (x < 46 ? 1 : -1) * camera.sngEyeY * std::sin(M_PI / 32), 1e-3);
  }
}

TEST(CloseUpCameraTest, SpeedRowDrivesTheFlyThrough) {
  CloseUpCameraState camera = EyeAt(200, 30);
  // One press adds 5, which lands on the standstill speed of 10, so the timer and the fly mode are
  // off.
  camera.sngFlySpeed = 5;
  CloseUpPadOutcome outcome = ApplyCloseUpPad(JoystickRegionAt(80, 80), camera); // faster
  EXPECT_EQ(camera.sngFlySpeed, 10);
  EXPECT_FALSE(outcome.timer_on);
  EXPECT_EQ(camera.bytFlyMode, 0);

  // Speed 1 is the lower limit. From 2 the press is cut short at 1, which flies backwards and so
  // needs the timer.
  camera.sngFlySpeed = 1;
  ApplyCloseUpPad(JoystickRegionAt(5, 80), camera); // slower
  EXPECT_EQ(camera.sngFlySpeed, 1);
  camera.sngFlySpeed = 2;
  outcome = ApplyCloseUpPad(JoystickRegionAt(5, 80), camera);
  EXPECT_EQ(camera.sngFlySpeed, 1);
  EXPECT_TRUE(outcome.timer_on);
  EXPECT_EQ(camera.bytFlyMode, 1);

  // 48 + 5 is cut to the upper limit of 50.
  camera.sngFlySpeed = 48;
  ApplyCloseUpPad(JoystickRegionAt(80, 80), camera);
  EXPECT_EQ(camera.sngFlySpeed, 50);

  // While flying the upper zones only ask for a redraw.
  const udtVector eye = camera.udtEye;
  for (const auto& at : {std::pair{10.0, 10.0}, {80.0, 10.0}, {5.0, 40.0}, {46.0, 35.0}}) {
    outcome = ApplyCloseUpPad(JoystickRegionAt(at.first, at.second), camera);
    EXPECT_TRUE(outcome.redraw);
    EXPECT_EQ(camera.udtEye, eye);
  }
}

TEST(CloseUpCameraTest, StopAimsAtTheGroundAheadOrKeepsThePoint) {
  CloseUpCameraState down = EyeAt(100, 45);
  down.sngFlySpeed = 20;
  down.bytFlyMode = 1;
  // The sight runs from about (0, 70.7, 70.7) through (0, 50, 50), so carried on it meets the
  // ground at the origin.
  down.udtLookAt = VecMake(0, 50, 50); // halfway, above the ground
  const CloseUpPadOutcome outcome = ApplyCloseUpPad(JoystickRegionAt(46, 80), down);
  EXPECT_TRUE(outcome.stopped);
  EXPECT_FALSE(outcome.timer_on);
  EXPECT_EQ(down.sngFlySpeed, 10);
  EXPECT_NEAR(down.sngLookAtY, 0, 1e-3);
  EXPECT_NEAR(down.sngLookAtZ, 0, 1e-3);

  // EyeAt leaves sngLookAtZ at 0, so finding the eye's height there shows that the stop copies
  // udtLookAt into the sng fields when no ground is met.
  CloseUpCameraState level = EyeAt(100, 45);
  level.udtLookAt = VecMake(0, 0, level.udtEye.z); // a level sight never meets the ground
  ApplyCloseUpPad(JoystickRegionAt(46, 80), level);
  EXPECT_EQ(level.sngLookAtZ, level.udtEye.z);
  EXPECT_NE(level.sngLookAtX, 999999);
}

TEST(CloseUpCameraTest, PadAndKeysLeaveAnEyeStraightAboveAlone) {
  CloseUpCameraState camera = EyeAt(100, 90);
  // The computed cosine of 90 degrees is tiny but not zero, so the offset is zeroed by hand.
  camera.sngEyeY = 0;
  const CloseUpCameraState before = camera;
  EXPECT_FALSE(ApplyCloseUpPad(JoystickRegionAt(10, 10), camera).redraw);
  EXPECT_FALSE(CloseUpOrbitStep(3, camera));
  EXPECT_EQ(camera.udtEye, before.udtEye);
}

TEST(CloseUpCameraTest, FlyStepMovesEyeAndLookAtTogether) {
  CloseUpCameraState camera = EyeAt(100, 0);
  // A step covers speed - 10 units along the sight: 15 moves both points on by 5, the eye from 100
  // to 95 and the look-at point from 0 to -5.
  camera.sngFlySpeed = 15;
  camera.bytFlyMode = 1;
  EXPECT_EQ(CloseUpFlyStep(camera), CloseUpFlyResult::Moved);
  EXPECT_NEAR(camera.udtEye.y, 95, 1e-4);
  EXPECT_NEAR(camera.sngLookAtY, -5, 1e-4);

  // With the eye on the look-at point the sight has no length. The step must end the flight there
  // and not let a division by zero spread NaN into the camera.
  camera.udtEye = VecMake(camera.sngLookAtX, camera.sngLookAtY, camera.sngLookAtZ);
  const udtVector eye = camera.udtEye;
  EXPECT_EQ(CloseUpFlyStep(camera), CloseUpFlyResult::Stopped);
  EXPECT_EQ(camera.sngFlySpeed, 10);
  EXPECT_EQ(camera.bytFlyMode, 0);
  EXPECT_EQ(camera.udtEye, eye);
  EXPECT_FALSE(std::isnan(camera.sngLookAtX));
  EXPECT_EQ(CloseUpFlyStep(camera), CloseUpFlyResult::Idle);
}

// Flying on towards the ground ends on it, however fast: under it nothing but sky is seen.
TEST(CloseUpCameraTest, FlyingDownStopsAboveTheGround) {
  for (const float speed : {11.0f, 15.0f, 50.0f}) {
    SCOPED_TRACE(speed);
    CloseUpCameraState camera;
    camera.udtEye = VecMake(200, 200, 200);
    camera.sngLookAtX = 0;
    camera.sngLookAtY = 0;
    camera.sngLookAtZ = 5;
    camera.sngFlySpeed = speed;
    camera.bytFlyMode = 1;
    int steps = 0;
    while (CloseUpFlyStep(camera) == CloseUpFlyResult::Moved && steps < 100000)
      ++steps;
    EXPECT_GT(steps, 0);
    EXPECT_GE(camera.udtEye.z, 1);
    // The sight drops 195 over a length of about 343.5, or 0.568 a unit, so 0.6 bounds the height
    // lost in one step. At speed 50 a step is 40 units and the eye halts below 25.
    EXPECT_LT(camera.udtEye.z, 1 + 0.6 * (speed - 10)); // the last step would have gone under
    EXPECT_EQ(camera.bytFlyMode, 0);
    EXPECT_EQ(camera.sngFlySpeed, 10);
  }
  // Backwards the eye climbs away from the ground and flies on.
  CloseUpCameraState camera;
  camera.udtEye = VecMake(200, 200, 200);
  camera.sngLookAtX = camera.sngLookAtY = 0;
  camera.sngLookAtZ = 5;
  camera.sngFlySpeed = 1;
  camera.bytFlyMode = 1;
  // Speed 1 backs off 9 units a step, which raises the eye by about 5.1 each time.
  for (int step = 0; step < 1000; ++step)
    ASSERT_EQ(CloseUpFlyStep(camera), CloseUpFlyResult::Moved);
  EXPECT_GT(camera.udtEye.z, 200);
}

TEST(CloseUpCameraTest, OrbitKeysStepTheDistance) {
  struct Case {
    int index;
    double r, expected;
  };
  // Index 3 goes nearer and 2 farther, by 50. An eye at 40 is already inside the floor and is
  // moved outward to 50.
  constexpr Case kCases[] = {{3, 120, 70}, {3, 60, 50}, {3, 40, 50}, {2, 120, 170}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.r);
    CloseUpCameraState camera = EyeAt(c.r, 20);
    ASSERT_TRUE(CloseUpOrbitStep(c.index, camera));
    EXPECT_NEAR(Distance(camera), c.expected, 1e-3);
    EXPECT_NEAR(Elevation(camera), 20, 1e-3);
  }
}

TEST(CloseUpCameraTest, TurnLookAtStepsTwoDegrees) {
  // The eye at the origin looking due +y, level, 100 away.
  const auto camera = [] {
    CloseUpCameraState c;
    c.sngEyeX = c.sngEyeY = c.sngEyeZ = 0;
    c.sngLookAtX = 0;
    c.sngLookAtY = 100;
    c.sngLookAtZ = 0;
    return c;
  };
  const double s = 100 * std::sin(2 * M_PI / 180);
  struct Case {
    uint8_t direction;
    double x, z;
  };
  // Directions 1 and 0 turn the sight left and right, 5 and 6 lower and raise it, and 9 does
  // nothing. Two degrees at a distance of 100 shift the point by about 3.49.
  const Case kCases[] = {{1, -s, 0}, {0, s, 0}, {5, 0, -s}, {6, 0, s}, {9, 0, 0}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    CloseUpCameraState turned = camera();
    TurnCloseUpLookAt(c.direction, turned);
    EXPECT_NEAR(turned.sngLookAtX, c.x, 1e-3);
    EXPECT_NEAR(turned.sngLookAtZ, c.z, 1e-3);
  }
  CloseUpCameraState down = camera();
  down.sngLookAtY = 0;
  down.sngLookAtZ = -100; // straight down: the elevation stays at -90
  TurnCloseUpLookAt(5, down);
  EXPECT_NEAR(down.sngLookAtZ, -100, 1e-3);
}

} // namespace
} // namespace tessaly
