// The 3-D view's matrices right after its target was made anew at another size: a wide
// provisional projection from the eye to the look-at point, so that nothing drawn before
// the next redraw sets the scene's own matrices uses the old size.
#pragma once

namespace tessaly {

struct PlanViewState;

// On the current context: depth test and dithering on, depth function "less", the
// viewport of lngViewWidthPx x lngViewHeightPx, a 35-degree perspective (near 5, far
// 3,000,000) looking from udtEye at udtLookAt with z up, and an identity model-view.
void SetProvisionalProjection(const PlanViewState& view);

} // namespace tessaly
