// The scatterer outlines of the 2-D plan as strokes: every plate and wire a segment, every
// VOR cylinder ten chords of its sector, in a colour that tells whether the row is used and
// whether it is the table's current row, each with an optional illumination arrow on the
// side the scatterer's end points face.
#pragma once

#include <cstdint>
#include <vector>

#include "views/plan_view_state.h"

namespace tessaly {

// Colours (0x00BBGGRR) of one redraw, chosen by "Draw Dark on White".
struct PlanPalette {
  uint32_t line = 0, accent = 0, guide = 0, dim = 0, runway = 0, back = 0;
  uint32_t current_row = 0;
};
PlanPalette PlanPaletteFor(uint8_t dark_on_white);

constexpr uint32_t kUnusedOutlineGrey = 0x777777; // RGB(119, 119, 119)

struct PlanStroke {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  uint32_t colour = 0;
  int width = 1;
};

struct OutlineStyle {
  PlanPalette palette;
  bool show_arrows = false;
  float arrow_size = 0;
  bool grey_unused = false; // "Step Through Selected Scatterers": unused rows in grey
  int current_row = 0;      // grdSelect.Row
  int pen_width = 1;
  double window_width = 0; // the world window without its margins
};

// Pen width of the outlines: 2 on a picture wider than 10000 twips.
int OutlinePenWidth(double picture_width_twips);

// The arrow whose head sits on (x, y) and whose shaft points away along a (radians,
// counter-clockwise from +x): shaft 0.04 and barbs 0.01 of the window width times the size.
void DrawIlluminationArrow(std::vector<PlanStroke>& strokes, double x, double y, double a,
                           uint32_t colour, double window_width, float arrow_size);

std::vector<PlanStroke> ScattererOutlineStrokes(const udtOutlineStore& store,
                                                const OutlineStyle& style);

} // namespace tessaly
