/*
 * Drives the scatterer editor window with made-up mouse, key and focus events and checks the
 * table, the cell box, the menu and the backup file afterwards. The fixture sets the shared unit
 * and navaid kind, then opens an editor in the mode named by a two-letter text. Many tests open
 * the cell box with a typed text, click or drag elsewhere, and compare the cells, the current cell
 * and the box. Pending events are run wherever layout, focus or the deletion of a window must be
 * complete before the next step.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "common/locale_seam.h"
#include "platform/flex_grid.h"
#include "scatterers/coordinate_entry.h"
#include "scatterers/coordinate_entry_cases.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_editor_window_fixture.h"
#include "scatterers/scat_grid_backup.h"
#include "scatterers/scat_grid_mouse_test_support.h"

namespace tessaly {
namespace {

using testing::ClickCell;
using testing::CommitByClick;
using testing::DragCells;
using testing::OpenCellBoxWith;

class ScatGridMouseTest : public testing::ScatEditorWindowFixture {
protected:
  ScatGridMouseTest() : ScatEditorWindowFixture("scat_grid_mouse_") {}

  // The unit and the kind go into the shared state before the window opens, so opening already
  // finds them. A text that starts with V sets kind 2, any other kind 1. The fixed size and the
  // event run settle the layout before clicks are aimed at cell centres.
  frmPlateScatCreate& Open(const std::string& mailbox_text, uint8_t dist_units = 0) {
    shared().udtRunSettings.bytDistUnits = dist_units;
    shared().udtScenario.NavaidType = mailbox_text.starts_with('V') ? 2 : 1;
    frmPlateScatCreate& editor = ScatEditorWindowFixture::Open(mailbox_text);
    editor.resize(1200, 900);
    QApplication::processEvents();
    return editor;
  }
  static std::string Cell(frmPlateScatCreate& editor, int row, int col) {
    return editor.grdScat->TextMatrix(row, col);
  }
  // Data columns only, so index 0 of the result is column 1.
  static std::vector<std::string> RowOf(frmPlateScatCreate& editor, int row) {
    std::vector<std::string> texts;
    for (int col = 1; col <= editor.DataColumnCount; ++col)
      texts.push_back(Cell(editor, row, col));
    return texts;
  }
  // Sends a move with no button held and then reads the tip text stored on the grid, so no tip
  // window has to appear.
  static std::string TipOver(frmPlateScatCreate& editor, int row, int col) {
    platform::FlexGrid& grid = *editor.grdScat;
    testing::SendMouse(grid, QEvent::MouseMove, testing::CellCentre(grid, row, col), Qt::NoButton,
                       Qt::NoButton);
    return editor.grdScat->toolTip().toStdString();
  }

  // Fixes the decimal point for the whole test, so that "12.5" and the tip numbers do not depend
  // on the machine's locale.
  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
};

TEST_F(ScatGridMouseTest, RightClickOpensTheToolsMenuAndKeepsTheOpenBox) {
  frmPlateScatCreate& editor = Open("IP");
  editor.grdScat->SetTextMatrix(4, 5, "20");
  OpenCellBoxWith(editor, 3, 4, "12.5");
  // The box opened above stays open through both passes, so the second button meets the same
  // uncommitted text as the first.
  for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    ClickCell(*editor.grdScat, 4, 5, button);
    EXPECT_TRUE(editor.mnuTools->isVisible());
    // Hidden again so that the next pass can only find the menu visible if its own click opened
    // it.
    editor.mnuTools->hide();
    EXPECT_TRUE(editor.txtData->isVisible());
    EXPECT_EQ(editor.txtData->text(), "12.5");
    EXPECT_EQ(editor.grdScat->Row(), 3); // the selection the menu works on stays
    EXPECT_EQ(editor.grdScat->Col(), 4);
    // The typed text is still in the box alone: these buttons commit nothing, neither to the
    // edited cell nor to the clicked one.
    EXPECT_EQ(Cell(editor, 3, 4), "");
    EXPECT_EQ(Cell(editor, 4, 5), "20");
  }
}

TEST_F(ScatGridMouseTest, ClickOnAnotherCellCommitsTheEditedCellAndStaysOnTheClickedOne) {
  frmPlateScatCreate& editor = Open("IP");
  // Reset so that the 1 expected below comes from the steps of this test and not from opening the
  // editor.
  editor.DataChanged = 0;
  CommitByClick(editor, 3, 4, "12.5", 7, 7);
  // The commit of X1 into an empty row also fills the first three columns with "add", "ft" and
  // "steel".
  EXPECT_EQ(RowOf(editor, 3),
            (std::vector<std::string>{"add", "ft", "steel", "12.5", "", "", "", "", "", "", ""}));
  // The clicked row gets neither the number nor those defaults.
  EXPECT_EQ(RowOf(editor, 7), std::vector<std::string>(11));
  EXPECT_EQ(editor.grdScat->Row(), 7);
  EXPECT_EQ(editor.grdScat->Col(), 7);
  EXPECT_FALSE(editor.txtData->isVisible());
  EXPECT_TRUE(editor.txtData->text().isEmpty());
  EXPECT_EQ(editor.DataChanged, 1);
  EXPECT_EQ(editor.FileSaved, 0);
}

TEST_F(ScatGridMouseTest, ClickWithoutAnOpenBoxChangesNoCell) {
  for (const char* mode : {"IP", "VC"}) {
    frmPlateScatCreate& editor = Open(mode);
    const int comment = editor.DataColumnCount;
    // The blanks around the note and the empty column 1 would reveal a click that trims a text or
    // fills in a default.
    editor.grdScat->SetTextMatrix(2, comment, " note ");
    editor.grdScat->SetTextMatrix(2, 4, "5");
    for (int col = 1; col <= comment; ++col)
      ClickCell(*editor.grdScat, 2, col);
    EXPECT_EQ(Cell(editor, 2, comment), " note ") << mode;
    EXPECT_EQ(Cell(editor, 2, 4), "5") << mode;
    EXPECT_EQ(Cell(editor, 2, 1), "") << mode;
    // The window closes with no change marked, and its deferred deletion is run by hand, so the
    // old editor is gone before the next mode opens.
    editor.DataChanged = 0;
    editor.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(ScatGridMouseTest, DoubleClickOpensNoEditorOfTheTablesOwn) {
  frmPlateScatCreate& editor = Open("IP");
  platform::FlexGrid& grid = *editor.grdScat;
  grid.SetTextMatrix(2, 4, "5");
  const QPoint at = testing::CellCentre(grid, 2, 4);
  ClickCell(grid, 2, 4);
  testing::SendMouse(grid, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
  // The editor's own cell box may be among these line edits, so it is excused by its pointer; any
  // other one must be hidden.
  for (const QLineEdit* box : grid.viewport()->findChildren<QLineEdit*>())
    EXPECT_TRUE(box == editor.txtData || !box->isVisible());
  testing::SendMouse(grid, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(Cell(editor, 2, 4), "5");
}

// The release commits when the two corners of the selection have equal coordinate sums.
TEST_F(ScatGridMouseTest, DragCommitsOnlyWhenTheCornerSumsAgree) {
  frmPlateScatCreate& editor = Open("IP");
  OpenCellBoxWith(editor, 5, 4, "7");
  // Corner sums 1+3 and 2+3 differ, 4 against 5, so the release leaves the box open and the cell
  // unwritten.
  DragCells(*editor.grdScat, 1, 3, 2, 3);
  EXPECT_TRUE(editor.txtData->isVisible());
  EXPECT_EQ(Cell(editor, 5, 4), "");
  // Here 1+3 equals 2+2, so the release commits to the edited cell (5,4), although the drag
  // covered two rows.
  DragCells(*editor.grdScat, 1, 3, 2, 2);
  EXPECT_FALSE(editor.txtData->isVisible());
  EXPECT_EQ(Cell(editor, 5, 4), "7");
}

TEST_F(ScatGridMouseTest, ShiftPressSelectsWholeRows) {
  frmPlateScatCreate& editor = Open("IP");
  ClickCell(*editor.grdScat, 2, 5);
  ClickCell(*editor.grdScat, 4, 6, Qt::LeftButton, Qt::ShiftModifier);
  platform::FlexGrid& grid = *editor.grdScat;
  // The current row may be either end of the block, so the smaller and the larger of the two are
  // compared.
  EXPECT_EQ(std::min(grid.Row(), grid.RowSel()), 2);
  EXPECT_EQ(std::max(grid.Row(), grid.RowSel()), 4);
  // A whole-row selection has its current cell in column 0 and its other corner in the last
  // column.
  EXPECT_EQ(grid.Col(), 0);
  EXPECT_EQ(grid.ColSel(), grid.Cols() - 1);
  // Ctrl with Shift is no whole-row selection.
  ClickCell(grid, 6, 5, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_NE(grid.Col(), 0);
}

// Click on row 2, Shift-click on row 3, Delete: both rows go, the rows below move up, and
// the cursor marks the row that took their place, which the next Delete removes.
TEST_F(ScatGridMouseTest, DeleteRemovesExactlyTheMarkedRows) {
  frmPlateScatCreate& editor = Open("IP");
  editor.show();
  platform::FlexGrid& grid = *editor.grdScat;
  // Each text is row times 100 plus column, except column 1, which must be filled for the row to
  // count. Column 4 of row 5 thus reads "504" and still names that row after it has moved.
  for (int row = 1; row <= 8; ++row)
    for (int col = 1; col <= editor.DataColumnCount; ++col)
      grid.SetTextMatrix(row, col, col == 1 ? "add" : std::to_string(row * 100 + col));
  const auto plate_in = [&](int row) { return Cell(editor, row, 4); }; // X1 names the plate
  ClickCell(grid, 2, 5);
  ClickCell(grid, 3, 5, Qt::LeftButton, Qt::ShiftModifier);
  QApplication::processEvents();
  // The key goes straight to the grid once it has asked for the focus; the event run then lets
  // queued work finish before the cells are compared.
  const auto press_delete = [&] {
    grid.setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)));
    QApplication::sendEvent(&grid, &press);
    QApplication::processEvents();
  };
  press_delete();
  // Rows 2 and 3 held 204 and 304. With both gone 404 moves up to row 2 and 804 to row 6, which
  // leaves rows 7 and 8 empty.
  const std::vector<std::string> after_block{"104", "404", "504", "604", "704", "804", "", ""};
  for (int row = 1; row <= 8; ++row)
    EXPECT_EQ(plate_in(row), after_block[static_cast<std::size_t>(row - 1)]) << row;
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(std::max(grid.Row(), grid.RowSel()), 2); // the one row shown marked
  // The marking the user sees is checked apart from the grid's row numbers: it must be one range
  // of a single row.
  const QList<QTableWidgetSelectionRange> marked = grid.selectedRanges();
  ASSERT_EQ(marked.size(), 1);
  EXPECT_EQ(marked.front().topRow(), 2);
  EXPECT_EQ(marked.front().bottomRow(), 2);

  // This press removes 404 from row 2. Five plates remain, so 804 ends in row 5 and row 6 is
  // empty.
  press_delete();
  EXPECT_EQ(plate_in(2), "504");
  EXPECT_EQ(plate_in(5), "804");
  EXPECT_EQ(plate_in(6), "");
  EXPECT_EQ(editor.DataChanged, 1);
}

TEST_F(ScatGridMouseTest, ValueTipReadsTheCellInTheTableUnit) {
  struct Case {
    uint8_t dist_units;
    const char* tip;
  };
  // 100 read as feet is 30.48 m, and 30.48 / 1852 gives 0.02 nmi after rounding; 100 read as
  // metres is 328.08 ft and 0.05 nmi.
  for (const Case c :
       {Case{0, "100.00 ft;30.48 m;0.02 nmi"}, Case{1, "328.08 ft;100.00 m;0.05 nmi"}}) {
    frmPlateScatCreate& editor = Open("IP", c.dist_units);
    editor.grdScat->SetTextMatrix(3, 4, "100");
    editor.grdScat->SetTextMatrix(3, 3, "steel");
    EXPECT_EQ(TipOver(editor, 3, 4), c.tip);
    EXPECT_EQ(TipOver(editor, 3, 3), "");
    // Coming back from the text cell shows that an empty tip does not stick.
    EXPECT_EQ(TipOver(editor, 3, 4), c.tip);
    // The header row leaves the tip as it was.
    QHeaderView& header = *editor.grdScat->horizontalHeader();
    // A point five pixels into the header section of column 4, at half the header's height.
    const QPointF over(header.sectionViewportPosition(4) + 5, header.height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, over, header.viewport()->mapToGlobal(over), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // Goes to the header's viewport, which is a different widget from the one that receives the
    // table's mouse moves.
    QApplication::sendEvent(header.viewport(), &move);
    EXPECT_EQ(editor.grdScat->toolTip().toStdString(), c.tip);
    editor.DataChanged = 0;
    editor.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(ScatGridMouseTest, ClickKeepsTextsNoRuleStores) {
  frmPlateScatCreate& editor = Open("IP");
  editor.grdScat->SetTextMatrix(2, 4, "old");
  // Wavelengths without a navaid frequency convert to nothing: Enter would leave "old".
  shared().udtScenario.NavaidFrequencyMHz = 0;
  CommitByClick(editor, 2, 4, "3w", 5, 5);
  // The commit stops, so the box stays open, yet the text as typed has replaced "old" in the cell.
  EXPECT_EQ(Cell(editor, 2, 4), "3w");
  EXPECT_TRUE(editor.txtData->isVisible());
  // Column 11 is the comment, the last data column of this mode. Its text is stored with the outer
  // blanks and the commit goes through.
  CommitByClick(editor, 2, 11, "  by the gate  ", 5, 5);
  EXPECT_EQ(Cell(editor, 2, 11), "  by the gate  ");
  EXPECT_FALSE(editor.txtData->isVisible());
}

TEST_F(ScatGridMouseTest, EmptyMagneticVariationKeepsTheBoxOpenOnTheEditedCell) {
  frmPlateScatCreate& editor = Open("VP");
  // Box 9 holds the magnetic variation, and leaving it empty makes the commit of this coordinate
  // stop.
  editor.txtInData[9]->setText("");
  CommitByClick(editor, 4, 3, "250", 8, 5);
  EXPECT_TRUE(editor.txtData->isVisible());
  EXPECT_EQ(editor.txtData->text(), "250");
  // The typed text is in the cell as well as in the box, and the current cell is the edited (4,3)
  // again, not the clicked (8,5).
  EXPECT_EQ(Cell(editor, 4, 3), "250");
  EXPECT_EQ(editor.grdScat->Row(), 4);
  EXPECT_EQ(editor.grdScat->Col(), 3);
  EXPECT_EQ(editor.txtInData[9]->text(), "");
  // Corrected, the next click commits.
  editor.txtInData[9]->setText("3");
  // The box is still open from the stopped commit, so a plain click is enough to try again.
  ClickCell(*editor.grdScat, 8, 5);
  EXPECT_FALSE(editor.txtData->isVisible());
  EXPECT_EQ(editor.grdScat->Row(), 8);
}

TEST_F(ScatGridMouseTest, FocusLeavingTheTableWritesTheBackupAndGivesTabStopsBack) {
  frmPlateScatCreate& editor = Open("IP");
  editor.show();
  editor.activateWindow();
  // Kind 1 is what Open sets for a text that does not start with V, so this is the path the editor
  // writes to.
  const std::filesystem::path backup = ScatGridBackupPath(editor.ScratchFolder(), 1);
  // The list needs a filled column 1 in row 1; with an empty list a save writes no file.
  editor.grdScat->SetTextMatrix(1, 1, "add");
  editor.grdScat->setFocus();
  QApplication::processEvents();
  // The table has the focus, so the other controls have given up their tab stops.
  EXPECT_FALSE(editor.cmdOK->focusPolicy() & Qt::TabFocus);
  editor.cmdOK->setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(std::filesystem::exists(backup));
  EXPECT_TRUE(editor.cmdOK->focusPolicy() & Qt::TabFocus);

  // With the cell box open the tab stops stay off, and the backup is written all the same.
  editor.grdScat->setFocus();
  QApplication::processEvents();
  // Removed so that the file found below must come from the second loss of focus.
  std::filesystem::remove(backup);
  OpenCellBoxWith(editor, 2, 4, "1"); // the box takes the focus from the table
  QApplication::processEvents();
  EXPECT_TRUE(std::filesystem::exists(backup));
  EXPECT_FALSE(editor.cmdOK->focusPolicy() & Qt::TabFocus);
}

TEST_F(ScatGridMouseTest, ToolsMenuHoldsItsItemsInOrder) {
  frmPlateScatCreate& editor = Open("IP");
  std::vector<std::string> items;
  // Separators become "-" and the entries of a submenu get a leading ">", so one flat list checks
  // order and nesting together.
  const auto caption = [](const QAction* action) {
    return action->isSeparator() ? QString("-") : action->text();
  };
  for (QAction* action : editor.mnuTools->actions()) {
    items.push_back(caption(action).toStdString());
    if (QMenu* sub = action->menu())
      for (QAction* inner : sub->actions())
        items.push_back((">" + caption(inner)).toStdString());
  }
  EXPECT_EQ(items, (std::vector<std::string>{"Select All",
                                             "-",
                                             "Add Width",
                                             "Translate",
                                             ">X Axis",
                                             ">Y Axis",
                                             ">Z Axis",
                                             ">-",
                                             ">To X Mid",
                                             ">To Y Mid",
                                             ">To X and Y Mid",
                                             "Move and Rotate",
                                             "Rotate",
                                             "Divide",
                                             "-",
                                             "Show Scatterer List",
                                             "-",
                                             "Import Plate",
                                             "Import Wire",
                                             "-",
                                             "MathTool"}));
  // A hidden item is still among the menu's actions, which is why the list above names both
  // imports although this mode shows only the wire one.
  EXPECT_FALSE(editor.mnuImportPlate->isVisible());
  EXPECT_TRUE(editor.mnuImportWire->isVisible());
}

// Centre, length and angle committed by a click give the cells Enter gives.
class ScatGridMouseEntryMethodTest
    : public ScatGridMouseTest,
      public ::testing::WithParamInterface<testing::EntryMethodCase> {};

// Presets three coordinate cells, types the fourth into the box and commits it by a click on
// another row. All four cells are then compared, as the entry method may rewrite the ones that
// were already filled.
TEST_P(ScatGridMouseEntryMethodTest, AClickCommitsTheAngleAsEnterDoes) {
  const testing::EntryMethodCase& c = GetParam();
  // Indexed by the case's mode: 1 opens "IP", 2 "IW" and 3 "VP".
  static constexpr const char* kMailbox[] = {"", "IP", "IW", "VP"};
  frmPlateScatCreate& editor = Open(kMailbox[c.mode]);
  // Replaces the kind that Open derived from the mode text, so the case decides which one the
  // commit sees.
  shared().udtScenario.NavaidType = c.navaid_type;
  editor.txtInData[9]->setText(c.magnetic_variation);
  const coordinate_entry::CoordinateColumns columns =
      *coordinate_entry::CoordinateColumnsOf(c.mode);
  editor.grdScat->SetTextMatrix(1, columns.x1, c.x1);
  editor.grdScat->SetTextMatrix(1, columns.y1, c.y1);
  editor.grdScat->SetTextMatrix(1, columns.x2, c.x2);
  CommitByClick(editor, 1, columns.y2, c.typed, 5, 1);
  EXPECT_FALSE(editor.txtData->isVisible()) << c.name;
  EXPECT_EQ(Cell(editor, 1, columns.x1), c.want[0]) << c.name;
  EXPECT_EQ(Cell(editor, 1, columns.y1), c.want[1]) << c.name;
  EXPECT_EQ(Cell(editor, 1, columns.x2), c.want[2]) << c.name;
  EXPECT_EQ(Cell(editor, 1, columns.y2), c.want[3]) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Methods, ScatGridMouseEntryMethodTest,
                         ::testing::ValuesIn(testing::kEntryMethodCases));

} // namespace
} // namespace tessaly
