// What the plan's late layers (iteration grid, orientation aids, antenna markers) need of
// the picture: its pen state, segments, circles and filled boxes in world units, the
// pointing arrow, and rotated text placed in pixels. A picture draws them; a test records
// them.
#pragma once

#include <cstdint>
#include <string>

#include "views/plan_window.h"
#include "views/runway_drawing.h"

namespace tessaly {

// The picture's solid pen style.
constexpr int kPlanDrawSolid = 0;

// Text drawn once at a pixel position of the picture, as the rotated-text routine takes it.
struct PlanLabel {
  std::string text;
  float x_px = 0, y_px = 0;
  int anchor = 4; // the text box centred on the position
  float angle_deg = 0;
  int points = 0;
  std::string face = "Arial";
  uint32_t colour = 0;
  bool bold = true;
};

// Beyond the runway's pen state, segments and filled boxes in ForeColor: segments in a
// colour of their own, circles, the arrow and labels.
class PlanLayerCanvas : public RunwayCanvas {
public:
  // In the colour given; ForeColor stays.
  virtual void ColouredSegment(double x1, double y1, double x2, double y2, uint32_t colour) = 0;
  // In ForeColor; the radius in units of the x scale.
  virtual void Circle(double x, double y, double radius) = 0;
  // The shared pointing arrow, in the current pen.
  virtual void Arrow(double x, double y, double length, double bearing_deg) = 0;
  virtual void Label(const PlanLabel& label) = 0;
};

// The picture the layers draw on: its world window and its outer size in twips, with the
// picture's own twips-to-pixels conversion.
struct PlanPicture {
  PlanScale window;
  double width_twips = 0, height_twips = 0;
  double pixels_per_twip_x = 0, pixels_per_twip_y = 0;
};

} // namespace tessaly
