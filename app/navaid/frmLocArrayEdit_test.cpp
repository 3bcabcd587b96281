/*
 * Drives the localizer and glideslope array editor through its window, its dialogs and the files
 * it writes. A case opens the editor with Open, calls handlers or sends events, and then compares
 * grid cells, text boxes, file bytes and the shared scenario. Dialog replies are queued on
 * responder_ before the call that raises them and in the order the dialogs appear, because the
 * call does not return until they are answered. What a dialog showed is read afterwards from
 * Shown().
 */
#include "navaid/frmLocArrayEdit.h"

#include <filesystem>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "navaid/array_editor_test_fixture.h"
#include "navaid/array_file_access.h"
#include "navaid/navaid_test_support.h"
#include "panel/panel_window.h"
#include "platform/flex_grid.h"
#include "services/message_codes.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::ArrayEditorTest;
using testing::kGlideSlope;
using testing::kLocalizer;

// Opens the same array under three display settings. Settings 0 and 2 select feet and 1 selects
// metres, so the Y title and the value in row 1 must follow the setting while the file stays the
// same.
TEST_F(ArrayEditorTest, OpensTheOpenersArrayInTheDisplayUnit) {
  struct Case {
    uint8_t dist_units;
    int unit;
    const char* title;
    const char* y_row1;
  };
  // 0.25 wavelengths at 110.1 MHz are 2.233 ft or 0.681 m.
  constexpr Case kCases[] = {{0, 1, "Y(ft)", "2.233"},
                             {1, 3, "Y(m)", "0.681"},
                             {2, 1, "Y(ft)", "2.233"}}; // nautical miles open in feet
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.dist_units);
    // The name goes in with blanks and capitals, yet box 0 must show lpd_8, the spelling of the
    // installed file.
    frmLocArrayEdit& editor = Open(kLocalizer, " LPD_8 ", c.dist_units);
    EXPECT_EQ(editor.windowTitle(), "Edit Localizer Array");
    EXPECT_TRUE(editor.optunit[static_cast<std::size_t>(c.unit)]->isChecked());
    EXPECT_EQ(Box(0), "lpd_8");
    EXPECT_EQ(Box(1), "Eight Element LPD");
    EXPECT_EQ(TrimBlanks(Cell(1, 0, 4)), c.title);
    EXPECT_EQ(Cell(1, 1, 4), c.y_row1);
    // Row 8 is the far end of the array: its last phase is -90.00 where row 1 has 90.00.
    EXPECT_EQ(Cell(1, 8, 9), "-90.00");
    EXPECT_EQ(editor.CountArrayElements(1), 8);
    // This array opens with Include CLR off, which also disables the clearance description box.
    // Filling the window while opening must not count as an edit, so bytModified stays 0.
    EXPECT_FALSE(editor.chkIncludeCLR->isChecked());
    EXPECT_FALSE(editor.txtInData[2]->isEnabled());
    EXPECT_EQ(editor.bytModified, 0);
  }
}

TEST_F(ArrayEditorTest, LaunchersShowItModally) {
  shared().udtScenario.NavaidType = kGlideSlope;
  // The launcher returns only after the window has closed, so the reply that presses cmdOK is
  // queued first and the window's contents are checked from the responder's record.
  responder_->Then({"frmLocArrayEdit", "", {}, "cmdOK"});
  ShowArrayEditor("CAPT_EFF");
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].caption, "Edit Glideslope Array");
  EXPECT_EQ(responder_->Shown()[0].texts.at("txtInData(3)"), "0.70");
  EXPECT_EQ(shared().udtScenario.ArrayName, "CAPT_EFF"); // a built-in name is taken unsaved
}

// Loading and saving must lose nothing. With wavelengths as the working unit the cells hold the
// file's own figures, so no conversion rounding can alter a byte.
TEST_F(ArrayEditorTest, InstalledArrayLoadedInWavelengthsSavesByteForByte) {
  frmLocArrayEdit& editor = Open(kLocalizer, "lpd_8");
  editor.optunit[2]->setChecked(true);
  AnswerFile(Para() / "lpd_8.ldu");
  editor.cmdLoad_Click();
  const std::vector<std::string> point_rows = Rows(1, 1, 9);
  EXPECT_EQ(point_rows[0], "1 L 0.000 0.250 0.000 1.0000 0.00 0.2500 90.00");
  ASSERT_TRUE(editor.WriteArrayFile(1));
  EXPECT_EQ(Bytes(Para() / "lpd_8.ldu"), Bytes("../resources/para/Normal/lpd_8.ldu"));

  // The second half repeats the round trip in the same open window under a comma locale, against
  // the Regional copy of the file.
  locale_.emplace(ScopedNumericLocale::Comma());
  InstallSet("Regional");
  AnswerFile(Para() / "lpd_8.ldu");
  editor.cmdLoad_Click();
  std::vector<std::string> comma_rows = Rows(1, 1, 9);
  // A cell such as 0,250 becomes 0.250 here, so both passes can be compared as text.
  for (std::string& row : comma_rows)
    std::replace(row.begin(), row.end(), ',', '.');
  EXPECT_EQ(comma_rows, point_rows);
  ASSERT_TRUE(editor.WriteArrayFile(1));
  EXPECT_EQ(Bytes(Para() / "lpd_8.ldu"), Bytes("../resources/para/Regional/lpd_8.ldu"));
}

// Lengths are written in wavelengths whatever unit the source file used, while magnitudes and
// phases stay in the units the file names.
TEST_F(ArrayEditorTest, FeetAndDecibelBlocksComeBackInTheirWords) {
  responder_->Then({"MsgBox", "", {}, "OK"}); // the opened array does not exist
  frmLocArrayEdit& editor = Open(kLocalizer, "none");
  editor.optunit[2]->setChecked(true);
  const std::vector<std::string> lines = LoadAndSave("feet_array.ldu", "feet_array.ldu");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2], "     2    wavelengths    mag    deg");
  // 4.467 ft at 110.1 MHz is half a wavelength.
  EXPECT_EQ(lines[3],
            " 1 L       0.000     0.500     0.000    1.0000      0.00    1.0000     90.00");

  const std::vector<std::string> written = LoadAndSave("named_other.ldu", "B.ldu");
  EXPECT_EQ(Box(0), "A"); // the name inside the file, not the file's
  ASSERT_EQ(written.size(), 4u);
  // The header keeps dB and rad, so the figures under it must stay unconverted too: -3.0000 and
  // -6.0000 are decibels and 1.57 is radians.
  EXPECT_EQ(written[2], "     1    wavelengths     dB    rad");
  EXPECT_EQ(written[3],
            " 1 L       0.000     0.500     0.000   -3.0000      0.00   -6.0000      1.57");
}

// New splits the count into two halves, numbering left elements down to 1 and right elements up
// from 1. The half is rounded to the nearest whole number, with ties going to the even one: 7
// gives 3.5 and so 4 a side, 5 gives 2.5 and so 2 a side, and 1 gives 0.5 and so no rows.
TEST_F(ArrayEditorTest, LocalizerNewNumbersBothHalves) {
  struct Case {
    const char* count;
    std::vector<std::string> rows;
  };
  const Case kCases[] = {
      {"8", {"4 L", "3 L", "2 L", "1 L", "1 R", "2 R", "3 R", "4 R"}},
      {"7", {"4 L", "3 L", "2 L", "1 L", "1 R", "2 R", "3 R", "4 R"}},
      {"5", {"2 L", "1 L", "1 R", "2 R"}},
      {"1", {}},
  };
  frmLocArrayEdit& editor = Open(kLocalizer, "lpd_8");
  // One window serves the four cases, so each later case also proves that rows from the one before
  // are gone: count 1 must leave nothing of the four rows made for 5.
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.count);
    // The two count dialogs, 9 and then 10, are answered in the order in which New raises them.
    responder_->Then({"frmMessage", "9", {{"txtInput", c.count}}, "cmdOKMid"});
    responder_->Then({"frmMessage", "10", {{"txtInput", "0"}}, "cmdOKMid"});
    editor.cmdNew_Click();
    EXPECT_EQ(Rows(1, 1, 2), c.rows);
    EXPECT_EQ(Cell(1, 1, 3), ""); // the grid was emptied before numbering
    EXPECT_EQ(Box(0), "NoName");
    EXPECT_EQ(Box(1), "");
    // New also resets the width and separation boxes and marks the array modified, so that closing
    // will offer to save it.
    EXPECT_EQ(Box(3), "6.00");
    EXPECT_EQ(Box(4), "-14.00");
    EXPECT_EQ(editor.bytModified, 1);
  }
}

// For a glideslope New first asks for a starting point in message 26. Option 3 leads on to the two
// count questions, and the elements are then numbered upwards with the letter U, without a
// mirrored half.
TEST_F(ArrayEditorTest, GlideSlopeNewOtherNumbersUpperElements) {
  frmLocArrayEdit& editor = Open(kGlideSlope, "NULL_REF");
  EXPECT_EQ(editor.windowTitle(), "Edit Glideslope Array");
  responder_->Then({"frmMessage", "26", {{"optStartOver(3)", "1"}}, "cmdOKMid"});
  responder_->Then({"frmMessage", "9", {{"txtInput", "3"}}, "cmdOKMid"});
  responder_->Then({"frmMessage", "10", {{"txtInput", "0"}}, "cmdOKMid"});
  editor.cmdNew_Click();
  EXPECT_EQ(Rows(1, 1, 2), (std::vector<std::string>{"1 U", "2 U", "3 U"}));
  EXPECT_EQ(Rows(2, 1, 2), std::vector<std::string>{});
  // Emptying a grid spares its title row.
  EXPECT_EQ(TrimBlanks(Cell(2, 0, 1)), "Num");

  // The order matters: the position in this list is the index passed to WriteBuiltInGsArray.
  const char* kInstalled[] = {"NULL_REF.gdu", "SB_REF.gdu", "CAPT_EFF.gdu"};
  for (uint8_t index = 0; index < 3; ++index) {
    SCOPED_TRACE(static_cast<int>(index));
    const std::string path = editor.WriteBuiltInGsArray(index);
    EXPECT_EQ(path, (Para() / kInstalled[index]).string()); // the installed file, not a twin
    EXPECT_EQ(Bytes(path), Bytes(fs::path("../resources/para/Normal") / kInstalled[index]));
  }
  // An index past the three built-in arrays yields the text Error in place of a path.
  EXPECT_EQ(editor.WriteBuiltInGsArray(3), "Error");
}

// Starting from the capture effect array rewrites its installed file at once, even if that file is
// read-only. Closing afterwards still asks about saving, because New left the array marked as
// modified.
TEST_F(ArrayEditorTest, CaptureEffectOverAReadOnlyFileThenClosingAsks) {
  const fs::path installed = Para() / "CAPT_EFF.gdu";
  // Stale text replaces the installed file, so the byte comparison below can succeed only if New
  // really wrote it again.
  ASSERT_TRUE(WriteTextLines(installed, {"CM  CAPT_EFF.gdu", "old"}).empty());
  // Taking away every permission and then giving back the owner's read bit leaves a file that can
  // be read but not written.
  fs::permissions(installed, fs::perms::all, fs::perm_options::remove);
  fs::permissions(installed, fs::perms::owner_read, fs::perm_options::add);
  // The scenario starts on another array, so finding CAPT_EFF in it at the end shows that closing
  // stored the new name.
  shared().udtScenario.ArrayName = "NULL_REF";
  shared().udtScenario.NavaidType = kGlideSlope;
  PanelOf(*main_).GetLELandLDU();

  frmLocArrayEdit& editor = Open(kGlideSlope, "NULL_REF");
  // One reply is enough: option 2 brings a fixed set of elements, three in the first grid and two
  // in the second, so no counts are asked for.
  responder_->Then({"frmMessage", "26", {{"optStartOver(2)", "1"}}, "cmdOKMid"});
  editor.cmdNew_Click();
  EXPECT_EQ(Rows(1, 1, 2), (std::vector<std::string>{"1 L", "2 M", "3 U"}));
  EXPECT_EQ(Rows(2, 1, 2), (std::vector<std::string>{"1 L", "2 U"}));
  EXPECT_TRUE(editor.chkIncludeCLR->isChecked());
  EXPECT_EQ(Box(0), "CAPT_EFF");
  EXPECT_EQ(Box(3), "0.70");
  EXPECT_EQ(Box(4), "1.0");
  // The read-only flag was removed without a question. The count of two dialogs below confirms it:
  // message 26 and the save question.
  EXPECT_FALSE(IsReadOnlyForUser(installed));
  EXPECT_EQ(Bytes(installed), Bytes("../resources/para/Normal/CAPT_EFF.gdu"));

  // Declining to save still closes the window and stores the array name and code in the scenario.
  AnswerSaveQuestion(false);
  EXPECT_TRUE(editor.CloseArrayEditor());
  ASSERT_EQ(responder_->Shown().size(), 2u);
  EXPECT_EQ(responder_->Shown()[1].texts.at("lblmessage(0)"), " Array Data Modified ");
  EXPECT_EQ(responder_->Shown()[1].texts.at("lblmessage(1)"), " Save data to file?  ");
  EXPECT_TRUE(editor.Unloaded());
  EXPECT_EQ(shared().udtScenario.ArrayName, "CAPT_EFF");
  EXPECT_NE(shared().udtScenario.ArrayCode, 0);
}

// Contrasts two ways out of a modified window. Cancel neither asks, writes nor touches the
// scenario; Escape asks, and on a yes writes the file and stores its name and code.
TEST_F(ArrayEditorTest, EscapeAsksWhenModifiedAndCancelStoresNothing) {
  shared().udtScenario.ArrayName = "keep";
  frmLocArrayEdit& editor = Open(kLocalizer, "lpd_8");
  editor.txtInData[0]->setText("lpd_copy");
  editor.bytModified = 1;
  editor.cmdCancel_Click();
  EXPECT_TRUE(editor.Unloaded());
  EXPECT_EQ(shared().udtScenario.ArrayName, "keep");
  EXPECT_FALSE(fs::exists(Para() / "lpd_copy.ldu"));

  frmLocArrayEdit& again = Open(kLocalizer, "lpd_8");
  again.txtInData[0]->setText("lpd_copy");
  again.bytModified = 1;
  AnswerSaveQuestion(true);
  // The key is sent to a grid, not to the window, so this also relies on the event filter that
  // BuildControls installs on the child controls.
  testing::PressKey(again.grdArray[1], Qt::Key_Escape);
  EXPECT_TRUE(again.Unloaded());
  EXPECT_EQ(shared().udtScenario.ArrayName, "lpd_copy");
  EXPECT_NE(shared().udtScenario.ArrayCode, 0);
  // Fifteen characters are four for the CM prefix and eleven of the name, so the comparison stops
  // just before the final u.
  EXPECT_EQ(Bytes(Para() / "lpd_copy.ldu").substr(0, 15), "CM  lpd_copy.ld");
}

// Changing the working unit rewrites the position cells and their titles in both directions.
TEST_F(ArrayEditorTest, WorkingUnitConvertsPositionsBothWays) {
  frmLocArrayEdit& editor = Open(kLocalizer, "lpd_8");
  const std::vector<double> feet = Positions(1);
  // Rows returns one string per grid row starting at row 1, so index 3 is the fourth element. One
  // wavelength at 110.1 MHz is about 8.933 ft, and 1.75 of them make 15.634 ft.
  EXPECT_EQ(Rows(1, 3, 5)[3], "0.000 15.634 0.000"); // 1.75 wavelengths
  editor.optunit[3]->setChecked(true);
  EXPECT_EQ(Rows(1, 3, 5)[3],
            "0.000 " + FormatWithPattern(15.634 * 0.3048, "####0.000") + " 0.000");
  EXPECT_EQ(Cell(1, 0, 3), "X(m)");
  editor.optunit[1]->setChecked(true);
  // Cells keep three decimals, so a trip through another unit may shift the last digit. The
  // positions are therefore compared with a tolerance and not for equality.
  ExpectWithinRounding(Positions(1), feet);
  editor.optunit[2]->setChecked(true);
  EXPECT_EQ(Rows(1, 3, 5)[3], "0.000 1.750 0.000");
  EXPECT_EQ(Cell(2, 0, 5), "Z(wvl)");
  editor.optunit[1]->setChecked(true);
  ExpectWithinRounding(Positions(1), feet);
  // A change of unit alone marks the array as modified.
  EXPECT_EQ(editor.bytModified, 1);
}

// A file that cannot be read as an array must be rejected before anything in the window changes:
// the cells, the name and the modified flag stay as they were, and the error box names the line.
TEST_F(ArrayEditorTest, LoadingAPlainTextFileChangesNothing) {
  frmLocArrayEdit& editor = Open(kLocalizer, "lpd_8");
  const std::vector<std::string> before = Rows(1, 1, 9);
  responder_->Then({"FileDialog", "", {{"FileName", "testdata/plain_text.ldu"}}, "Open"});
  responder_->Then({"MsgBox", "", {}, "OK"});
  editor.cmdLoad_Click();
  EXPECT_EQ(Rows(1, 1, 9), before);
  EXPECT_EQ(Box(0), "lpd_8");
  EXPECT_EQ(editor.bytModified, 0);
  ASSERT_EQ(responder_->Shown().size(), 2u);
  EXPECT_EQ(responder_->Shown()[1].caption, "Array Data Error");
  EXPECT_NE(responder_->Shown()[1].texts.at("qt_msgbox_label").find("line 1"), std::string::npos);
}

// Refusing to lift the read-only flag must stop the save and, with it, the closing. The window
// stays open and modified, and neither the file nor the scenario changes.
TEST_F(ArrayEditorTest, ReadOnlyAnsweredNoKeepsWindowFileAndScenario) {
  const fs::path path = Para() / "lpd_8.ldu";
  const std::string original = Bytes(path);
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  shared().udtScenario.ArrayName = "before";
  frmLocArrayEdit& editor = Open(kLocalizer, "lpd_8");
  editor.grdArray[1]->SetTextMatrix(1, 6, "0.5");
  editor.bytModified = 1;
  // Three dialogs follow one another: yes to saving, no to removing the flag, and the notice that
  // another name is needed.
  AnswerSaveQuestion(true);
  responder_->Then({"MsgBox", "", {}, "No"});
  responder_->Then({"MsgBox", "", {}, "OK"});
  EXPECT_FALSE(editor.CloseArrayEditor());
  EXPECT_FALSE(editor.Unloaded());
  EXPECT_EQ(editor.bytModified, 1);
  EXPECT_EQ(Bytes(path), original);
  EXPECT_EQ(shared().udtScenario.ArrayName, "before");
  ASSERT_EQ(responder_->Shown().size(), 3u);
  EXPECT_EQ(responder_->Shown()[1].texts.at("qt_msgbox_label"),
            "Array file is read only. Remove flag and continue?");
  EXPECT_EQ(responder_->Shown()[2].texts.at("qt_msgbox_label"),
            "Array file is read only. Must save under a different name.");
}

// The same start as the case above, but the flag may be removed: the file becomes writable,
// receives the edit, and the window closes.
TEST_F(ArrayEditorTest, ReadOnlyAnsweredYesIsWrittenAndCloses) {
  const fs::path path = Para() / "lpd_8.ldu";
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
  frmLocArrayEdit& editor = Open(kLocalizer, "lpd_8");
  editor.grdArray[1]->SetTextMatrix(1, 6, "0.5");
  editor.bytModified = 1;
  AnswerSaveQuestion(true);
  responder_->Then({"MsgBox", "", {}, "Yes"});
  EXPECT_TRUE(editor.CloseArrayEditor());
  EXPECT_TRUE(editor.Unloaded());
  EXPECT_FALSE(IsReadOnlyForUser(path));
  // The typed 0.5 is written with four decimals, and the Y cell, shown as 2.233 ft in the window,
  // goes back to the file as 0.250 wavelengths.
  EXPECT_NE(Bytes(path).find(" 1 L       0.000     0.250     0.000    0.5000"), std::string::npos);
  EXPECT_EQ(shared().udtScenario.ArrayName, "lpd_8");
}

// Covers the unattended path. The caption MoveGSAntennas in the mailbox makes the editor save and
// close as soon as its window is activated, and it answers with Y in the same label.
TEST_F(ArrayEditorTest, MovedGlideSlopeSavesWithoutAsking) {
  frmLocArrayEdit& editor = Open(kGlideSlope, "SB_REF");
  mailbox().lblTemp.SetCaption("MoveGSAntennas");
  QEvent activate(QEvent::WindowActivate);
  // sendEvent delivers the event before it returns, so the editor has finished its work when the
  // checks start.
  QApplication::sendEvent(&editor, &activate);
  EXPECT_TRUE(editor.Unloaded());
  EXPECT_EQ(mailbox().lblTemp.Caption(), "Y");
  EXPECT_TRUE(responder_->Shown().empty());
  EXPECT_EQ(shared().udtScenario.ArrayName, "SB_REF");
  // Written back by the editor's own writer: the comment line in its form.
  EXPECT_EQ(Bytes(Para() / "SB_REF.gdu").substr(0, 16), "CM  SB_REF.gdu\r\n");
}

// WriteArrayFile(0) asks for a file name, whereas WriteArrayFile(1) writes under the name in box
// 0.
TEST_F(ArrayEditorTest, SaveDialogNamesTheFileAndAFailedWriteSaysSo) {
  frmLocArrayEdit& editor = Open(kLocalizer, "lpd_8");
  // The chosen name has no extension: the file gets .ldu and box 0 shows the bare name.
  AnswerFile(Para() / "copy");
  EXPECT_TRUE(editor.WriteArrayFile(0));
  EXPECT_EQ(Box(0), "copy");
  EXPECT_EQ(Bytes(Para() / "copy.ldu").substr(0, 16), "CM  copy.ldu\r\nCO");

  // A cancelled file dialog counts as not saved, so the result is false and the array stays
  // modified.
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  editor.bytModified = 1;
  EXPECT_FALSE(editor.WriteArrayFile(0));
  EXPECT_EQ(editor.bytModified, 1);

  const std::string installed = Bytes(Para() / "lpd_8.ldu");
  editor.txtInData[1]->setText("Changed");
  AnswerFile(Para() / "LPD_8.LDU"); // the existing file, in other letters
  responder_->Then({"MsgBox", "", {}, "No"});
  // The replace question names the file as it is spelled on disk, lpd_8.ldu. A no leaves its bytes
  // alone; the yes further down replaces that same file and creates no second one in capitals.
  EXPECT_FALSE(editor.WriteArrayFile(0));
  EXPECT_EQ(Bytes(Para() / "lpd_8.ldu"), installed);
  EXPECT_EQ(responder_->Shown().back().texts.at("qt_msgbox_label"),
            "lpd_8.ldu already exists.\nDo you want to replace it?");
  AnswerFile(Para() / "LPD_8.LDU");
  responder_->Then({"MsgBox", "", {}, "Yes"});
  EXPECT_TRUE(editor.WriteArrayFile(0));
  EXPECT_NE(Bytes(Para() / "lpd_8.ldu").find("CO  Changed "), std::string::npos);
  EXPECT_FALSE(fs::exists(Para() / "LPD_8.LDU"));

  // A folder with the target's name makes the write fail. The window must then keep both its name
  // and its modified flag, so the user can try again.
  fs::create_directories(Para() / "blocked.ldu"); // a folder where the file should go
  editor.txtInData[0]->setText("blocked");
  editor.bytModified = 1;
  responder_->Then({"MsgBox", "", {}, "OK"});
  EXPECT_FALSE(editor.WriteArrayFile(1));
  EXPECT_EQ(editor.bytModified, 1);
  EXPECT_EQ(Box(0), "blocked");
  ASSERT_FALSE(responder_->Shown().empty());
  // Searching backwards from position 0 can match only at the start, so this tests how the message
  // begins and leaves the rest of its wording open.
  EXPECT_EQ(
      responder_->Shown().back().texts.at("qt_msgbox_label").rfind("The array was not saved", 0),
      0u);
}

// Pulls the course block into the second grid, positions only. Column 6 lies outside the
// positions, so the marker text there must survive, and the first grid must keep its eight
// elements.
TEST_F(ArrayEditorTest, PullingOneBlockIntoOneGridKeepsTheRest) {
  frmLocArrayEdit& editor = Open(kLocalizer, "lpd_8");
  // With the box left checked the grid would be emptied first and the marker would go with it.
  editor.chkClearFirst[2]->setChecked(false);
  editor.grdArray[2]->SetTextMatrix(1, 6, "keep");
  EXPECT_TRUE(editor.ReadArrayFile((Para() / "lpd_8.ldu").string(), 1, 2, 1));
  EXPECT_EQ(Rows(2, 1, 6)[0], "1 L 0.000 2.233 0.000 keep");
  EXPECT_EQ(editor.CountArrayElements(2), 8);
  EXPECT_EQ(editor.CountArrayElements(1), 8);
}

// Saving as Lpd_8 must reuse the existing lpd_8.ldu and put its spelling back in box 0. A second
// file would raise the count of .ldu files to 2.
TEST_F(ArrayEditorTest, NamesDifferingInCaseShareOneFile) {
  frmLocArrayEdit& editor = Open(kLocalizer, "LPD_8");
  editor.txtInData[0]->setText("Lpd_8");
  ASSERT_TRUE(editor.WriteArrayFile(1));
  EXPECT_EQ(Box(0), "lpd_8");
  int arrays = 0;
  for (const auto& entry : fs::directory_iterator(Para()))
    arrays += entry.path().extension() == ".ldu" ? 1 : 0;
  EXPECT_EQ(arrays, 1);
}

// A blank in a cell that needs a number stops the save before the file is touched, and the message
// gives the row and the column title.
TEST_F(ArrayEditorTest, SaveStopsAtACellThatWouldNotReadBack) {
  frmLocArrayEdit& editor = Open(kLocalizer, "lpd_8");
  const std::string original = Bytes(Para() / "lpd_8.ldu");
  editor.grdArray[1]->SetTextMatrix(3, 7, "");
  editor.bytModified = 1;
  responder_->Then({"MsgBox", "", {}, "OK"});
  EXPECT_FALSE(editor.WriteArrayFile(1));
  EXPECT_EQ(editor.bytModified, 1);
  EXPECT_EQ(Bytes(Para() / "lpd_8.ldu"), original);
  EXPECT_NE(responder_->Shown()[0].texts.at("qt_msgbox_label").find("row 3, column CSB Phase"),
            std::string::npos);

  // The blank left in row 3 no longer matters, because that row now lies past the end of the
  // array. The result is a file with a count of 0 and its header lines alone.
  editor.grdArray[1]->SetTextMatrix(1, 1, ""); // a blank first Num ends the array
  editor.chkIncludeCLR->setChecked(false);
  editor.grdArray[2]->SetTextMatrix(1, 1, "1"); // not written without Include CLR
  ASSERT_TRUE(editor.WriteArrayFile(1));
  // If the file cannot be read, the empty list makes the comparison fail instead of ending the
  // test run.
  const auto lines = ReadTextLines(Para() / "lpd_8.ldu").value_or(std::vector<std::string>{});
  EXPECT_EQ(lines, (std::vector<std::string>{"CM  lpd_8.ldu",
                                             "CO  Eight Element LPD                   Course Array",
                                             "     0    wavelengths    mag    deg"}));
}

} // namespace
} // namespace tessaly
