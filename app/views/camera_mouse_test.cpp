/*
 * Checks the drags, the Ctrl aim and the steering click against results worked out by hand. Table
 * rows name themselves through SCOPED_TRACE, so a failing row can be told from its neighbours.
 * Sights are compared as heading and pitch, computed here with atan2 and not with the helpers of
 * the code under test. The camera functions take and return plain values, so rows do not depend on
 * one another.
 */
#include "views/camera_mouse.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/run_time_error.h"
#include "common/vector_intersections.h"

namespace tessaly {
namespace {

constexpr udtVector kMiss{kNoHit, kNoHit, kNoHit};
// A 400 by 300 pixel picture in the 3-D view's scale: origin at the bottom left.
constexpr PictureScale3D kPicture{0, 300, 400, -300};
// Height over width of kPicture, 300 / 400. AimAtGround takes it apart from the scale, so the two
// must be changed together.
constexpr double kAspect = 0.75;

void ExpectNear(const udtVector& actual, const udtVector& expected, double tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// x goes before y so that 0 is +y and angles grow clockwise. The result lies between -180 and 180,
// which is why a left turn reads -20 and not 340.
double HeadingDeg(const udtVector& d) { return std::atan2(d.x, d.y) * 57.29577951308238; }
double PitchDeg(const udtVector& d) {
  return std::atan2(d.z, std::hypot(d.x, d.y)) * 57.29577951308238;
}

struct SwingCase {
  const char* what;
  udtVector eye, grab, drag;
  bool applied;
  udtVector eye_after, grab_after;
};
// clang-format off
const SwingCase kSwingCases[] = {
    {"half the drag",
     {0, -1000, 500}, {0, 0, 0}, {100, 0, 0}, true, {50, -1000, 500}, {100, 0, 0}},
    {"a long drag counts 1000",
     {0, 0, 500}, {0, 0, 0}, {3000, 0, 4000}, true, {300, 0, 900}, {3000, 0, 4000}},
    {"never below height 10",
     {0, -100, 20}, {0, 0, 100}, {0, 0, 0}, true, {0, -100, 10}, {0, 0, 0}},
    {"a missed drag pick moves nothing",
     {0, -100, 20}, {1, 2, 3}, kMiss, false, {0, -100, 20}, {1, 2, 3}},
    {"a missed grab only takes the new pick",
     {0, -100, 20}, kMiss, {1, 2, 3}, false, {0, -100, 20}, {1, 2, 3}},
};
// clang-format on

TEST(CameraMouse, SwingMovesTheEyeByHalfTheDrag) {
  // The long drag is 5000 units: it shrinks to {600, 0, 800}, then halves, so the eye gains {300,
  // 0, 400}. In the height row 20 - 50 gives -30, which is raised to 10.
  for (const SwingCase& c : kSwingCases) {
    SCOPED_TRACE(c.what);
    const CameraDragStep step = SwingStep(c.eye, c.grab, c.drag);
    EXPECT_EQ(step.applied, c.applied);
    ExpectNear(step.eye, c.eye_after, 1e-3);
    // The next grab point is a copy of one of the picks, not of the shortened drag, so it must
    // match exactly.
    EXPECT_EQ(step.grab, c.grab_after);
  }
}

struct DollyCase {
  const char* what;
  udtVector eye, look_at;
  float rise; // the drag vector's z
  bool applied;
  udtVector eye_after;
};
// The first eye is 500 units out, or 10 steps of 50. A rise of 50 adds 2 steps, giving 600 units;
// a fall of 100 takes 4 away, giving 300.
const DollyCase kDollyCases[] = {
    {"a 25th of the rise in steps of 50", {0, -300, 400}, {0, 0, 0}, 50, true, {0, -360, 480}},
    {"a fall brings the eye nearer", {0, -300, 400}, {0, 0, 0}, -100, true, {0, -180, 240}},
    // 100,000 units out counts as 60760, the drag adding nothing.
    {"far out counts as 60760", {60000, 0, 80000}, {0, 0, 0}, 0, true, {36456, 0, 48608}},
    // Through the look-at point and below the ground: the eye stays, the view redraws.
    {"below height 5 keeps the eye", {0, -300, 40}, {0, 0, 0}, -200, true, {0, -300, 40}},
    {"a missed pick moves nothing", {0, -300, 400}, {0, 0, 0}, 0, false, {0, -300, 400}},
};

TEST(CameraMouse, DollyMovesTheEyeAlongTheLineOfSight) {
  for (const DollyCase& c : kDollyCases) {
    SCOPED_TRACE(c.what);
    const udtVector grab{0, 0, 0};
    // The sideways parts 7 and -3 must not matter, as only the drag's z moves the eye.
    const udtVector drag = c.applied ? VecMake(7, -3, c.rise) : kMiss;
    const CameraDragStep step = DollyStep(c.eye, c.look_at, grab, drag, 50);
    EXPECT_EQ(step.applied, c.applied);
    ExpectNear(step.eye, c.eye_after, 0.05);
  }
  const CameraDragStep far = DollyStep({60000, 0, 80000}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 50);
  EXPECT_NEAR(VecLength(far.eye), 60760, 0.05);
}

TEST(CameraMouse, DollyWithoutADistanceUnitIsADivisionByZero) {
  try {
    // Both picks are hits on purpose: a missed one returns before the unit is tested, and no error
    // would be raised.
    DollyStep({0, -300, 400}, {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, 0);
    ADD_FAILURE() << "no error";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.Number(), kErrDivisionByZero);
  }
  ProgramError().Clear();
}

TEST(CameraMouse, CtrlAimAtTheCentreKeepsTheSightAndLandsOnTheGround) {
  struct Case {
    const char* what;
    udtVector eye, look_at;
    udtVector expected;
  };
  // With the mouse at the centre the sight is not turned. The first one falls 200 per 1000 of y,
  // so from height 300 it lands 1500 on, at y = 500.
  const Case cases[] = {
      {"downward sight", {0, -1000, 300}, {0, 0, 100}, {0, 500, 0}},
      {"look-at point below the ground", {100, 100, 50}, {300, 300, -50}, {200, 200, 0}},
      {"level sight keeps the look-at point", {0, -1000, 100}, {0, 0, 100}, {0, 0, 100}},
      {"rising sight keeps the look-at point", {0, -1000, 100}, {0, 0, 200}, {0, 0, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectNear(AimAtGround(c.eye, c.look_at, kPicture, 200, 150, kAspect), c.expected, 0.02);
  }
}

TEST(CameraMouse, CtrlAimTurnsTowardTheMouse) {
  const udtVector eye{0, 0, 100};
  // Turning the heading must leave the pitch at -45, and turning the pitch must leave the heading
  // at 0; each edge is therefore tried alone.
  const udtVector look_at{0, 100, 0}; // 45 degrees down, due north
  const double across_deg = std::atan(2.05 / 5) * 57.29577951308238;
  const udtVector right = AimAtGround(eye, look_at, kPicture, 400, 150, kAspect);
  EXPECT_NEAR(right.z, 0, 1e-3);
  EXPECT_NEAR(HeadingDeg(VecSub(right, eye)), across_deg, 1e-3);
  EXPECT_NEAR(PitchDeg(VecSub(right, eye)), -45, 1e-3);
  const udtVector low = AimAtGround(eye, look_at, kPicture, 200, 0, kAspect);
  EXPECT_NEAR(HeadingDeg(VecSub(low, eye)), 0, 1e-3);
  // The half height seen 5 units ahead is 0.75 * 4.1 / 2 = 1.5375, about 17.1 degrees, so the
  // sight ends near -62.1.
  EXPECT_NEAR(PitchDeg(VecSub(low, eye)), -45 - std::atan(0.75 * 4.1 / 2 / 5) * 57.29577951308238,
              1e-3);
}

TEST(CameraMouse, SteeringTurnsAGlidingSight) {
  const udtVector eye{0, 0, 100};
  const udtVector ahead{0, 1000, 100}; // level, due north
  struct Case {
    const char* what;
    double x, y;
    uint8_t speed;
    double heading_deg, pitch_deg, distance;
  };
  // The distance changes by 10 for each speed step away from 10: speed 15 gives 1000 + 50 and
  // speed 1 gives 1000 - 90.
  const Case cases[] = {
      {"centre", 200, 150, 10, 0, 0, 1000},
      {"right edge", 400, 150, 10, 20, 0, 1000},
      {"left edge", 0, 150, 10, -20, 0, 1000},
      {"top edge", 200, 300, 10, 0, 10, 1000},
      {"bottom edge", 200, 0, 10, 0, -10, 1000},
      {"faster puts the point farther", 200, 150, 15, 0, 0, 1050},
      {"slower puts it nearer", 200, 150, 1, 0, 0, 910},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const udtVector sight = VecSub(SteerLookAt(eye, ahead, kPicture, c.x, c.y, c.speed), eye);
    EXPECT_NEAR(HeadingDeg(sight), c.heading_deg, 1e-3);
    EXPECT_NEAR(PitchDeg(sight), c.pitch_deg, 1e-3);
    EXPECT_NEAR(VecLength(sight), c.distance, 1e-2);
  }
  // Backing up at the slowest speed with the look-at point 50 ahead: the point stays ahead
  // at its distance instead of passing behind the eye.
  const udtVector close_sight = VecSub(SteerLookAt(eye, {0, 50, 100}, kPicture, 400, 150, 1), eye);
  // 50 - 90 would be -40, so the distance stays 50, while the turn to the right edge still
  // applies.
  EXPECT_NEAR(HeadingDeg(close_sight), 20, 1e-3);
  EXPECT_NEAR(VecLength(close_sight), 50, 1e-3);
  // Looking 85 degrees down, a click at the bottom edge stops at 89.
  const udtVector steep{0, static_cast<float>(1000 / std::tan(85 * 0.017453292519943278)), 0};
  // 85 + 10 passes 90, and only then is the angle set to 89.
  const udtVector down = SteerLookAt({0, 0, 1000}, steep, kPicture, 200, 0, 10);
  EXPECT_NEAR(PitchDeg(VecSub(down, {0, 0, 1000})), -89, 1e-3);
}

TEST(CameraMouse, SteeringArrowFollowsTheBearing) {
  struct Case {
    double bearing;
    uint8_t code;
  };
  // Upper edges belong to the lower code, so each is tried at or just past its value: 10 is still
  // code 1 and 10.01 is already 2.
  const Case cases[] = {{0, 1},   {10, 1},  {10.01, 2}, {80, 2},  {80.5, 3},  {100, 3},
                        {135, 4}, {170, 4}, {180, 5},   {190, 5}, {225, 6},   {260, 6},
                        {270, 7}, {280, 7}, {315, 8},   {350, 8}, {350.5, 9}, {359.9, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bearing);
    EXPECT_EQ(SteerCursorCode(c.bearing), c.code);
  }
  EXPECT_STREQ(SteerCursorFile(3), "ArrowRight.ico");
  EXPECT_STREQ(SteerCursorFile(9), "ArrowUp.ico");
  EXPECT_STREQ(SteerCursorFile(kCentreCross), "CenterCross.ico");
}

TEST(CameraMouse, CentreZoneShowsTheCrossAndKeepsTheStoredArrow) {
  struct Case {
    const char* what;
    double x, y;
    uint8_t stored;
    bool load;
    uint8_t code;
  };
  // The centre zone has a radius of 0.05 * 300 = 15 pixels, and {210, 155} is about 11.2 from the
  // centre. The bottom left corner lies at a bearing of about 233 degrees, between 190 and 260,
  // hence code 6.
  const Case cases[] = {
      {"within 5 % of the height", 210, 155, 3, true, kCentreCross},
      {"right, a new arrow", 400, 150, 0, true, 3},
      {"right again, already loaded", 390, 160, 3, false, 3},
      {"top", 200, 300, 3, true, 1},
      {"bottom", 200, 0, 3, true, 5},
      {"bottom left", 0, 0, 3, true, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SteerPointer pointer = ChooseSteerPointer(kPicture, c.x, c.y, c.stored);
    EXPECT_EQ(pointer.load, c.load);
    EXPECT_EQ(pointer.code, c.code);
  }
}

} // namespace
} // namespace tessaly
