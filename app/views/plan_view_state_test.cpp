/*
 * Checks which fields ResetPlanViewForScenario zeroes and which it must leave alone. Each checked
 * field gets a nonzero value first, so a skipped reset and a needless one both fail.
 */
#include "views/plan_view_state.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(PlanViewState, ANewScenarioForgetsTheWindowsAndAnnotationsButKeepsTheOutlines) {
  PlanViewState view;
  view.bytView3D = 1;
  view.bytOutlinesLoaded = 1;
  view.udtPlanOutlines.udtOutlines.resize(2);
  view.dblViewCentreX = view.dblViewCentreY = 5;
  view.sngZoomFactor = view.sngPrevZoomFactor = 2;
  view.sngPrevCentreX = view.sngPrevCentreY = 3;
  view.dblPrevViewLeft = view.dblPrevViewRight = view.dblPrevViewTop = view.dblPrevViewBottom = 4;
  view.bytDrawMode = 2;
  view.bytAnnotationCount = 7;
  view.bytCameraSpeed = 10;
  ResetPlanViewForScenario(view);
  for (double value : {view.dblViewCentreX, view.dblViewCentreY, view.dblPrevViewLeft,
                       view.dblPrevViewRight, view.dblPrevViewTop, view.dblPrevViewBottom})
    EXPECT_EQ(value, 0);
  for (float value :
       {view.sngZoomFactor, view.sngPrevZoomFactor, view.sngPrevCentreX, view.sngPrevCentreY})
    EXPECT_EQ(value, 0);
  EXPECT_EQ(view.bytDrawMode, 0);
  EXPECT_EQ(view.bytAnnotationCount, 0);
  EXPECT_EQ(view.bytView3D, 1);
  // The loaded flag and the two outlines stay together: a flag kept at 1 beside an emptied store
  // would claim outlines that are gone.
  EXPECT_EQ(view.bytOutlinesLoaded, 1);
  EXPECT_EQ(view.udtPlanOutlines.OutlineCount(), 2);
  EXPECT_EQ(view.bytCameraSpeed, 10);
}

} // namespace
} // namespace tessaly
