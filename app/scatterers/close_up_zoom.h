// The hand zoom of the scatterer editor's plan close-up: what a button release does, the
// zoom to a dragged box, the click that recentres, the step back to the previous view and
// the "+" and "-" labels, as changes of the zoom state and of the picture's window. Lengths
// are in the picture's scale (display length units), y growing upward.
#pragma once

#include <optional>
#include <string>

#include "common/vector3.h"
#include "views/plan_mouse_zoom.h"

namespace tessaly {

// The plan's zoom as the editor keeps it between redraws.
struct CloseUpZoomState {
  double dblZoomFactor = 1;
  float sngPrevZoomFactor = 0;
  double dblZoomCentreX = 0;
  double dblZoomCentreY = 0;
  float sngSavedZoomCentreX = 0;
  float sngSavedZoomCentreY = 0;
};

// A window of the picture: left and top edges, width, and the height (negative: y grows
// upward, so the top edge holds the largest y).
struct CloseUpViewWindow {
  double left = 0, top = 0, width = 0, height = 0;
};

enum class CloseUpRelease { ZoomToBox, Recentre, PreviousView, Nothing };

// The left button ends a box when one is shown, else recentres when it comes up exactly
// where it went down; any other button steps back when it comes up away from the press
// point in both x and y. Everything else does nothing.
CloseUpRelease CloseUpReleaseOf(int button, bool box_shown, float down_x, float down_y, float x,
                                float y);

// The zoom to a box more than 1 unit tall: the factor grows by the window over the box, the
// old factor and centre are saved and the box becomes the window. A flatter box leaves the
// state as it was and gives nothing (the caller says "Zoom Limit Reached").
std::optional<CloseUpViewWindow> ZoomToCloseUpBox(CloseUpZoomState& state, const PlanZoomBox& box,
                                                  double scale_width);

// The click recentre: the factor and centre are saved and the centre moves to the point.
void RecentreCloseUp(CloseUpZoomState& state, float x, float y);

// The 3-D camera keeps its offset while its look-at point moves to the ground under (x, y).
struct CloseUpCamera {
  udtVector eye;
  udtVector look_at;
};
CloseUpCamera CameraFollowingPoint(const udtVector& eye, const udtVector& look_at, float x,
                                   float y);

// The previous view: the window widens by the factor over the saved one (a saved factor of 0
// counts as 1) about the saved centre, which stays saved; both factors take that ratio, so a
// second step without a zoom between only centres again. `height_over_width` is the
// picture's own proportion.
CloseUpViewWindow StepBackCloseUp(CloseUpZoomState& state, double scale_width,
                                  double height_over_width);

// "+" (index 0) halves the window and doubles the factor, "-" (any other index) the reverse;
// a window narrower than 5 or wider than 200000 units undoes the step, and the saved factor
// is overwritten either way. The window is centred on the zoom centre.
CloseUpViewWindow ZoomCloseUpStep(CloseUpZoomState& state, int index, double scale_width,
                                  double height_over_width);

// "(12:-57)": the pointer's position rounded to whole units.
std::string CloseUpCursorCaption(float x, float y);

} // namespace tessaly
