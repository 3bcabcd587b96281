// Text on a drawing surface: measured, rotated and placed by an anchor code (3 h + v: h 0
// left, 1 centre, 2 right; v 0 top, 1 middle, 2 bottom). Angles are degrees counter-clockwise
// as seen; fonts are set in tenths of a degree, as the text escapement of a device context.
#pragma once

#include <cstdint>

#include <QPainter>
#include <QString>

#include "platform/drawing_surface.h"

namespace graphics {

// Size of the text in the surface's current font, in pixels.
void TextExtentOf(platform::DrawingSurface* surface, const QString& text, double& width,
                  double& height);

// Text at (x, y) of the device context (pixels) with a font of its own: size in points,
// face, bold, in the given colour; the surface's ForeColor is the same afterwards.
void TextOutRotated(platform::DrawingSurface* surface, const QString& text, float x, float y,
                    int anchor, float angleDeg, double sizePoints, const QString& faceName,
                    std::int32_t colour, bool bold);

// Text at device point (x, y) in the context's font and pen colour, turned when the angle is
// not 0.
void TextOutAnchored(QPainter& hDC, const QString& text, float x, float y, int anchor,
                     double angleDeg);

// Text at a world point with the surface's font changed to the given face and height in
// pixels (negative: the character height; positive: the cell height).
void TextOutRotatedScaled(platform::DrawingSurface* surface, const QString& text, float x, float y,
                          int anchor, double angleDeg, const QString& faceName, int fontHeight);

} // namespace graphics
