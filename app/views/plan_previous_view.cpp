/*
 * Exchanges the plan's window and centre with the stored ones and redraws. The stored edges are
 * read first, the current view is then stored in their place, and only after that is the picture's
 * scale changed, so a second press can come back.
 */
#include "views/plan_previous_view.h"

#include <QCheckBox>

#include "common/shared_state.h"
#include "platform/picture_box.h"
#include "views/plan_mouse.h"
#include "views/plan_view.h"
#include "views/plan_view_frame.h"

namespace tessaly {

void Image3_Click() {
  PlanViewState& view = PlanFrame().udtPlanView;
  platform::PictureBox& plotter = *PlanFrame().Plotter;
  PlanMouse& mouse = PlanMouseOf();
  // These copies must precede StorePlotterScale, which replaces the stored edges.
  const double centre_x = view.dblViewCentreX;
  const double centre_y = view.dblViewCentreY;
  const double left = view.dblPrevViewLeft;
  const double right = view.dblPrevViewRight;
  const double top = view.dblPrevViewTop;
  const double bottom = view.dblPrevViewBottom;
  mouse.StorePlotterScale();
  view.dblViewCentreX = view.sngPrevCentreX;
  view.dblViewCentreY = view.sngPrevCentreY;
  view.sngPrevCentreX = static_cast<float>(centre_x);
  view.sngPrevCentreY = static_cast<float>(centre_y);
  // With AutoZoom on, its click action runs here and freezes the picture's own centre.
  PlanFrame().chkAutoZoom->setChecked(false);
  mouse.shpBox->hide();
  Shared().lngStateBits |= kStateZoomedByHand;
  plotter.ScaleTop(top);
  // Leaves before a zero height reaches the scale; the centres and the top have already changed.
  if (bottom - top == 0)
    return;
  plotter.ScaleHeight(bottom - top);
  plotter.ScaleLeft(left);
  if (right - left == 0)
    return;
  plotter.ScaleWidth(right - left);
  view.bytOutlinesLoaded = 1;
  DrawAllCloseUp();
}

} // namespace tessaly
