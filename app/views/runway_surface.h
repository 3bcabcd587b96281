// The runway drawn on a picture box or a printer page.
#pragma once

#include <cstdint>
#include <string>

#include "views/runway_drawing.h"

namespace platform {
// The header names the surface just by reference, so a declaration suffices here.
class DrawingSurface;
}

namespace tessaly {

// The pen state lives in the surface, not in this class, so it stays as last set once the canvas
// is gone.
class SurfaceRunwayCanvas : public RunwayCanvas {
public:
  explicit SurfaceRunwayCanvas(platform::DrawingSurface& surface) : surface_(surface) {}
  void DrawStyle(int style) override;
  void DrawWidth(int width) override;
  void ForeColor(uint32_t colour) override;
  void Segment(double x1, double y1, double x2, double y2) override;
  void FilledBox(double x1, double y1, double x2, double y2) override;

private:
  // Not owned; the surface must outlive the canvas.
  platform::DrawingSurface& surface_;
};

void DrawRunway(platform::DrawingSurface& objDest, uint8_t category, float runway_length,
                float runway_width, float heading_deg, const std::string& side_letter,
                uint32_t runway_colour, uint32_t stripe_colour, float feet_per_unit);

} // namespace tessaly
