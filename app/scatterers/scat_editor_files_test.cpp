/*
 * Runs the editor's save and load against a temporary folder and checks what ends up in the table,
 * in the editor's flags and on disk. Nearly every test fills rows straight into the grid, queues
 * the answers for the dialogs to come, then clicks the real button. The click runs the whole
 * command before it returns, so the answers must be queued beforehand and in the order the command
 * asks for them. Saved files are compared byte by byte, and refused saves must leave both the old
 * bytes and the unsaved state alone.
 */
#include "scatterers/scat_editor_files.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "common/text_lines.h"
#include "platform/flex_grid.h"
#include "scatterers/scat_editor_modes.h"
#include "scatterers/scat_editor_window_fixture.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

const fs::path kTestData = SCATTERERS_TESTDATA;

// The path is handed over in full, so a test may answer with another folder or extension than the
// dialog proposed.
platform::ScriptedAnswer FileDialog(const fs::path& path) {
  return {"FileDialog", "", {{"FileName", path.string()}}, "OK"};
}
platform::ScriptedAnswer CancelledFileDialog() { return {"FileDialog", "", {}, "Cancel"}; }
platform::ScriptedAnswer MessageBoxOK() { return {"MsgBox", "", {}, "OK"}; }

class ScatEditorFilesTest : public testing::ScatEditorWindowFixture {
protected:
  ScatEditorFilesTest() : ScatEditorWindowFixture("scat_editor_files_") {
    shared().strScatDir = folder_.string();
    shared().udtScenario.NavaidType = 0;
    shared().udtRunSettings.bytDistUnits = 0;
  }

  // Cells are given from column 1 on: cells[0] lands in column 1 and cells[10] in column 11.
  // Columns beyond the given cells keep what they held.
  static void SetRow(frmPlateScatCreate& editor, int row, const std::vector<std::string>& cells) {
    for (std::size_t col = 0; col < cells.size(); ++col)
      editor.grdScat->SetTextMatrix(row, static_cast<int>(col) + 1, cells[col]);
  }
  static std::string Cell(frmPlateScatCreate& editor, int row, int col) {
    return editor.grdScat->TextMatrix(row, col);
  }
  // Searches from the newest window back and skips message box texts without "Row" or "line", such
  // as the question about replacing a file. An older matching message is therefore returned when
  // the newest one does not match. The match is case-sensitive, and the result is empty when
  // nothing fits.
  std::string LastMessage() {
    for (auto shown = responder_->Shown().rbegin(); shown != responder_->Shown().rend(); ++shown)
      if (shown->window == "MsgBox")
        for (const auto& [name, text] : shown->texts)
          if (text.find("Row") != std::string::npos || text.find("line") != std::string::npos)
            return text;
    return "";
  }
};

// Rows 1 to 3 are filled, so the first free row is 4: the file's scatterers must land in rows 4 to
// 6, leave "old" in row 3 alone and leave row 7 empty.
TEST_F(ScatEditorFilesTest, LoadAppendsAfterTheFilledRowsAndShowsTheHeader) {
  frmPlateScatCreate& editor = Open("IP");
  for (int row = 1; row <= 3; ++row)
    SetRow(editor, row, {"add", "ft", "steel", "1", "2", "3", "4", "0", "5", "0", "old"});
  responder_->Then(FileDialog(kTestData / "scatfile_ils_plate.PSC"));
  editor.cmdLoad->click();
  EXPECT_EQ(Cell(editor, 3, 11), "old");
  EXPECT_EQ(Cell(editor, 4, 1), "add");
  EXPECT_EQ(Cell(editor, 4, 11), "north wall");
  EXPECT_EQ(Cell(editor, 5, 1), "sub");
  EXPECT_EQ(Cell(editor, 5, 3), "concrete");
  EXPECT_EQ(Cell(editor, 6, 4), "1000.13");
  EXPECT_EQ(Cell(editor, 7, 1), "");
  EXPECT_EQ(editor.txtInData[0]->text().toStdString(), "HANGAR");
  EXPECT_EQ(editor.txtInData[1]->text().toStdString(), "hangar and fence");
  // The cursor moves to the first cell only after a load that ran to its end.
  EXPECT_EQ(editor.grdScat->Row(), 1);
  EXPECT_EQ(editor.grdScat->Col(), 1);
  EXPECT_EQ(editor.EditorMode, editor.OpenedEditorMode);
  EXPECT_EQ(editor.DataChanged, 0);
}

TEST_F(ScatEditorFilesTest, ABadValueStopsTheLoadWithoutAPartialRow) {
  shared().udtScenario.NavaidType = 2;
  const fs::path file = folder_ / "BAD.PSC";
  ASSERT_EQ(WriteTextLines(file, {"\"BAD.PSC\" \"d\"", " 1  1  1  first", " 10 0 0 0 2 5 0 0",
                                  " 1  1  1  second", " 10 0 0 0 x 5 0 0"}),
            "");
  frmPlateScatCreate& editor = Open("VP");
  // The load is called directly, without the button, so no file dialog opens and the error message
  // is the only answer needed.
  responder_->Then(MessageBoxOK());
  LoadScatFile(editor, file.string());
  EXPECT_EQ(Cell(editor, 1, 12), "first");
  for (int col = 1; col <= editor.DataColumnCount; ++col)
    EXPECT_EQ(Cell(editor, 2, col), "") << col;
  EXPECT_NE(LastMessage().find("line 5"), std::string::npos) << LastMessage();
  // The mode returns to the one the editor was opened with even when the load stops early.
  EXPECT_EQ(editor.EditorMode, kEditorVorPlate);
}

// The table shows a VOR plate's ends to the hundredth, the file its length to four decimals:
// a plate a million feet long, saved, loaded and saved again, keeps the file's bytes at
// every save (its length once drifted by a hundredth of a foot a save).
TEST_F(ScatEditorFilesTest, AVorPlateFileSavedLoadedAndSavedAgainKeepsItsBytes) {
  shared().udtScenario.NavaidType = 2;
  frmPlateScatCreate& editor = Open("VP");
  editor.txtInData[1]->setText("runway fence");
  SetRow(editor, 1,
         {"add", "steel", "-499999.99", "0", "499999.99", "12800.5", "yes", "0", "0", "40.125", "0",
          "fence"});
  SetRow(editor, 2,
         {"sub", "concrete", "1234.56", "-789.01", "1300.02", "-700.99", "no", "12.345", "0.5",
          "33.333", "7.5", ""});
  editor.DataChanged = 1;
  const fs::path file = folder_ / "LONG.PSC";
  responder_->Then(FileDialog(file));
  editor.cmdSave->click();
  const std::string first = ReadWholeFile(file).value_or("<none>");
  // The ends lie 999999.98 apart one way and 12800.5 the other, which makes a length of about
  // 1000081.90.
  ASSERT_NE(first.find(" 1000081.9"), std::string::npos) << first;
  for (int save = 2; save <= 4; ++save) {
    SCOPED_TRACE(save);
    // A load appends, so the table has to be emptied first; otherwise each round would add the two
    // plates again. The load also keeps the records as read, which the next save passes to the
    // writer beside the cells.
    editor.cmdNew->click();
    ASSERT_EQ(Cell(editor, 1, 1), "");
    responder_->Then(FileDialog(file));
    editor.cmdLoad->click();
    ASSERT_EQ(Cell(editor, 2, 2), "concrete");
    responder_->Then(FileDialog(file));
    editor.cmdSave->click();
    EXPECT_EQ(ReadWholeFile(file).value_or("<none>"), first);
  }
}

TEST_F(ScatEditorFilesTest, ACancelledSaveStillAsksAtClose) {
  frmPlateScatCreate& editor = Open("IP");
  SetRow(editor, 1, {"add", "ft", "steel", "1", "2", "3", "4", "0", "5", "0", ""});
  editor.DataChanged = 1;
  // The save returns as soon as the dialog gives no name, before it touches either flag, so
  // closing still has unsaved changes to ask about.
  responder_->Then(CancelledFileDialog());
  editor.cmdSave->click();
  EXPECT_EQ(editor.DataChanged, 1);
  EXPECT_EQ(editor.FileSaved, 0);
  responder_->Then({"frmMessage", "", {}, "cmdCancel"});
  EXPECT_FALSE(editor.CloseScatEditor());
  EXPECT_EQ(OpenScatEditor(), &editor);
}

TEST_F(ScatEditorFilesTest, ASaveWritesWholeOrNotAtAll) {
  frmPlateScatCreate& editor = Open("IP");
  editor.txtInData[1]->setText("walls");
  SetRow(editor, 1, {"Add", "ft", "Steel", "0", "100", "50", "100", "0", "30", "0", "north wall"});
  editor.DataChanged = 1;
  // The extension is cut at the first dot after the last separator: "my.dir/WALL.txt" becomes
  // "my.dir/WALL.PSC", and the dot in the folder name stays.
  responder_->Then(FileDialog(folder_ / "my.dir" / "WALL.txt"));
  fs::create_directories(folder_ / "my.dir");
  editor.cmdSave->click();
  const fs::path saved = folder_ / "my.dir" / "WALL.PSC";
  const std::string bytes = ReadWholeFile(saved).value_or("<none>");
  EXPECT_EQ(bytes, "CM  WALL.PSC       walls\r\nSP    north wall\r\n    f    0    1    0\r\n"
                   "        0.00    100.00    50.00    100.00    0.00    30.00    0.00\r\n");
  // The name box follows the chosen file: "WALL.PSC" without its four-character extension gives
  // "WALL".
  EXPECT_EQ(editor.txtInData[0]->text().toStdString(), "WALL");
  EXPECT_EQ(mailbox().lblTemp.Caption(), "WALL|walls");
  EXPECT_EQ(editor.FileSaved, 1);
  EXPECT_EQ(editor.DataChanged, 0);

  // A cell the file cannot hold stops the save with its row, column and text, and the
  // file on disk stays as it was.
  struct Refusal {
    int col;
    const char* text;
    const char* message;
  };
  // The first text is no known material; the second is a valid number but too large for the file.
  const Refusal refusals[] = {
      {3, "granite", "Row 1, column 3"},
      {9, "1e308", "Row 1, column 9 holds \"1e308\", which is larger than the file can store"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.text);
    // The whole row is written anew on each pass, or "granite" would still stand in column 3 when
    // column 9 is tested.
    SetRow(editor, 1,
           {"Add", "ft", "Steel", "0", "100", "50", "100", "0", "30", "0", "north wall"});
    editor.grdScat->SetTextMatrix(1, r.col, r.text);
    editor.DataChanged = 1;
    editor.FileSaved = 0;
    mailbox().lblTemp.SetCaption("");
    // The cells are composed only after a file is chosen, so the dialog is answered before the
    // error message.
    responder_->Then(FileDialog(saved)).Then(MessageBoxOK());
    editor.cmdSave->click();
    EXPECT_NE(LastMessage().find(r.message), std::string::npos) << LastMessage();
    EXPECT_EQ(ReadWholeFile(saved).value_or("<none>"), bytes);
    EXPECT_EQ(editor.FileSaved, 0);
    EXPECT_EQ(editor.DataChanged, 1);
    // The result text is set only after a successful write, so a refused save leaves the mailbox
    // empty.
    EXPECT_EQ(mailbox().lblTemp.Caption(), "");
  }
}

// An inserted row ends the list: Save says which rows would be left out before it writes,
// whichever way the save began.
TEST_F(ScatEditorFilesTest, RowsBelowTheListsEndAreSavedOnlyWhenTheUserAgrees) {
  frmPlateScatCreate& editor = Open("IP");
  for (int row = 1; row <= 4; ++row)
    SetRow(editor, row,
           {"add", "ft", "steel", "0", std::to_string(10 * row), "50", "0", "0", "30", "0", ""});
  // Insert at row 2 pushes rows 2 to 4 down by one, so the 40 of row 4 moves to row 5 and row 2 is
  // left empty.
  editor.grdScat->SetCurrentCell(2, 4);
  QKeyEvent insert(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
  QApplication::sendEvent(editor.grdScat, &insert);
  ASSERT_EQ(Cell(editor, 2, 1), "");
  ASSERT_EQ(Cell(editor, 5, 5), "40");
  const std::string question =
      "Row 2 is empty and ends the list of scatterers, so rows 3 to 5 are not saved.\n\nSave "
      "row 1 only? (No saves nothing, so that you can fill in row 2.)";
  const fs::path file = folder_ / "GAP.PSC";

  // No: no file is asked for or written, and the table still counts as unsaved.
  responder_->Then({"MsgBox", "", {}, "No"});
  editor.cmdSave->click();
  EXPECT_EQ(LastMessage(), question);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(editor.DataChanged, 1);
  EXPECT_EQ(editor.FileSaved, 0);

  // Closing with "save" asks the same; No keeps the editor open with its rows.
  responder_->Then({"frmMessage", "", {}, "cmdOK"}).Then({"MsgBox", "", {}, "No"});
  const std::size_t shown_before = responder_->Shown().size();
  EXPECT_FALSE(editor.CloseScatEditor());
  // Exactly two windows: the close prompt and the question about the rows. A file dialog would
  // make it three.
  EXPECT_EQ(responder_->Shown().size(), shown_before + 2);
  EXPECT_EQ(LastMessage(), question);
  EXPECT_EQ(OpenScatEditor(), &editor);
  EXPECT_EQ(Cell(editor, 5, 5), "40");
  EXPECT_FALSE(fs::exists(file));

  // Yes saves the rows above the empty one, as the list has always been saved.
  responder_->Then({"MsgBox", "", {}, "Yes"}).Then(FileDialog(file));
  editor.cmdSave->click();
  // Only row 1 is in the file: its 10.00 is there, the 20, 30 and 40 of the rows below the gap are
  // not.
  EXPECT_EQ(ReadWholeFile(file).value_or("<none>"),
            "CM  GAP.PSC       \r\nSP    \r\n    f    0    1    0\r\n"
            "        0.00    10.00    50.00    0.00    0.00    30.00    0.00\r\n");
  EXPECT_EQ(editor.FileSaved, 1);
}

// Row 2 has only empty and blank cells, so nothing would be lost and the save must go straight to
// the file dialog.
TEST_F(ScatEditorFilesTest, AFullListIsSavedWithoutAQuestion) {
  frmPlateScatCreate& editor = Open("IP");
  SetRow(editor, 1, {"add", "ft", "steel", "0", "10", "50", "0", "0", "30", "0", ""});
  SetRow(editor, 2, {"", "", "", " ", "", "", "", "", "", "", " "}); // blanks hold nothing
  responder_->Then(FileDialog(folder_ / "ONE.PSC"));
  editor.cmdSave->click();
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_TRUE(fs::exists(folder_ / "ONE.PSC"));
}

// A file that differs from the chosen name only in letter case is the one saved over, when
// the user agrees: a second file beside it left the scenario reading the old dimensions.
TEST_F(ScatEditorFilesTest, ASaveReplacesTheFileThatDiffersOnlyInCase) {
  const fs::path existing = folder_ / "hangar.psc";
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // save looks for the file.
  std::ofstream(existing, std::ios::binary) << "old";
  frmPlateScatCreate& editor = Open("IP");
  SetRow(editor, 1, {"add", "ft", "steel", "0", "10", "50", "0", "0", "30", "0", ""});
  // "No" comes first because "Yes" replaces the old content. The check for a second file needs a
  // file system that tells letter case apart; elsewhere hangar.PSC exists as soon as hangar.psc
  // does.
  for (const char* answer : {"No", "Yes"}) {
    SCOPED_TRACE(answer);
    responder_->Then(FileDialog(folder_ / "hangar.PSC")).Then({"MsgBox", "", {}, answer});
    editor.cmdSave->click();
    EXPECT_FALSE(fs::exists(folder_ / "hangar.PSC")) << "a second file beside the first";
    const std::string bytes = ReadWholeFile(existing).value_or("<none>");
    // One comparison serves both passes: after "No" the bytes must still be "old", after "Yes"
    // they must not be.
    EXPECT_EQ(bytes == "old", std::string(answer) == "No") << bytes;
  }
  EXPECT_EQ(editor.FileSaved, 1);
}

} // namespace
} // namespace tessaly
