/*
 * Computes an arrow as three line segments and draws them on a surface. Bearings run clockwise
 * from +y, so the sine gives the x part and the cosine the y part.
 */
#include "render/arrow.h"

#include <cmath>

#include "platform/drawing_surface.h"

namespace graphics {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943278;
constexpr double kBarbTurnDeg = 150;
constexpr double kBarbShare = 0.3;

} // namespace

std::array<ArrowStroke, 3> ArrowStrokes(double x, double y, double length, double bearing_deg) {
  const double a = bearing_deg * kRadiansPerDegree;
  const double tip_x = x + length * std::sin(a);
  const double tip_y = y + length * std::cos(a);
  // For length 10 at bearing 0 from (10, 20), the tip is (10, 30) and a barb is 3 long; turned by
  // +150 degrees it starts at (11.5, 27.402).
  const double barb = kBarbShare * length;
  const double left = (bearing_deg + kBarbTurnDeg) * kRadiansPerDegree;
  const double right = (bearing_deg - kBarbTurnDeg) * kRadiansPerDegree;
  return {{{x, y, tip_x, tip_y},
           {tip_x + barb * std::sin(left), tip_y + barb * std::cos(left), tip_x, tip_y},
           {tip_x + barb * std::sin(right), tip_y + barb * std::cos(right), tip_x, tip_y}}};
}

void DrawArrow(platform::DrawingSurface& objDest, double x, double y, double length,
               double bearing_deg) {
  for (const ArrowStroke& stroke : ArrowStrokes(x, y, length, bearing_deg))
    objDest.Line(stroke.x1, stroke.y1, stroke.x2, stroke.y2);
}

} // namespace graphics
