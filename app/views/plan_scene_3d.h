// The 3-D plan view's scene: sky walls, ground, runway, the site's axes, the used
// scatterers and the facility, seen from the eye toward the aim point, rendered with the
// fixed-function pipeline on the current OpenGL context.
#pragma once

#include <cstdint>

namespace tessaly {

struct PlanViewState;
struct SharedState;

// Renders a frame of width x height pixels. An eye with no coordinate of at least 0.0001
// is first put at (1000, 1000, 50) looking at the origin; the look-at point of the frame is
// the aim point. An eye standing straight above (or below, or on) the look-at point, or a
// view without area, raises a run-time error before anything is drawn, so the picture keeps
// its previous image.
void RenderPlanScene3D(PlanViewState& view, SharedState& shared, int32_t width_px,
                       int32_t height_px);

// Deletes the runway texture and releases the view's off-screen target; both may be
// absent.
void ReleasePlanSceneResources(PlanViewState& view);

} // namespace tessaly
