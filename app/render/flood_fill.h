// Flood fills on a drawing surface's pixels (Qt has none): the four-connected area around
// a start pixel, bounded by a border colour or made of one surface colour, is painted with
// the fill colour. Surfaces without readable pixels (a printer) are left as they are.
#pragma once

#include <cstdint>

#include <QImage>

#include "platform/drawing_surface.h"

namespace graphics {

// The core fill on an image; the result is the number of pixels painted (0 when the start
// lies outside, on the border colour, or off the surface colour).
enum class FloodMode { UpToBorder, SameSurface };
std::int64_t FloodFillImage(QImage& image, int x, int y, std::uint32_t fillColour,
                            std::uint32_t boundaryColour, FloodMode mode);

// Fills from the device pixel (x, y), each rounded half to even, up to the border colour.
std::int64_t FloodFillArea(platform::DrawingSurface* surface, double x, double y,
                           std::int32_t fillColour, std::int32_t borderColour);
// Fills the connected area of the surface colour around the device pixel (x, y).
std::int64_t FloodFillSurface(platform::DrawingSurface* surface, double x, double y,
                              std::int32_t fillColour, std::int32_t surfaceColour);
// Fills up to the border colour from a world point; x and y are rewritten to x - ScaleLeft
// and ScaleTop - y.
std::int64_t FloodFillWorld(platform::DrawingSurface* surface, float& x, float& y,
                            std::int32_t fillColour, std::int32_t borderColour);

} // namespace graphics
