/*
 * Sends key events straight to the scatterer table or its floating cell box and then checks the
 * cells, the cursor, the box and the clipboard text. A test opens the editor in the mode picked by
 * a mailbox text and a navaid type, fills cells through the grid, places the current cell and
 * presses keys. What is typed on the grid opens the box, and later keys must then go to the box to
 * commit or cancel. The clipboard is a string in the fixture, reached through the platform hooks.
 */
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <unistd.h>

#include "common/platform_hooks.h"
#include "platform/flex_grid.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_editor_modes.h"
#include "scatterers/scat_editor_window_fixture.h"
#include "services/scatter_grid_links.h"
#include "services/service_dialog_hooks.h"
#include "shell/main_window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

class ScatEditorKeysTest : public testing::ScatEditorWindowFixture {
protected:
  ScatEditorKeysTest() : ScatEditorWindowFixture("scat_editor_keys_") {
    // Both hooks capture this fixture, so they must not outlive it; the destructor takes them out
    // again.
    Platform().ReadClipboardText = [this] { return clipboard_; };
    Platform().WriteClipboardText = [this](const std::string& text) { clipboard_ = text; };
  }
  // Putting default hooks back drops the lambdas while clipboard_ still exists, because a
  // destructor body runs before the members are destroyed.
  ~ScatEditorKeysTest() override { Platform() = PlatformHooks(); }

  // Hides the fixture's own Open so that the navaid type is in the shared scenario before the
  // window opens. The V modes are opened with 2, the others with 1.
  frmPlateScatCreate& Open(const std::string& mailbox_text, uint8_t navaid_type = 1) {
    shared().udtScenario.NavaidType = navaid_type;
    return ScatEditorWindowFixture::Open(mailbox_text);
  }
  // sendEvent delivers at once, so the handlers have finished when this returns and the event can
  // live on the stack. Return, Tab, Escape, Ctrl+C and Ctrl+V are recognised by key code; other
  // keys need their text, or the table's key-press handler is not reached.
  static void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &event);
  }
  static void TypeIntoBox(frmPlateScatCreate& editor, const char* text) {
    editor.txtData->setText(text);
  }
  static std::string Cell(frmPlateScatCreate& editor, int row, int col) {
    return editor.grdScat->TextMatrix(row, col);
  }
  // A cell's text tells where it came from: row 4, column 1 holds 4 * 100 + 1 = "401", so a moved
  // row can be recognised.
  static void FillRows(frmPlateScatCreate& editor, int first, int last) {
    for (int row = first; row <= last; ++row)
      for (int col = 1; col <= editor.DataColumnCount; ++col)
        editor.grdScat->SetTextMatrix(row, col, std::to_string(row * 100 + col));
  }

  // A marker value: if it is still here after a copy, nothing was written.
  std::string clipboard_ = "untouched";
};

TEST_F(ScatEditorKeysTest, CtrlVPastesTheClipboardBlockAtTheCurrentCell) {
  frmPlateScatCreate& editor = Open("");
  editor.grdScat->SetTextMatrix(5, 6, "kept");
  clipboard_ = "1\t2\r\n3\t4";
  editor.grdScat->SetCurrentCell(5, 4);
  // One press pastes twice at the same cell: first in the key-down handler, then in the key-press
  // handler, which shows the box, pastes again and hides it. The result must be the same as one
  // paste, with the box closed.
  Press(editor.grdScat, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
  EXPECT_EQ(Cell(editor, 5, 4), "1");
  EXPECT_EQ(Cell(editor, 5, 5), "2");
  EXPECT_EQ(Cell(editor, 6, 4), "3");
  EXPECT_EQ(Cell(editor, 6, 5), "4");
  EXPECT_EQ(Cell(editor, 5, 6), "kept");
  EXPECT_EQ(editor.grdScat->Row(), 5);
  EXPECT_EQ(editor.grdScat->Col(), 4);
  EXPECT_FALSE(editor.txtData->isVisible());
  EXPECT_EQ(editor.DataChanged, 1);
}

TEST_F(ScatEditorKeysTest, CtrlCCopiesTheSelectedBlockExactly) {
  frmPlateScatCreate& editor = Open("");
  editor.grdScat->SetTextMatrix(3, 4, "a");
  editor.grdScat->SetTextMatrix(3, 5, "b");
  editor.grdScat->SetTextMatrix(4, 4, "c");
  editor.grdScat->SetTextMatrix(4, 5, "d");
  editor.grdScat->SetCurrentCell(3, 4);
  editor.grdScat->SetSelectionCorner(4, 5);
  Press(editor.grdScat, Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));
  EXPECT_EQ(clipboard_, "a\tb\r\nc\td");

  // An empty cell gives an empty copy text, which is not written, so the clipboard keeps what it
  // had.
  clipboard_ = "untouched";
  editor.grdScat->SetCurrentCell(9, 4);
  Press(editor.grdScat, Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));
  EXPECT_EQ(clipboard_, "untouched");
}

TEST_F(ScatEditorKeysTest, DeleteAndInsertMoveRowsAndRefuseToDropOne) {
  frmPlateScatCreate& editor = Open("");
  FillRows(editor, 1, 100);
  editor.grdScat->SetCurrentCell(3, 4);
  Press(editor.grdScat, Qt::Key_Delete);
  // Row 4 has moved up into row 3, and row 100 into row 99, which leaves the last row empty.
  EXPECT_EQ(Cell(editor, 3, 1), "401");
  EXPECT_EQ(Cell(editor, 99, 11), "10011");
  EXPECT_EQ(Cell(editor, 100, 1), "");

  // With row 100 filled again, an insert would push it off the end, so it must be refused. The
  // queued answer closes the notice, and a pending count of 0 shows that the notice came up.
  FillRows(editor, 1, 100);
  responder_->Then({"frmMessage", "", {}, "cmdOKMid"});
  Press(editor.grdScat, Qt::Key_Insert);
  EXPECT_EQ(Cell(editor, 3, 1), "301");
  EXPECT_EQ(Cell(editor, 100, 1), "10001");
  EXPECT_EQ(responder_->Pending(), 0u);
}

TEST_F(ScatEditorKeysTest, ChoiceCellsCycleOnAnyKey) {
  frmPlateScatCreate& editor = Open("");
  editor.grdScat->SetTextMatrix(2, 1, "Add");
  editor.grdScat->SetTextMatrix(2, 2, "in");
  editor.grdScat->SetTextMatrix(2, 3, "Steel");
  editor.grdScat->SetCurrentCell(2, 1);
  Press(editor.grdScat, Qt::Key_X, Qt::NoModifier, "x");
  // The comparison is case-sensitive: "Add" is neither "add" nor "sub", so the row counts as new
  // and its units and material are overwritten with the defaults, "in" becoming "ft".
  EXPECT_EQ(Cell(editor, 2, 1), "add");
  EXPECT_EQ(Cell(editor, 2, 2), "ft");
  EXPECT_EQ(Cell(editor, 2, 3), "steel");
  editor.grdScat->SetTextMatrix(2, 3, "Steel");
  editor.grdScat->SetCurrentCell(2, 3);
  Press(editor.grdScat, Qt::Key_X, Qt::NoModifier, "x");
  EXPECT_EQ(Cell(editor, 2, 3), "steel");
}

TEST_F(ScatEditorKeysTest, ShiftEnterInTheBoxStartsTheNextPlate) {
  frmPlateScatCreate& editor = Open("");
  editor.grdScat->SetTextMatrix(4, 1, "add");
  editor.grdScat->SetTextMatrix(4, 2, "ft");
  editor.grdScat->SetTextMatrix(4, 6, "300");
  editor.grdScat->SetTextMatrix(4, 7, "40");
  editor.grdScat->SetCurrentCell(4, 8);
  Press(editor.grdScat, Qt::Key_9, Qt::NoModifier, "9");
  ASSERT_TRUE(editor.txtData->isVisible());
  // The box's key-down handler stores the Shift state before the commit reads it. Columns 6 and 7
  // of row 4 become columns 4 and 5 of row 5, and "steel" is a preset, since row 4 was given no
  // material here.
  Press(editor.txtData, Qt::Key_Return, Qt::ShiftModifier, "\r");
  EXPECT_EQ(Cell(editor, 4, 8), "9");
  EXPECT_EQ(Cell(editor, 5, 1), "add");
  EXPECT_EQ(Cell(editor, 5, 2), "ft");
  EXPECT_EQ(Cell(editor, 5, 3), "steel");
  EXPECT_EQ(Cell(editor, 5, 4), "300");
  EXPECT_EQ(Cell(editor, 5, 5), "40");
  EXPECT_EQ(editor.grdScat->Row(), 5);
  EXPECT_EQ(editor.grdScat->Col(), 6);
  EXPECT_FALSE(editor.txtData->isVisible());
}

TEST_F(ScatEditorKeysTest, VorPlateEnterOnAnEmptyX1ContinuesTheRowAbove) {
  frmPlateScatCreate& editor = Open("VP", 2);
  ASSERT_EQ(editor.EditorMode, kEditorVorPlate);
  const char* above[] = {"add", "glass", "10", "20", "30", "40", "no", "1", "2", "3", "4", "w"};
  for (int col = 1; col <= 12; ++col)
    editor.grdScat->SetTextMatrix(6, col, above[col - 1]);
  editor.grdScat->SetCurrentCell(7, 3);
  // The row above has a value in column 5 and this cell is empty, so Enter continues the plate:
  // columns 5 and 6 (30, 40) go to 3 and 4, while 1, 2 and 7 to 10 are copied straight down.
  // Column 11 is not carried over, and the cursor lands on column 5, the first one left to fill.
  Press(editor.grdScat, Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_EQ(Cell(editor, 7, 1), "add");
  EXPECT_EQ(Cell(editor, 7, 2), "glass");
  EXPECT_EQ(Cell(editor, 7, 3), "30");
  EXPECT_EQ(Cell(editor, 7, 4), "40");
  EXPECT_EQ(Cell(editor, 7, 7), "no");
  EXPECT_EQ(Cell(editor, 7, 10), "3");
  EXPECT_EQ(Cell(editor, 7, 11), "");
  EXPECT_EQ(editor.grdScat->Col(), 5);
}

TEST_F(ScatEditorKeysTest, ArrowsCommitWithoutLeavingTheTableAndEscapeKeepsTheCell) {
  frmPlateScatCreate& editor = Open("");
  struct Case {
    int row;
    int key;
    int expected_row;
  };
  // The first and last rows, where a step up or down has nowhere to go and the cursor must stay
  // put.
  for (const Case& c : {Case{1, Qt::Key_Up, 1}, Case{100, Qt::Key_Down, 100}}) {
    editor.grdScat->SetCurrentCell(c.row, 8);
    Press(editor.grdScat, Qt::Key_7, Qt::NoModifier, "7");
    Press(editor.txtData, c.key);
    // An arrow commit is expected to write 7 as "7.0", whereas the Shift+Enter test expects its 9
    // unchanged.
    EXPECT_EQ(Cell(editor, c.row, 8), "7.0");
    EXPECT_EQ(editor.grdScat->Row(), c.expected_row);
    EXPECT_FALSE(editor.txtData->isVisible());
  }
  editor.grdScat->SetTextMatrix(3, 8, "old");
  editor.grdScat->SetCurrentCell(3, 8);
  Press(editor.grdScat, Qt::Key_5, Qt::NoModifier, "5");
  // Typing only changed the box, so Escape can drop the entry by hiding and clearing the box
  // without a commit.
  Press(editor.txtData, Qt::Key_Escape);
  EXPECT_EQ(Cell(editor, 3, 8), "old");
  EXPECT_FALSE(editor.txtData->isVisible());
}

TEST_F(ScatEditorKeysTest, UnreadableEntryKeepsTheBoxOpenAndSaysWhy) {
  frmPlateScatCreate& editor = Open("");
  editor.grdScat->SetCurrentCell(2, 4);
  Press(editor.grdScat, Qt::Key_F, Qt::NoModifier, "f");
  // A failed commit returns before the box is hidden and puts the reason in its tooltip, so the
  // typed text stays there to be corrected.
  Press(editor.txtData, Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_TRUE(editor.txtData->isVisible());
  EXPECT_EQ(editor.txtData->text(), "f");
  EXPECT_EQ(editor.txtData->toolTip(), "not a number: f");
}

// Qt gives control keys a text of their own, as a desktop session does: DEL for Delete,
// BS for Backspace, SOH for Ctrl+A.
TEST_F(ScatEditorKeysTest, ControlKeysNeverLeaveACharacterInACell) {
  struct Case {
    const char* mailbox;
    uint8_t navaid_type;
    int col; // a value column of the mode
  };
  // The column must not be a choice column, where a key changes the cell directly and the box
  // would not open for the Backspace step.
  const Case cases[] = {{"", 1, 4}, {"IW", 1, 1}, {"VP", 2, 3}, {"VC", 2, 2}, {"VW", 2, 1}};
  const auto has_control_character = [](const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
      // Without the cast, a character above 127 would be negative where char is signed and would
      // pass for a control character.
      return static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) == 127;
    });
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mailbox);
    frmPlateScatCreate& editor = Open(c.mailbox, c.navaid_type);
    FillRows(editor, 1, 3);
    const std::string row3_before = Cell(editor, 3, c.col);

    // Delete removes the row and types nothing over the row moved up.
    editor.grdScat->SetCurrentCell(2, c.col);
    Press(editor.grdScat, Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)));
    EXPECT_EQ(Cell(editor, 2, c.col), row3_before);
    EXPECT_FALSE(editor.txtData->isVisible()) << "Delete opened the cell box";

    // Keys that mean nothing in the table leave the cell and the box alone.
    editor.grdScat->SetCurrentCell(1, c.col);
    Press(editor.grdScat, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
    Press(editor.grdScat, Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)));
    EXPECT_FALSE(editor.txtData->isVisible()) << "a Ctrl+letter opened the cell box";
    EXPECT_EQ(Cell(editor, 1, c.col), std::to_string(100 + c.col));

    // Backspace erases: the box opens empty over the filled cell, and Enter commits the
    // empty entry, which a value cell takes as 0.
    Press(editor.grdScat, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
    ASSERT_TRUE(editor.txtData->isVisible());
    EXPECT_EQ(editor.txtData->text().toStdString(), "");
    Press(editor.txtData, Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_FALSE(editor.txtData->isVisible());
    EXPECT_EQ(Cell(editor, 1, c.col), "0");

    for (int row = 1; row <= 3; ++row)
      for (int col = 1; col <= editor.DataColumnCount; ++col)
        EXPECT_FALSE(has_control_character(Cell(editor, row, col))) << row << "," << col;
    // The key presses marked the table as changed; clearing the mark lets close() find nothing
    // unsaved.
    editor.DataChanged = 0;
    editor.close();
    // The loop does not return to an event loop between cases, so pending deferred deletions are
    // run here, before the next window opens. The editor reference must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(ScatEditorKeysTest, StaleMailboxNeverRelaysAnOpenCylinderTable) {
  frmPlateScatCreate& editor = Open("VC", 2);
  ASSERT_EQ(editor.EditorMode, kEditorVorCylinder);
  mailbox().lblTemp.SetCaption("VP");
  editor.grdScat->SetCurrentCell(2, 3);
  // Key_Right carries no text, so only the key-down handler runs; it puts back the mode the table
  // was opened in, with that mode's 13 columns, whatever the mailbox now says.
  Press(editor.grdScat, Qt::Key_Right);
  EXPECT_EQ(editor.EditorMode, kEditorVorCylinder);
  EXPECT_EQ(editor.DataColumnCount, 13);
}

} // namespace
} // namespace tessaly
