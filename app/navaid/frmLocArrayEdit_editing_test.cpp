/*
 * Drives the array editor with the keys, clicks and menu commands a user would give it, and checks
 * the resulting cells, boxes, focus and flags. Each test starts with Open, which loads a named
 * array, and then works on grid 1 or the value boxes. The fixture class supplies the clipboard
 * text and helpers for selecting cells, typing at the focus and leaving a box. Menu commands
 * depend on an earlier Select, because the release of the mouse records the range and the grid
 * they act on. Tests that close a modified editor set the answer to the save question first.
 */
#include <functional>

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "common/platform_hooks.h"
#include "navaid/array_editor_test_fixture.h"

namespace tessaly {
namespace {

using testing::ArrayEditorTest;
using testing::kGlideSlope;
using testing::kLocalizer;
using testing::PressKey;
using testing::TypeText;

// Replaces the clipboard hook for the life of a test, so that Paste reads clipboard_ and not the
// desktop's clipboard. The hook is shared by the whole program and its lambda captures this, so
// the destructor must put the saved one back.
class ArrayGridEditingTest : public ArrayEditorTest {
protected:
  ArrayGridEditingTest() : saved_clipboard_(Platform().ReadClipboardText) {
    Platform().ReadClipboardText = [this] { return clipboard_; };
  }
  ~ArrayGridEditingTest() override { Platform().ReadClipboardText = saved_clipboard_; }

  platform::FlexGrid* Grid(int index) const {
    return editor_->grdArray[static_cast<std::size_t>(index)];
  }
  // Selects from (row, col) to the far corner as a mouse drag leaves it, then releases.
  void Select(int grid, int row, int col, int row_sel, int col_sel, bool right_button) {
    Grid(grid)->SetCurrentCell(row, col);
    Grid(grid)->SetSelectionCorner(row_sel, col_sel);
    editor_->grdArray_MouseUp(grid, right_button, 5, 5);
  }
  std::pair<int, int> Current(int grid) const { return {Grid(grid)->Row(), Grid(grid)->Col()}; }
  // Keys as a user types them: each goes to the control that has the focus at that moment
  // ("\r" Enter, "\033" Escape).
  static void TypeAtFocus(const QString& keys) {
    for (const QChar key : keys) {
      QWidget* focus = QApplication::focusWidget();
      // A fatal assertion returns from this helper alone; the calling test goes on with its own
      // checks.
      ASSERT_NE(focus, nullptr);
      if (key == '\r')
        PressKey(focus, Qt::Key_Return);
      else if (key == QChar(27))
        PressKey(focus, Qt::Key_Escape);
      else
        TypeText(focus, QString(key));
      // Lets pending focus changes take effect before the next key looks up its target.
      QApplication::processEvents();
    }
  }
  // Sends the event straight to the box, so the leaving rules run without a real change of focus.
  void Leave(int box) {
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(editor_->txtInData[static_cast<std::size_t>(box)], &out);
  }

  std::string clipboard_;
  std::function<std::string()> saved_clipboard_;
};

TEST_F(ArrayGridEditingTest, TypedEntriesCommitThroughTheCellEditor) {
  struct Case {
    const char* name;
    uint8_t dist_units;
    bool comma_locale;
    int row, col;
    const char* typed; // typed on the grid, then Enter
    const char* cell;
    std::pair<int, int> next;
  };
  // The metres case shows the conversion: 10 feet times 0.3048 is stored as 3.048. The last two
  // cases cover the end of a line: column 9 of row 5 goes on to column 1 of row 6, but row 21 has
  // no following row to go to and steps back to column 8.
  const Case kCases[] = {
      {"Enter twice on an empty cell", 0, false, 12, 4, "", "0", {12, 5}},
      {"feet typed while working in metres", 1, false, 12, 4, "10f", "3.048", {12, 5}},
      {"point under a comma locale", 0, true, 12, 6, "2.5", "2,5", {12, 7}},
      {"last column goes to the next row", 0, false, 5, 9, "7", "7", {6, 1}},
      {"row 21 steps back", 0, false, 21, 9, "7", "7", {21, 8}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Open(kLocalizer, "lpd_8", c.dist_units);
    // The optional keeps the comma locale in force until the end of this pass, after the array has
    // been opened under the usual one.
    std::optional<ScopedNumericLocale> comma;
    if (c.comma_locale)
      comma.emplace(ScopedNumericLocale::Comma());
    Grid(1)->SetCurrentCell(c.row, c.col);
    // With nothing to type, the first Enter only opens the editor on the empty cell; the second
    // Enter below commits it as "0".
    if (*c.typed == '\0')
      PressKey(Grid(1), Qt::Key_Return);
    else
      TypeText(Grid(1), c.typed);
    EXPECT_FALSE(editor_->txtData->isHidden());
    // Enter goes to the grid although the editor is open, which checks that the grid forwards keys
    // to a running edit.
    PressKey(Grid(1), Qt::Key_Return);
    EXPECT_TRUE(editor_->txtData->isHidden());
    EXPECT_EQ(Cell(1, c.row, c.col), c.cell);
    EXPECT_EQ(Current(1), c.next);
    EXPECT_EQ(editor_->bytModified, 1);
  }
}

TEST_F(ArrayGridEditingTest, EditingAFilledCellInTheEditor) {
  Open(kLocalizer, "lpd_8");
  const std::string y = Cell(1, 2, 4);
  Grid(1)->SetCurrentCell(2, 4);
  PressKey(Grid(1), Qt::Key_Return); // edit the value: the editor shows it all selected
  EXPECT_EQ(editor_->txtData->text().toStdString(), y);
  EXPECT_EQ(editor_->txtData->selectedText().toStdString(), y);
  // The text was all selected, so typing replaces it. The suffix m marks metres: 1.5 divided by
  // 0.3048 gives 4.92126 feet.
  TypeText(editor_->txtData, "1.5m");
  PressKey(editor_->txtData, Qt::Key_Return);
  EXPECT_EQ(Cell(1, 2, 4), "4.92126");

  Grid(1)->SetCurrentCell(3, 4);
  TypeText(Grid(1), "9"); // a character overwrites
  EXPECT_EQ(editor_->txtData->text(), "9");
  // The current cell moves away before the click, which shows that the text goes to the cell where
  // the edit began, (3, 4), and not to (5, 6).
  Grid(1)->SetCurrentCell(5, 6);
  editor_->grdArray_Click(1); // a click writes the text as typed into the edited cell
  EXPECT_EQ(Cell(1, 3, 4), "9");
  EXPECT_TRUE(editor_->txtData->isHidden());

  // Escape has to cancel the edit whichever of the two controls receives it, so both are tried.
  for (QWidget* control :
       {static_cast<QWidget*>(editor_->txtData), static_cast<QWidget*>(Grid(1))}) {
    Grid(1)->SetCurrentCell(3, 4);
    TypeText(Grid(1), "12f");
    PressKey(control, Qt::Key_Escape); // drops the edit, the window stays
    EXPECT_EQ(Cell(1, 3, 4), "9");
    EXPECT_FALSE(editor_->Unloaded());
    EXPECT_TRUE(editor_->txtData->isHidden());
  }
  AnswerSaveQuestion(false);
  PressKey(Grid(1), Qt::Key_Escape); // without an edit it closes as OK does
  EXPECT_TRUE(editor_->Unloaded());
}

TEST_F(ArrayGridEditingTest, SideCellCyclesWithSpaceAndTakesOneLetter) {
  struct Case {
    uint8_t navaid;
    const char* name;
    std::vector<std::string> cycle;
  };
  // Each list starts from the first Space and runs until a letter repeats: a glide slope steps
  // through U, M and L, a localizer through L and R.
  const Case kCases[] = {{kGlideSlope, "SB_REF", {"U", "M", "L", "U"}},
                         {kLocalizer, "lpd_8", {"L", "R", "L"}}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Open(c.navaid, c.name);
    Grid(1)->SetCurrentCell(20, 2);
    std::vector<std::string> seen;
    for (std::size_t press = 0; press < c.cycle.size(); ++press) {
      TypeText(Grid(1), " ");
      seen.push_back(Cell(1, 20, 2));
    }
    EXPECT_EQ(seen, c.cycle);
    EXPECT_TRUE(editor_->txtData->isHidden());
    // The first letter opens the editor and the others are appended. The commit reduces the word
    // to "R" and stays in column 2; the next Enter, with no edit open, moves on to column 3.
    TypeText(Grid(1), "right");
    PressKey(Grid(1), Qt::Key_Return);
    EXPECT_EQ(Cell(1, 20, 2), "R");
    EXPECT_EQ(Current(1), std::make_pair(20, 2));
    PressKey(Grid(1), Qt::Key_Return);
    EXPECT_EQ(Current(1), std::make_pair(20, 3));
  }
}

// After a side letter or Escape the focus went on to the File box, and the values typed next
// overwrote the array's name, description, widths, path angle and height ratio.
TEST_F(ArrayGridEditingTest, KeysAfterACommittedOrCancelledCellStayInTheGrid) {
  struct Case {
    const char* name;
    QString keys;                 // typed one by one into whatever has the focus, from Num of row 4
    std::vector<std::string> row; // Num, Side, X, Y, Z afterwards
  };
  // In the last case 9 is dropped by Escape, 4 is committed as Num, the next Enter passes over
  // Side and 1 lands in X. An octal escape takes at most three digits, so "\0334" is Escape
  // followed by the character 4.
  const Case kCases[] = {
      // A committed side letter keeps its cell: the second Enter moves on to X.
      {"side letter committed", "3\rU\r\r0\r0\r20\r", {"3", "U", "0", "0", "20"}},
      {"side letter cancelled", "3\rL\033U\r\r5\r", {"3", "U", "5", "", ""}},
      {"value cancelled", "9\0334\r\r1\r", {"4", "", "1", "", ""}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Open(kGlideSlope, "CAPT_EFF");
    editor_->show();
    // QApplication::focusWidget reports a widget of the active window, so the editor must be shown
    // and active before TypeAtFocus can find its target.
    QApplication::setActiveWindow(editor_.get());
    Grid(1)->SetCurrentCell(4, 1);
    Grid(1)->setFocus();
    QApplication::processEvents();
    std::vector<std::string> boxes;
    for (int box = 0; box <= 7; ++box)
      boxes.push_back(Box(box));

    TypeAtFocus(c.keys);
    // Rows stops at the first blank Num, so its last entry is row 4, the row just typed.
    EXPECT_EQ(Rows(1, 1, 5).back(),
              c.row[0] + ' ' + c.row[1] + ' ' + c.row[2] + ' ' + c.row[3] + ' ' + c.row[4]);
    EXPECT_EQ(QApplication::focusWidget(), Grid(1));
    for (int box = 0; box <= 7; ++box)
      EXPECT_EQ(Box(box), boxes[static_cast<std::size_t>(box)]) << box;
    editor_->bytModified = 0;
    editor_->hide();
  }
}

TEST_F(ArrayGridEditingTest, InsertAndDeleteKeysMoveWholeRows) {
  Open(kLocalizer, "lpd_8");
  const std::vector<std::string> rows = Rows(1, 1, 9);
  ASSERT_EQ(rows.size(), 8u);
  Grid(1)->SetCurrentCell(4, 3);
  // The far corner lies above the current cell, yet rows 3 and 4 must both go. They are rows[2]
  // and rows[3], since the list starts at grid row 1.
  Grid(1)->SetSelectionCorner(3, 3); // dragged upwards
  PressKey(Grid(1), Qt::Key_Delete);
  EXPECT_EQ(Rows(1, 1, 9),
            (std::vector<std::string>{rows[0], rows[1], rows[4], rows[5], rows[6], rows[7]}));
  Grid(1)->SetCurrentCell(2, 5);
  PressKey(Grid(1), Qt::Key_Insert);
  EXPECT_EQ(Cell(1, 2, 1), "");
  EXPECT_EQ(Cell(1, 2, 9), "");
  EXPECT_EQ(Rows(1, 1, 9), std::vector<std::string>{rows[0]}); // the blank Num ends the array
  // The insertion pushed the old row 2 down to row 3. Its column 9 is the last word of the joined
  // text.
  EXPECT_EQ(Cell(1, 3, 9), rows[1].substr(rows[1].rfind(' ') + 1));
  EXPECT_EQ(editor_->bytModified, 1);
}

TEST_F(ArrayGridEditingTest, PasteFromTheClipboardAndUndoIt) {
  struct Case {
    const char* name;
    std::string clipboard;
    std::vector<std::string> pasted; // X and Y of rows 3 and 4
  };
  // An empty string in the expected list means that the cell keeps its old text. Without a line
  // end after "4 5 6" that line is not pasted, so row 4 stays as it was.
  const Case kCases[] = {
      {"CR LF", "1\t2\t3\r\n4\t5\t6\r\n", {"1", "2", "4", "5"}},
      {"LF only", "1\t2\t3\n4\t5\t6\n", {"1", "2", "4", "5"}},
      {"no final line end", "1\t2\t3\r\n4\t5\t6", {"1", "2", "", ""}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Open(kLocalizer, "lpd_8");
    const std::vector<std::string> before = {Cell(1, 3, 3), Cell(1, 3, 4), Cell(1, 4, 3),
                                             Cell(1, 4, 4)};
    const std::string neighbour = Cell(1, 3, 5);
    clipboard_ = c.clipboard;
    // The right release stores the range and the grid index that mnuPaste reads, and opens the
    // popup, which is hidden again before the command is triggered.
    Select(1, 3, 3, 4, 4, true);
    EXPECT_EQ(shared().bytArrayGridIndex, 1);
    EXPECT_FALSE(editor_->mnuUndo->isEnabled());
    editor_->mnuEdit->hide();
    editor_->mnuPaste->trigger();
    std::vector<std::string> got = {Cell(1, 3, 3), Cell(1, 3, 4), Cell(1, 4, 3), Cell(1, 4, 4)};
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_EQ(got[i], c.pasted[i].empty() ? before[i] : c.pasted[i]) << i;
    EXPECT_EQ(Cell(1, 3, 5), neighbour); // the 3 stays outside the selection

    // A click elsewhere keeps the undo; the right click offers it.
    Grid(1)->SetCurrentCell(7, 7);
    editor_->grdArray_Click(1);
    // This changes the selected range to (7, 7), yet the undo below must still restore rows 3 and
    // 4, whose place was saved with the texts.
    Select(1, 7, 7, 7, 7, true);
    EXPECT_TRUE(editor_->mnuUndo->isEnabled());
    editor_->mnuEdit->hide();
    editor_->mnuUndo->trigger();
    got = {Cell(1, 3, 3), Cell(1, 3, 4), Cell(1, 4, 3), Cell(1, 4, 4)};
    EXPECT_EQ(got, before);
    Select(1, 7, 7, 7, 7, true);
    EXPECT_FALSE(editor_->mnuUndo->isEnabled()); // one level only
    editor_->mnuEdit->hide();
  }
}

TEST_F(ArrayGridEditingTest, DraggingEndsTheChanceToUndo) {
  Open(kLocalizer, "lpd_8");
  clipboard_ = "1\r\n";
  Select(1, 3, 3, 3, 3, true);
  editor_->mnuEdit->hide();
  editor_->mnuPaste->trigger();
  EXPECT_EQ(editor_->bytUndoReady, 1);
  // A move with the left button held counts as a drag and clears the flag set by the paste.
  editor_->grdArray_MouseMove(1, true);
  EXPECT_EQ(editor_->bytUndoReady, 0);
  Select(1, 0, 1, 2, 1, true); // from the title row: no popup
  EXPECT_FALSE(editor_->mnuEdit->isVisible());
}

TEST_F(ArrayGridEditingTest, AutoNumberRenumbersAndClosingAsksToSave) {
  Open(kLocalizer, "lpd_8");
  Select(1, 2, 1, 6, 1, true);
  editor_->mnuEdit->hide();
  editor_->mnuAutoNumber->trigger();
  // Rows 2 to 6 are five elements, so the middle one becomes "1 C" and the numbers grow outwards
  // to 3 on both sides.
  EXPECT_EQ(Rows(1, 1, 2), (std::vector<std::string>{Rows(1, 1, 2)[0], "3 L", "2 L", "1 C", "2 R",
                                                     "3 R", Rows(1, 1, 2)[6], Rows(1, 1, 2)[7]}));
  EXPECT_EQ(editor_->bytModified, 1);
  AnswerSaveQuestion(false);
  editor_->cmdOK->click();
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].texts.at("lblmessage(0)"), " Array Data Modified ");
}

TEST_F(ArrayGridEditingTest, ValueBoxEntryRules) {
  Open(kLocalizer, "lpd_8");
  editor_->bytModified = 0;
  editor_->txtInData[1]->setText("5");
  Leave(1);
  EXPECT_EQ(Box(1), "5.00");

  editor_->txtInData[3]->clear();
  // The letters are filtered out one by one, while the comma passes in either locale, which leaves
  // "1,5".
  TypeText(editor_->txtInData[3], "1a,5x");
  EXPECT_EQ(Box(3), "1,5");
  EXPECT_EQ(editor_->bytModified, 1);
  Leave(3); // the comma becomes the point locale's separator, then two decimals
  EXPECT_EQ(Box(3), "1.50");
  EXPECT_EQ(editor_->txtInData[3]->palette().color(QPalette::Base), QColor(66, 63, 122));

  editor_->txtInData[4]->setText("-3.5");
  {
    ScopedNumericLocale comma(ScopedNumericLocale::Comma());
    // Called alone, Validate changes only the separator; the two decimals come from LostFocus, so
    // "-3.5" becomes "-3,5" and not "-3,50".
    editor_->txtInData_Validate(4);
    EXPECT_EQ(Box(4), "-3,5");
  }

  editor_->txtInData[1]->setText("  Course  ");
  editor_->txtInData_GotFocus(1);
  EXPECT_EQ(editor_->txtInData[1]->palette().color(QPalette::Base), QColor(0, 0, 255));
  EXPECT_EQ(editor_->txtInData[1]->selectedText(), "  Cour");
}

TEST_F(ArrayGridEditingTest, EnterMovesToTheNextEnabledBox) {
  Open(kLocalizer, "lpd_8");
  struct Case {
    int from;
    QWidget* to;
  };
  const Case kCases[] = {{1, editor_->txtInData[3]}, // the clearance description is disabled
                         {3, editor_->txtInData[4]},
                         {5, editor_->txtInData[6]},
                         {6, editor_->txtInData[6]}}; // the rotation box is disabled
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.from);
    QLineEdit* box = editor_->txtInData[static_cast<std::size_t>(c.from)];
    box->setFocus();
    const QString text = box->text();
    PressKey(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), text); // Enter is not typed
    // The editor's own focusWidget names its focus child even when the window is not active, so
    // this test need not show the window.
    EXPECT_EQ(editor_->focusWidget(), c.to);
  }
  editor_->txtInData[7]->setEnabled(true);
  // Box 7 starts disabled, so it is enabled here to reach the end of the chain, where Enter goes
  // to OK. The 13 is the code of Enter.
  editor_->txtInData_KeyDown(7, 13);
  EXPECT_EQ(editor_->focusWidget(), editor_->cmdOK);
}

} // namespace
} // namespace tessaly
