/*
 * Maps points between logical and device units and finds where the top-left corner of a text must
 * go for its anchor spot to land on a given point. RotatedTextOrigin takes the point to device
 * units, turns the corner's offset there and maps the result back, while AnchoredTextOrigin does
 * the turn directly in pixels. Neither keeps any state.
 */
#include "common/imaging/device_mapping.h"

#include <cmath>

#include "common/angles.h"
#include "common/geometry.h"

namespace imaging {

namespace {

using tessaly::AngleOfVector;
using tessaly::kPi;

// |numerator / denominator|, 0 for a zero denominator.
double ScaleRatio(double numerator, double denominator) {
  return denominator == 0 ? 0 : std::fabs(numerator / denominator);
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4. The
// value must fit 32 bits, since the cast is undefined beyond them.
std::int32_t RoundToLong(double value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

} // namespace

void LogicalToDevice(double& x, double& y, const DeviceMapping& m) {
  // With window origin 10 and extent 100, viewport origin 5 and extent 200, x = 60 gives 50 * 200
  // / 100 + 5 = 105.
  x = m.windowExtX == 0 ? 0 : (x - m.windowOrgX) * m.viewportExtX / m.windowExtX + m.viewportOrgX;
  y = m.windowExtY == 0 ? 0 : (y - m.windowOrgY) * m.viewportExtY / m.windowExtY + m.viewportOrgY;
}

void DeviceToLogical(double& x, double& y, const DeviceMapping& m) {
  x = m.viewportExtX == 0 ? 0 : (x - m.viewportOrgX) * m.windowExtX / m.viewportExtX + m.windowOrgX;
  y = m.viewportExtY == 0 ? 0 : (y - m.viewportOrgY) * m.windowExtY / m.viewportExtY + m.windowOrgY;
}

TextAnchor AnchorOf(int code) { return {code / 3, code % 3}; }

TextOrigin RotatedTextOrigin(double x, double y, int anchorCode, double angleDeg, double cx,
                             double cy, const DeviceMapping& mapping) {
  const TextAnchor anchor = AnchorOf(anchorCode);
  LogicalToDevice(x, y, mapping);
  // The offset from the anchor spot to the top-left corner, in a y-up sense, turned with the
  // text; a y-down device (positive viewport extent) mirrors the angle.
  const double dx = -anchor.h * cx / 2 * ScaleRatio(mapping.viewportExtX, mapping.windowExtX);
  double dy = anchor.v * cy / 2 * ScaleRatio(mapping.viewportExtY, mapping.windowExtY);
  if (mapping.viewportExtY < 1) {
    dy = -dy;
  }
  const double r = std::sqrt(dx * dx + dy * dy);
  const double betaDeg = AngleOfVector(dy, dx) * 180 / kPi;
  double aDeg = angleDeg + betaDeg;
  if (mapping.viewportExtY >= 1) {
    aDeg = -aDeg;
  }
  const double a = aDeg * kPi / 180;
  // Rounding in device units puts the corner on a whole pixel before it is mapped back.
  double refX = RoundToLong(x + r * std::cos(a));
  double refY = RoundToLong(y + r * std::sin(a));
  DeviceToLogical(refX, refY, mapping);
  return {RoundToLong(refX), RoundToLong(refY)};
}

TextOrigin AnchoredTextOrigin(double x, double y, int anchorCode, double angleDeg, double cx,
                              double cy) {
  const TextAnchor anchor = AnchorOf(anchorCode);
  const double ix = RoundToLong(x);
  const double iy = RoundToLong(y);
  const double fdx = -anchor.h * cx / 2;
  const double fdy = -anchor.v * cy / 2;
  if (angleDeg != 0) {
    const double a = angleDeg * kPi / 180;
    // Anchor code 3 on 40 x 10 text at (100, 50), turned by 90: fdx is -20 and fdy 0, so y becomes
    // 50 + 20 = 70.
    return {RoundToLong(ix + fdx * std::cos(a) + fdy * std::sin(a)),
            RoundToLong(iy - fdx * std::sin(a) + fdy * std::cos(a))};
  }
  return {RoundToLong(ix + fdx), RoundToLong(iy + fdy)};
}

} // namespace imaging
