#include "views/camera_mouse.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/angles.h"
#include "common/geometry.h"
#include "common/run_time_error.h"
#include "common/vector_intersections.h"

namespace tessaly {

namespace {

constexpr double kLongestSwing = 1000;
constexpr float kLowestSwingEye = 10;
constexpr float kLowestDollyEye = 5;
// The dolly never counts the eye farther than the scene's far plane reaches usefully.
constexpr double kFarthestDolly = 60760;
constexpr double kDollyRisePerStep = 25;
constexpr double kLongestSight = 1e30;
// The picture's full width, in units at the caller's sight depth.
constexpr double kPictureSpan = 4.1;
constexpr double kSteerTurnDeg = 20;
constexpr double kSteerPitchDeg = 10;
constexpr double kSteepestSteerDeg = 89;
constexpr double kSpeedAtRest = 10;
constexpr double kLookAheadPerSpeedStep = 10;
constexpr double kCentreZoneShare = 0.05;

float Single(double value) { return static_cast<float>(value); }

// Bearing (clockwise from +y) and elevation, in degrees, of a direction.
struct Bearing {
  double r = 0;
  double heading_deg = 0;
  double pitch_deg = 0;
};

Bearing BearingOf(const udtVector& d) {
  Bearing bearing;
  bearing.r = std::min<double>(VecLength(d), kLongestSight);
  const double dx = d.x, dy = d.y, dz = d.z;
  const double h = std::sqrt(dx * dx + dy * dy);
  bearing.heading_deg = AngleOfDelta(dy, dx) * kRadToDeg;
  if (h != 0)
    bearing.pitch_deg = std::atan(dz / h) * kRadToDeg;
  else
    bearing.pitch_deg = dz > 0 ? 90 : -90;
  return bearing;
}

udtVector Direction(double heading_deg, double pitch_deg) {
  const double heading = heading_deg * kDegToRad;
  const double pitch = pitch_deg * kDegToRad;
  return {Single(std::sin(heading) * std::cos(pitch)), Single(std::cos(heading) * std::cos(pitch)),
          Single(std::sin(pitch))};
}

// The mouse's offset from the picture's centre as a share of the half width and half
// height: +1 at the right edge and at the top (the user scale's height is negative).
double AcrossShare(const PictureScale3D& scale, double x) {
  return (x - (scale.left + scale.width / 2)) / (scale.width / 2);
}
double UpShare(const PictureScale3D& scale, double y) {
  return -(y - (scale.top + scale.height / 2)) / (scale.height / 2);
}

} // namespace

double GrabRadius(const udtVector& eye, const udtVector& look_at) {
  return 0.5 * VecDistance(eye, look_at);
}

bool IsMissedHit(const udtVector& point) {
  return point.x == kNoHit && point.y == kNoHit && point.z == kNoHit;
}

CameraDragStep SwingStep(const udtVector& eye, const udtVector& grab, const udtVector& drag) {
  CameraDragStep step{false, eye, IsMissedHit(drag) ? grab : drag};
  if (IsMissedHit(grab) || IsMissedHit(drag))
    return step;
  udtVector v = VecSub(drag, grab);
  if (VecLength(v) > kLongestSwing)
    v = VecScaleD(VecNormalize(v), kLongestSwing);
  step.eye = VecAdd(eye, VecScaleD(v, 0.5));
  step.eye.z = std::max(step.eye.z, kLowestSwingEye);
  step.applied = true;
  return step;
}

CameraDragStep DollyStep(const udtVector& eye, const udtVector& look_at, const udtVector& grab,
                         const udtVector& drag, float distance_unit) {
  CameraDragStep step{false, eye, IsMissedHit(drag) ? grab : drag};
  if (IsMissedHit(grab) || IsMissedHit(drag))
    return step;
  if (distance_unit == 0)
    RaiseRunTimeError(kErrDivisionByZero);
  const udtVector v = VecSub(drag, grab);
  float steps = ScaledDistance(eye, look_at, distance_unit);
  if (static_cast<double>(distance_unit) * steps > kFarthestDolly)
    steps = Single(kFarthestDolly / distance_unit);
  const float moved_steps = Single(v.z / kDollyRisePerStep + steps);
  const udtVector moved = PointAlongRay(moved_steps, eye, look_at, distance_unit);
  if (moved.z >= kLowestDollyEye)
    step.eye = moved;
  step.applied = true;
  return step;
}

udtVector AimAtGround(const udtVector& eye, const udtVector& look_at, const PictureScale3D& scale,
                      double x, double y, double height_over_width, double sight_depth) {
  const double k = height_over_width * kPictureSpan;
  Bearing sight = BearingOf(VecSub(look_at, eye));
  const double up = UpShare(scale, y) * k / 2;
  const double across = AcrossShare(scale, x) * kPictureSpan / 2;
  sight.heading_deg += std::atan(across / sight_depth) * kRadToDeg;
  sight.pitch_deg += std::atan(up / sight_depth) * kRadToDeg;
  const udtVector through =
      VecAdd(eye, VecScaleD(Direction(sight.heading_deg, sight.pitch_deg), sight.r));
  // A level or rising sight meets the ground nowhere or behind the eye.
  return GroundAhead(eye, through).value_or(look_at);
}

udtVector SteerLookAt(const udtVector& eye, const udtVector& look_at, const PictureScale3D& scale,
                      double x, double y, uint8_t camera_speed) {
  // The eye as seen from the look-at point: the sight runs the opposite way.
  Bearing seen = BearingOf(VecSub(eye, look_at));
  seen.pitch_deg -= kSteerPitchDeg * UpShare(scale, y);
  if (seen.pitch_deg <= -90)
    seen.pitch_deg = -kSteepestSteerDeg;
  else if (seen.pitch_deg >= 90)
    seen.pitch_deg = kSteepestSteerDeg;
  seen.heading_deg += kSteerTurnDeg * AcrossShare(scale, x);
  if (seen.heading_deg < 0)
    seen.heading_deg += 360;
  else if (seen.heading_deg >= 360)
    seen.heading_deg -= 360;
  double ahead = (camera_speed - kSpeedAtRest) * kLookAheadPerSpeedStep + seen.r;
  // Backing up shortens the sight at every click; a point that would reach the eye or pass
  // behind it would turn the view round, so it stays at its distance.
  if (ahead <= 0)
    ahead = seen.r;
  return VecSub(eye, VecScaleD(Direction(seen.heading_deg, seen.pitch_deg), ahead));
}

uint8_t SteerCursorCode(double b) {
  if (b <= 10)
    return 1;
  if (b > 350)
    return 9;
  // Arrows turn by 45 degrees; the straight ones cover 20 degrees, the slanted ones 70.
  constexpr double kUpperEdges[] = {80, 100, 170, 190, 260, 280, 350};
  uint8_t code = 2;
  for (const double edge : kUpperEdges) {
    if (b <= edge)
      return code;
    ++code;
  }
  return 9;
}

const char* SteerCursorFile(uint8_t code) {
  static constexpr const char* kFiles[] = {
      "CenterCross.ico",    "ArrowUp.ico",   "ArrowUpRight.ico",  "ArrowRight.ico",
      "ArrowDownRight.ico", "ArrowDown.ico", "ArrowDownLeft.ico", "ArrowLeft.ico",
      "ArrowUpLeft.ico",    "ArrowUp.ico"};
  return code < std::size(kFiles) ? kFiles[code] : kFiles[kCentreCross];
}

SteerPointer ChooseSteerPointer(const PictureScale3D& scale, double x, double y,
                                uint8_t stored_code) {
  const double dx = x - (scale.left + scale.width * 0.5);
  const double dy = y - (scale.top + scale.height * 0.5);
  if (std::sqrt(dx * dx + dy * dy) < kCentreZoneShare * scale.top)
    return {true, kCentreCross};
  const uint8_t code = SteerCursorCode(AngleOfDelta(dy, dx) * kRadToDeg);
  return {code != stored_code, code};
}

} // namespace tessaly
