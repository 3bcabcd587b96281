/*
 * Keeps the close-up's zoom factor and centre, and the one earlier view that can be stepped back
 * to, in a CloseUpZoomState owned by the caller. Releasing a mouse button is first classified, and
 * the matching function then updates the state and, where the scale changes, returns the window to
 * set. Zooming to a box and recentring save the current view before they overwrite it, which is
 * what StepBackCloseUp reads.
 */
#include "scatterers/close_up_zoom.h"

#include <cmath>

#include "common/number_text.h"

namespace tessaly {
namespace {

constexpr int kLeftButton = 1;
constexpr double kLowestBox = 1;

// Returns left, top, width and a negative height, as y falls from the top edge down.
CloseUpViewWindow CentredWindow(double centre_x, double centre_y, double width,
                                double height_over_width) {
  const double height = height_over_width * width;
  return {centre_x - width / 2, centre_y + height / 2, width, -height};
}

void SaveZoom(CloseUpZoomState& state) {
  state.sngPrevZoomFactor = static_cast<float>(state.dblZoomFactor);
  state.sngSavedZoomCentreX = static_cast<float>(state.dblZoomCentreX);
  state.sngSavedZoomCentreY = static_cast<float>(state.dblZoomCentreY);
}

} // namespace

CloseUpRelease CloseUpReleaseOf(int button, bool box_shown, float down_x, float down_y, float x,
                                float y) {
  if (button == kLeftButton) {
    if (box_shown)
      return CloseUpRelease::ZoomToBox;
    // An exact comparison: a left click recentres only if the pointer did not move at all between
    // press and release.
    return x == down_x && y == down_y ? CloseUpRelease::Recentre : CloseUpRelease::Nothing;
  }
  return x != down_x && y != down_y ? CloseUpRelease::PreviousView : CloseUpRelease::Nothing;
}

std::optional<CloseUpViewWindow> ZoomToCloseUpBox(CloseUpZoomState& state, const PlanZoomBox& box,
                                                  double scale_width) {
  // A box this low is refused before anything is saved, so the state stays as it was.
  if (!(box.height > kLowestBox))
    return std::nullopt;
  SaveZoom(state);
  // A box 250 wide in a window 1000 wide multiplies the factor by 4, so a larger factor means a
  // closer view.
  state.dblZoomFactor = state.dblZoomFactor * (scale_width / box.width);
  state.dblZoomCentreX = box.left + box.width / 2;
  state.dblZoomCentreY = box.top - std::fabs(box.height) / 2;
  return CloseUpViewWindow{box.left, box.top, box.width, -box.height};
}

void RecentreCloseUp(CloseUpZoomState& state, float x, float y) {
  SaveZoom(state);
  state.dblZoomCentreX = x;
  state.dblZoomCentreY = y;
}

CloseUpCamera CameraFollowingPoint(const udtVector& eye, const udtVector& look_at, float x,
                                   float y) {
  // Moving the eye and the target by the same amount keeps the viewing direction and distance.
  const udtVector offset = VecSub(eye, look_at);
  const udtVector target = VecMake(x, y, 0);
  return {VecAdd(target, offset), target};
}

CloseUpViewWindow StepBackCloseUp(CloseUpZoomState& state, double scale_width,
                                  double height_over_width) {
  if (state.sngPrevZoomFactor == 0)
    state.sngPrevZoomFactor = 1;
  // After a box took the factor from 1 to 4 the ratio is 4, and the width of 250 becomes 1000
  // again.
  const double ratio = state.dblZoomFactor / state.sngPrevZoomFactor;
  const CloseUpViewWindow window = CentredWindow(
      state.sngSavedZoomCentreX, state.sngSavedZoomCentreY, scale_width * ratio, height_over_width);
  state.dblZoomFactor = ratio;
  state.sngPrevZoomFactor = static_cast<float>(ratio);
  state.dblZoomCentreX = state.sngSavedZoomCentreX;
  state.dblZoomCentreY = state.sngSavedZoomCentreY;
  return window;
}

CloseUpViewWindow ZoomCloseUpStep(CloseUpZoomState& state, int index, double scale_width,
                                  double height_over_width) {
  state.sngPrevZoomFactor = static_cast<float>(state.dblZoomFactor);
  // The width limits are the main plan's; its factor counts the other way, so only the
  // width is taken from the shared step and a refused step leaves the factor.
  const ZoomStep step = ZoomButtonStep(index, 1, scale_width);
  // An unchanged width means the step was refused at a limit.
  if (step.width != scale_width)
    state.dblZoomFactor = index == 0 ? state.dblZoomFactor * 2 : state.dblZoomFactor / 2;
  return CentredWindow(state.dblZoomCentreX, state.dblZoomCentreY, step.width, height_over_width);
}

// The pattern has no decimals and keeps a digit for zero, so a point reads like "(120:-45)".
std::string CloseUpCursorCaption(float x, float y) {
  std::string caption = "(";
  caption += FormatWithPattern(x, "######0");
  caption += ':';
  caption += FormatWithPattern(y, "######0");
  caption += ')';
  return caption;
}

} // namespace tessaly
