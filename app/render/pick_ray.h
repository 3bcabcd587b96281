// The pick ray of the 3-D mouse handlers: the direction through a window pixel, from the
// current viewport, modelview and projection. The handlers intersect it with planes and
// spheres (RayPlaneHit, RaySphereHit).
#pragma once

#include "common/vector3.h"

namespace tessaly {

// The scene point at depth 1 minus the scene point at depth 0 under pixel (x, y) of the
// viewport (pixels from its top-left corner); not normalised. (0, 0, 0) when the current
// matrices are singular.
udtVector PickRayDirection(float x, float y);

} // namespace tessaly
