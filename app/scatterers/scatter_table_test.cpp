/*
 * Exercises saving, loading and clearing the scatterer list, and the grid calculator, on a main
 * window built afresh for each test. A test of the list queues its dialog answers in responder_,
 * runs a click handler, then compares the files, the grid cells and the dialogs shown. The answers
 * are queued in the order the dialogs are expected, and before the call, since the handler runs to
 * its end within it. Two counters, fed by the plan view spy and the panel stub, tell how often a
 * handler redrew the view or read the panel.
 */
#include "scatterers/scatter_table.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <unistd.h>

#include "common/text_lines.h"
#include "panel/panel_boxes.h"
#include "panel/panel_controls_test_support.h"
#include "panel/panel_link_stub.h"
#include "panel/panel_window.h"
#include "platform/flex_grid.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/table_grid_links_test_support.h"
#include "services/frmCalculator.h"
#include "services/service_dialog_hooks.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"
#include "views/plan_view_frame.h"
#include "views/plan_view_spy.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

const fs::path kTestData = SCATTERERS_TESTDATA;

class ScatterTableWindowTest : public testing::WindowTest {
protected:
  // The parameter panel the code under test reads before it acts.
  testing::StubPanel stub_panel_{testing::StubPanel::BoxesOf{MainWindowPanel()}};
  // The dialog hooks and the two callbacks are in place before the window is made, and the grid is
  // cleared and given its header last, so each test starts from an empty list. The process id and
  // test name in the folder's name keep parallel runs apart.
  ScatterTableWindowTest() {
    folder_ = fs::temp_directory_path() /
              ("scat_table_window_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    InstallServiceDialogHooks();
    plan_view_.redrawn = [this] { ++redraws_; };
    stub_panel_.calls.GetValues = [this](int) { ++panel_reads_; };
    main_ = testing::MakeMainWindow(folder_);
    TableFrame().grdSelect->SetRows(101);
    TableFrame().strListDelimiter = ",";
    ScatterTableOf();
    table_ = &ScatterTableOf();
    table_->ClearScatGrid();
    table_->SetScatGridHeader();
  }
  ~ScatterTableWindowTest() override {
    // The window goes first, while the spy, the grid links and the counters it may reach still
    // exist.
    main_.reset();
    // The failed-save test takes write permission off this folder; without it remove_all could not
    // delete what is inside.
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder_);
  }

  platform::FlexGrid& grid() { return *TableFrame().grdSelect; }
  // Row 1 is complete, row 2 has only a name. The file scat_list_point.msf holds the same two
  // rows, so saving and loading can both be checked against it.
  void FillFixtureRows() {
    for (auto [col, text] : {std::pair{1, "X"},
                             {2, "VP"},
                             {3, "Hangar3"},
                             {4, "Hangar north wall"},
                             {5, "120.5"},
                             {6, "-35.25"},
                             {7, "4.0"},
                             {8, "12.50"}})
      grid().SetTextMatrix(1, col, text);
    grid().SetTextMatrix(2, 3, "Mast7");
  }
  // Returns the bytes it wrote, for comparing the file after the save.
  std::string Old(const fs::path& path) {
    std::ofstream(path, std::ios::binary) << "old list\r\n";
    return "old list\r\n";
  }

  fs::path folder_;
  testing::PlanViewSpy plan_view_;
  testing::TableGridLinks grid_links_;
  std::unique_ptr<QMainWindow> main_;
  ScatterTable* table_ = nullptr;
  int redraws_ = 0;
  int panel_reads_ = 0;
};

TEST_F(ScatterTableWindowTest, FrameHoldsTheTableAndTheListButtons) {
  auto* frame = main_->findChild<QGroupBox*>("fraScatter");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->title(), "Scatterer Parameters");
  // The grid may sit in the frame directly or inside a nested widget.
  EXPECT_TRUE(frame->isAncestorOf(grid().parentWidget()) || grid().parentWidget() == frame);
  for (QPushButton* hidden : {table_->cmdSave, table_->cmdLoad}) {
    EXPECT_FALSE(hidden->isEnabled());
    EXPECT_TRUE(hidden->isHidden());
  }
  EXPECT_EQ(table_->cmdNew->text(), "Clear");
  EXPECT_FALSE(table_->cmdNew->isHidden());
  EXPECT_EQ(testing::PanelBox(*main_, Box::ScattererListFile)->text(), "(none)");
}

TEST_F(ScatterTableWindowTest, SavedListEqualsTheFixtureAndLeavesColumn3Current) {
  FillFixtureRows();
  const fs::path target = folder_ / "site.msf";
  responder_->Then({"FileDialog", "", {{"FileName", target.string()}}, "Save"});
  table_->cmdSave_Click();
  EXPECT_EQ(ReadWholeFile(target), ReadWholeFile(kTestData / "scat_list_point.msf"));
  EXPECT_EQ(shared().strMsfFile, target.string());
  EXPECT_EQ(responder_->Shown().at(0).texts.at("FileName"), "NoName.msf");
  EXPECT_EQ(responder_->Shown().at(0).texts.at("Filter"), "*.msf|*.msf");
  // Rows 1 and 2 are listed, so row 3 is the first one whose name cell, column 3, is empty.
  EXPECT_EQ(grid().Row(), 3);
  EXPECT_EQ(grid().Col(), 3);
  EXPECT_EQ(testing::PanelBox(*main_, Box::ScattererListFile)->text(), "(none)");
  EXPECT_TRUE(responder_->Problems().empty());
}

TEST_F(ScatterTableWindowTest, SavingOntoAnExistingListAsksFirst) {
  struct Case {
    const char* button;
    bool replaced;
  };
  for (const Case c : {Case{"cmdCancel", false}, Case{"cmdOK", true}}) {
    SCOPED_TRACE(c.button);
    FillFixtureRows();
    const fs::path target = folder_ / "site.msf";
    const std::string old = Old(target);
    responder_->Then({"FileDialog", "", {{"FileName", target.string()}}, "Save"})
        .Then({"frmMessage", "1", {}, c.button});
    table_->cmdSave_Click();
    // The record of shown dialogs grows over the passes: two after the first, four after the
    // second.
    ASSERT_EQ(responder_->Shown().size() % 2, 0u);
    EXPECT_EQ(responder_->Shown().back().texts.at("lblmessage(1)"),
              "File Exists!  OK to Overwrite?");
    // Unchanged bytes are expected exactly when the overwrite was refused.
    EXPECT_EQ(ReadWholeFile(target) == old, !c.replaced);
    EXPECT_TRUE(responder_->Problems().empty());
  }
}

TEST_F(ScatterTableWindowTest, AFailedSaveKeepsTheOldListAndSaysWhy) {
  FillFixtureRows();
  const fs::path target = folder_ / "site.msf";
  const std::string old = Old(target);
  // A folder in the way of the temporary file stops the write for any user, the
  // administrator included, whom a read-only folder does not stop.
  fs::create_directories(target.string() + ".tmp-" + std::to_string(::getpid()));
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  responder_->Then({"FileDialog", "", {{"FileName", target.string()}}, "Save"})
      .Then({"frmMessage", "1", {}, "cmdOK"})
      .Then({"MsgBox", "", {}, "OK"});
  table_->cmdSave_Click();
  // Restored ahead of the assertions, since a failed ASSERT leaves the test at once.
  fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
  EXPECT_EQ(ReadWholeFile(target), old);
  ASSERT_EQ(responder_->Shown().size(), 3u);
  EXPECT_EQ(responder_->Shown()[2].window, "MsgBox");
  // Repainting must be on again after a failure too, or the table would stay frozen on screen.
  EXPECT_TRUE(grid().Redraw());
  EXPECT_TRUE(responder_->Problems().empty());
}

TEST_F(ScatterTableWindowTest, ACellTheListCannotHoldIsNamedBeforeAFileIsChosen) {
  FillFixtureRows();
  grid().SetTextMatrix(2, 3, "Mast,7"); // the list's delimiter inside a name
  const fs::path target = folder_ / "site.msf";
  const std::string old = Old(target);
  // Only the message box is queued: the cells are checked before the file dialog would open.
  responder_->Then({"MsgBox", "", {}, "OK"});
  table_->cmdSave_Click();
  ASSERT_EQ(responder_->Shown().size(), 1u) << "no file dialog";
  EXPECT_NE(responder_->Shown()[0].texts.at("qt_msgbox_label").find("Mast,7"), std::string::npos);
  EXPECT_EQ(ReadWholeFile(target), old);
  EXPECT_TRUE(grid().Redraw());
}

TEST_F(ScatterTableWindowTest, LoadFillsTheTableNamesTheListAndRedraws) {
  const fs::path list = folder_ / "Site List.msf";
  fs::copy_file(kTestData / "scat_list_point.msf", list);
  // Row 3 lies past the two rows of the list, so this text shows whether the load empties the rest
  // of the table.
  grid().SetTextMatrix(3, 3, "left over");
  PlanFrame().udtPlanView.bytOutlinesLoaded = 1;
  responder_->Then({"FileDialog", "", {{"FileName", list.string()}}, "Open"});
  table_->cmdLoad_Click();
  EXPECT_EQ(responder_->Shown().at(0).texts.at("FileName"), "*.msf");
  EXPECT_EQ(testing::PanelBox(*main_, Box::ScattererListFile)->text(), "Site List");
  EXPECT_EQ(shared().strMsfFile, list.string());
  EXPECT_EQ(grid().TextMatrix(1, 4), "Hangar north wall");
  // Row 2's empty use and description cells do not come back empty: after the load they hold a
  // blank and "(none)".
  EXPECT_EQ(grid().TextMatrix(2, 1), " ");
  EXPECT_EQ(grid().TextMatrix(2, 4), "(none)");
  EXPECT_EQ(grid().TextMatrix(3, 3), "");
  EXPECT_EQ(PlanFrame().udtPlanView.bytOutlinesLoaded, 0);
  EXPECT_EQ(panel_reads_, 1);
  EXPECT_EQ(redraws_, 1);

  // The next load proposes the list's name.
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  // Cancelling keeps the loaded rows but still redraws the plan view, which takes the count from 1
  // to 2.
  table_->cmdLoad_Click();
  EXPECT_EQ(responder_->Shown().at(1).texts.at("FileName"), "Site List.msf");
  EXPECT_EQ(grid().TextMatrix(1, 3), "Hangar3");
  EXPECT_EQ(redraws_, 2);
}

TEST_F(ScatterTableWindowTest, AListThatCannotBeReadLeavesTheTableAsItWas) {
  FillFixtureRows();
  const fs::path unreadable = folder_ / "folder.msf"; // a folder by the name of a list
  fs::create_directories(unreadable);
  responder_->Then({"FileDialog", "", {{"FileName", unreadable.string()}}, "Open"})
      .Then({"MsgBox", "", {}, "OK"});
  table_->cmdLoad_Click();
  EXPECT_EQ(grid().TextMatrix(1, 3), "Hangar3");
  EXPECT_EQ(grid().TextMatrix(2, 3), "Mast7");
  ASSERT_EQ(responder_->Shown().size(), 2u);
  EXPECT_EQ(responder_->Shown()[1].window, "MsgBox");
}

TEST_F(ScatterTableWindowTest, ClearEmptiesTheRowsKeepsTheListNameAndRedraws) {
  FillFixtureRows();
  testing::PanelBox(*main_, Box::ScattererListFile)->setText("Site");
  PlanFrame().udtPlanView.bytOutlinesLoaded = 1;
  // Goes through the button's signal, so the connection to the handler is tested as well.
  table_->cmdNew->click();
  for (int col = 1; col <= 8; ++col)
    EXPECT_EQ(grid().TextMatrix(1, col), "") << col;
  EXPECT_EQ(grid().TextMatrix(1, 0), "1");
  // 150 scatterer rows and the header row.
  EXPECT_EQ(grid().Rows(), 151);
  EXPECT_EQ(testing::PanelBox(*main_, Box::ScattererListFile)->text(), "Site");
  EXPECT_EQ(PlanFrame().udtPlanView.bytOutlinesLoaded, 0);
  EXPECT_EQ(redraws_, 1);
}

TEST_F(ScatterTableWindowTest, GridCalculatorAddsToTheSelectedCells) {
  for (int row = 1; row <= 3; ++row)
    for (int col = 5; col <= 6; ++col)
      grid().SetTextMatrix(row, col, "1.5");
  grid().SetCurrentCell(1, 5);
  // Selects rows 1 and 2 of columns 5 and 6; row 3 stays outside for comparison.
  grid().SetSelectionCorner(2, 6);
  frmCalculator calculator;
  testing::TypeText(calculator.txtData, "2");
  calculator.cmdOper[0]->click();
  // 1.5 + 2 is written with two decimals, while the unselected cell keeps its text as it was.
  EXPECT_EQ(grid().TextMatrix(1, 5), "3.50");
  EXPECT_EQ(grid().TextMatrix(2, 6), "3.50");
  EXPECT_EQ(grid().TextMatrix(3, 5), "1.5");
}

} // namespace
} // namespace tessaly
