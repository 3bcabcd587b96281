// The areas of the main window reached through their interface slots once the program's
// windows are installed: the slot hands out the frame the main window placed, not a copy.
#include "shell/program_windows.h"

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>

#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "scatterers/scatter_area_links.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "services/scatter_grid_links.h"
#include "services/window_test_support.h"
#include "shell/frmMain.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

class ProgramWindowsTest : public testing::WindowTest {
protected:
  ProgramWindowsTest() {
    folder_ = fs::temp_directory_path() / ("program_windows_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    InstallProgramWindows();
    main_ = std::make_unique<frmMain>(folder_, "");
  }
  ~ProgramWindowsTest() override {
    main_.reset();
    fs::remove_all(folder_);
  }

  fs::path folder_;
  std::unique_ptr<frmMain> main_;
};

TEST_F(ProgramWindowsTest, ThePlanViewAndTheTableAreFoundThroughTheirSlotsOnTheMainWindow) {
  for (bool installed :
       {ThePlanView.Installed(), TheScatterTable.Installed(), TheScatEditor.Installed(),
        TheScatterExtraction.Installed(), TheScatterGrids.Installed()})
    EXPECT_TRUE(installed);
  PlanViewFrame& plan = ThePlanView().Frame();
  EXPECT_EQ(plan.window(), main_.get());
  EXPECT_EQ(plan.Plotter, main_->findChild<platform::PictureBox*>("Plotter"));
  EXPECT_EQ(plan.chkAutoZoom, main_->findChild<QCheckBox*>("chkAutoZoom"));
  ScatterTableFrame& table = TheScatterTable().Frame();
  EXPECT_EQ(table.window(), main_.get());
  EXPECT_EQ(table.grdSelect, main_->findChild<platform::FlexGrid*>("grdSelect"));
  EXPECT_EQ(table.lblScatDir, main_->findChild<QLabel*>("lblScatDir"));
  // The calculator writes to that same table while no editor is open.
  EXPECT_EQ(CalculatorTargetGrid(), table.grdSelect);
  // A second main window (a test's fresh one) is the one the slots then hand out.
  main_ = std::make_unique<frmMain>(folder_, "");
  EXPECT_EQ(ThePlanView().Frame().window(), main_.get());
  EXPECT_EQ(TheScatterTable().Frame().window(), main_.get());
}

TEST_F(ProgramWindowsTest, UnticksAutoZoomAndTheInstalledPlanViewKeepsThePicturesCentre) {
  PlanViewFrame& frame = ThePlanView().Frame();
  frame.Plotter->ScaleLeft(-100);
  frame.Plotter->ScaleWidth(400);
  frame.Plotter->ScaleTop(300);
  frame.Plotter->ScaleHeight(-200);
  frame.chkAutoZoom->setChecked(false);
  EXPECT_DOUBLE_EQ(frame.udtPlanView.dblViewCentreX, 100);
  EXPECT_DOUBLE_EQ(frame.udtPlanView.dblViewCentreY, 200);
}

} // namespace
} // namespace tessaly
