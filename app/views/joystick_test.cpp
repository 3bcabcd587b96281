/*
 * Checks the joystick's hit areas, its speed row, the orbit controls and the glide. Cameras are
 * built from a distance, azimuth and elevation by CameraAt and read back by Seen, which uses atan2
 * instead of the helpers of the code under test. Each table row starts from a fresh camera, so the
 * order of rows does not matter; only the clicks within a row, and the steps of the glide test,
 * build on one another.
 */
#include "views/joystick.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaly {
namespace {

// A pixel inside each region.
struct RegionPoint {
  double x, y;
  JoystickRegion region;
};
// Many points sit right on an edge to pin down which side owns it: x = 27 is already Stop and x =
// 65 already Faster, while {38, 24} still belongs to Closer.
constexpr RegionPoint kRegionPoints[] = {
    {10, 80, JoystickRegion::Slower},    {27, 66, JoystickRegion::Stop},
    {64, 80, JoystickRegion::Stop},      {65, 66, JoystickRegion::Faster},
    {38, 24, JoystickRegion::Closer},    {54, 0, JoystickRegion::Farther},
    {33, 28, JoystickRegion::OrbitLeft}, {60, 51, JoystickRegion::OrbitRight},
    {46, 30, JoystickRegion::Up},        {46, 50, JoystickRegion::Down},
    {46, 65, JoystickRegion::None},      {46, 5, JoystickRegion::None},
    {40, 20, JoystickRegion::None}, // beside the up triangle's tip
};

TEST(Joystick, RegionsAreTestedInTheirOrder) {
  for (const RegionPoint& p : kRegionPoints) {
    SCOPED_TRACE(::testing::Message() << p.x << ", " << p.y);
    EXPECT_EQ(JoystickRegionAt(p.x, p.y), p.region);
  }
}

// At rest through the default speed of 10, with a level sight, so Stop finds no ground and leaves
// the look-at point alone.
Camera3D StillCamera() {
  Camera3D camera;
  camera.look_at = VecMake(0, 0, 0);
  camera.aim = camera.look_at;
  camera.eye = VecMake(0, 1000, 0);
  return camera;
}

TEST(Joystick, SpeedRowChangesTheGlideSpeedWithinItsRange) {
  struct Case {
    JoystickRegion region;
    uint8_t from, to;
    bool timer_on;
  };
  // These rows cover both limits: 46 + 5 is cut to 50, and 1 stays 1. At either limit the timer
  // must go on running, since the camera still glides; it stops only at exactly 10.
  constexpr Case kCases[] = {
      {JoystickRegion::Faster, 10, 15, true}, {JoystickRegion::Faster, 46, 50, true},
      {JoystickRegion::Faster, 50, 50, true}, {JoystickRegion::Slower, 10, 9, true},
      {JoystickRegion::Slower, 1, 1, true},   {JoystickRegion::Slower, 11, 10, false},
      {JoystickRegion::Stop, 30, 10, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.from));
    Camera3D camera = StillCamera();
    camera.speed = c.from;
    const JoystickOutcome outcome = ApplyJoystick(c.region, camera);
    EXPECT_EQ(camera.speed, c.to);
    EXPECT_TRUE(outcome.speed_row);
    EXPECT_EQ(outcome.timer_on, c.timer_on);
    EXPECT_FALSE(outcome.redraw);
  }
}

struct OrbitSeen {
  double r, az, el;
};

// Azimuth is brought into 0 to 360 to match the table, where an orbit past north is written as 358
// and not -2.
OrbitSeen Seen(const Camera3D& camera) {
  const udtVector d = VecSub(camera.eye, camera.look_at);
  const double h = std::hypot(d.x, d.y);
  double az = std::atan2(d.x, d.y) * 180 / M_PI;
  if (az < 0)
    az += 360;
  return {VecLength(d), az, std::atan2(d.z, h) * 180 / M_PI};
}

Camera3D CameraAt(double r, double az_deg, double el_deg) {
  Camera3D camera = StillCamera();
  // Away from the origin, so that an orbit which forgot to add the look-at point would fail. The
  // aim stays at the origin, as the orbit controls do not read it.
  camera.look_at = VecMake(100, 200, 0);
  const double az = az_deg * M_PI / 180;
  const double el = el_deg * M_PI / 180;
  camera.eye = VecMake(static_cast<float>(100 + r * std::cos(el) * std::sin(az)),
                       static_cast<float>(200 + r * std::cos(el) * std::cos(az)),
                       static_cast<float>(r * std::sin(el)));
  return camera;
}

TEST(Joystick, StillCameraTurnsAboutTheLookAtPoint) {
  struct Case {
    const char* what;
    OrbitSeen from;
    JoystickRegion region;
    int clicks;
    OrbitSeen to;
  };
  // Wrapping and limits by numbers: 357 + 5 = 362 becomes 2, 3 - 5 = -2 becomes 358, and 87 + 2 =
  // 89 is cut to 88. From 999950 a fifth would overshoot, so the distance ends at 1000000.
  const Case kCases[] = {
      {"closer", {150, 30, 10}, JoystickRegion::Closer, 1, {100, 30, 10}},
      {"closer twice", {150, 30, 10}, JoystickRegion::Closer, 2, {100, 30, 10}},
      {"farther", {999950, 30, 10}, JoystickRegion::Farther, 1, {1000000, 30, 10}},
      {"closer by 100 up to 500 away", {450, 30, 10}, JoystickRegion::Closer, 1, {350, 30, 10}},
      {"farther by 100 below 500", {400, 30, 10}, JoystickRegion::Farther, 1, {500, 30, 10}},
      {"closer by a fifth from afar", {20000, 30, 10}, JoystickRegion::Closer, 1, {16000, 30, 10}},
      {"farther by a fifth from afar",
       {20000, 30, 10},
       JoystickRegion::Farther,
       1,
       {24000, 30, 10}},
      {"orbit +", {500, 357, 10}, JoystickRegion::OrbitLeft, 1, {500, 2, 10}},
      {"orbit -", {500, 3, 10}, JoystickRegion::OrbitRight, 1, {500, 358, 10}},
      {"up", {500, 45, 87}, JoystickRegion::Up, 1, {500, 45, 88}},
      {"up stays", {500, 45, 87}, JoystickRegion::Up, 2, {500, 45, 88}},
      {"down", {500, 45, -87}, JoystickRegion::Down, 2, {500, 45, -88}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Camera3D camera = CameraAt(c.from.r, c.from.az, c.from.el);
    // A click that is held at a limit still asks for a redraw, as the second "closer" and "up"
    // clicks show.
    for (int i = 0; i < c.clicks; ++i)
      EXPECT_TRUE(ApplyJoystick(c.region, camera).redraw);
    const OrbitSeen seen = Seen(camera);
    // The tolerance grows with the distance because the eye is stored in floats: 0.0001 at 100
    // units, but 1 at 1000000.
    EXPECT_NEAR(seen.r, c.to.r, c.to.r * 1e-6);
    EXPECT_NEAR(seen.az, c.to.az, 1e-3);
    EXPECT_NEAR(seen.el, c.to.el, 1e-3);
  }
}

TEST(Joystick, UpperControlsDoNothingWhileGliding) {
  for (JoystickRegion region : {JoystickRegion::Closer, JoystickRegion::Farther,
                                JoystickRegion::OrbitLeft, JoystickRegion::OrbitRight,
                                JoystickRegion::Up, JoystickRegion::Down, JoystickRegion::None}) {
    Camera3D camera = CameraAt(500, 45, 20);
    camera.speed = 15;
    const Camera3D before = camera;
    const JoystickOutcome outcome = ApplyJoystick(region, camera);
    EXPECT_FALSE(outcome.redraw);
    // Exact comparison is right here, because a gliding camera must be left untouched and not
    // converted to an orbit and back.
    EXPECT_EQ(camera.eye, before.eye);
    EXPECT_EQ(camera.speed, 15);
  }
}

TEST(Joystick, StopAimsAtTheGroundAheadOrKeepsTheLookAtPoint) {
  struct Case {
    const char* what;
    udtVector eye, look_at, expected;
  };
  // The first sight falls one unit for each unit of x, so from height 100 it passes through {50,
  // 0, 50} and lands at x = 100.
  const Case kCases[] = {
      {"down onto the ground", {0, 0, 100}, {50, 0, 50}, {100, 0, 0}},
      {"level sight", {0, 0, 100}, {50, 0, 100}, {50, 0, 100}},
      {"upward sight", {0, 0, 100}, {50, 0, 150}, {50, 0, 150}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Camera3D camera;
    camera.eye = c.eye;
    camera.look_at = c.look_at;
    camera.speed = 20;
    const JoystickOutcome outcome = ApplyJoystick(JoystickRegion::Stop, camera);
    EXPECT_TRUE(outcome.stopped);
    EXPECT_EQ(camera.speed, 10);
    EXPECT_EQ(camera.look_at, c.expected);
    // The aim was not set above, so this shows that Stop overwrites it even when the look-at point
    // is kept.
    EXPECT_EQ(camera.aim, c.expected);
    EXPECT_EQ(camera.eye, c.eye);
  }
}

TEST(Joystick, GlideMovesEyeAndAimAlongTheLineOfSight) {
  Camera3D camera;
  camera.eye = VecMake(0, 0, 100);
  camera.aim = VecMake(30, 40, 100);
  // The aim is 50 units away and speed 15 means 5 units a tick, a tenth of {30, 40, 0}: both
  // points shift by {3, 4, 0}.
  camera.speed = 15;
  ASSERT_TRUE(GlideStep(camera));
  EXPECT_EQ(camera.eye, VecMake(3, 4, 100));
  EXPECT_EQ(camera.aim, VecMake(33, 44, 100));
  camera.speed = 1; // backwards, 9 units
  ASSERT_TRUE(GlideStep(camera));
  // The direction is still {0.6, 0.8}, since both points moved alike; 9 units back along it are
  // 5.4 and 7.2.
  EXPECT_NEAR(camera.eye.x, 3 - 5.4, 1e-4);
  EXPECT_NEAR(camera.eye.y, 4 - 7.2, 1e-4);
  camera.speed = 10;
  EXPECT_FALSE(GlideStep(camera));
  camera.speed = 20;
  // Speed 20 would move the camera, so only the missing direction can make this step return false.
  camera.aim = camera.eye;
  EXPECT_FALSE(GlideStep(camera));
}

} // namespace
} // namespace tessaly
