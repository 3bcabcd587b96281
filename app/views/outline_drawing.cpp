/*
 * Turns the outline store into a flat list of strokes for the plan; nothing is painted here.
 * ScattererOutlineStrokes pairs records with their table rows and hands them to AddCylinder or
 * AddPlateOrWire, which pick the colour from the style and append to the shared vector. With
 * arrows on, the three strokes of DrawIlluminationArrow directly follow the segment they belong
 * to, an order the tests index into.
 */
#include "views/outline_drawing.h"

#include <cmath>

#include "common/geometry.h"
#include "common/imaging/colour_value.h"

namespace tessaly {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kTwoPi = 6.28318530717958;
constexpr double kBarbAngleRad = 0.6981317007977311; // 40 degrees
constexpr double kRadiansPerDegree = 0.017453292519943278;
constexpr uint32_t kButtonFace = 0x8000000F;

using imaging::RGB;

void AddSegment(std::vector<PlanStroke>& strokes, double x1, double y1, double x2, double y2,
                uint32_t colour, int width) {
  strokes.push_back({x1, y1, x2, y2, colour, width});
}

// The side a plate or wire faces: the right-hand side of the way from end 1 to end 2.
double FacingOfSegment(double x1, double y1, double x2, double y2) {
  // A vertical segment is settled without AngleOfVector: upward faces +x, while downward or zero
  // length faces -x. Otherwise a quarter turn is taken off the direction, so (0, 0) to (10, 0)
  // gives -90 degrees, straight down. The result may be negative, since it only goes into cosines
  // and sines.
  if (x1 == x2)
    return y2 > y1 ? 0 : kPi;
  return AngleOfVector(y2 - y1, x2 - x1) - kPi / 2;
}

void AddPlateOrWire(std::vector<PlanStroke>& strokes, const udtScatOutline& r, int row,
                    const OutlineStyle& style) {
  uint32_t colour = 0;
  // The current row is tested first, so an unused row still shows while it is current, even with
  // grey_unused off.
  if (style.current_row == row)
    colour = style.palette.current_row;
  else if (r.bytUse == 1)
    colour = style.palette.line;
  else if (style.grey_unused)
    colour = kUnusedOutlineGrey;
  else
    return;
  const double x1 = r.dblOffsetX + r.dblX1, y1 = r.dblOffsetY + r.dblY1;
  const double x2 = r.dblOffsetX + r.dblX2, y2 = r.dblOffsetY + r.dblY2;
  AddSegment(strokes, x1, y1, x2, y2, colour, style.pen_width);
  if (!style.show_arrows || r.bytKind == kOutlineIlsWire)
    return;
  // Use alone decides here: the current row's arrow is still dim when that row is unused.
  const uint32_t arrow = r.bytUse == 1 ? style.palette.accent : style.palette.dim;
  DrawIlluminationArrow(strokes, x1 + (x2 - x1) / 2, y1 + (y2 - y1) / 2,
                        FacingOfSegment(x1, y1, x2, y2), arrow, style.window_width,
                        style.arrow_size);
}

// Ten chords of the sector, each drawn from its far end back; its arrow on the outward
// side for a sector of increasing angles.
void AddCylinder(std::vector<PlanStroke>& strokes, const udtScatOutline& r, int row,
                 const OutlineStyle& style) {
  // Unlike a plate, an unused cylinder is dropped even when its row is current or grey_unused is
  // on.
  if (r.bytUse == 0)
    return;
  const double step = (r.dblSectorEnd - r.dblSectorStart) / 10;
  const double cx = r.dblOffsetX + r.dblX1, cy = r.dblOffsetY + r.dblY1;
  const uint32_t colour = style.current_row == row ? style.palette.current_row : style.palette.line;
  for (int d = 0; d <= 9; ++d) {
    const double a1 = (r.dblSectorStart + d * step) * kRadiansPerDegree;
    const double a2 = (r.dblSectorStart + (d + 1) * step) * kRadiansPerDegree;
    const double x1 = cx + r.dblRadius * std::cos(a1), y1 = cy + r.dblRadius * std::sin(a1);
    const double x2 = cx + r.dblRadius * std::cos(a2), y2 = cy + r.dblRadius * std::sin(a2);
    AddSegment(strokes, x2, y2, x1, y1, colour, style.pen_width);
    if (!style.show_arrows)
      continue;
    double facing = 0;
    if (x1 == x2) {
      facing = y1 < y2 ? 0 : kPi;
    } else {
      // The chord runs backwards, so a quarter turn is added. For a sector from 0 to 90 degrees
      // the first chord spans 0 to 9, its way back points at 274.5 and the arrow at 364.5, wrapped
      // to 4.5: outward.
      facing = AngleOfVector(y1 - y2, x1 - x2) + kPi / 2;
      if (facing > kTwoPi)
        facing -= kTwoPi;
    }
    DrawIlluminationArrow(strokes, x2 + (x1 - x2) / 2, y2 + (y1 - y2) / 2, facing,
                          style.palette.accent, style.window_width, style.arrow_size);
  }
}

} // namespace

PlanPalette PlanPaletteFor(uint8_t dark_on_white) {
  // The values fill PlanPalette by position and share one type, so reordering its fields would
  // swap colours without a compile error.
  if (dark_on_white == 0)
    return {RGB(255, 255, 255), RGB(255, 255, 0), RGB(0, 128, 128),  RGB(64, 64, 0),
            kButtonFace,        RGB(0, 0, 0),     RGB(255, 128, 128)};
  return {RGB(0, 0, 0),       RGB(255, 128, 128), RGB(224, 224, 224), RGB(221, 224, 224),
          RGB(128, 128, 128), RGB(255, 255, 255), RGB(255, 128, 128)};
}

int OutlinePenWidth(double picture_width_twips) { return picture_width_twips > 10000 ? 2 : 1; }

void DrawIlluminationArrow(std::vector<PlanStroke>& strokes, double x, double y, double a,
                           uint32_t colour, double window_width, float arrow_size) {
  const double shaft = 0.04 * window_width * arrow_size;
  const double barb = 0.01 * window_width * arrow_size;
  AddSegment(strokes, x, y, x + shaft * std::cos(a), y + shaft * std::sin(a), colour, 1);
  AddSegment(strokes, x, y, x + barb * std::cos(a + kBarbAngleRad),
             y + barb * std::sin(a + kBarbAngleRad), colour, 1);
  AddSegment(strokes, x, y, x + barb * std::cos(a - kBarbAngleRad),
             y + barb * std::sin(a - kBarbAngleRad), colour, 1);
}

std::vector<PlanStroke> ScattererOutlineStrokes(const udtOutlineStore& store,
                                                const OutlineStyle& style) {
  std::vector<PlanStroke> strokes;
  for (std::size_t i = 0; i < store.udtOutlines.size(); ++i) {
    const udtScatOutline& record = store.udtOutlines[i];
    // A record beyond the row list counts as row 0 instead of reading past its end.
    const int row = i < store.bytOutlineRow.size() ? store.bytOutlineRow[i] : 0;
    if (record.bytKind == kOutlineVorCylinder)
      AddCylinder(strokes, record, row, style);
    else
      AddPlateOrWire(strokes, record, row, style);
  }
  return strokes;
}

} // namespace tessaly
