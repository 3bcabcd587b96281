/*
 * Measures text and draws it turned about an anchor. The three drawing functions share one path:
 * measure the text, let the imaging helpers turn anchor, angle and cell size into the place of the
 * cell's top-left corner, then draw through WriteAt. The two that take a surface derive a font
 * from the surface's own, and set that same font on the painter before drawing, because an origin
 * measured with another font would miss the anchor.
 */
#include "render/text_primitives.h"

#include <cmath>
#include <cstdlib>

#include <QFontMetricsF>

#include "render/drawing_error.h"
#include "common/imaging/device_mapping.h"

namespace graphics {

namespace {

// The rotation a device context's font gets: the angle in whole tenths of a degree.
double EscapementDeg(double angleDeg) { return std::nearbyint(angleDeg * 10) / 10; }

// Writes text whose (rotated) cell has its top-left corner at the reference point.
void WriteAt(QPainter& painter, imaging::TextOrigin origin, double escapementDeg,
             const QString& text) {
  // Measured for the painter's own device, since the ascent in device units depends on its
  // resolution.
  const QFontMetricsF metrics(painter.font(), painter.device());
  painter.save();
  painter.translate(origin.x, origin.y);
  // QPainter turns clockwise for positive angles, while angles here run counter-clockwise, hence
  // the minus sign.
  painter.rotate(-escapementDeg);
  // drawText places the baseline, so the text goes one ascent below the origin to put the cell's
  // top there.
  painter.drawText(QPointF(0, metrics.ascent()), text);
  painter.restore();
}

// Works on a copy, so the base font keeps its own style strategy. Without antialiasing, glyph
// edges are not blended with the background.
QFont OwnFont(const QFont& base) {
  QFont font = base;
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

} // namespace

void TextExtentOf(platform::DrawingSurface* surface, const QString& text, double& width,
                  double& height) {
  const QFontMetricsF metrics = Checked(surface).MetricsOf(surface->Font());
  width = metrics.horizontalAdvance(text);
  height = metrics.height();
}

void TextOutRotated(platform::DrawingSurface* surface, const QString& text, float x, float y,
                    int anchor, float angleDeg, double sizePoints, const QString& faceName,
                    std::int32_t colour, bool bold) {
  platform::DrawingSurface& target = Checked(surface);
  const imaging::DeviceMapping mapping = target.DeviceMappingOf();
  // Units per inch of the context: its logical units over one device unit in inches.
  const double viewportInches =
      target.ScaleY(mapping.viewportExtY, platform::kScalePixels, platform::kScaleInches);
  // With equal window and viewport extents of 300 on a 96-pixel-per-inch surface, the viewport is
  // 3.125 inches and 300 / 3.125 gives 96. A zero extent gives 0, and the font size below then
  // falls back to 1 pixel.
  const auto unitsPerInch =
      viewportInches == 0 ? 0
                          : static_cast<std::int32_t>(
                                std::nearbyint(std::fabs(mapping.windowExtY / viewportInches)));
  QFont font = OwnFont(target.Font());
  font.setFamily(faceName.left(32));
  // A point is 1/72 inch: 36 points at 96 units per inch make 48 pixels.
  font.setPixelSize(std::max(1, static_cast<int>(std::nearbyint(sizePoints / 72 * unitsPerInch))));
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  const QFontMetricsF metrics = target.MetricsOf(font);
  const imaging::TextOrigin origin = imaging::RotatedTextOrigin(
      x, y, anchor, angleDeg, metrics.horizontalAdvance(text), metrics.height(), mapping);
  const std::uint32_t foreColour = target.ForeColor();
  target.ForeColor(static_cast<std::uint32_t>(colour));
  QPainter& painter = target.hDC();
  painter.setFont(font);
  WriteAt(painter, origin, EscapementDeg(angleDeg), text);
  target.ForeColor(foreColour);
}

void TextOutAnchored(QPainter& hDC, const QString& text, float x, float y, int anchor,
                     double angleDeg) {
  const QFont previous = hDC.font();
  const QFontMetricsF metrics(previous, hDC.device());
  const imaging::TextOrigin origin = imaging::AnchoredTextOrigin(
      x, y, anchor, angleDeg, metrics.horizontalAdvance(text), metrics.height());
  WriteAt(hDC, origin, angleDeg != 0 ? EscapementDeg(angleDeg) : 0, text);
  hDC.setFont(previous);
}

void TextOutRotatedScaled(platform::DrawingSurface* surface, const QString& text, float x, float y,
                          int anchor, double angleDeg, const QString& faceName, int fontHeight) {
  platform::DrawingSurface& target = Checked(surface);
  // On a 300-pixel surface with ScaleLeft -10 and ScaleWidth 20, x = 5 lies 15 units from the left
  // edge, so at pixel 225.
  const double deviceX = std::nearbyint(
      target.ScaleX(x - target.ScaleLeft(), platform::kScaleUser, platform::kScalePixels));
  const double deviceY = std::nearbyint(
      target.ScaleY(y - target.ScaleTop(), platform::kScaleUser, platform::kScalePixels));
  QFont font = OwnFont(target.Font());
  font.setFamily(faceName.left(32));
  const int height = std::max(1, std::abs(fontHeight));
  font.setPixelSize(height);
  if (fontHeight > 0) {
    // A cell height: the whole line, ascent and descent, takes the height.
    const double cell = target.MetricsOf(font).height();
    // The first try at the requested size shows how tall the cell gets, and the size shrinks in
    // proportion: asked for 30 with a cell of 36, it becomes 900 / 36 = 25.
    font.setPixelSize(std::max(1, static_cast<int>(std::nearbyint(height * height / cell))));
  }
  const QFontMetricsF metrics = target.MetricsOf(font);
  const imaging::TextOrigin origin = imaging::AnchoredTextOrigin(
      deviceX, deviceY, anchor, angleDeg, metrics.horizontalAdvance(text), metrics.height());
  QPainter& painter = target.hDC();
  painter.setFont(font);
  WriteAt(painter, origin, angleDeg != 0 ? EscapementDeg(angleDeg) : 0, text);
}

} // namespace graphics
