/*
 * Hands the runway painter's pen calls, segments and boxes to a platform drawing surface, and
 * offers the painter for such a surface directly. The adapter is built for the one call, and boxes
 * are filled in the surface's fore colour.
 */
#include "views/runway_surface.h"

#include "platform/drawing_surface.h"

namespace tessaly {

void SurfaceRunwayCanvas::DrawStyle(int style) { surface_.DrawStyle(style); }
void SurfaceRunwayCanvas::DrawWidth(int width) { surface_.DrawWidth(width); }
void SurfaceRunwayCanvas::ForeColor(uint32_t colour) { surface_.ForeColor(colour); }

void SurfaceRunwayCanvas::Segment(double x1, double y1, double x2, double y2) {
  surface_.Line(x1, y1, x2, y2);
}

void SurfaceRunwayCanvas::FilledBox(double x1, double y1, double x2, double y2) {
  surface_.Line(x1, y1, x2, y2, platform::kForeColour, platform::LineShape::FilledBox);
}

void DrawRunway(platform::DrawingSurface& objDest, uint8_t category, float runway_length,
                float runway_width, float heading_deg, const std::string& side_letter,
                uint32_t runway_colour, uint32_t stripe_colour, float feet_per_unit) {
  // The adapter's type selects the overload taking a RunwayCanvas, so the call does not come back
  // here.
  SurfaceRunwayCanvas canvas(objDest);
  DrawRunway(canvas, category, runway_length, runway_width, heading_deg, side_letter, runway_colour,
             stripe_colour, feet_per_unit);
}

} // namespace tessaly
