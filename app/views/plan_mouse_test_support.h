// Test support for the plan's mouse: a main window with the plan view installed, its
// picture 400 by 300 pixels showing x from -500 to 500 and y from -375 to 375 with
// AutoZoom off, an empty scatterer table, and the Draw menu answered by the test.
#pragma once

#include <map>
#include <string>

#include <QAction>
#include <QCheckBox>
#include <QMenu>

#include "platform/flex_grid.h"
#include "scatterers/scatter_table_frame.h"
#include "views/plan_draw_menu.h"
#include "views/plan_mouse.h"
#include "views/plan_picture_test_support.h"
#include "views/plan_view.h"
#include "views/plan_view_frame.h"

namespace tessaly::testing {

class PlanMouseTest : public PlanPictureTest {
protected:
  PlanMouseTest() {
    InstallPlanView();
    TableFrame().grdSelect->SetRows(101);
    TableFrame().grdSelect->SetCols(9);
    PlanFrame().udtPlanView.bytCameraSpeed = kCameraAtRest;
    PlanFrame().udtPlanView.sngZoomFactor = 1;
    shared().udtPlotSettings.bytDarkOnWhite = 0;
    mouse_ = &PlanMouseOf();
    previous_answerer_ = InstallMenuAnswerer([this](QMenu& menu) { AnswerMenu(menu); });
    Window(-500, 375, 1000);
    PlanFrame().chkAutoZoom->setChecked(false); // freezes this window and redraws
  }
  ~PlanMouseTest() override { InstallMenuAnswerer(previous_answerer_); }

  PlanViewState& view() { return PlanFrame().udtPlanView; }

  // A press, one move and a release of one button, modifiers held throughout.
  void Drag(int button, float x0, float y0, float x1, float y1, int shift = 0) {
    mouse_->Plotter_MouseDown(button, shift, x0, y0);
    mouse_->Plotter_MouseMove(button, shift, x1, y1);
    mouse_->Plotter_MouseUp(button, shift, x1, y1);
  }
  // A left click: press and release at one point, with no move between.
  void Click(float x, float y) {
    mouse_->Plotter_MouseDown(kLeftButton, 0, x, y);
    mouse_->Plotter_MouseUp(kLeftButton, 0, x, y);
  }
  // A right drag whose Draw menu is answered with the item named (none: dismissed).
  void RightDrag(float x0, float y0, float x1, float y1, std::string item) {
    menu_choice_ = std::move(item);
    Drag(kRightButton, x0, y0, x1, y1);
  }

  void AnswerMenu(QMenu& menu) {
    enabled_.clear();
    for (QAction* action : menu.findChildren<QAction*>())
      if (!action->objectName().isEmpty())
        enabled_[action->objectName().toStdString()] = action->isEnabled();
    if (menu_choice_.empty())
      return;
    auto* action = menu.findChild<QAction*>(QString::fromStdString(menu_choice_));
    ASSERT_NE(action, nullptr) << menu_choice_;
    action->trigger(); // a disabled item does nothing
  }

  PlanMouse* mouse_ = nullptr;
  MenuAnswerer previous_answerer_;
  std::string menu_choice_;
  std::map<std::string, bool> enabled_; // of the last menu shown
};

} // namespace tessaly::testing
