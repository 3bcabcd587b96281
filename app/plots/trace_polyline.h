// A trace drawn as a polyline through its points, as each point joined to the one before.
#pragma once

#include <cstddef>

namespace platform {
class DrawingSurface;
}

namespace tessaly {

// Joins point k to point k + 1 for k from `first` up to `last` - 1 (indices into x and y),
// starting from point `first` as the current point, in the surface's ForeColor, DrawStyle and
// DrawWidth; the current point ends at point `last`. The pixels are those of joining the points
// one by one with the surface's Line.
void DrawTracePolyline(platform::DrawingSurface& target, const float* x, const float* y,
                       std::size_t first, std::size_t last);

} // namespace tessaly
