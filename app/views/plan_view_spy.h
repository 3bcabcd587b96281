// Test support for the areas that ask the plan view to redraw: a plan view that records the
// redraws instead of drawing, over the real plan frame of the test's main window. It stands
// in the plan view's slot while it lives.
#pragma once

#include <functional>

#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly::testing {

class PlanViewSpy : public PlanView {
public:
  PlanViewSpy() : previous_(ThePlanView.Installed() ? &ThePlanView() : nullptr) {
    ThePlanView.Install(this);
  }
  ~PlanViewSpy() override { ThePlanView.Install(previous_); }
  PlanViewSpy(const PlanViewSpy&) = delete;
  PlanViewSpy& operator=(const PlanViewSpy&) = delete;

  // Called at each redraw asked for, when set.
  std::function<void()> redrawn;
  int redraws = 0;

  PlanViewFrame& Frame() override { return PlanFrame(); }
  void DrawAllCloseUp() override {
    ++redraws;
    if (redrawn)
      redrawn();
  }
  void StorePlotterScale() override {}
  void AutoZoomClick() override {}
  void AutoZoomOptionClick() override {}
  void CameraTick() override {}
  void JoinControls() override {}
  void ReleaseOpenGL() override {}

private:
  PlanView* previous_;
};

} // namespace tessaly::testing
