// The main window with its plan picture and the panel buttons beside it, for the tests of
// the expand, capture and previous-view buttons: one scatterer row on a localizer plan in
// feet, drawn light on dark, with a program folder of its own.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <QTimer>
#include <QToolButton>
#include <unistd.h>

#include "common/platform_hooks.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/scatter_table_test_support.h"
#include "scenario/interface_stand_ins_test_support.h"
#include "services/service_dialog_hooks.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"
#include "views/plan_3d_toggle.h"
#include "views/plan_view.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {

class PlanPanelButtonsTest : public testing::WindowTest {
protected:
  PlanPanelButtonsTest() {
    folder_ = std::filesystem::temp_directory_path() /
              ("plan_panel_buttons_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "scratch");
    std::filesystem::copy(std::filesystem::path(VIEWS_TESTDATA) / "plan_scat", folder_ / "scat");
    platform::InstallPlatformHooks();
    InstallServiceDialogHooks();
    InstallPlanView();
    testing::InstallScatterTableFrame();
    main_ = testing::MakeMainWindow(folder_);
    ThePlanView().JoinControls(); // the start-up's step that puts the buttons beside the picture
    TableFrame().grdSelect->SetRows(101);
    TableFrame().grdSelect->SetCols(9);
    const char* cells[] = {"X", "SP", "RECT", "rect", "0", "0", "0", "0"};
    for (int col = 1; col <= 8; ++col)
      TableFrame().grdSelect->SetTextMatrix(1, col, cells[col - 1]);
    PlanFrame().udtPlanView.bytCameraSpeed = kCameraAtRest;
    PlanFrame().Timer1->stop();
    shared().strAppPath = folder_.string();
    shared().strScatDir = (folder_ / "scat").string();
    shared().udtScenario.NavaidType = 0;
    shared().udtRunSettings.bytDistUnits = 0;
    shared().udtPlotSettings.bytDarkOnWhite = 0;
    shared().udtPlotSettings.bytShowDirLine = 1;
  }
  ~PlanPanelButtonsTest() override {
    ReleasePlanOpenGL();
    main_.reset();
    Platform() = PlatformHooks();
    std::filesystem::remove_all(folder_);
  }

  void Press(const char* button) {
    auto* image = main_->findChild<QToolButton*>(button);
    ASSERT_NE(image, nullptr) << button;
    image->click();
  }
  QWidget* Control(const char* name) { return main_->findChild<QWidget*>(name); }
  void Redraw() {
    PlanFrame().udtPlanView.bytOutlinesLoaded = 0;
    DrawAllCloseUp();
  }

  testing::QuietStartUpNeighbours quiet_neighbours_;
  std::filesystem::path folder_;
  std::unique_ptr<QMainWindow> main_;
};

} // namespace tessaly
