/*
 * Edits the pattern table through key presses and mouse events, as a user would, and checks the
 * cells, the current cell and the messages shown. Most edits go through one helper that picks a
 * cell, types on the grid to open the edit box, finishes the text in the box and ends with a
 * chosen key. The clipboard is replaced by a string for the life of each test, and answers to
 * message boxes are queued before the action that raises them.
 */
#include <functional>

#include <QApplication>
#include <QMouseEvent>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "common/platform_hooks.h"
#include "navaid/frmElements_test_fixture.h"

namespace tessaly {
namespace {

using testing::PressKey;
using testing::TypeText;

constexpr const char* kTooLarge = "Value must be less than number in row below!";
constexpr const char* kTooSmall = "Value must be greater than number in row above!";
constexpr const char* kNotUnit = "Value must be between 0 and 1!";

class PatternTableEditingTest : public ElementEditorTest {
protected:
  // The clipboard hook is shared beyond this test and its replacement captures this object, so the
  // destructor must put the saved one back before the object is gone.
  PatternTableEditingTest() : saved_clipboard_(Platform().ReadClipboardText) {
    Platform().ReadClipboardText = [this] { return clipboard_; };
  }
  ~PatternTableEditingTest() override { Platform().ReadClipboardText = saved_clipboard_; }

  void UseLocale(bool comma) {
    // The old locale has to end first. The argument of emplace is built before the held value is
    // destroyed, so without the reset the old scope would end after the new one had begun.
    locale_.reset();
    locale_.emplace(comma ? ScopedNumericLocale::Comma() : ScopedNumericLocale::Point());
  }
  // A number written with a point, in the locale's form.
  static std::string Local(std::string text, bool comma) {
    if (comma)
      for (char& ch : text)
        if (ch == '.')
          ch = ',';
    return text;
  }
  // Types into the cell as a user does: the first character on the grid opens the edit
  // box, the rest goes into the box, then the key that ends the edit.
  void TypeInto(int row, int col, const std::string& text, int end_key = Qt::Key_Return) {
    editor_->grdScat->SetCurrentCell(row, col);
    if (text.empty()) {
      // Enter opens the box with the cell's own text, so an empty entry needs a cell that has been
      // blanked beforehand.
      PressKey(editor_->grdScat, Qt::Key_Return);
    } else {
      TypeText(editor_->grdScat, QString::fromStdString(text.substr(0, 1)));
      TypeText(editor_->txtData, QString::fromStdString(text.substr(1)));
    }
    // Makes sure the box is open, since otherwise the ending key would prove nothing.
    ASSERT_FALSE(editor_->txtData->isHidden());
    PressKey(editor_->txtData, end_key);
  }
  std::pair<int, int> Current() const { return {editor_->grdScat->Row(), editor_->grdScat->Col()}; }

  std::string clipboard_;
  std::function<std::string()> saved_clipboard_;
};

// The table holds azimuths 0, 5 and 20. In row 2 a new azimuth must lie strictly between 0 and 20,
// so both ends are refused, and "19,5" is accepted as 19.5. Row 1 has nothing above it, so -5
// passes.
TEST_F(PatternTableEditingTest, EntriesAreCheckedAgainstTheirNeighboursInEitherLocale) {
  struct Case {
    const char* name;
    int row, col;
    const char* typed;
    bool db;
    const char* refusal; // nullptr: accepted
    const char* shown;   // the cell afterwards, written with a point
  };
  const Case kCases[] = {
      {"azimuth between its neighbours", 2, 0, "10", false, nullptr, "10.0000"},
      {"azimuth of the row below", 2, 0, "20", false, kTooLarge, "5.0000"},
      {"azimuth of the row above", 2, 0, "0", false, kTooSmall, "5.0000"},
      {"first row below the second", 1, 0, "-5", false, nullptr, "-5.0000"},
      {"first row not below the second", 1, 0, "5", false, kTooLarge, "0.0000"},
      {"magnitude 1", 2, 1, "1", false, nullptr, "1.0000"},
      {"magnitude above 1", 2, 1, "1.01", false, kNotUnit, "0.9000"},
      {"negative magnitude", 2, 1, "-0.1", false, kNotUnit, "0.9000"},
      {"decimals in dB", 2, 1, "-3", true, nullptr, "-3.0000"},
      {"empty amplitude", 2, 1, "", false, nullptr, "0.0000"},
      // Checked as stored: a comma is the decimal separator it becomes in either locale.
      {"comma amplitude", 2, 1, "1,5", false, kNotUnit, "0.9000"},
      {"point amplitude", 2, 1, "1.5", false, kNotUnit, "0.9000"},
      {"comma azimuth", 2, 0, "19,5", false, nullptr, "19.5000"},
  };
  for (const bool comma : {false, true}) {
    UseLocale(comma);
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(c.name) + (comma ? ", comma locale" : ", point locale"));
      frmElements& editor = Open("");
      editor.optUnit[c.db ? 1 : 0]->setChecked(true);
      SetRows({{"0", "1"}, {"5", Local("0.9", comma)}, {"20", Local("0.8", comma)}});
      // Drawing brings the numbers to four decimals, which is why a refused azimuth is expected as
      // 5.0000 and not as 5.
      editor.DrawPattern();
      if (c.typed[0] == '\0')
        editor.grdScat->SetTextMatrix(c.row, c.col, ""); // a blank cell opens an empty box
      // An OK is queued only where a refusal is due; the count taken below then shows that an
      // accepted entry raised no box.
      if (c.refusal)
        responder_->Then({"MsgBox", "", {}, "OK"});
      const std::size_t shown_before = responder_->Shown().size();
      TypeInto(c.row, c.col, c.typed);
      ASSERT_EQ(responder_->Shown().size(), shown_before + (c.refusal ? 1 : 0));
      if (c.refusal) {
        EXPECT_EQ(LastMessageBox(), c.refusal);
      }
      EXPECT_EQ(Cell(c.row, c.col), Local(c.shown, comma));
      EXPECT_TRUE(editor.txtData->isHidden());
      // A refusal stays on its cell. An accepted azimuth leads to the amplitude beside it, and an
      // accepted amplitude to the azimuth of the next row.
      EXPECT_EQ(Current(), c.refusal
                               ? std::pair(c.row, c.col)
                               : (c.col == 0 ? std::pair(c.row, 1) : std::pair(c.row + 1, 0)));
    }
  }
}

// Left and Right run through the table cell by cell, so Right from (7, 1) goes to (8, 0) and Left
// from (7, 0) to (6, 1). At the corners the cell stays where it is, except that Up from (1, 1)
// goes to (1, 0).
TEST_F(PatternTableEditingTest, EnterAndTheArrowsMoveThroughTheTable) {
  struct Case {
    int row, col;
    int key;
    std::pair<int, int> next;
  };
  const Case kCases[] = {
      {360, 1, Qt::Key_Return, {360, 1}}, {1, 1, Qt::Key_Up, {1, 0}},
      {1, 0, Qt::Key_Up, {1, 0}},         {7, 0, Qt::Key_Return, {7, 1}},
      {7, 1, Qt::Key_Right, {8, 0}},      {7, 0, Qt::Key_Left, {6, 1}},
      {1, 0, Qt::Key_Left, {1, 0}},       {7, 1, Qt::Key_Left, {7, 0}},
      {7, 1, Qt::Key_Down, {8, 1}},       {360, 0, Qt::Key_Down, {360, 0}},
      {7, 0, Qt::Key_Up, {6, 0}},
  };
  frmElements& editor = Open("");
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col) + " key " +
                 std::to_string(c.key));
    // With the table emptied there are no neighbouring azimuths that could refuse 0.5.
    editor.ClearPatternGrid();
    TypeInto(c.row, c.col, "0.5", c.key);
    EXPECT_EQ(Cell(c.row, c.col), "0.5");
    EXPECT_EQ(Current(), c.next);
  }
}

// Typing, pasting and Delete are each tried with the heading current. Row 1 is checked too,
// because a Delete that took effect would have pulled the rows up.
TEST_F(PatternTableEditingTest, KeysOnTheHeadingRowChangeNothing) {
  frmElements& editor = Open("");
  clipboard_ = "5\t0.9";
  editor.grdScat->SetCurrentCell(0, 1); // where the scale step of digitising leaves it
  TypeText(editor.grdScat, "5");
  PressKey(editor.grdScat, Qt::Key_V, Qt::ControlModifier);
  PressKey(editor.grdScat, Qt::Key_Delete);
  EXPECT_TRUE(editor.txtData->isHidden());
  EXPECT_EQ(Cell(0, 0), "Azimuth (deg)");
  EXPECT_EQ(Cell(0, 1), "Amplitude (norm)");
  EXPECT_EQ(Cell(1, 0), "0");
}

// The first Escape goes to the box and only closes it, leaving the old 1 in the cell. The second
// goes to the grid, which does not take it, and the editor then asks about saving and closes.
TEST_F(PatternTableEditingTest, EscapeDropsTheEditAndOnlyASecondOneAsksToSave) {
  frmElements& editor = Open("");
  SetRows({{"0", "1"}});
  editor.grdScat->SetCurrentCell(1, 1);
  TypeText(editor.grdScat, "0");
  TypeText(editor.txtData, ".3");
  PressKey(editor.txtData, Qt::Key_Escape);
  EXPECT_TRUE(editor.txtData->isHidden());
  EXPECT_EQ(Cell(1, 1), "1");
  EXPECT_FALSE(editor.Unloaded());
  EXPECT_TRUE(responder_->Shown().empty());

  // The answer has to be waiting before the second Escape, which raises the question.
  AnswerQuestion(false);
  PressKey(editor.grdScat, Qt::Key_Escape);
  EXPECT_TRUE(editor.Unloaded());
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].caption, "Save Element File?");
}

TEST_F(PatternTableEditingTest, AClickOnTheGridStoresTheBoxUnchecked) {
  frmElements& editor = Open("");
  SetRows({{"0", "1"}, {"10", "1"}});
  editor.grdScat->SetCurrentCell(2, 1);
  // 7 is outside 0 to 1, so Enter would have refused it; the click must store it all the same.
  TypeText(editor.grdScat, "7");
  editor.grdScat->SetCurrentCell(5, 0); // where the user clicks
  // A scroll area gets its mouse events on its viewport, so the release is sent there and not to
  // the grid.
  QWidget* viewport = editor.grdScat->viewport();
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3),
                      viewport->mapToGlobal(QPointF(3, 3)), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(viewport, &release);
  EXPECT_TRUE(editor.txtData->isHidden());
  EXPECT_EQ(Cell(2, 1), "7.0000"); // out of range, yet stored, then redrawn
  // Storing the text must not pull the current cell back to the one that was edited.
  EXPECT_EQ(Current(), std::pair(5, 0));

  editor.grdScat_Click(); // no edit open: nothing
  EXPECT_EQ(Cell(2, 1), "7.0000");
}

// The table opens with azimuths in tens from row 1 on, and filling the amplitudes makes 19 points
// of rows 1 to 19. The 999 marks row 360, so its way up to 359 and back can be followed.
TEST_F(PatternTableEditingTest, DeleteAndInsertShiftTheRows) {
  frmElements& editor = Open("");
  for (int row = 1; row <= 19; ++row)
    editor.grdScat->SetTextMatrix(row, 1, "1");
  editor.grdScat->SetTextMatrix(360, 0, "999");
  editor.grdScat->SetTextMatrix(360, 1, "0.5");

  editor.grdScat->SetCurrentCell(1, 0);
  PressKey(editor.grdScat, Qt::Key_Delete);
  EXPECT_EQ(Points(), 18);
  EXPECT_EQ(Cell(1, 0), "10.0000");
  EXPECT_EQ(Cell(359, 0), "999"); // row 360 moved up and came back blank
  EXPECT_EQ(Cell(360, 0), "");
  EXPECT_EQ(Cell(360, 1), "");

  editor.grdScat->SetCurrentCell(5, 1);
  PressKey(editor.grdScat, Qt::Key_Insert);
  // Counting stops at the first blank row: the new row 5 leaves four points, though the rows below
  // still hold values.
  EXPECT_EQ(Points(), 4);
  EXPECT_EQ(Cell(5, 0), "");
  EXPECT_EQ(Cell(5, 1), "");
  // Row 5 held 50 after the delete and has been pushed down by one.
  EXPECT_EQ(Cell(6, 0), "50.0000");
  EXPECT_EQ(Cell(360, 0), "999"); // row 359 pushed down, the old row 360 lost
  EXPECT_TRUE(editor.txtData->isHidden());
}

// Each line starts again in the column where the paste began. From the amplitude column of row 3,
// "0.1" fits, the 9 beside it has no column left, and "0.2" goes to the amplitude of row 4. A line
// feed without a carriage return is dropped, so "0.1" and "2" join to 0.12.
TEST_F(PatternTableEditingTest, CtrlVPastesCellByCellFromTheCurrentCell) {
  struct Case {
    const char* name;
    std::string clipboard;
    int row, col;
    std::vector<std::pair<std::string, std::string>> rows; // rows 1 to 4 afterwards
  };
  const Case kCases[] = {
      {"two lines",
       "5\t0.9\r\n15\t0.8",
       2,
       0,
       {{"0", "1"}, {"5", "0.9"}, {"15", "0.8"}, {"30", "1"}}},
      {"a third column is dropped",
       "5\t0.9\t77\r\n",
       1,
       0,
       {{"5", "0.9"}, {"10", "1"}, {"20", "1"}, {"30", "1"}}},
      {"from the amplitude column",
       "0.1\t9\r\n0.2",
       3,
       1,
       {{"0", "1"}, {"10", "1"}, {"20", "0.1"}, {"30", "0.2"}}},
      {"a lone line feed is no new row",
       "0.1\n2",
       1,
       1,
       {{"0", "0.12"}, {"10", "1"}, {"20", "1"}, {"30", "1"}}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    frmElements& editor = Open("");
    SetRows({{"0", "1"}, {"10", "1"}, {"20", "1"}, {"30", "1"}});
    // The hook reads this string at the moment of the paste, so it must be set before the key is
    // sent.
    clipboard_ = c.clipboard;
    editor.grdScat->SetCurrentCell(c.row, c.col);
    PressKey(editor.grdScat, Qt::Key_V, Qt::ControlModifier);
    // All four rows are compared, so a value that spilled into a neighbouring cell shows up too.
    for (int row = 1; row <= 4; ++row) {
      EXPECT_EQ(Cell(row, 0), c.rows[static_cast<std::size_t>(row - 1)].first) << row;
      EXPECT_EQ(Cell(row, 1), c.rows[static_cast<std::size_t>(row - 1)].second) << row;
    }
    EXPECT_EQ(Current(), std::pair(c.row, c.col));
    EXPECT_TRUE(editor.txtData->isHidden());
  }

  // Nothing lands beyond row 360.
  Open("");
  // Two lines are pasted on the last row: the first fits and the second is dropped.
  clipboard_ = "1\t0.5\r\n2\t0.6";
  editor_->grdScat->SetCurrentCell(360, 0);
  PressKey(editor_->grdScat, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Cell(360, 0), "1");
  EXPECT_EQ(Cell(360, 1), "0.5");
  // The grid must not grow to make room: 361 rows are the heading and the 360 points.
  EXPECT_EQ(editor_->grdScat->Rows(), 361);
}

} // namespace
} // namespace tessaly
