/*
 * Draws simple figures by passing them to the surface, which maps world coordinates itself;
 * PenLine alone works in device pixels. Checked turns a null surface into an error, which
 * PlotLineTo and PlotPoint swallow and the other drawing functions let through.
 */
#include "render/line_primitives.h"

#include <cmath>

#include "render/drawing_error.h"
#include "common/imaging/clip_line.h"

namespace graphics {

// The hidden test comes before the surface check, so a hidden segment raises nothing even without
// a surface. Only x1 carries the mark.
void PlotLine(platform::DrawingSurface* surface, float x1, float y1, float x2, float y2) {
  if (x1 >= imaging::kHiddenLimit) {
    return;
  }
  Checked(surface).Line(x1, y1, x2, y2);
}

void PlotLineTo(platform::DrawingSurface* surface, float x, float y) {
  try {
    Checked(surface).LineFromCurrent(x, y);
  } catch (...) {
  }
}

void PlotPoint(platform::DrawingSurface* surface, float x, float y) {
  try {
    Checked(surface).PSet(x, y);
  } catch (...) {
  }
}

void PlotCircle(platform::DrawingSurface* surface, float x, float y, float r) {
  Checked(surface).Circle(x, y, std::fabs(r));
}

void PlotBox(platform::DrawingSurface* surface, float x1, float y1, float x2, float y2,
             std::int16_t filled) {
  platform::DrawingSurface& target = Checked(surface);
  const int fillStyle = target.FillStyle();
  if (filled != 0) {
    target.FillStyle(platform::kFillSolid);
    target.Line(x1, y1, x2, y2, platform::kForeColour, platform::LineShape::Box);
  } else {
    // Separate lines keep the surface's fill out of the inside, which a box shape would take.
    target.Line(x1, y1, x2, y1);
    target.Line(x2, y1, x2, y2);
    target.Line(x2, y2, x1, y2);
    target.Line(x1, y2, x1, y1);
  }
  target.FillStyle(fillStyle);
}

void PenLine(platform::DrawingSurface* surface, float x1, float y1, float x2, float y2,
             std::int32_t colour, std::int32_t width, std::int32_t style) {
  // Under the default rounding mode halves go to the even number: 2.5 gives 2, 3.5 gives 4.
  const auto pixel = [](float value) { return static_cast<int>(std::nearbyint(value)); };
  Checked(surface).DeviceSegment(QPoint(pixel(x1), pixel(y1)), QPoint(pixel(x2), pixel(y2)),
                                 static_cast<std::uint32_t>(colour), width, style);
}

void BitmapSize(const QImage& bitmap, std::int32_t& width, std::int32_t& height,
                std::int32_t& planes, std::int32_t& bitsPerPixel) {
  width = bitmap.width();
  height = bitmap.height();
  planes = 1;
  bitsPerPixel = bitmap.depth();
}

} // namespace graphics
