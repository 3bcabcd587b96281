/*
 * Turns mouse clicks in picture pixels into step counts, start and stop values in feet and the
 * grid lines to draw. The work runs in one pass: the corners are ordered so that the depth is not
 * negative, the side and depth become whole step counts, and these give both the line lengths and
 * the stops. Screen y grows downward while the field's angles run counter-clockwise, which is why
 * sines are negated throughout. No state is kept between calls.
 */
#include "tools/scaler/iteration_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/geometry.h"
#include "common/number_helpers.h"
#include "common/vector3.h"

namespace tessaly::scaler {

namespace {

constexpr double kDegPerRad = 57.29577951308238;
constexpr double kRadPerDeg = 0.017453292519943278;
constexpr double kQuarterTurn = 1.570796326794895;

// The step numbers k in 0..count (or count..0) whose offset k x step along a direction lies
// within [lo, hi], the projections of the picture area onto that direction.
bool VisibleSteps(std::int32_t count, double step, double lo, double hi, std::int64_t& first,
                  std::int64_t& last) {
  std::int64_t a = std::min<std::int64_t>(0, count), b = std::max<std::int64_t>(0, count);
  // Dividing by such a step would give no usable range, so only the line at offset 0 can remain.
  if (step == 0 || !std::isfinite(step)) {
    first = 0;
    last = lo <= 0 && 0 <= hi ? 0 : -1;
    return first <= last;
  }
  // Dividing by a negative step reverses the interval, hence the swap.
  double kLo = lo / step, kHi = hi / step;
  if (kLo > kHi)
    std::swap(kLo, kHi);
  // Bounds a very low kLo and a very high kHi before the conversion to integers; the count has 32
  // bits, so 1e15 cuts off no real step.
  constexpr double kFar = 1e15;
  a = std::max<std::int64_t>(a, static_cast<std::int64_t>(std::ceil(std::max(kLo, -kFar))));
  b = std::min<std::int64_t>(b, static_cast<std::int64_t>(std::floor(std::min(kHi, kFar))));
  first = a;
  last = b;
  return first <= last;
}

// The whole steps that cover `steps`, rounded up; a side that ends within rounding noise of
// a whole step (a click exactly on one) takes that step and no more.
std::int32_t StepsCovering(double steps) {
  // Measured in steps, not pixels: 1.9 gives 2, 2.00005 stays 2 and 2.001 gives 3.
  constexpr double kNoise = 1e-4;
  return CeilInt(steps - kNoise);
}

// Signed distance in pixels of R from the line S -> C, positive on the field's +X side.
float DepthOf(const FieldInput& in) {
  const udtVector e = VecMake(in.C.x - in.S.x, in.C.y - in.S.y, 0);
  const udtVector n = VecMake(-e.y, e.x, 0);
  const udtVector m = VecMake(in.R.x - in.S.x, in.R.y - in.S.y, 0);
  // Length times the cosine to the normal is the projection of S -> R: with the side straight up
  // the screen, the normal points right and an R 190 px to the right gives +190.
  return VecLength(m) * VecDot(VecNormalize(m), VecNormalize(n));
}

} // namespace

bool FieldCanBeFormed(const FieldInput& in) {
  // The side is tested first, so a zero-length side never reaches the normalization in DepthOf.
  const double side = std::hypot(in.C.x - in.S.x, in.C.y - in.S.y);
  return side >= 1 && std::fabs(DepthOf(in)) >= 1;
}

void MakeOrtho(float x1, float y1, float& x2, float& y2) {
  // This angle is 0 straight down, 90 rightward and 180 up, so 45 to 135 and 225 to 315 are the
  // mostly sideways directions.
  const auto a = static_cast<float>(AngleOfDelta(y2 - y1, x2 - x1) * kDegPerRad);
  if ((a >= 45 && a <= 135) || (a >= 225 && a <= 315))
    y2 = y1;
  else
    x2 = x1;
}

double AxisAngleOfDrag(float sx, float sy, float x, float y) {
  if (x == sx)
    return y > sy ? 270 : 90;
  // Subtracting 90 moves zero from down to rightward; a drag equally down and right gives 45 - 90
  // = -45, wrapped to 315.
  double angle = AngleOfDelta(y - sy, x - sx) * kDegPerRad - 90;
  if (angle < 0)
    angle += 360;
  return angle;
}

IterationField ComputeIterationField(const FieldInput& clicked, float areaWidth, float areaHeight) {
  FieldInput in = clicked;
  // Reversing the side flips its normal and so the sign of the depth. This must precede all else,
  // as theta, the starts and the grid are all measured from the S chosen here.
  if (DepthOf(in) < 0)
    std::swap(in.S, in.C);
  IterationField f;
  const udtVector e = VecMake(in.C.x - in.S.x, in.C.y - in.S.y, 0);
  // Passing the side reversed yields its direction less a quarter turn: a side straight up gives
  // 0, so +X points right and +Y runs along the side.
  f.theta = static_cast<float>(AngleOfDelta(-e.y, -e.x));
  f.L = VecLength(e);
  f.D = DepthOf(in);
  const float depth = f.D * in.feetPerPixel;
  const float side = f.L * in.feetPerPixel;
  f.nx = StepsCovering(static_cast<double>(depth / in.xStep));
  f.ny = StepsCovering(static_cast<double>(side / in.yStep));
  f.px = in.xStep / in.feetPerPixel;
  f.py = in.yStep / in.feetPerPixel;
  // Lines span whole steps, not the clicked lengths: a 420 px side with 100 px steps is drawn 500
  // px long.
  const float Dr = f.px * static_cast<float>(f.nx);
  const float Lr = f.py * static_cast<float>(f.ny);

  const double ux = std::cos(f.theta), uyScreen = -std::sin(f.theta);
  const double vx = std::cos(f.theta + kQuarterTurn), vy = -std::sin(f.theta + kQuarterTurn);
  // The picture area's corners measured from S along the field's two directions.
  double loX = std::numeric_limits<double>::max(), hiX = -loX, loY = loX, hiY = -loX;
  // A projection onto a direction is extreme at a corner, so four corners bound the whole area. A
  // line outside these bounds cannot touch the picture, though one inside them may still miss it
  // when the field is turned.
  for (const auto& [cx, cy] : {std::pair{0.0f, 0.0f}, std::pair{areaWidth, 0.0f},
                               std::pair{0.0f, areaHeight}, std::pair{areaWidth, areaHeight}}) {
    const double dx = cx - in.S.x, dy = cy - in.S.y;
    const double alongX = dx * ux + dy * uyScreen, alongY = dx * vx + dy * vy;
    loX = std::min(loX, alongX), hiX = std::max(hiX, alongX);
    loY = std::min(loY, alongY), hiY = std::max(hiY, alongY);
  }
  auto point = [&](double along, double across) {
    return AreaPoint{static_cast<float>(in.S.x + along * ux + across * vx),
                     static_cast<float>(in.S.y + along * uyScreen + across * vy)};
  };
  std::int64_t first = 0, last = -1;
  // Constant X: "for i = 1 to nx + 1", so a negative nx draws none.
  if (f.nx >= 0 && VisibleSteps(f.nx, f.px, loX, hiX, first, last))
    for (std::int64_t k = first; k <= last; ++k)
      f.lines.push_back(
          {point(static_cast<double>(k) * f.px, 0), point(static_cast<double>(k) * f.px, Lr)});
  // Constant Y lines follow the constant X ones in the list.
  if (f.ny >= 0 && VisibleSteps(f.ny, f.py, loY, hiY, first, last))
    for (std::int64_t k = first; k <= last; ++k)
      f.lines.push_back(
          {point(0, static_cast<double>(k) * f.py), point(Dr, static_cast<double>(k) * f.py)});

  const auto thetaTurned = static_cast<float>(f.theta - in.alpha * kRadPerDeg);
  const double ox = in.S.x - in.O.x, oy = in.S.y - in.O.y;
  const auto r = static_cast<float>(std::sqrt(ox * ox + oy * oy) * in.feetPerPixel);
  // Taking alpha off the angle of O -> S expresses the start in the turned axes. With S 50 ft
  // right of and 20 ft below O, alpha 0 gives (50, -20) and alpha 90 gives (-20, -50).
  const auto phi = static_cast<float>(AngleOfDelta(oy, ox) - in.alpha * kRadPerDeg);
  f.xStart = r * std::sin(phi);
  f.yStart = -r * std::cos(phi);
  f.xStop = static_cast<double>(in.xStep) * f.nx + f.xStart;
  f.yStop = static_cast<double>(in.yStep) * f.ny + f.yStart;
  // Not wrapped to a full turn, so values such as -180 occur.
  f.gridAngle = static_cast<double>(thetaTurned) * kDegPerRad * -1;
  return f;
}

std::array<double, 6> IterationBoxValues(const IterationField& f, float xStep, float yStep,
                                         std::uint8_t navaidType) {
  // The steps in feet come in as arguments because the field holds them only in pixels.
  const std::array<double, 3> x{f.xStart, f.xStop, xStep};
  const std::array<double, 3> y{f.yStart, f.yStop, yStep};
  const bool northFirst = navaidType == 2 || navaidType == 3;
  const std::array<double, 3>& a = northFirst ? y : x;
  const std::array<double, 3>& b = northFirst ? x : y;
  return {a[0], a[1], a[2], b[0], b[1], b[2]};
}

} // namespace tessaly::scaler
