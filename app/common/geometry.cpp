/*
 * Converts positions between range with bearing and x with y, turns and constrains line segments,
 * and reduces angles. Many of the formulas rest on AngleOfDelta: given the y difference first, it
 * returns a bearing clockwise from the y axis; given x first, the usual angle from the x axis.
 * ScatPointsFromHeading and ScatCentreFromEnds work in opposite directions on the same record.
 * Errors raised by ModRemainder also reach callers of NegWrapAngle.
 */
#include "common/geometry.h"

#include <cmath>

#include "common/angles.h"
#include "common/number_text.h"
#include "common/run_time_error.h"

namespace tessaly {

double AngleOfDelta(double x, double y) {
  double a = 0;
  if (x != 0) {
    a = std::atan(y / x);
    // The arctangent covers only the right half plane. For (-1, -1) it gives pi / 4, this step
    // makes that -3 pi / 4, and the full turn added below 5 pi / 4.
    if (x < 0)
      a += y >= 0 ? kPi : -kPi;
  } else {
    a = y >= 0 ? kHalfPi : -kHalfPi;
  }
  if (a < 0)
    a += kTwoPi;
  return a;
}

double AngleOfVector(double y, double x) {
  if (x == 0)
    return y > 0 ? kHalfPi : -kHalfPi + kTwoPi;
  return AngleOfDelta(x, y);
}

double ArcTan2(double y, double x) {
  if (x == 0)
    return y > 0 ? kHalfPi : -kHalfPi;
  // Decided here because the last step would turn y = 0 with a negative x into -pi instead of pi.
  if (y == 0)
    return x > 0 ? 0 : kPi;
  double a = std::atan(y / x);
  if (x < 0)
    a += y > 0 ? kPi : -kPi;
  return a;
}

void ScatPointsFromHeading(udtScatGeometry& g) {
  const double centre_x = g.CentreRange * std::cos((90 - g.CentreAzimuth) * kDegToRad);
  const double centre_y = g.CentreRange * std::sin((90 - g.CentreAzimuth) * kDegToRad);
  // The compass heading becomes an angle from the x axis. End1 lies behind the centre and End2
  // ahead: heading 90 and length 10 put them 5 to the west and 5 to the east.
  const double theta_deg = 90 - g.Heading;
  const double half = g.Length / 2;
  g.End1X = centre_x + half * std::cos((theta_deg + 180) * kDegToRad);
  g.End1Y = centre_y + half * std::sin((theta_deg + 180) * kDegToRad);
  g.End2X = centre_x + half * std::cos(theta_deg * kDegToRad);
  g.End2Y = centre_y + half * std::sin(theta_deg * kDegToRad);
}

void ScatCentreFromEnds(udtScatGeometry& g) {
  const double dx = g.End2X - g.End1X;
  const double dy = g.End2Y - g.End1Y;
  const double centre_x = g.End1X + dx / 2;
  const double centre_y = g.End1Y + dy / 2;
  g.CentreRange = std::sqrt(centre_x * centre_x + centre_y * centre_y);
  g.Length = std::sqrt(dx * dx + dy * dy);
  // With y passed first the angles are bearings; ends that coincide get heading 90.
  g.CentreAzimuth = AngleOfDelta(centre_y, centre_x) * kRadToDeg;
  g.Heading = AngleOfDelta(dy, dx) * kRadToDeg;
}

namespace {

void RotateAbout(double& x, double& y, double centre_x, double centre_y, double angle_deg) {
  const double r = std::sqrt((x - centre_x) * (x - centre_x) + (y - centre_y) * (y - centre_y));
  // Bearings grow clockwise, and so does the turn: (0, 1) about the origin by 90 degrees goes to
  // (1, 0).
  const double bearing = AngleOfDelta(y - centre_y, x - centre_x) + angle_deg * kDegToRad;
  x = centre_x + r * std::sin(bearing);
  y = centre_y + r * std::cos(bearing);
}

} // namespace

void RotateSegment(double& x1, double& y1, double& x2, double& y2, double centre_x, double centre_y,
                   double angle_deg) {
  RotateAbout(x1, y1, centre_x, centre_y, angle_deg);
  RotateAbout(x2, y2, centre_x, centre_y, angle_deg);
}

void ConstrainDirection(float& x1, float& y1, float& x2, float& y2, int mode, int axis) {
  const auto a = static_cast<float>(
      AngleOfDelta(static_cast<double>(y2) - y1, static_cast<double>(x2) - x1) * kRadToDeg);
  // Mode 1 chooses by bearing among vertical, horizontal and diagonal. A diagonal keeps only its
  // direction: the second point lands one unit away in x and y.
  if (mode == 1) {
    if (a < 40 || a > 320 || (a > 140 && a < 220)) {
      x2 = x1;
    } else if (a >= 40 && a <= 50) {
      x2 = x1 + 1;
      y2 = y1 + 1;
    } else if (a > 50 && a < 130) {
      y2 = y1;
    } else if (a >= 130 && a < 140) {
      x2 = x1 + 1;
      y2 = y1 - 1;
    } else if (a >= 220 && a <= 230) {
      x2 = x1 - 1;
      y2 = y1 - 1;
    } else if (a > 230 && a < 310) {
      y2 = y1;
    } else if (a >= 310 && a <= 320) {
      x2 = x1 - 1;
      y2 = y1 + 1;
    }
    return;
  }
  switch (axis) {
  case 1:
    y2 = y1;
    break;
  case 2:
    x2 = x1;
    break;
  case 3:
    if ((a >= 45 && a <= 135) || (a >= 225 && a <= 315))
      y2 = y1;
    else
      x2 = x1;
    break;
  default:
    break;
  }
}

void SnapToAxisAngle(float& x1, float& y1, float& x2, float& y2, float axis_angle_deg,
                     int /*mode*/) {
  const auto direction_deg = static_cast<float>(
      270 - AngleOfDelta(static_cast<double>(y1) - y2, static_cast<double>(x1) - x2) * kRadToDeg);
  // The larger offset becomes the new length. From (0, 0) to (10, 2) with axis angle 0 the
  // direction is about 11.3 degrees, quarters is 0 and the end moves to (10, 0).
  const float span = std::fmax(std::fabs(x2 - x1), std::fabs(y2 - y1));
  // Rounding to the nearest quarter turn, halves to the even one.
  const auto quarters = static_cast<int32_t>(
      std::nearbyint((static_cast<double>(direction_deg) - axis_angle_deg) / 90));
  const double heading_deg = static_cast<double>(axis_angle_deg) + 90 * quarters;
  x2 = static_cast<float>(x1 + span * std::cos(heading_deg * kDegToRad));
  y2 = static_cast<float>(y1 + span * std::sin(heading_deg * kDegToRad));
}

void PolarToXY(float distance, float bearing_deg, float& x, float& y) {
  x = static_cast<float>(distance * std::sin(bearing_deg * kDegToRad));
  y = static_cast<float>(distance * std::cos(bearing_deg * kDegToRad));
}

double NegWrapAngle(double angle_deg) {
  // An angle of 270 becomes -90 and returns 90; 180 returns -180.
  double r = ModRemainder(angle_deg, 360);
  if (r > 180)
    r -= 360;
  return -r;
}

double ModRemainder(double x, double m) {
  if (m == 0)
    RaiseRunTimeError(kErrDivisionByZero);
  double q = x / m;
  // The quotient's written form decides: a fractional quotient (written with a point)
  // is floored; a whole one is taken as a 16-bit integer. Point writing makes this the
  // same under every locale.
  if (WritePointNumber(q).find('.') != std::string::npos) {
    // Flooring gives the remainder the sign of m: -90 and 360 give -0.25, then -1, so 270.
    q = std::floor(q);
  } else {
    const double rounded = std::nearbyint(q);
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
      RaiseRunTimeError(kErrOverflow);
    q = rounded;
  }
  return x - q * m;
}

double FracRemainder(double x, double m) {
  if (m == 0)
    return 0;
  // Truncation keeps the sign of x: -90 and 360 give -90 where ModRemainder gives 270.
  return x - std::trunc(x / m) * m;
}

namespace {

double GridStep(double span) {
  const double limits[] = {10000, 5000, 2000, 1000, 500, 200, 100, 50, 20, 10};
  const double steps[] = {2000, 1000, 400, 200, 100, 40, 20, 10, 4, 2};
  // The first limit exceeded decides: a span of 300 passes 200 and gets 40, while exactly 200 gets
  // 20. A span of 10 or less, negative ones included, gets 1.
  for (int i = 0; i < 10; ++i)
    if (span > limits[i])
      return steps[i];
  return 1;
}

} // namespace

void GridStepsForSpans(double x1, double x2, double y1, double y2, double& x_step, double& y_step) {
  x_step = GridStep(x2 - x1);
  y_step = GridStep(y2 - y1);
}

} // namespace tessaly
