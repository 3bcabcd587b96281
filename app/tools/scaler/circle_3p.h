// The circle through three picked points, for marking a round object's centre.
#pragma once

#include <optional>

namespace tessaly::scaler {

struct Circle {
  float sngCentreX = 0;
  float sngCentreY = 0;
  float sngRadius = 0;
};

// The crossing of the perpendicular bisectors of P1P2 and P2P3; nothing when the three
// points lie on one line (two equal points included).
std::optional<Circle> CircleThrough3Points(float sngX1, float sngY1, float sngX2, float sngY2,
                                           float sngX3, float sngY3);

} // namespace tessaly::scaler
