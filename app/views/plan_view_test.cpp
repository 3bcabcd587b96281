/*
 * Exercises the plan drawing from table to picture: a test fills rows of the scatterer table,
 * redraws, then reads pixels, the scale or the gathered outlines back. The fixture builds the main
 * window over its own copy of the scatterer files and puts the shared settings into a known state,
 * with AutoZoom on and Scat chosen. Table changes go through Row and are followed by Redraw, which
 * has the outlines gathered anew.
 */
#include "views/plan_view.h"

#include <cmath>
#include <filesystem>
#include <memory>

#include <QCheckBox>
#include <QRadioButton>
#include <unistd.h>

#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/scatter_table_test_support.h"
#include "services/service_dialog_hooks.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Red is the lowest byte and blue the highest, so 0x8080FF reads as red 255, green 128, blue 128.
constexpr int64_t kBlack = 0x000000;
constexpr int64_t kWhite = 0xFFFFFF;
constexpr int64_t kPink = 0x8080FF; // RGB(255, 128, 128)
constexpr int64_t kGrey = 0x777777;
constexpr int64_t kGuide = 0x808000; // RGB(0, 128, 128), the grid on a dark plan

class PlanViewWindowTest : public testing::WindowTest {
protected:
  PlanViewWindowTest() {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    folder_ = fs::temp_directory_path() /
              ("plan_view_window_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // Tests work on a copy because one of them adds a file to the folder.
    fs::copy(fs::path(VIEWS_TESTDATA) / "plan_scat", folder_ / "scat");
    InstallServiceDialogHooks();
    InstallPlanView();
    testing::InstallScatterTableFrame();
    main_ = testing::MakeMainWindow(folder_);
    PlanFrame().Plotter->setFixedSize(400, 300);
    // Row fills columns 1 to 8, so the grid needs nine columns counting column 0.
    TableFrame().grdSelect->SetRows(101);
    TableFrame().grdSelect->SetCols(9);
    PlanFrame().udtPlanView.bytCameraSpeed = kCameraAtRest;
    shared().strScatDir = (folder_ / "scat").string();
    shared().udtScenario.NavaidType = 0;
    shared().udtRunSettings.bytDistUnits = 0;
    shared().udtPlotSettings.bytShowArrows = 0;
    shared().udtPlotSettings.bytDarkOnWhite = 0;
    shared().udtIterSettings.intScatRefBits = 0;
    PlanFrame().chkAutoZoom->setChecked(true);
    PlanFrame().optAutoZoom[0]->setChecked(true);
  }
  ~PlanViewWindowTest() override {
    // The window goes before the folder it was made with, so it never outlives its files.
    main_.reset();
    fs::remove_all(folder_);
  }

  // Column 3 takes the file name and column 4 the description; columns 7 and 8 are filled with
  // zeros.
  void Row(int row, const char* use, const char* kind, const char* name, const char* description,
           const char* x, const char* y) {
    const char* cells[] = {use, kind, name, description, x, y, "0", "0"};
    for (int col = 1; col <= 8; ++col)
      TableFrame().grdSelect->SetTextMatrix(row, col, cells[col - 1]);
  }
  void Redraw() {
    // With the flag at 0 the next draw gathers the outlines from the table and the files as they
    // are now, not from the last draw.
    PlanFrame().udtPlanView.bytOutlinesLoaded = 0;
    DrawAllCloseUp();
  }
  int64_t Pixel(double x, double y) { return PlanFrame().Plotter->Point(x, y); }
  // A slanted line passes within a pixel of its exact points.
  bool ColourAround(double x, double y, int64_t colour) {
    // One step is one pixel in user units. ScaleHeight is negative, but the loops run from -1 to
    // 1, so the sign of step_y does not matter.
    const double step_x = PlanFrame().Plotter->ScaleWidth() / PlanFrame().Plotter->width();
    const double step_y = PlanFrame().Plotter->ScaleHeight() / PlanFrame().Plotter->height();
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (Pixel(x + dx * step_x, y + dy * step_y) == colour)
          return true;
    return false;
  }

  fs::path folder_;
  std::unique_ptr<QMainWindow> main_;
};

// RECT's west face runs from (0, 50) to (0, 0) feet and its north face to (100, 50); SHED's
// wall from (0, 0) to (0, 40).
TEST_F(PlanViewWindowTest, EveryListedScattererIsDrawnInTheColourOfItsRow) {
  Row(1, "X", "SP", "RECT", "rect", "0", "0");
  Row(2, "X", "SP", "SHED", "shed", "300", "0");
  Row(3, "", "SP", "SHED.psc", "unused shed", "600", "0");
  Row(5, "X", "SP", "SHED", "after the gap", "900", "0");
  TableFrame().grdSelect->SetCurrentCell(1, 3);
  Redraw();
  const udtOutlineStore& store = PlanFrame().udtPlanView.udtPlanOutlines;
  ASSERT_EQ(store.OutlineCount(), 4) << "row 5 after the empty row 4 is not gathered";
  // RECT brings two outlines, hence row 1 twice. Row 3 is gathered although its use cell is empty;
  // being unused only affects how it is drawn.
  EXPECT_EQ(store.bytOutlineRow, (std::vector<int16_t>{1, 1, 2, 3}));
  EXPECT_EQ(Pixel(0, 25), kPink) << "the current row";
  EXPECT_EQ(Pixel(50, 50), kPink);
  EXPECT_EQ(Pixel(300, 20), kWhite) << "a used row";
  // The wall stands on a grid line of the background, which shows through.
  EXPECT_EQ(Pixel(600, 20), kGuide) << "an unused row stays hidden";

  // With this option bit set, unused rows are drawn in grey instead of being left out.
  shared().udtIterSettings.intItOptions = 1024;
  Redraw();
  EXPECT_EQ(Pixel(600, 20), kGrey);
}

TEST_F(PlanViewWindowTest, AnUnusedCylinderIsNotDrawnEvenInTheCurrentRow) {
  shared().udtScenario.NavaidType = 2;
  Row(1, "X", "VC", "TANK", "tank", "0", "0");
  TableFrame().grdSelect->SetCurrentCell(1, 3);
  // The tank stands 1000 ft east, radius 20 ft, its sector drawn from 0 to 90 degrees; the
  // midpoint of its sixth chord, from 45 to 54 degrees:
  const double rad = 3.14159265358979 / 180;
  // The average of two points at radius 20 gives the factor 10: x is about 1012.95 and y about
  // 15.16.
  const double x = 1000 + 10 * (std::cos(45 * rad) + std::cos(54 * rad));
  const double y = 10 * (std::sin(45 * rad) + std::sin(54 * rad));
  Redraw();
  EXPECT_TRUE(ColourAround(x, y, kPink));
  // Row 1 is still the current row, so pink would appear here if being current were enough to draw
  // it.
  Row(1, "", "VC", "TANK", "tank", "0", "0");
  Redraw();
  EXPECT_FALSE(ColourAround(x, y, kPink));
  EXPECT_FALSE(ColourAround(x, y, kWhite));
}

TEST_F(PlanViewWindowTest, AMissingFileShowsNotFoundAndKeepsTheDescription) {
  Row(1, "X", "SP", "RECT", "rect", "0", "0");
  Row(2, "X", "SP", "GONE", "the old hangar", "300", "0");
  Row(3, "X", "SP", "SHED", "shed", "600", "0");
  Redraw();
  platform::FlexGrid& grid = *TableFrame().grdSelect;
  EXPECT_EQ(grid.ShownText(2, 4), "[Not Found]");
  EXPECT_EQ(grid.TextMatrix(2, 4), "the old hangar") << "what a save writes";
  // The missing file adds no outline and does not end the gathering: row 3 still follows, unlike a
  // row after an empty one.
  EXPECT_EQ(PlanFrame().udtPlanView.udtPlanOutlines.bytOutlineRow, (std::vector<int16_t>{1, 1, 3}));

  fs::copy_file(folder_ / "scat" / "SHED.PSC", folder_ / "scat" / "GONE.PSC");
  Redraw();
  EXPECT_EQ(grid.ShownText(2, 4), "the old hangar");
  // Two outlines of RECT, one of the new GONE and one of SHED.
  EXPECT_EQ(PlanFrame().udtPlanView.udtPlanOutlines.OutlineCount(), 4);
}

TEST_F(PlanViewWindowTest, ACellThatDoesNotConvertSwitchesToScatAutoZoomSilently) {
  // Starting from manual with Full chosen makes both controls change, so neither check can pass by
  // default.
  PlanFrame().chkAutoZoom->setChecked(false);
  PlanFrame().optAutoZoom[1]->setChecked(true);
  Row(1, "X", "SP", "RECT", "rect", "abc", "0");
  Redraw();
  EXPECT_TRUE(PlanFrame().chkAutoZoom->isChecked());
  EXPECT_TRUE(PlanFrame().optAutoZoom[0]->isChecked());
  EXPECT_TRUE(responder_->Shown().empty());
}

// The table changes under a frozen view, as when another scenario is opened: ticking AutoZoom
// fits its scatterers, not the window that was on screen.
TEST_F(PlanViewWindowTest, TickingAutoZoomFitsTheScatterersTheTableNowHolds) {
  const platform::PictureBox& plotter = *PlanFrame().Plotter;
  TableFrame().grdSelect->SetCurrentCell(1, 3);
  for (const int option : {0, 1}) { // Scat, Full
    SCOPED_TRACE(option);
    PlanFrame().optAutoZoom[static_cast<std::size_t>(option)]->click();
    Row(1, "X", "SP", "RECT", "rect", "0", "0");
    Redraw();
    // Unticking freezes the window fitted to RECT at the origin; the move to 5000, 3000 then falls
    // outside it.
    PlanFrame().chkAutoZoom->click();
    ASSERT_FALSE(PlanFrame().chkAutoZoom->isChecked());
    Row(1, "X", "SP", "RECT", "rect", "5000", "3000");
    Redraw();
    ASSERT_FALSE(ColourAround(5000, 3025, kPink)) << "the frozen view shows the old place";

    PlanFrame().chkAutoZoom->click();
    ASSERT_TRUE(PlanFrame().chkAutoZoom->isChecked());
    // The west face now runs from y 3000 to 3050, so 3025 is its middle. No Redraw comes between
    // the click and this check: the click itself must refit and draw.
    EXPECT_TRUE(ColourAround(5000, 3025, kPink)) << "RECT's west face";
    // The window left by the click is compared with one from a full redraw, which would differ if
    // the click had started from the frozen rectangle.
    const double ticked[] = {plotter.ScaleLeft(), plotter.ScaleTop(), plotter.ScaleWidth(),
                             plotter.ScaleHeight()};
    Redraw();
    EXPECT_DOUBLE_EQ(ticked[0], plotter.ScaleLeft()) << "the window a fresh fit gives";
    EXPECT_DOUBLE_EQ(ticked[1], plotter.ScaleTop());
    EXPECT_DOUBLE_EQ(ticked[2], plotter.ScaleWidth());
    EXPECT_DOUBLE_EQ(ticked[3], plotter.ScaleHeight());
  }
}

TEST_F(PlanViewWindowTest, TheUnitFactorIsSetAndAnEmptyTableFramesTheArray) {
  shared().udtRunSettings.bytDistUnits = 1;
  shared().udtScenario.CourseArrayX = -11000;
  // Zero is a value the redraw must replace, so the check below cannot pass on a leftover factor.
  shared().udtRunSettings.dblFeetPerUnit = 0;
  Redraw();
  EXPECT_DOUBLE_EQ(shared().udtRunSettings.dblFeetPerUnit, 3.28083989501);
  EXPECT_EQ(PlanFrame().udtPlanView.udtPlanOutlines.OutlineCount(), 0);
  // The framed box is 11000 units wide, and a tenth of that on each side makes 13200.
  EXPECT_NEAR(PlanFrame().Plotter->ScaleWidth(), 1.2 * 11000, 1e-6);
}

TEST_F(PlanViewWindowTest, NothingIsDrawnWhileARunCommandIsBusy) {
  Row(1, "X", "SP", "RECT", "rect", "0", "0");
  PlanFrame().bytSuppressPlanDraw = 1;
  Redraw();
  // Redraw set the flag to 0 and the suppressed draw must leave it there, so that the next
  // permitted draw still gathers.
  EXPECT_EQ(PlanFrame().udtPlanView.bytOutlinesLoaded, 0);
  PlanFrame().bytSuppressPlanDraw = 0;
  Redraw();
  EXPECT_EQ(PlanFrame().udtPlanView.bytOutlinesLoaded, 1);
}

} // namespace
} // namespace tessaly
