/*
 * Drives the scatterer table's handlers on a real main window and checks what they leave in the
 * cells, the clipboard, the dialogs and the plan view's marks. The fixture takes the place of the
 * system clipboard and of the scatterer editor, so a test can read back what would have gone
 * there. Actions arrive either as direct handler calls or as Qt events sent to the grid; the
 * second way also covers the routing from event to handler. An answer to a dialog must be queued
 * on the responder before the action, because the dialog runs inside it.
 */
#include "scatterers/scat_table_handlers.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>

#include "common/platform_hooks.h"
#include "panel/panel_boxes.h"
#include "panel/panel_controls_test_support.h"
#include "scatterers/scat_grid.h"
#include "scatterers/scat_list_test_support.h"
#include "scatterers/scat_table_test_support.h"
#include "scatterers/scatter_area_links.h"
#include "scatterers/scatterer_row.h"
#include "scatterers/table_grid_links_test_support.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using scat_list_test::MessageDialog;

// A surveyed row with exactly this latitude and longitude converts to offsets of 0.00000000, so
// the pair is the origin that the apostrophe conversion measures from.
constexpr const char* kReferenceLatitude = "27.90376667";
constexpr const char* kReferenceLongitude = "-97.44488056";

// Is its own scatterer editor: it implements ScatEditorLink and installs itself, so opening a file
// only adds a line to editor_opened_.
class ScatTableEditTest : public scat_list_test::ScatListWindowTest, public ScatEditorLink {
protected:
  // The platform hooks are saved before the clipboard functions are replaced, since the destructor
  // puts that copy back. ResetMarks comes last so that nothing recorded during setup counts in a
  // test.
  ScatTableEditTest() {
    for (const char* name : {"NORTHWALL.PSC", "MAST.CSC"})
      fs::copy_file(fs::path(SCATTERERS_TESTDATA) / "rangefind_folder" / name, scat() / name);
    saved_platform_ = Platform();
    Platform().ReadClipboardText = [this] { return clipboard_; };
    Platform().WriteClipboardText = [this](const std::string& text) { clipboard_ = text; };
    TheScatEditor.Install(this);
    handlers_ = &ScatTableHandlersOf();
    grid().SetCurrentCell(1, 1);
    ResetMarks();
  }
  // The link and the clipboard functions both point at this object and are reached through
  // globals, so they must be taken out before it is gone.
  ~ScatTableEditTest() override {
    TheScatEditor.Install(nullptr);
    Platform() = saved_platform_;
  }
  // The editor stands in as the mailbox text it would open with.
  void ShowScatEditor() override { editor_opened_.push_back(MainMailbox().lblTemp.Caption()); }
  // The three remaining functions of the link do nothing; the tests here look only at the opening
  // of the editor.
  uint8_t CheckPlateRows() override { return 0; }
  void DrawCloseUp(uint8_t, uint8_t) override {}
  void ShowWindTurbinePreset(const std::vector<PresetBoxText>&) override {}

  // The centre of a cell in viewport pixels. Scrolling comes first because visualRect follows the
  // scroll position, and a row below the visible part would give a point outside the viewport.
  QPoint PointOf(int row, int col) {
    grid().scrollTo(grid().model()->index(row, col));
    return grid().visualRect(grid().model()->index(row, col)).center();
  }
  // Calls the release handler alone, with no press before it, so Qt does not move the current
  // cell. A left click relies on the handler to move it; for the right button a test sets the
  // current cell beforehand.
  void Click(int row, int col, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    handlers_->grdSelect_MouseUp(button, modifiers, PointOf(row, col));
  }
  // A right click as the mouse gives it: the press must leave the selection as it is.
  void RightClickByMouse(int row, int col) {
    const QPoint at = PointOf(row, col);
    QMouseEvent press(QEvent::MouseButtonPress, at, grid().viewport()->mapToGlobal(at),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(grid().viewport(), &press);
    // The buttons argument is the state after the event, hence NoButton on a release, while the
    // press above names the right button twice.
    QMouseEvent release(QEvent::MouseButtonRelease, at, grid().viewport()->mapToGlobal(at),
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid().viewport(), &release);
  }
  // Sends a real key event to the grid. The text is the character the key types; it stays empty
  // for keys such as F2 or Delete and for the Ctrl shortcuts, which are therefore recognised by
  // key code and modifiers.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&grid(), &press);
  }
  void Fill(int row, const ScattererRow& scatterer) {
    WriteScattererRow(CellsOf(grid()), row, scatterer);
  }
  QLineEdit* editor() { return ScatCellEditorOf().txtData; }
  // Sets both marks to the opposite of what an action would leave: outlines loaded (1), so that 0
  // afterwards means marked stale, and scenario unchanged (0), so that 1 means marked changed.
  void ResetMarks() {
    calls_.clear();
    PlanFrame().udtPlanView.bytOutlinesLoaded = 1;
    Shared().udtSession.bytScenarioChanged = 0;
  }
  // Counts by prefix, so a recorded call still matches when more text follows its name.
  int Count(const std::string& call) const {
    return static_cast<int>(std::count_if(
        calls_.begin(), calls_.end(), [&](const std::string& c) { return c.starts_with(call); }));
  }
  std::string Cell(int row, int col) { return grid().TextMatrix(row, col); }

  ScatTableHandlers* handlers_ = nullptr;
  // The hooks as they were before this fixture, for the destructor to restore.
  PlatformHooks saved_platform_;
  testing::TableGridLinks grid_links_;
  std::string clipboard_;
  // One entry for each opening of the editor, in order: the kind code followed directly by the
  // file's path.
  std::vector<std::string> editor_opened_;
};

// The second click writes an empty cell, not the single blank that the selection by distance uses
// for an unset flag.
TEST_F(ScatTableEditTest, ALeftClickOnTheUseColumnTogglesXAndAnEmptyCell) {
  Click(3, 1);
  EXPECT_EQ(Cell(3, 1), "X");
  Click(3, 1);
  EXPECT_EQ(Cell(3, 1), "");
  EXPECT_EQ(handlers_->intEditRow, 3);
  EXPECT_EQ(handlers_->intEditCol, 1);
}

TEST_F(ScatTableEditTest, TheRightButtonOnTheUseColumnSelectsByTheAnsweredDistance) {
  // With the station at 0, 0 the distances are the plain north positions: 1000 ft for row 1 and
  // 1000 + 30000 = 31000 ft for row 2. The limit of 24304 lies between them, so its sign decides
  // which one of the rows gets the X.
  testing::PanelBox(*main_, vor_box::PositionNorth)->setText("0");
  testing::PanelBox(*main_, vor_box::PositionEast)->setText("0");
  Fill(1, {"", "VP", "NORTHWALL", "", "", "", "", ""});      // 1000 ft north
  Fill(2, {"", "VP", "NORTHWALL", "", "30000", "", "", ""}); // 31000 ft north
  responder_->Then({"frmMessage", "", {{"txtInput", "24304"}}, "cmdOKMid"});
  Click(1, 1, Qt::RightButton);
  EXPECT_EQ(Cell(1, 1), "X");
  EXPECT_EQ(Cell(2, 1), " ");
  const platform::ShownWindow& shown = responder_->Shown().at(0);
  EXPECT_EQ(shown.caption, "Min/Max Scatterer Distance");
  EXPECT_EQ(shown.texts.at("lblTitle"), "Enter Distance Limit for Scats.");
  EXPECT_EQ(shown.texts.at("lblmessage(0)"), "Use (-) to exclude scats in range");

  // The same distance with a minus turns the choice round: 1000 is below 24304 and loses its flag,
  // 31000 is beyond it and gains one.
  responder_->Then({"frmMessage", "", {{"txtInput", "-24304"}}, "cmdOKMid"});
  Click(1, 1, Qt::RightButton);
  EXPECT_EQ(Cell(1, 1), " ");
  EXPECT_EQ(Cell(2, 1), "X");

  // Zero has to be caught before the selection runs: there a limit of 0 means "at 0 or beyond" and
  // would set X on row 1 too. Row 1 staying blank proves that it was not passed on.
  for (const char* answer : {"", "0"}) {
    responder_->Then({"frmMessage", "", {{"txtInput", answer}}, "cmdOKMid"});
    Click(1, 1, Qt::RightButton);
    EXPECT_EQ(Cell(1, 1), " ") << "answer '" << answer << "' changes nothing";
    EXPECT_EQ(Cell(2, 1), "X");
  }
  responder_->Then(MessageDialog(""));
  Click(1, 1, Qt::RightButton);
  EXPECT_EQ(Cell(2, 1), "X") << "a dialog closed without OK changes nothing";
}

// Tabs separate columns and line ends separate rows. After the paste the current cell is back at
// the starting cell and the grid's redraw is on again.
TEST_F(ScatTableEditTest, CtrlVPastesFromTheEditCellAndDropsWhatFallsOutside) {
  clipboard_ = "1\t2\r\n3\t4";
  grid().SetCurrentCell(5, 5);
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Cell(5, 5), "1");
  EXPECT_EQ(Cell(5, 6), "2");
  EXPECT_EQ(Cell(6, 5), "3");
  EXPECT_EQ(Cell(6, 6), "4");
  EXPECT_EQ(grid().Row(), 5);
  EXPECT_EQ(grid().Col(), 5);
  EXPECT_TRUE(grid().Redraw());

  // Column 8 is the last one, so 2 and 4 would land in column 9 and are dropped; the table must
  // not grow to take them.
  grid().SetCurrentCell(8, 8);
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Cell(8, 8), "1");
  EXPECT_EQ(Cell(9, 8), "3");
  EXPECT_EQ(grid().Cols(), 9);
}

// The copy leaves the cell as it was.
TEST_F(ScatTableEditTest, CtrlCCopiesTheCurrentCell) {
  Fill(2, {"X", "VP", "DEPOT", "Depot wall", "12.5", "", "", ""});
  grid().SetCurrentCell(2, 5);
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard_, "12.5");
  EXPECT_EQ(Cell(2, 5), "12.5");
}

// The selection spans rows 2 to 4 in a single column, yet whole rows go: S5 and S6 move up to rows
// 2 and 3, and from row 4 down the table is empty.
TEST_F(ScatTableEditTest, DeleteRemovesTheSelectedRows) {
  for (int row = 1; row <= 6; ++row)
    Fill(row, {"X", "VP", testing::Numbered("S", row), "", "1", "2", "3", "4"});
  grid().SetCurrentCell(2, 3);
  grid().SetSelectionCorner(4, 3);
  Key(Qt::Key_Delete);
  EXPECT_EQ(Cell(1, 3), "S1");
  EXPECT_EQ(Cell(2, 3), "S5");
  EXPECT_EQ(Cell(3, 3), "S6");
  for (int row = 4; row < grid().Rows(); ++row)
    ASSERT_EQ(ReadScattererRow(CellsOf(grid()), row), ScattererRow{}) << row;
}

// The row is taken from the current cell, whichever column that is in; S1 goes and the emptied
// last place shows in row 3.
TEST_F(ScatTableEditTest, DeleteCurrentRowPullsTheRowsBelowUp) {
  for (int row = 1; row <= 3; ++row)
    Fill(row, {"X", "VP", testing::Numbered("S", row), "", "", "", "", ""});
  grid().SetCurrentCell(1, 5);
  handlers_->DeleteCurrentRow();
  EXPECT_EQ(Cell(1, 3), "S2");
  EXPECT_EQ(Cell(2, 3), "S3");
  EXPECT_EQ(Cell(3, 3), "");
}

// Latitude and longitude stand in the two offset columns and are replaced there by offsets; the
// row also gets its use flag, kind VP and the name WM_CRP. Row 4 holds words instead of numbers
// and must come through untouched.
TEST_F(ScatTableEditTest, KeyApostropheTurnsSurveyedPositionsIntoOffsets) {
  Fill(2, {"", "", "", "", kReferenceLatitude, kReferenceLongitude, "", ""});
  Fill(3, {"", "", "", "", "27.91", "-97.43", "", ""});
  Fill(4, {"", "IP", "SHED", "", "north", "east", "", ""});
  // The selection is drawn from its lower right corner to its upper left, so the handler has to
  // put the corners in order before it walks the rows.
  grid().SetCurrentCell(4, 6);
  grid().SetSelectionCorner(2, 5);
  Key(Qt::Key_Apostrophe, Qt::NoModifier, "'");
  EXPECT_FALSE(editor()->isVisible()) << "the apostrophe must not open the editor on an offset";
  EXPECT_EQ(ReadScattererRow(CellsOf(grid()), 2),
            (ScattererRow{"X", "VP", "WM_CRP", "", "0.00000000", "0.00000000", "", ""}));
  // 27.91 lies north of the reference latitude and -97.43 east of the reference longitude, so both
  // offsets must be positive.
  const double north_ft = std::stod(Cell(3, 5));
  const double east_ft = std::stod(Cell(3, 6));
  EXPECT_GT(north_ft, 0);
  EXPECT_GT(east_ft, 0);
  EXPECT_EQ(Cell(3, 3), "WM_CRP");
  EXPECT_EQ(ReadScattererRow(CellsOf(grid()), 4),
            (ScattererRow{"", "IP", "SHED", "", "north", "east", "", ""}));

  // Shift+' is the double quote: no conversion.
  Fill(3, {"", "", "", "", "27.91", "-97.43", "", ""});
  handlers_->grdSelect_KeyDown(Qt::Key_Apostrophe, Qt::ShiftModifier);
  EXPECT_EQ(Cell(3, 5), "27.91");

  // With a display unit of 3.28083989501 ft the same position must give the feet values divided by
  // that factor. A single current cell is enough to convert both columns of its row.
  shared().udtRunSettings.bytDistUnits = 1;
  shared().udtRunSettings.dblFeetPerUnit = 3.28083989501;
  grid().SetCurrentCell(3, 5);
  handlers_->grdSelect_KeyDown(Qt::Key_Apostrophe, Qt::NoModifier);
  EXPECT_NEAR(std::stod(Cell(3, 5)), north_ft / 3.28083989501, 1e-6);
  EXPECT_NEAR(std::stod(Cell(3, 6)), east_ft / 3.28083989501, 1e-6);
}

// Both keys move forward; Shift+Tab does not go back. From column 8 the move goes to column 1 of
// the next row, passing over column 0, while on the last row the cell stays at column 8.
TEST_F(ScatTableEditTest, TabAndShiftTabMoveOnAndWrapExceptOnTheLastRow) {
  const int last = grid().Rows() - 1;
  for (const int key : {int(Qt::Key_Tab), int(Qt::Key_Backtab)}) {
    grid().SetCurrentCell(3, 8);
    Key(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_EQ(grid().Row(), 4);
    EXPECT_EQ(grid().Col(), 1);
    Key(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_EQ(grid().Col(), 2) << "column 1 moves to column 2";
    grid().SetCurrentCell(3, 5);
    Key(key);
    EXPECT_EQ(grid().Col(), 6);
    // intEditCol must follow the move, because a paste starts from the edit cell.
    EXPECT_EQ(handlers_->intEditCol, 6);
    grid().SetCurrentCell(last, 8);
    Key(key);
    EXPECT_EQ(grid().Row(), last);
    EXPECT_EQ(grid().Col(), 8);
  }
  EXPECT_FALSE(editor()->isVisible());
}

// Space, Enter and the right button open the editor on the cell's own text, whereas a typed
// character replaces that text. Esc closes the editor without writing, which is why the cell at
// (2, 6) still reads 7 at the end, after a 9 was typed over it.
TEST_F(ScatTableEditTest, TheCellEditorOpensWithTheCellsTextOrTheTypedCharacter) {
  Fill(2, {"", "VP", "DEPOT", "", "12.5", "7", "3", ""});
  grid().SetCurrentCell(2, 5);
  Key(Qt::Key_Space, Qt::NoModifier, " ");
  ASSERT_TRUE(editor()->isVisible());
  EXPECT_EQ(editor()->text(), "12.5");
  EXPECT_EQ(editor()->selectedText(), "12.5");
  testing::PressKey(editor(), Qt::Key_Escape);

  grid().SetCurrentCell(2, 6);
  Key(Qt::Key_9, Qt::NoModifier, "9");
  EXPECT_EQ(editor()->text(), "9");
  // The cursor stands behind the typed character with nothing selected; otherwise the next key
  // would overwrite it.
  EXPECT_EQ(editor()->cursorPosition(), 1);
  EXPECT_TRUE(editor()->selectedText().isEmpty());
  testing::PressKey(editor(), Qt::Key_Escape);

  grid().SetCurrentCell(2, 7);
  Key(Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_EQ(editor()->selectedText(), "3");
  testing::PressKey(editor(), Qt::Key_Escape);

  grid().SetCurrentCell(2, 8);
  Key(Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_TRUE(editor()->isVisible());
  EXPECT_TRUE(editor()->text().isEmpty());
  testing::PressKey(editor(), Qt::Key_Escape);

  grid().SetCurrentCell(2, 1);
  Key(Qt::Key_Space, Qt::NoModifier, " ");
  EXPECT_FALSE(editor()->isVisible()) << "Space opens the editor on the number columns only";
  EXPECT_EQ(Cell(2, 1), "");
  Key(Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
  EXPECT_EQ(Cell(2, 1), "") << "Esc is no character that toggles";
  // Backspace arrives with a character as well (code 8), and that must not open the editor as a
  // typed one would.
  grid().SetCurrentCell(2, 5);
  Key(Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
  EXPECT_FALSE(editor()->isVisible());

  grid().SetCurrentCell(2, 6); // the right button acts on the current cell
  Click(2, 6, Qt::RightButton);
  EXPECT_TRUE(editor()->isVisible());
  EXPECT_EQ(editor()->text(), "7");
  testing::PressKey(editor(), Qt::Key_Escape);
  EXPECT_EQ(Cell(2, 6), "7");
}

// The text goes into the cell as 5*3, not worked out to 15. The click then moves the current cell
// and the edit cell to (4, 2) and causes no redraw of the plan.
TEST_F(ScatTableEditTest, ALeftClickCommitsTheEditorsTextAsTyped) {
  grid().SetCurrentCell(2, 7);
  Key(Qt::Key_5, Qt::NoModifier, "5");
  testing::TypeText(editor(), "*3");
  Click(4, 2);
  EXPECT_EQ(Cell(2, 7), "5*3");
  EXPECT_FALSE(editor()->isVisible());
  EXPECT_TRUE(editor()->text().isEmpty());
  EXPECT_EQ(grid().Row(), 4);
  EXPECT_EQ(grid().Col(), 2);
  EXPECT_EQ(handlers_->intEditRow, 4);
  EXPECT_EQ(Count("redraw"), 0);
}

// F2 opens the list on the name column but not on an offset column. The list is hidden in between
// so that the second check does not see the first opening.
TEST_F(ScatTableEditTest, F2AndTheRightButtonOnTheFileColumnsOpenTheFileList) {
  grid().SetCurrentCell(2, 3);
  Key(Qt::Key_F2);
  EXPECT_TRUE(list_->lstScat->isVisible());
  list_->lstScat->hide();
  grid().SetCurrentCell(2, 5);
  Key(Qt::Key_F2);
  EXPECT_FALSE(list_->lstScat->isVisible());
  grid().SetCurrentCell(2, 4);
  Click(2, 4, Qt::RightButton, Qt::ShiftModifier);
  EXPECT_TRUE(list_->lstScat->isVisible());
}

// On an offset column the double-click still leaves the row's kind code in the mailbox, but opens
// nothing.
TEST_F(ScatTableEditTest, DoubleClickOpensTheRowsFileOnlyFromTheFileColumns) {
  Fill(1, {"X", "VP", "DEPOT", "Depot wall", "", "", "", ""});
  Fill(2, {"X", "VW", "FENCE", "Fence wire", "", "", "", ""});
  Fill(3, {"X", "VP", "GONE", "", "", "", "", ""});
  Fill(4, {"X", "QQ", "DEPOT", "", "", "", "", ""});
  // Qt's own cell editing has to stay off, or a double-click would start it beside the handler.
  EXPECT_EQ(grid().editTriggers(), QAbstractItemView::NoEditTriggers);
  grid().SetCurrentCell(1, 5);
  handlers_->grdSelect_DblClick();
  EXPECT_TRUE(editor_opened_.empty());
  EXPECT_EQ(MainMailbox().lblTemp.Caption(), "VP");

  grid().SetCurrentCell(1, 3);
  handlers_->grdSelect_DblClick();
  ASSERT_EQ(editor_opened_.size(), 1u);
  EXPECT_EQ(editor_opened_[0], "VP" + (scat() / "DEPOT.PSC").string());

  // Row 3 has a known kind but no file, so its code VP replaces the marker text. Row 4 has an
  // unknown kind and must not write QQ over it.
  MainMailbox().lblTemp.SetCaption("unchanged");
  for (const int row : {3, 4}) {
    grid().SetCurrentCell(row, 3);
    handlers_->grdSelect_DblClick();
  }
  EXPECT_EQ(editor_opened_.size(), 1u);
  EXPECT_EQ(MainMailbox().lblTemp.Caption(), "VP") << "a missing file leaves the code";
}

// 100 ft is 30.48 m and 0.0165 nmi, shown as 0.02. Columns 3 and 4 also read 100 here but are
// names, and column 6 is empty, so none of them gives a tooltip.
TEST_F(ScatTableEditTest, TheTooltipShowsTheLengthUnderThePointerInThreeUnits) {
  Fill(2, {"X", "VP", "100", "100", "", "", "100", ""});
  handlers_->grdSelect_MouseMove(PointOf(2, 7));
  EXPECT_EQ(grid().toolTip().toStdString(), "100.00 ft;30.48 m;0.02 nmi");
  for (const int col : {3, 4, 6}) {
    handlers_->grdSelect_MouseMove(PointOf(2, col));
    EXPECT_TRUE(grid().toolTip().isEmpty()) << col;
  }
  // A row near the end checks that the pointer is matched to a row with the scrolling taken into
  // account. 6076 * 0.3048 gives 1851.96 m.
  const int low = grid().Rows() - 2;
  grid().SetTextMatrix(low, 5, "6076");
  shared().udtRunSettings.bytDistUnits = 0;
  handlers_->grdSelect_MouseMove(PointOf(low, 5)); // scrolled down to the row
  EXPECT_EQ(grid().toolTip().toStdString(), "6076.00 ft;1851.96 m;1.00 nmi");
}

TEST_F(ScatTableEditTest, TheMainWindowsRightButtonOffersTheMathMenu) {
  handlers_->Form_MouseUp(Qt::LeftButton, QPoint(10, 10));
  EXPECT_FALSE(handlers_->mnuMath->isVisible());
  handlers_->Form_MouseUp(Qt::RightButton, QPoint(10, 10));
  EXPECT_TRUE(handlers_->mnuMath->isVisible());
  EXPECT_EQ(handlers_->mnuMath->title().toStdString(), "Math");
  EXPECT_EQ(handlers_->mnuAdd->text().toStdString(), "Add");
  // The menu is hidden again so that it does not stay open into the next test.
  handlers_->mnuMath->hide();
}

// What each action reads, marks stale, redraws and marks changed.
TEST_F(ScatTableEditTest, EachActionReadsTheRedrawsAndMarksAsItShould) {
  Fill(1, {"X", "VP", "DEPOT", "Depot wall", "", "", "", ""});
  Fill(2, {"X", "VW", "FENCE", "Fence wire", "", "", "", ""});
  // One action with the marks it must leave: the number of GetValues calls, whether the outlines
  // were marked stale, the number of plan redraws, and whether the scenario was marked changed.
  struct Case {
    const char* action;
    std::function<void()> act;
    int panel_reads;
    bool stale;
    int redraws;
    bool changed;
  };
  // The cases run in order on one table, so each must leave a state that the later ones can start
  // from.
  const std::vector<Case> cases = {
      {"Click", [&] { handlers_->grdSelect_Click(); }, 1, false, 1, false},
      {"GotFocus", [&] { handlers_->grdSelect_GotFocus(); }, 1, true, 1, false},
      {"GotFocus, array code 2",
       [&] {
         shared().udtScenario.ArrayCode = 2;
         handlers_->grdSelect_GotFocus();
         // Array code 2 holds back the redraw although the outlines are still marked stale. It is
         // set back to 0 because later cases expect their redraw.
         shared().udtScenario.ArrayCode = 0;
       },
       1, true, 0, false},
      {"left click on the use flag", [&] { Click(3, 1); }, 1, true, 1, true},
      {"right release on the kind",
       [&] {
         grid().SetCurrentCell(3, 2);
         Click(3, 2, Qt::RightButton);
       },
       0, false, 0, true},
      {"character on the use flag",
       [&] {
         grid().SetCurrentCell(3, 1);
         Key(Qt::Key_A, Qt::NoModifier, "a");
       },
       1, true, 1, true},
      {"character on the name",
       [&] {
         grid().SetCurrentCell(3, 3);
         Key(Qt::Key_A, Qt::NoModifier, "a");
         // Closes the editor opened by the typed character, so that the next case starts without
         // one.
         testing::PressKey(editor(), Qt::Key_Escape);
       },
       0, false, 0, true},
      {"Ctrl+V",
       [&] {
         grid().SetCurrentCell(5, 5);
         Key(Qt::Key_V, Qt::ControlModifier);
       },
       0, true, 1, true},
      {"Delete",
       [&] {
         grid().SetCurrentCell(6, 5);
         Key(Qt::Key_Delete);
       },
       1, true, 1, false},
      {"double-click on a plate's file",
       [&] {
         // A plate's file only marks the outlines stale; the wire's file in the next case also
         // reads the panel and redraws.
         grid().SetCurrentCell(1, 3);
         handlers_->grdSelect_DblClick();
       },
       0, true, 0, false},
      {"double-click on a wire's file",
       [&] {
         grid().SetCurrentCell(2, 4);
         handlers_->grdSelect_DblClick();
       },
       1, true, 1, false},
      {"range selection by distance",
       [&] {
         responder_->Then({"frmMessage", "", {{"txtInput", "24304"}}, "cmdOKMid"});
         grid().SetCurrentCell(1, 1);
         Click(1, 1, Qt::RightButton);
       },
       0, false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    // The marks are cleared before the action, so whatever its own SetCurrentCell calls cause is
    // counted too.
    ResetMarks();
    c.act();
    EXPECT_EQ(Count("GetValues"), c.panel_reads);
    EXPECT_EQ(PlanFrame().udtPlanView.bytOutlinesLoaded == 0, c.stale);
    EXPECT_EQ(Count("redraw"), c.redraws);
    EXPECT_EQ(Shared().udtSession.bytScenarioChanged == 1, c.changed);
  }
}

TEST_F(ScatTableEditTest, UnderACommaLocalePasteAndTheCalculatorWriteCommas) {
  // The old locale must go before the new one is made: emplace evaluates its argument first and
  // destroys the held value afterwards, so the old guard would otherwise end after the comma
  // setting had begun.
  locale_.reset();
  locale_.emplace(ScopedNumericLocale::Comma());
  clipboard_ = "12.5\tWALL.5";
  grid().SetCurrentCell(2, 3);
  // The same text is pasted twice, first from the name column and then from the first offset
  // column; only there does 12.5 become 12,5. Code 22 is Ctrl+V.
  handlers_->grdSelect_KeyPress(22);
  EXPECT_EQ(Cell(2, 3), "12.5") << "names keep their point";
  grid().SetCurrentCell(2, 5);
  handlers_->grdSelect_KeyPress(22);
  EXPECT_EQ(Cell(2, 5), "12,5");

  // Fills a block of two by two cells with 1,5; adding 2 gives 3,50 in both corners checked. The
  // right click has to keep the block selected, and it opens the calculator, not the cell editor
  // as on a single cell.
  for (int row = 3; row <= 4; ++row)
    for (int col = 5; col <= 6; ++col)
      grid().SetTextMatrix(row, col, "1,5");
  grid().SetCurrentCell(3, 5);
  grid().SetSelectionCorner(4, 6);
  responder_->Then({"frmCalculator", "", {{"txtData", "2"}}, "cmdOper(0)"});
  RightClickByMouse(4, 6);
  EXPECT_EQ(Cell(3, 5), "3,50");
  EXPECT_EQ(Cell(4, 6), "3,50");
  EXPECT_FALSE(editor()->isVisible());
}

} // namespace
} // namespace tessaly
