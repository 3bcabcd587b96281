// The pointing arrow that the site plan's antenna markers and the scatterer editor's
// close-up draw: a shaft from a start point along a bearing (degrees clockwise from +y) and
// two barbs at its tip, 0.3 of the shaft long, turned back 150 degrees to either side.
#pragma once

#include <array>

namespace platform {
class DrawingSurface;
}

namespace graphics {

struct ArrowStroke {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The shaft from (x, y) to the tip, then the two barbs, each drawn from its free end to
// the tip.
std::array<ArrowStroke, 3> ArrowStrokes(double x, double y, double length, double bearing_deg);

// Draws the arrow in the target's current colour, width and style and changes none of them.
void DrawArrow(platform::DrawingSurface& objDest, double x, double y, double length,
               double bearing_deg);

} // namespace graphics
