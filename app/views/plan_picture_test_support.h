// Test support for the plan's layers: a main window whose plan picture is 400 by 300
// pixels on black, with a world window of a chosen width three quarters as high.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/picture_box.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/scatter_table_test_support.h"
#include "services/service_dialog_hooks.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"
#include "views/plan_view_frame.h"

namespace tessaly::testing {

class PlanPictureTest : public WindowTest {
protected:
  PlanPictureTest() {
    folder_ = std::filesystem::temp_directory_path() /
              ("plan_picture_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    InstallServiceDialogHooks();
    testing::InstallScatterTableFrame();
    main_ = testing::MakeMainWindow(folder_);
    PlanFrame().Plotter->setFixedSize(400, 300);
    PlanFrame().Plotter->BackColor(0x000000);
    PlanFrame().Plotter->Cls();
  }
  ~PlanPictureTest() override {
    main_.reset();
    std::filesystem::remove_all(folder_);
  }
  void Window(double left, double top, double width) {
    plotter().ScaleLeft(left);
    plotter().ScaleTop(top);
    plotter().ScaleWidth(width);
    plotter().ScaleHeight(-width * 0.75);
  }
  platform::PictureBox& plotter() { return *PlanFrame().Plotter; }

  std::filesystem::path folder_;
  std::unique_ptr<QMainWindow> main_;
};

} // namespace tessaly::testing
