// Lines, points, circles, boxes and pens on a drawing surface (a picture box or a printer
// page). A null surface is not a surface: error 425.
#pragma once

#include <cstdint>

#include <QImage>

#include "platform/drawing_surface.h"

namespace graphics {

// Segment in ForeColor, world coordinates; nothing when x1 >= 99999 (a segment ClipLine hid).
void PlotLine(platform::DrawingSurface* surface, float x1, float y1, float x2, float y2);
// From the current point to (x, y), which becomes current. Any error is swallowed.
void PlotLineTo(platform::DrawingSurface* surface, float x, float y);
// One point in ForeColor. Any error is swallowed.
void PlotPoint(platform::DrawingSurface* surface, float x, float y);
// Circle of radius |r| about (x, y).
void PlotCircle(platform::DrawingSurface* surface, float x, float y, float r);
// Rectangle: filled (filled != 0) with FillColor, solid whatever the surface's FillStyle, or
// as four edges that no fill style fills. FillStyle is the same afterwards.
void PlotBox(platform::DrawingSurface* surface, float x1, float y1, float x2, float y2,
             std::int16_t filled);
// Segment in device pixels with a pen of its own: style as DrawStyle (0 solid, 1 dash, 2 dot,
// 3 dash-dot, 4 dash-dot-dot, 5 none), width in pixels, colour 0x00BBGGRR.
void PenLine(platform::DrawingSurface* surface, float x1, float y1, float x2, float y2,
             std::int32_t colour, std::int32_t width, std::int32_t style);

// Width, height, planes and bits per pixel of a bitmap.
void BitmapSize(const QImage& bitmap, std::int32_t& width, std::int32_t& height,
                std::int32_t& planes, std::int32_t& bitsPerPixel);

} // namespace graphics
