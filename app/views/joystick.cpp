/*
 * Turns a click on the joystick picture into a change of the camera, and moves a gliding camera
 * one tick at a time. JoystickRegionAt names the control, and ApplyJoystick either changes the
 * speed or, for a camera at rest, converts the eye to an orbit about the look-at point, alters one
 * part of it and converts it back. GlideStep then uses the speed to shift the eye and the aim
 * together. The caller owns the Camera3D, which holds all the state kept between calls.
 */
#include "views/joystick.h"

#include <algorithm>
#include <cmath>

#include "common/geometry.h"
#include "common/vector_intersections.h"

namespace tessaly {

namespace {

// Speeds are stored unsigned with rest at 10, so 1 to 9 glide backwards and 11 to 50 forwards.
constexpr uint8_t kAtRest = 10;
constexpr uint8_t kSlowest = 1;
constexpr uint8_t kFastest = 50;
constexpr double kRadToDeg = 57.29577951308238;
constexpr double kDegToRad = 0.017453292519943278;
constexpr double kNearestDistance = 100;
constexpr double kFarthestDistance = 1000000;
// A step moves the eye by a fifth of its distance, at least 100 units: a fixed 100 units
// would not show on a camera that sees a whole site from miles away.
constexpr double kDistanceStep = 100;
constexpr double kDistanceStepShare = 0.2;
constexpr double kOrbitStepDeg = 5;
constexpr double kTiltStepDeg = 2;
// Short of 90 so that the eye keeps a horizontal offset; straight above or below the look-at point
// its azimuth would be lost.
constexpr double kSteepestDeg = 88;

// Distance, azimuth (clockwise from +y) and elevation of the eye seen from the look-at point.
struct Orbit {
  double r = 0;
  double az_deg = 0;
  double el_deg = 0;
};

Orbit OrbitOf(const Camera3D& camera) {
  const udtVector d = VecSub(camera.eye, camera.look_at);
  Orbit orbit;
  orbit.r = VecLength(d);
  const double h = std::sqrt(static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y);
  orbit.az_deg = AngleOfDelta(d.y, d.x) * kRadToDeg;
  orbit.el_deg = h == 0 ? 90 : std::atan(d.z / h) * kRadToDeg;
  return orbit;
}

// The inverse of OrbitOf. The look-at point must not change between the two calls, or the eye
// would turn about another centre.
void PlaceEye(const Orbit& orbit, Camera3D& camera) {
  const double az = orbit.az_deg * kDegToRad;
  const double el = orbit.el_deg * kDegToRad;
  const double hh = orbit.r * std::cos(el);
  const udtVector& at = camera.look_at;
  camera.eye = VecMake(static_cast<float>(at.x + hh * std::sin(az)),
                       static_cast<float>(at.y + hh * std::cos(az)),
                       static_cast<float>(at.z + orbit.r * std::sin(el)));
}

// The ground point the eye looks at; a sight that is level, upward or meets the ground
// only behind the eye keeps the old point instead of throwing the camera away.
void StopOnGround(Camera3D& camera) {
  if (const std::optional<udtVector> ground = GroundAhead(camera.eye, camera.look_at))
    camera.look_at = *ground;
  // Gliding moves the aim but not the look-at point, so the two are joined again here even when no
  // ground was found.
  camera.aim = camera.look_at;
}

bool ChangeOrbit(JoystickRegion region, Orbit& orbit) {
  switch (region) {
  case JoystickRegion::Closer:
    // From 450 a fifth is only 90, so the step is 100 and leaves 350; from 20000 it is 4000. From
    // 150 the result 50 is raised to 100.
    orbit.r =
        std::max(orbit.r - std::max(kDistanceStep, kDistanceStepShare * orbit.r), kNearestDistance);
    return true;
  case JoystickRegion::Farther:
    orbit.r = std::min(orbit.r + std::max(kDistanceStep, kDistanceStepShare * orbit.r),
                       kFarthestDistance);
    return true;
  case JoystickRegion::OrbitLeft:
    orbit.az_deg += kOrbitStepDeg;
    if (orbit.az_deg >= 360)
      orbit.az_deg -= 360;
    return true;
  case JoystickRegion::OrbitRight:
    orbit.az_deg -= kOrbitStepDeg;
    if (orbit.az_deg < 0)
      orbit.az_deg += 360;
    return true;
  case JoystickRegion::Up:
    orbit.el_deg = std::min(orbit.el_deg + kTiltStepDeg, kSteepestDeg);
    return true;
  case JoystickRegion::Down:
    orbit.el_deg = std::max(orbit.el_deg - kTiltStepDeg, -kSteepestDeg);
    return true;
  default:
    return false;
  }
}

} // namespace

// The speed row is tested first, and y = 65 itself is still above it. Gaps between the controls
// yield None.
JoystickRegion JoystickRegionAt(double x, double y) {
  if (y > 65) {
    if (x < 27)
      return JoystickRegion::Slower;
    return x < 65 ? JoystickRegion::Stop : JoystickRegion::Faster;
  }
  if (x <= 38 && y <= 24)
    return JoystickRegion::Closer;
  if (x >= 54 && y <= 24)
    return JoystickRegion::Farther;
  if (y >= 28 && y <= 51 && x <= 33)
    return JoystickRegion::OrbitLeft;
  if (y >= 28 && y <= 51 && x >= 60)
    return JoystickRegion::OrbitRight;
  // A triangle with its tip at y = 16, widening to 12 pixels either side of x = 46 at y = 40. At y
  // = 30 it reaches 7 pixels; the edges themselves are outside.
  if (y >= 16 && y <= 40 && std::abs(x - 46) < 12 * (y - 16) / 24)
    return JoystickRegion::Up;
  if (y > 40 && y <= 63 && std::abs(x - 46) < 12 * (63 - y) / 23)
    return JoystickRegion::Down;
  return JoystickRegion::None;
}

JoystickOutcome ApplyJoystick(JoystickRegion region, Camera3D& camera) {
  JoystickOutcome outcome;
  switch (region) {
  case JoystickRegion::Slower:
  case JoystickRegion::Stop:
  case JoystickRegion::Faster:
    outcome.speed_row = true;
    if (region == JoystickRegion::Slower && camera.speed > kSlowest)
      --camera.speed;
    // The sum is formed and capped as an int before it is narrowed: 46 + 5 = 51 becomes 50.
    if (region == JoystickRegion::Faster)
      camera.speed = static_cast<uint8_t>(std::min<int>(camera.speed + 5, kFastest));
    if (region == JoystickRegion::Stop) {
      outcome.stopped = true;
      camera.speed = kAtRest;
      StopOnGround(camera);
    }
    // Slowing from 11 to 10 also ends the glide, but without the ground search that Stop makes.
    outcome.timer_on = camera.speed != kAtRest;
    return outcome;
  default:
    break;
  }
  if (camera.speed != kAtRest)
    return outcome;
  Orbit orbit = OrbitOf(camera);
  if (!ChangeOrbit(region, orbit))
    return outcome;
  PlaceEye(orbit, camera);
  outcome.redraw = true;
  return outcome;
}

bool GlideStep(Camera3D& camera) {
  if (camera.speed == kAtRest)
    return false;
  const udtVector d = VecSub(camera.aim, camera.eye);
  const float length = VecLength(d);
  // Without a direction the division below would be by zero.
  if (length == 0)
    return false;
  // The subtraction is done in int, so speed 1 gives -9 and the step points backwards.
  const udtVector step = VecScale(d, static_cast<float>(camera.speed - kAtRest) / length);
  camera.eye = VecAdd(camera.eye, step);
  camera.aim = VecAdd(camera.aim, step);
  return true;
}

} // namespace tessaly
