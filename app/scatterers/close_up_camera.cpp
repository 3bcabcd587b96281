/*
 * Moves the eye and the look-at point of the 3-D close-up for the pad, the fly timer and the keys.
 * The orbit controls read the eye from the sng values through OrbitOf but write the moved eye to
 * udtEye; NormaliseCloseUpCamera copies it back at the redraw, so it has to run between two orbit
 * steps or the second starts from the old eye. The look-at point goes the other way, from the sng
 * values into udtLookAt. Speed 10 joins the parts: it means standstill, and only then do the upper
 * pad zones move the eye.
 */
#include "scatterers/close_up_camera.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/geometry.h"
#include "common/vector_intersections.h"

namespace tessaly {

namespace {

// Speeds change in whole steps, so comparing with this value for equality is exact.
constexpr float kStandstill = 10;
// The lowest height, in the table's unit, a fly-through takes the eye to: above the ground,
// which lies at -1.
constexpr float kLowestFlyingEye = 1;
// At this speed a fly step covers 50 - 10 = 40 units.
constexpr float kFastest = 50;
constexpr double kRadToDeg = 57.29577951308238;
constexpr double kDegToRad = 0.017453292519943278;
constexpr double kDistanceStep = 50;
constexpr double kNearest = 50;
constexpr double kFarthest = 1000000;
constexpr double kBearingStep = 0.09817477042468094; // pi / 32
constexpr double kFullTurn = 6.28318530717958;
// Slightly larger than kFullTurn, so a bearing between the two is left unwrapped; its sine and
// cosine are right all the same.
constexpr float kFullTurnSingle = 6.2831855f;
constexpr double kElevationStepDeg = 5;
constexpr double kSteepestDeg = 88;
constexpr double kFlattestDeg = 1;
constexpr double kTurnStepDeg = 2;

// The eye seen from the look-at point: distance, horizontal distance, bearing (radians)
// and elevation (degrees).
struct Orbit {
  udtVector at;
  double r = 0;
  double g = 0;
  double b = 0;
  double e_deg = 0;
};

// Nothing for an eye straight above or below the look-at point, where no bearing exists.
std::optional<Orbit> OrbitOf(const CloseUpCameraState& camera) {
  Orbit orbit;
  orbit.at = VecMake(camera.sngLookAtX, camera.sngLookAtY, camera.sngLookAtZ);
  const udtVector eye = VecMake(camera.sngEyeX, camera.sngEyeY, camera.sngEyeZ);
  const double dx = static_cast<double>(eye.x) - orbit.at.x;
  const double dy = static_cast<double>(eye.y) - orbit.at.y;
  const double dz = static_cast<double>(eye.z) - orbit.at.z;
  orbit.r = VecDistance(eye, orbit.at);
  orbit.g = std::sqrt(dx * dx + dy * dy);
  // The elevation below divides by this distance, so zero has to leave first.
  if (orbit.g == 0)
    return std::nullopt;
  // The bearing is later used with the sine for x and the cosine for y, so 0 points along +y and a
  // quarter turn along +x.
  orbit.b = AngleOfDelta(dy, dx);
  orbit.e_deg = std::atan(dz / orbit.g) * kRadToDeg;
  return orbit;
}

// The eye at horizontal distance h along the bearing, keeping the elevation angle.
udtVector EyeAtHorizontal(const Orbit& orbit, double h) {
  // OrbitOf gives no orbit for a vertical sight, so the tangent stays finite. At 45 degrees an h
  // of 100 also raises the eye by 100.
  return VecMake(static_cast<float>(orbit.at.x + h * std::sin(orbit.b)),
                 static_cast<float>(orbit.at.y + h * std::cos(orbit.b)),
                 static_cast<float>(orbit.at.z + h * std::tan(orbit.e_deg * kDegToRad)));
}

void SetFlyMode(CloseUpCameraState& camera) {
  // Speeds below 10 count as flying too; they move the camera backward.
  camera.bytFlyMode = camera.sngFlySpeed == kStandstill ? 0 : 1;
}

} // namespace

bool NormaliseCloseUpCamera(CloseUpCameraState& camera) {
  // Compares the pair of the last picture, before the look-at point of the controls is taken over
  // below.
  if (VecDistance(camera.udtEye, camera.udtLookAt) == 0)
    camera.udtEye = VecMake(500, 500, 500);
  // This is where a move of the eye by the pad, the keys or the flight reaches the values that the
  // next orbit step reads.
  camera.sngEyeX = camera.udtEye.x;
  camera.sngEyeY = camera.udtEye.y;
  camera.sngEyeZ = camera.udtEye.z;
  camera.udtLookAt = VecMake(camera.sngLookAtX, camera.sngLookAtY, camera.sngLookAtZ);
  const double dx = static_cast<double>(camera.sngEyeX) - camera.udtLookAt.x;
  const double dy = static_cast<double>(camera.sngEyeY) - camera.udtLookAt.y;
  // The distance is narrowed to single precision first. By now the eye and look-at copies are
  // already updated, even though false is returned.
  if (static_cast<float>(std::sqrt(dx * dx + dy * dy)) == 0)
    return false;
  camera.udtEye = VecMake(camera.sngEyeX, camera.sngEyeY, camera.sngEyeZ);
  return true;
}

CloseUpPadOutcome ApplyCloseUpPad(JoystickRegion zone, CloseUpCameraState& camera) {
  CloseUpPadOutcome outcome;
  // Checked before the speed row as well, so with a vertical sight the outcome stays all false and
  // the speed does not change.
  const std::optional<Orbit> found = OrbitOf(camera);
  if (!found)
    return outcome;
  Orbit orbit = *found;
  switch (zone) {
  case JoystickRegion::Slower:
  case JoystickRegion::Stop:
  case JoystickRegion::Faster:
    outcome.speed_row = true;
    // Slower goes down by 1 and ends at 1, since 1 itself fails the test. Faster goes up by 5 and
    // is capped, so 48 becomes 50.
    if (zone == JoystickRegion::Slower && camera.sngFlySpeed > 1)
      camera.sngFlySpeed = std::max(camera.sngFlySpeed - 1, 0.0f);
    if (zone == JoystickRegion::Faster)
      camera.sngFlySpeed = std::min(camera.sngFlySpeed + 5, kFastest);
    if (zone == JoystickRegion::Stop) {
      outcome.stopped = true;
      camera.sngFlySpeed = kStandstill;
      // A sight that is level, upward or meets the ground only behind the eye keeps its
      // point rather than aiming the camera at a point a million units away.
      if (const std::optional<udtVector> ground = GroundAhead(camera.udtEye, camera.udtLookAt))
        camera.udtLookAt = *ground;
      // The redraw takes the look-at point from these values; without the copy it would overwrite
      // the ground point just found.
      camera.sngLookAtX = camera.udtLookAt.x;
      camera.sngLookAtY = camera.udtLookAt.y;
      camera.sngLookAtZ = camera.udtLookAt.z;
    }
    // Follows the speed change, because the fly mode and the timer state are derived from the new
    // speed.
    SetFlyMode(camera);
    outcome.timer_on = camera.bytFlyMode == 1;
    outcome.redraw = true;
    return outcome;
  default:
    break;
  }
  outcome.redraw = true;
  // In flight the upper zones leave the eye alone but still ask for a redraw.
  if (camera.sngFlySpeed != kStandstill)
    return outcome;
  switch (zone) {
  case JoystickRegion::Closer:
  case JoystickRegion::Farther:
    // From 120 the steps nearer give 70 and then 50, where they end.
    orbit.r = zone == JoystickRegion::Closer ? std::max(orbit.r - kDistanceStep, kNearest)
                                             : std::min(orbit.r + kDistanceStep, kFarthest);
    camera.udtEye = EyeAtHorizontal(orbit, orbit.r * std::cos(orbit.e_deg * kDegToRad));
    break;
  case JoystickRegion::OrbitLeft:
  case JoystickRegion::OrbitRight:
    if (zone == JoystickRegion::OrbitLeft) {
      // A step is 1/64 of a turn; wrapping keeps the bearing from growing with each round.
      orbit.b += kBearingStep;
      if (orbit.b >= kFullTurnSingle)
        orbit.b -= kFullTurn;
    } else {
      orbit.b -= kBearingStep;
      if (orbit.b < 0)
        orbit.b += kFullTurn;
    }
    // Uses the horizontal distance and the unchanged height, so the eye runs on a level circle.
    camera.udtEye =
        VecMake(static_cast<float>(orbit.at.x + orbit.g * std::sin(orbit.b)),
                static_cast<float>(orbit.at.y + orbit.g * std::cos(orbit.b)), camera.sngEyeZ);
    break;
  case JoystickRegion::Up:
  case JoystickRegion::Down: {
    // Stopping at 88 degrees keeps a horizontal distance, without which the next click would find
    // no bearing. Down never ends below 1, so an eye at -20 degrees goes up to 1.
    orbit.e_deg = zone == JoystickRegion::Up
                      ? std::min(orbit.e_deg + kElevationStepDeg, kSteepestDeg)
                      : std::max(orbit.e_deg - kElevationStepDeg, kFlattestDeg);
    const double e = orbit.e_deg * kDegToRad;
    // The distance r is kept, so the horizontal part shrinks as the eye climbs.
    const double h = orbit.r * std::cos(e);
    camera.udtEye = VecMake(static_cast<float>(orbit.at.x + h * std::sin(orbit.b)),
                            static_cast<float>(orbit.at.y + h * std::cos(orbit.b)),
                            static_cast<float>(orbit.at.z + orbit.r * std::sin(e)));
    break;
  }
  default:
    break;
  }
  return outcome;
}

CloseUpFlyResult CloseUpFlyStep(CloseUpCameraState& camera) {
  if (camera.bytFlyMode != 1)
    return CloseUpFlyResult::Idle;
  const udtVector look_at = VecMake(camera.sngLookAtX, camera.sngLookAtY, camera.sngLookAtZ);
  const udtVector sight = VecSub(look_at, camera.udtEye);
  // A sight of length zero has no direction to normalise.
  if (VecLength(sight) == 0) {
    camera.sngFlySpeed = kStandstill;
    camera.bytFlyMode = 0;
    return CloseUpFlyResult::Stopped;
  }
  // Below speed 10 the factor is negative and the step goes backward: speed 4 moves by -6. The
  // height test that follows looks at the target before anything moves, so an eye at 3 with a step
  // of -2.5 would reach 0.5 and stops at 3.
  const udtVector step = VecScale(VecNormalize(sight), camera.sngFlySpeed - kStandstill);
  // The flight ends on the ground rather than under it, where nothing but sky is seen and no
  // control of the view would find the scene again.
  if (step.z < 0 && camera.udtEye.z + step.z < kLowestFlyingEye) {
    camera.sngFlySpeed = kStandstill;
    camera.bytFlyMode = 0;
    return CloseUpFlyResult::Stopped;
  }
  // Eye and look-at point shift by the same step, so the direction and length of the sight carry
  // over to the next one.
  camera.udtEye = VecAdd(camera.udtEye, step);
  const udtVector moved = VecAdd(look_at, step);
  camera.sngLookAtX = moved.x;
  camera.sngLookAtY = moved.y;
  camera.sngLookAtZ = moved.z;
  return CloseUpFlyResult::Moved;
}

bool CloseUpOrbitStep(int index, CloseUpCameraState& camera) {
  const std::optional<Orbit> found = OrbitOf(camera);
  if (!found)
    return false;
  Orbit orbit = *found;
  double r = orbit.r;
  // Any other index keeps the distance. Going farther has no upper bound here, while the pad ends
  // at 1000000.
  if (index == 2)
    r += kDistanceStep;
  else if (index == 3)
    r = r - kDistanceStep > kNearest ? r - kDistanceStep : kNearest;
  camera.udtEye = EyeAtHorizontal(orbit, r * std::cos(orbit.e_deg * kDegToRad));
  return true;
}

void TurnCloseUpLookAt(uint8_t direction, CloseUpCameraState& camera) {
  const udtVector eye = VecMake(camera.sngEyeX, camera.sngEyeY, camera.sngEyeZ);
  const udtVector d = VecSub(VecMake(camera.sngLookAtX, camera.sngLookAtY, camera.sngLookAtZ), eye);
  const double r = VecLength(d);
  const double g = std::sqrt(static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y);
  double a = AngleOfDelta(d.y, d.x) * kRadToDeg;
  // For a vertical sight the elevation is set directly, which avoids dividing by zero.
  double el = g != 0 ? std::atan(d.z / g) * kRadToDeg : (d.z > 0 ? 90 : -90);
  switch (direction) {
  case 1:
    a -= kTurnStepDeg;
    // Keeps the bearing within 0 to 360: 1 - 2 = -1 becomes 359.
    if (a < 0)
      a += 360;
    break;
  case 0:
    a += kTurnStepDeg;
    if (a >= 360)
      a -= 360;
    break;
  case 5:
    el = std::max(el - kTurnStepDeg, -90.0);
    break;
  case 6:
    el = std::min(el + kTurnStepDeg, 90.0);
    break;
  default:
    break;
  }
  const double ar = a * kDegToRad;
  const double er = el * kDegToRad;
  // The point is rebuilt at the old distance r from the eye, and only the control values change,
  // so the turn shows at the next redraw.
  camera.sngLookAtX = static_cast<float>(eye.x + r * std::sin(ar) * std::cos(er));
  camera.sngLookAtY = static_cast<float>(eye.y + r * std::cos(ar) * std::cos(er));
  camera.sngLookAtZ = static_cast<float>(eye.z + r * std::sin(er));
}

} // namespace tessaly
