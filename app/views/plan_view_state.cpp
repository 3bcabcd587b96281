/*
 * Zeroes the view fields in place; the annotation slots keep their old data, since only their
 * count is cleared.
 */
#include "views/plan_view_state.h"

namespace tessaly {

void ResetPlanViewForScenario(PlanViewState& view) {
  view.dblViewCentreX = view.dblViewCentreY = 0;
  view.sngZoomFactor = 0;
  view.dblPrevViewLeft = view.dblPrevViewRight = view.dblPrevViewTop = view.dblPrevViewBottom = 0;
  view.sngPrevCentreX = view.sngPrevCentreY = 0;
  view.sngPrevZoomFactor = 0;
  view.bytDrawMode = 0;
  view.bytAnnotationCount = 0;
}

} // namespace tessaly
