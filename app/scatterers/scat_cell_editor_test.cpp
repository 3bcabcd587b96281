#include "panel/panel_link_stub.h"
#include "scatterers/scat_cell_editor.h"

#include <filesystem>
#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <unistd.h>

#include "platform/flex_grid.h"
#include "scatterers/scatter_area_links.h"
#include "scatterers/scatter_table.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/scatter_table_test_support.h"
#include "scenario/interface_stand_ins_test_support.h"
#include "services/service_dialog_hooks.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"
#include "views/plan_view_spy.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

class ScatCellEditorTest : public testing::WindowTest {
protected:
  // The parameter panel the code under test reads before it acts.
  testing::StubPanel stub_panel_;
  ScatCellEditorTest() {
    folder_ = fs::temp_directory_path() / ("cell_editor_window_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    InstallServiceDialogHooks();
    testing::InstallScatterTableFrame(); // the start-up's table, should a dialog activate it
    plan_view_.redrawn = [this] { ++redraws_; };
    stub_panel_.calls.GetValues = [this](int) { ++panel_reads_; };
    main_ = testing::MakeMainWindow(folder_);
    TableFrame().grdSelect->SetRows(12);
    ScatterTableOf();
    ScatterTableOf().ClearScatGrid();
    ScatterTableOf().SetScatGridHeader();
    // The row count is set again after the clearing and heading calls, so that the tests can rely
    // on row 11 being the last.
    TableFrame().grdSelect->SetRows(12);
    // The box counts as visible only while its window is shown, and the editor ignores commit keys
    // on a box that is not visible.
    main_->show();
    editor_ = &ScatCellEditorOf();
  }
  ~ScatCellEditorTest() override {
    // The window is destroyed before the folder it was made with is removed.
    main_.reset();
    fs::remove_all(folder_);
  }

  platform::FlexGrid& grid() { return *TableFrame().grdSelect; }
  QLineEdit* box() { return editor_->txtData; }
  // The user types `text` into cell (row, col) and presses `key`.
  void Enter(int row, int col, const QString& text, int key = Qt::Key_Return) {
    // The commit goes to the grid's current cell, so opening the box alone would not aim the
    // entry.
    grid().SetCurrentCell(row, col);
    editor_->OpenCellEditor(row, col, 0);
    // The box opens with the cell's old text; clearing it leaves only what is typed next.
    box()->clear();
    testing::TypeText(box(), text);
    testing::PressKey(box(), key);
  }

  testing::QuietStartUpNeighbours quiet_neighbours_;
  fs::path folder_;
  testing::PlanViewSpy plan_view_;
  std::unique_ptr<QMainWindow> main_;
  ScatCellEditor* editor_ = nullptr;
  int redraws_ = 0;
  int panel_reads_ = 0;
  int list_refreshes_ = 0;

private:
  class CountedFileList final : public ScatFileListLink {
  public:
    explicit CountedFileList(int& refreshes) : refreshes_(refreshes) {}
    void RefreshScatFileList() override { ++refreshes_; }
    bool FileListOpen() const override { return false; }

  private:
    int& refreshes_;
  } file_list_{list_refreshes_};
  // Declared after file_list_ and so destroyed before it, which keeps the slot from outliving the
  // object it was given.
  testing::SlotInstall<ScatFileListLink> file_list_slot_{TheScatFileList, file_list_};
};

// A plain number typed into an offset or angle reads as the other rows do once the entry
// ends; digits beyond the second decimal stay, and other entries keep their rule's text.
TEST_F(ScatCellEditorTest, APlainNumberReadsAsTheTableShowsItsNumbers) {
  struct Case {
    int col;
    const char* typed;
    const char* shown;
  };
  // "5*3" is no plain number, so it keeps the three decimals of its rule in place of the table's
  // two.
  const Case cases[] = {
      {5, "-9000", "-9000.00"}, {6, "12.125", "12.125"}, {8, "7", "7.00"},
      {7, "5*3", "15.000"},     {4, "1200", "1200"}, // the description stays as typed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Enter(3, c.col, c.typed);
    EXPECT_EQ(grid().TextMatrix(3, c.col), c.shown);
  }
}

TEST_F(ScatCellEditorTest, CommitWritesReadsThePanelRedrawsAndMoves) {
  // Column 8 is the last, so Enter wraps from row 10 to row 11, column 1. That is outside the file
  // columns 2 to 4, hence no refresh of the list.
  Enter(10, 8, "5*3");
  EXPECT_EQ(grid().TextMatrix(10, 8), "15.000");
  EXPECT_FALSE(box()->isVisible());
  EXPECT_TRUE(box()->text().isEmpty());
  EXPECT_EQ(grid().Row(), 11);
  EXPECT_EQ(grid().Col(), 1);
  EXPECT_EQ(panel_reads_, 1);
  EXPECT_EQ(redraws_, 1);
  EXPECT_EQ(list_refreshes_, 0);
  // The file list is rescanned when Enter leaves the current cell in a file column.
  Enter(11, 4, "North wall");
  EXPECT_EQ(grid().TextMatrix(11, 4), "North wall");
  EXPECT_EQ(list_refreshes_, 0);
  // Enter moves from column 2 to 3, a file column, and this time the list is refreshed.
  Enter(11, 2, "sp");
  EXPECT_EQ(grid().TextMatrix(11, 2), "SP");
  EXPECT_EQ(grid().Col(), 3);
  EXPECT_EQ(list_refreshes_, 1);
}

TEST_F(ScatCellEditorTest, OpeningShowsTheTypedCharacterOrTheCellsText) {
  grid().SetTextMatrix(3, 6, "12.5");
  grid().SetCurrentCell(3, 6);
  editor_->OpenCellEditor(3, 6, 0);
  EXPECT_TRUE(box()->isVisible());
  EXPECT_EQ(box()->text(), "12.5");
  // Some test platforms never activate a window, and then no widget has the focus at all.
  EXPECT_TRUE(box()->hasFocus() || !QApplication::focusWidget());
  editor_->txtData_KeyPress(Qt::Key_Escape);
  // A typed character replaces the cell's "12.5" in the box and does not add to it.
  editor_->OpenCellEditor(3, 6, '7');
  EXPECT_EQ(box()->text(), "7");
}

TEST_F(ScatCellEditorTest, EscLeavesTheCellAsItWas) {
  grid().SetTextMatrix(2, 5, "40");
  Enter(2, 5, "99", Qt::Key_Escape);
  EXPECT_EQ(grid().TextMatrix(2, 5), "40");
  EXPECT_FALSE(box()->isVisible());
  // Commit has the panel read its values once each time, so zero reads show that Esc never reached
  // it.
  EXPECT_EQ(panel_reads_, 0);
}

TEST_F(ScatCellEditorTest, DownOnTheLastRowStaysAndUpStopsAtRowOne) {
  Enter(11, 5, "1", Qt::Key_Down);
  EXPECT_EQ(grid().Row(), 11);
  // From row 1 a plain step up would land on the heading row.
  Enter(1, 5, "1", Qt::Key_Up);
  EXPECT_EQ(grid().Row(), 1);
  Enter(4, 5, "1", Qt::Key_Left); // moves the caret, commits nothing
  EXPECT_TRUE(box()->isVisible());
}

TEST_F(ScatCellEditorTest, RampOverASelectionLeavesTheHeadingRowCurrent) {
  grid().SetCurrentCell(1, 7);
  grid().SetSelectionCorner(5, 7);
  // The opening character is part of the entry, so the box ends up holding "0->20", a step of 5
  // over five rows.
  editor_->OpenCellEditor(1, 7, '0');
  testing::TypeText(box(), "->20");
  testing::PressKey(box(), Qt::Key_Return);
  for (int r = 1; r <= 5; ++r)
    EXPECT_EQ(grid().TextMatrix(r, 7), std::to_string((r - 1) * 5)) << r;
  // The ramp reports row 0, and Enter from column 7 moves only the column.
  EXPECT_EQ(grid().Row(), 0);
}

TEST_F(ScatCellEditorTest, EntryWithoutNumberIsReported) {
  // The answer is queued before the key press because the message box opens inside the handling of
  // that key.
  responder_->Then({"MsgBox", "", {}, "OK"});
  grid().SetTextMatrix(2, 8, "45");
  Enter(2, 8, "#abc");
  EXPECT_EQ(grid().TextMatrix(2, 8), "45");
  ASSERT_FALSE(responder_->Shown().empty());
  // The message quotes the entry in capitals, as the rules hold it.
  EXPECT_NE(responder_->Shown().back().texts.at("qt_msgbox_label").find("\"#ABC\""),
            std::string::npos);
}

} // namespace
} // namespace tessaly
