#include "tools/scaler/circle_3p.h"

#include <cmath>

namespace tessaly::scaler {

std::optional<Circle> CircleThrough3Points(float sngX1, float sngY1, float sngX2, float sngY2,
                                           float sngX3, float sngY3) {
  // Midpoints and the bisectors' normals, held in single precision as the picks are.
  const float a = (sngX1 + sngX2) / 2;
  const float b = (sngY1 + sngY2) / 2;
  const float c = (sngX2 + sngX3) / 2;
  const float d = (sngY2 + sngY3) / 2;
  const float p = sngX2 - sngX1;
  const float q = -(sngY2 - sngY1);
  const float s = sngX3 - sngX2;
  const float t = -(sngY3 - sngY2);
  // The sums cancel badly for points close together: form them in extended precision.
  using Wide = long double;
  const Wide denominator = Wide{s} * q - Wide{p} * t;
  // Chords parallel but for the single-precision noise of the picks (points clicked on one
  // line come back from the view a hair off it) give no circle either: its centre would lie
  // millions of pixels away.
  const Wide chords = std::hypot(Wide{p}, Wide{q}) * std::hypot(Wide{s}, Wide{t});
  if (denominator == 0 || std::fabs(denominator) <= chords * 1e-6L)
    return std::nullopt;
  const Wide numerator = Wide{c} * q * s + Wide{b} * q * t - Wide{a} * p * t - Wide{q} * d * t;
  Circle circle;
  circle.sngCentreX = static_cast<float>(numerator / denominator);
  // A horizontal P1P2 makes the first bisector vertical: take y from the second one.
  if (q != 0)
    circle.sngCentreY = (circle.sngCentreX - a) * p / q + b;
  else
    circle.sngCentreY = (circle.sngCentreX - c) * s / t + d;
  const double dy = static_cast<double>(circle.sngCentreY) - sngY1;
  const double dx = static_cast<double>(circle.sngCentreX) - sngX1;
  circle.sngRadius = static_cast<float>(std::sqrt(dy * dy + dx * dx));
  return circle;
}

} // namespace tessaly::scaler
