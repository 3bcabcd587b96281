// The runway of a localizer or glide-slope site as an approach runway is painted: the
// surface, threshold bars and designators at both ends, centre-line stripes, touchdown
// zone and aiming points. Every marking has a fixed size in feet and is drawn in display
// units (feet divided by the feet-per-unit factor); length and width arrive in display
// units. Layout of the runway frame as in runway_designator.h.
#pragma once

#include <cstdint>
#include <string>

namespace tessaly {

// What the runway needs of a picture or printer page: its pen state and straight lines or
// boxes filled in the pen colour, in the surface's world units.
class RunwayCanvas {
public:
  virtual ~RunwayCanvas() = default;
  virtual void DrawStyle(int style) = 0;
  virtual void DrawWidth(int width) = 0;
  virtual void ForeColor(uint32_t colour) = 0;
  virtual void Segment(double x1, double y1, double x2, double y2) = 0;
  virtual void FilledBox(double x1, double y1, double x2, double y2) = 0;
};

// Draws the designator at the threshold end and the opposite end's designator turned by
// 180 degrees at the stop end, as outlines in the canvas's colour; returns the layout code.
// Leaves the pen solid and 2 wide. A factor of 0 raises the division error.
int16_t DrawRunwayDesig(RunwayCanvas& canvas, const std::string& designator, float runway_length,
                        float feet_per_unit);

// Draws the whole runway and stores the threshold end's designator in the scenario
// record. `category` is the analysis category, which the painting does not depend on.
// Leaves the pen solid, 2 wide, in the marking colour. A factor of 0 raises the division
// error once the surface is drawn.
void DrawRunway(RunwayCanvas& canvas, uint8_t category, float runway_length, float runway_width,
                float heading_deg, const std::string& side_letter, uint32_t runway_colour,
                uint32_t stripe_colour, float feet_per_unit);

} // namespace tessaly
