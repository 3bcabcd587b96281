/*
 * Checks the mouse rules of the 3-D close-up: drag steps, the grab sphere, and Ctrl clicks at
 * standstill and in flight. Each test builds a state with Camera, applies one mouse action and
 * compares the eye or the sight that results. Heading and Pitch turn the sight back into angles,
 * so the click cases can be stated in degrees for a picture of 400 by 300.
 */
#include "scatterers/close_up_mouse.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

// A picture of 400 by 300 pixels in the 3-D scale: origin bottom left, y up.
const PictureScale3D kPicture{0, 300, 400, -300};
constexpr double kAspect = 300.0 / 400.0;

// Fills both copies of each point, because a click at standstill starts from the sng fields while
// drags and steering read the vectors. The default speed of 10 is standstill.
CloseUpCameraState Camera(udtVector eye, udtVector look_at, float speed = 10) {
  CloseUpCameraState camera;
  camera.udtEye = eye;
  camera.udtLookAt = look_at;
  camera.sngEyeX = eye.x;
  camera.sngEyeY = eye.y;
  camera.sngEyeZ = eye.z;
  camera.sngLookAtX = look_at.x;
  camera.sngLookAtY = look_at.y;
  camera.sngLookAtZ = look_at.z;
  camera.sngFlySpeed = speed;
  return camera;
}

// Bearing clockwise from +y and elevation of the sight from the eye to the look-at point.
double Heading(const CloseUpCameraState& c) {
  // Passing x before y to atan2 measures from +y towards +x, so a look-at point due +x of the eye
  // gives 90.
  const udtVector d = VecSub(c.udtLookAt, c.udtEye);
  return std::atan2(d.x, d.y) * 180 / M_PI;
}
double Pitch(const CloseUpCameraState& c) {
  const udtVector d = VecSub(c.udtLookAt, c.udtEye);
  return std::atan2(d.z, std::hypot(d.x, d.y)) * 180 / M_PI;
}

TEST(CloseUpMouseTest, DragStepsKeepTheEyeAboveTheGround) {
  const udtVector kMiss = VecMake(kNoHit, kNoHit, kNoHit);
  struct Case {
    const char* what;
    CloseUpDrag drag;
    udtVector eye;
    udtVector look_at;
    udtVector grab;
    udtVector hit;
    bool applied;
    udtVector expected_eye;
  };
  // Swing halves a move of (40, 0, 20) to (20, 0, 10); a fall of 60 would take height 30 to 0 and
  // is held at 10; half of 3000 is cut to 500. The dolly takes one step of 50 for each 25 of rise,
  // so a rise of 50 adds 100 to the starting distance of 60760.
  const std::vector<Case> cases{
      {"left drag halves the grab point's move",
       CloseUpDrag::Swing,
       {0, -200, 100},
       {0, 0, 0},
       {0, -50, 20},
       {40, -50, 40},
       true,
       {20, -200, 110}},
      {"left drag stops at height 10",
       CloseUpDrag::Swing,
       {0, -200, 30},
       {0, 0, 0},
       {0, -50, 20},
       {0, -50, -40},
       true,
       {0, -200, 10}},
      {"left drag moves at most 500",
       CloseUpDrag::Swing,
       {0, -200, 100},
       {0, 0, 0},
       {0, 0, 0},
       {3000, 0, 0},
       true,
       {500, -200, 100}},
      // A rise of 100 is 4 steps of 50 farther out.
      {"right drag moves along the sight",
       CloseUpDrag::Dolly,
       {0, -1000, 100},
       {0, 0, 100},
       {0, -50, 20},
       {0, -50, 120},
       true,
       {0, -1200, 100}},
      {"right drag from far out starts at 60760",
       CloseUpDrag::Dolly,
       {0, -100000, 100},
       {0, 0, 100},
       {0, 0, 0},
       {0, 0, 50},
       true,
       {0, -60860, 100}},
      {"right drag that would sink the eye below 5 is undone",
       CloseUpDrag::Dolly,
       {0, -100, 100},
       {0, 0, 0},
       {0, 0, 0},
       {0, 0, -3000},
       true,
       {0, -100, 100}},
      {"a missed grab leaves the eye (left)",
       CloseUpDrag::Swing,
       {0, -200, 100},
       {0, 0, 0},
       kMiss,
       {0, 0, 0},
       false,
       {0, -200, 100}},
      {"a missed pick leaves the eye (right)",
       CloseUpDrag::Dolly,
       {0, -200, 100},
       {0, 0, 0},
       {0, 0, 0},
       kMiss,
       false,
       {0, -200, 100}},
  };
  for (const Case& c : cases) {
    CloseUpCameraState camera = Camera(c.eye, c.look_at);
    const CameraDragStep step = CloseUpDragStep(c.drag, camera, c.grab, c.hit, 50);
    // The applied flag tells a hit from a miss, not whether the eye moved: the undone dolly still
    // reports true.
    EXPECT_EQ(step.applied, c.applied) << c.what;
    EXPECT_NEAR(camera.udtEye.x, c.expected_eye.x, 0.05) << c.what;
    EXPECT_NEAR(camera.udtEye.y, c.expected_eye.y, 0.05) << c.what;
    EXPECT_NEAR(camera.udtEye.z, c.expected_eye.z, 0.05) << c.what;
    EXPECT_EQ(camera.udtLookAt, c.look_at) << c.what;
  }
}

TEST(CloseUpMouseTest, TheGrabSphereIsHalfTheEyeDistanceAboutTheLookAtPoint) {
  // The radius is half of 400, so a ray along +y meets the near side at y = -200.
  const CloseUpCameraState camera = Camera({0, -400, 0}, {0, 0, 0});
  EXPECT_NEAR(CloseUpGrabPoint(camera, VecMake(0, 1, 0)).y, -200, 1e-3);
  // A ray pointing away never meets the sphere.
  EXPECT_EQ(CloseUpGrabPoint(camera, VecMake(0, 0, 1)).x, kNoHit);
}

TEST(CloseUpMouseTest, CtrlClickAtStandstillAimsAtTheGround) {
  struct Case {
    const char* what;
    double x, y;
    double heading, pitch; // of the new sight; NAN: look-at point kept
  };
  // The eye looks due +y and 26.57 degrees down at a point 25 above the ground.
  const std::vector<Case> cases{
      {"centre: where the sight meets the ground", 200, 150, 0, -26.565},
      {"right edge: about 27 degrees right", 400, 150, 27.135, -26.565},
      {"left edge", 0, 150, -27.135, -26.565},
      {"top edge looks higher", 200, 300, 0,
       -26.565 + std::atan(4.1 * kAspect / 2 / 4) * 180 / M_PI},
  };
  // The top edge turns the sight up by about 21 degrees. That leaves it 5.5 below level, so it
  // still meets the ground, some 770 ahead.
  for (const Case& c : cases) {
    CloseUpCameraState camera = Camera({0, -100, 75}, {0, 0, 25});
    CloseUpAimClick(camera, kPicture, c.x, c.y, kAspect);
    EXPECT_NEAR(camera.udtLookAt.z, 0, 1e-3) << c.what;
    EXPECT_NEAR(Heading(camera), c.heading, 0.01) << c.what;
    EXPECT_NEAR(Pitch(camera), c.pitch, 0.01) << c.what;
    // The sng copy must follow, as the next click at standstill starts from it.
    EXPECT_EQ(camera.sngLookAtX, camera.udtLookAt.x) << c.what;
    EXPECT_EQ(camera.sngLookAtZ, camera.udtLookAt.z) << c.what;
  }
  // The sight falls 1 in 2, so from height 75 it lands 150 ahead of y = -100, at y = 50.
  CloseUpCameraState centre = Camera({0, -100, 75}, {0, 0, 25});
  CloseUpAimClick(centre, kPicture, 200, 150, kAspect);
  EXPECT_NEAR(centre.udtLookAt.y, 50, 1e-2);

  // A level sight meets no ground ahead: the look-at point stays.
  CloseUpCameraState level = Camera({0, -100, 50}, {0, 0, 50});
  CloseUpAimClick(level, kPicture, 200, 150, kAspect);
  EXPECT_EQ(level.udtLookAt, VecMake(0, 0, 50));
  EXPECT_EQ(level.sngLookAtZ, 50);
}

TEST(CloseUpMouseTest, CtrlClickWhileFlyingSteers) {
  struct Case {
    const char* what;
    udtVector look_at;
    double x, y;
    double heading, pitch;
  };
  const std::vector<Case> cases{
      {"right edge turns 20 right", {0, 100, 0}, 400, 150, 20, 0},
      {"left edge turns 20 left, across north", {0, 100, 0}, 0, 150, -20, 0},
      {"top edge raises by 10", {0, 100, 0}, 200, 300, 0, 10},
      {"bottom edge lowers by 10", {0, 100, 0}, 200, 0, 0, -10},
      {"never steeper than 89", {0, 1, 100}, 200, 300, 0, 89},
  };
  // Speed 12 is flight, two steps above standstill. The last case starts at about 89.4 degrees, so
  // a raise of 10 is held at 89.
  for (const Case& c : cases) {
    CloseUpCameraState camera = Camera({0, 0, 0}, c.look_at, 12);
    const double r = VecLength(c.look_at);
    CloseUpAimClick(camera, kPicture, c.x, c.y, kAspect);
    // The remainder folds full turns away, so 340 and -20 count as the same heading.
    EXPECT_NEAR(std::remainder(Heading(camera) - c.heading, 360), 0, 0.01) << c.what;
    EXPECT_NEAR(Pitch(camera), c.pitch, 0.01) << c.what;
    // Two speed steps above rest reach 20 farther ahead.
    EXPECT_NEAR(VecDistance(camera.udtEye, camera.udtLookAt), r + 20, 1e-2) << c.what;
    // Steering only changes the aim; moving the eye is left to the flight steps.
    EXPECT_EQ(camera.udtEye, VecMake(0, 0, 0)) << c.what;
    EXPECT_EQ(camera.sngLookAtY, camera.udtLookAt.y) << c.what;
  }
}

} // namespace
} // namespace tessaly
