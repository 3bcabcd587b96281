/*
 * Runs the editor's two ways of taking in elements, pulling a block from another array file and
 * importing an ASY list, and checks the grids, boxes and saved files. Tests open an array, set the
 * option buttons, queue the answers to coming dialogs with Choose or the responder, and only then
 * start the action. The responder's list of shown dialogs grows through a whole test, so loops
 * note its size first and count from there. State takes a picture of the window, which failed
 * imports must leave equal and which the save and load test compares piece by piece.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "common/number_text.h"
#include "navaid/array_editor_test_fixture.h"
#include "navaid/frmLocArrayEdit.h"
#include "platform/flex_grid.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::kLocalizer;

// Rows of the installed test arrays in feet at 110.1 MHz (0.5 wavelengths are 4.467 ft).
const std::vector<std::string> kTargetRows = {"1 R 0.000 4.467 0.000 1.0000 0.00 0.2500 90.00",
                                              "2 R 0.000 8.933 0.000 0.5000 0.00 0.5000 90.00",
                                              "3 R 0.000 13.400 0.000 0.2500 0.00 0.7500 90.00"};
// The positions equal those of kTargetRows, while the letter in the second column, the amplitudes
// and the phases differ. These differences tell which parts of a row a pull has replaced.
const std::vector<std::string> kSourceCourseRows = {
    "1 L 0.000 4.467 0.000 0.9000 10.00 0.3000 -90.00",
    "2 L 0.000 8.933 0.000 0.8000 20.00 0.2000 -90.00",
    "3 L 0.000 13.400 0.000 0.7000 30.00 0.1000 -90.00"};

class ArrayImportTest : public testing::ArrayEditorTest {
protected:
  // Opens a fixture array installed in para, in feet.
  frmLocArrayEdit& OpenFixture(const std::string& name) {
    // Overwriting puts the installed array back to its original contents, so each case of a loop
    // starts from the same rows even if an earlier one saved over the file.
    fs::copy_file(fs::path("testdata") / (name + ".ldu"), Para() / (name + ".ldu"),
                  fs::copy_options::overwrite_existing);
    return Open(kLocalizer, name);
  }
  // Only queues the answer; the file is picked when the next action opens its dialog.
  void Choose(const fs::path& file) {
    responder_->Then({"FileDialog", "", {{"FileName", file.string()}}, "Open"});
  }
  // The two grids have separate handlers, both ending in PullFromFile: cmdPullFromFile_Click for
  // the course grid and Command1_Click for the clearance grid.
  void Pull(int grid) {
    if (grid == 1)
      editor_->cmdPullFromFile_Click(1);
    else
      editor_->Command1_Click();
  }
  // Everything a failed import must leave as it was.
  struct WindowState {
    std::vector<std::string> course, clearance, boxes;
    bool include_clr;
    int modified;
    // The defaulted comparison covers all members, so a field added to the struct is compared
    // without further work, provided State fills it.
    bool operator==(const WindowState&) const = default;
  };
  WindowState State() const {
    WindowState state{Rows(1, 1, 9),
                      Rows(2, 1, 9),
                      {},
                      editor_->chkIncludeCLR->isChecked(),
                      editor_->bytModified};
    // Boxes 0 to 4 are the ones an import can change: the array name, the two descriptions and the
    // two clearance figures.
    for (int box = 0; box <= 4; ++box)
      state.boxes.push_back(Box(box));
    return state;
  }
  // The index is the dialog's place in the responder's list. For an action that first asks for a
  // file, the message stands one after the file dialog.
  std::string MessageText(std::size_t shown) const {
    return responder_->Shown().at(shown).texts.at("qt_msgbox_label");
  }
};

TEST_F(ArrayImportTest, PullsIntoTheCourseGridByTheRowsOptions) {
  struct Case {
    const char* name;
    const char* source;
    int block_option; // optPull(2) CRS, (3) CLR
    int part_option;  // optPullAll(3) All, (4) Spacing, (5) Distribution
    bool clear_first;
    std::vector<std::string> rows;
    std::vector<std::string> boxes1to4;
  };
  // Spacing brings the letter and positions and keeps the old currents; after clearing, the four
  // current cells stay blank, hence the four trailing blanks. Distribution brings the letter and
  // currents, and with two elements for three rows the third row stays the target's. The boxes
  // follow the block: a course block changes only box 1, a clearance block changes boxes 2 to 4
  // and leaves the course description.
  const Case kCases[] = {
      {"spacing, grid kept",
       "pull_source.ldu",
       2,
       4,
       false,
       {"1 L 0.000 4.467 0.000 1.0000 0.00 0.2500 90.00",
        "2 L 0.000 8.933 0.000 0.5000 0.00 0.5000 90.00",
        "3 L 0.000 13.400 0.000 0.2500 0.00 0.7500 90.00"},
       {"Source course", "", "2.50", "-14.00"}},
      {"spacing, grid cleared",
       "pull_source.ldu",
       2,
       4,
       true,
       {"1 L 0.000 4.467 0.000    ", "2 L 0.000 8.933 0.000    ", "3 L 0.000 13.400 0.000    "},
       {"Source course", "", "2.50", "-14.00"}},
      {"distribution of two into three",
       "pull_two.ldu",
       2,
       5,
       false,
       {"1 M 0.000 4.467 0.000 0.6000 60.00 0.6000 -60.00",
        "2 M 0.000 8.933 0.000 0.4000 70.00 0.4000 -70.00", kTargetRows[2]},
       {"Two elements", "", "2.50", "-14.00"}},
      {"clearance block into the course grid",
       "pull_source.ldu",
       3,
       3,
       true,
       {"1 R 0.000 17.867 0.000 0.6000 40.00 0.4000 90.00",
        "2 R 0.000 22.334 0.000 0.5000 50.00 0.5000 90.00"},
       {"Target course", "Source clearance", "8.00", "-12.00"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    frmLocArrayEdit& editor = OpenFixture("pull_target");
    ASSERT_EQ(Rows(1, 1, 9), kTargetRows);
    // For the course grid PullFromFile reads optPull 2 and 3 and optPullAll from 3 on; the lower
    // indexes belong to the clearance grid.
    editor.optPull[static_cast<std::size_t>(c.block_option)]->setChecked(true);
    editor.optPullAll[static_cast<std::size_t>(c.part_option)]->setChecked(true);
    editor.chkClearFirst[1]->setChecked(c.clear_first);
    const std::size_t shown = responder_->Shown().size();
    Choose(fs::path("testdata") / c.source);
    Pull(1);
    EXPECT_EQ(responder_->Shown().at(shown).texts.at("Filter"), "*.ldu|*.ldu");
    EXPECT_EQ(responder_->Shown().size(), shown + 1); // no message
    EXPECT_EQ(Rows(1, 1, 9), c.rows);
    // A pull takes elements, not identity, so the name of the edited array stays.
    EXPECT_EQ(Box(0), "pull_target");
    EXPECT_EQ((std::vector<std::string>{Box(1), Box(2), Box(3), Box(4)}), c.boxes1to4);
    EXPECT_EQ(editor.bytModified, 1);
  }
}

// The block and the receiving grid are chosen separately. A course block put into the clearance
// grid still sets the course description in box 1, and the clearance checkbox is ticked so that
// the filled grid takes part.
TEST_F(ArrayImportTest, CourseBlockUnderTheClearanceGridIncludesIt) {
  frmLocArrayEdit& editor = OpenFixture("pull_target");
  ASSERT_FALSE(editor.chkIncludeCLR->isChecked());
  ASSERT_TRUE(editor.optPull[0]->isChecked());    // "CRS" chosen at start
  ASSERT_TRUE(editor.optPullAll[0]->isChecked()); // "All" chosen at start
  Choose("testdata/pull_source.ldu");
  Pull(2);
  EXPECT_EQ(Rows(2, 1, 9), kSourceCourseRows);
  EXPECT_EQ(Rows(1, 1, 9), kTargetRows);
  EXPECT_TRUE(editor.chkIncludeCLR->isChecked());
  EXPECT_TRUE(editor.grdArray[2]->isEnabled());
  EXPECT_EQ(Box(0), "pull_target");
  EXPECT_EQ(Box(1), "Source course");
}

TEST_F(ArrayImportTest, FailedPullsLeaveTheWindowAsItWas) {
  // The count line and the number of element lines agree at 120, so the file can be refused only
  // for its size and not for being cut short.
  std::ofstream big(folder_ / "big.ldu", std::ios::binary);
  big << "CM  big.ldu\r\nCO  Big                                 Course Array\r\n"
      << "   120    wavelengths    mag    deg\r\n";
  for (int n = 1; n <= 120; ++n)
    big << " 1 L       0.000     0.500     0.000    1.0000      0.00    1.0000      0.00\r\n";
  big.close();
  struct Case {
    const char* name;
    std::string source; // empty: the dialog is cancelled
    int grid;
    int block_option;
    const char* message;
  };
  // The last case pulls into grid 2, where option 0 is the "CRS" button; in the first two, options
  // 2 and 3 are the "CRS" and "CLR" buttons of grid 1.
  const Case kCases[] = {
      {"cancel", "", 1, 2, nullptr},
      {"missing block", "testdata/pull_two.ldu", 1, 3, "Clearance array data not found in file..."},
      {"block beyond the grid", (folder_ / "big.ldu").string(), 2, 0, "120 elements"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    frmLocArrayEdit& editor = OpenFixture("pull_target");
    editor.optPull[static_cast<std::size_t>(c.block_option)]->setChecked(true);
    // Taken after the option is set, so the comparison sees only what the pull itself does.
    const WindowState before = State();
    const std::size_t shown = responder_->Shown().size();
    if (c.source.empty()) {
      responder_->Then({"FileDialog", "", {}, "Cancel"});
    } else {
      Choose(c.source);
      responder_->Then({"MsgBox", "", {}, "OK"});
    }
    Pull(c.grid);
    EXPECT_EQ(State(), before);
    // A cancelled pull shows the file dialog alone; a failed one shows the dialog and then one
    // message.
    ASSERT_EQ(responder_->Shown().size(), shown + (c.message ? 2 : 1));
    if (c.message) {
      EXPECT_EQ(responder_->Shown().back().caption, "Array Data Error");
      EXPECT_NE(MessageText(shown + 1).find(c.message), std::string::npos);
    }
  }
}

// Pulls from a file in the same folder as the edited array, where saving under the wrong name
// would overwrite the source. The source must keep its bytes and the result must go to
// pull_target.
TEST_F(ArrayImportTest, ClosingAfterAPullSavesUnderTheEditedArraysName) {
  fs::copy_file("testdata/pull_source.ldu", Para() / "pull_source.ldu");
  const std::string source = Bytes(Para() / "pull_source.ldu");
  frmLocArrayEdit& editor = OpenFixture("pull_target");
  editor.optPullAll[4]->setChecked(true);
  editor.chkClearFirst[1]->setChecked(false);
  Choose(Para() / "pull_source.ldu");
  Pull(1);
  AnswerSaveQuestion(true);
  ASSERT_TRUE(editor.CloseArrayEditor());
  EXPECT_EQ(Bytes(Para() / "pull_source.ldu"), source);
  const auto written =
      ReadTextLines(Para() / "pull_target.ldu").value_or(std::vector<std::string>{});
  // Three heading lines and three elements: no clearance block is written, since its checkbox was
  // never ticked.
  ASSERT_EQ(written.size(), 6u);
  EXPECT_EQ(written[0], "CM  pull_target.ldu");
  // The row mixes both arrays: the letter L and 1.500 wavelengths (13.400 ft) come from the
  // source, the currents from the target.
  EXPECT_EQ(written[5],
            " 3 L       0.000     1.500     0.000    0.2500      0.00    0.7500     90.00");
  EXPECT_EQ(shared().udtScenario.ArrayName, "pull_target");
}

// Unit words belong to the currents. Spacing leaves the target's currents in place and so keeps
// "mag" and "deg"; distribution brings the source's currents and with them "dB" and "rad". A wrong
// word would make the saved numbers mean something else.
TEST_F(ArrayImportTest, CurrentsKeepTheWordsOfTheBlockTheyCameFrom) {
  struct Case {
    int part_option;
    const char* count_line; // the saved course count line
  };
  constexpr Case kCases[] = {{4, "     3    wavelengths    mag    deg"},
                             {5, "     3    wavelengths     dB    rad"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.part_option);
    frmLocArrayEdit& editor = OpenFixture("pull_target");
    editor.optPullAll[static_cast<std::size_t>(c.part_option)]->setChecked(true);
    // The grid must not be cleared, or the spacing case would have no old currents left whose
    // units could be kept.
    editor.chkClearFirst[1]->setChecked(false);
    Choose("testdata/named_other.ldu"); // one element in dB and radians
    Pull(1);
    ASSERT_TRUE(editor.WriteArrayFile(1));
    const auto lines =
        ReadTextLines(Para() / "pull_target.ldu").value_or(std::vector<std::string>{});
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], c.count_line);
  }
}

TEST_F(ArrayImportTest, AsyListFillsBothGridsAndTheBoxes) {
  frmLocArrayEdit& editor = OpenFixture("pull_target");
  // The import has no value for box 4, so a figure typed beforehand must survive it.
  editor.txtInData[4]->setText("-9.00");
  Choose("testdata/asy_clearance.asy");
  editor.cmdImportASY_Click();
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].texts.at("Filter"), "ASY Files|*.asy");
  EXPECT_TRUE(editor.chkIncludeCLR->isChecked());
  EXPECT_TRUE(editor.grdArray[2]->isEnabled());
  // The name box gets the file name without folder or extension, and the list's single description
  // goes into both description boxes.
  EXPECT_EQ((std::vector<std::string>{Box(0), Box(1), Box(2), Box(3), Box(4)}),
            (std::vector<std::string>{"asy_clearance", "Twelve element log periodic",
                                      "Twelve element log periodic", "4.00", "-9.00"}));
  // The spacing of 4.92 ft is 1.50 m, the distance the metre test below expects in its own unit.
  EXPECT_EQ(Rows(1, 1, 9), (std::vector<std::string>{"-1 L 0.00 -4.92 0.00 0.50 0.0 0.25 180.0",
                                                     "0 L 0.00 0.00 0.00 1.00 0.0 0.00 90.0",
                                                     "1 L 0.00 4.92 0.00 0.50 0.0 0.25 0.0"}));
  EXPECT_EQ(Rows(2, 1, 9), (std::vector<std::string>{"-1 L 0.00 -4.92 0.00 0.50 -30.0 0.25 0.0",
                                                     "0 L 0.00 0.00 0.00 1.00 -30.0 0.00 90.0",
                                                     "1 L 0.00 4.92 0.00 0.50 -30.0 0.25 45.0"}));
  // cmdImportASY_Click does not set the flag itself, so it has to come from the changes it makes
  // to the window.
  EXPECT_EQ(editor.bytModified, 1);
}

// Starts from an array that has a clearance block, so the test can see a course-only list untick
// the checkbox, empty the second grid and disable it.
TEST_F(ArrayImportTest, CourseOnlyAsyInMetresAndInACommaLocale) {
  const std::vector<std::string> kMetreRows = {"-1 L 0.00 -1.50 0.00 0.50 0.0 0.25 180.0",
                                               "0 L 0.00 0.00 0.00 1.00 15.0 0.00 90.0",
                                               "1 L 0.00 1.50 0.00 0.50 0.0 0.25 0.0"};
  fs::copy_file("testdata/pull_source.ldu", Para() / "pull_source.ldu");
  frmLocArrayEdit& editor = Open(kLocalizer, "pull_source", 1);
  ASSERT_TRUE(editor.chkIncludeCLR->isChecked());
  Choose("testdata/asy_course.asy");
  editor.cmdImportASY_Click();
  EXPECT_EQ(Rows(1, 1, 9), kMetreRows);
  EXPECT_EQ(Rows(2, 1, 9), std::vector<std::string>{});
  EXPECT_FALSE(editor.chkIncludeCLR->isChecked());
  EXPECT_FALSE(editor.grdArray[2]->isEnabled());
  EXPECT_EQ(Box(3), "2.50");

  // From here on numbers are read and written with a decimal comma, in the grids and in box 3
  // alike.
  locale_.emplace(ScopedNumericLocale::Comma());
  Choose("testdata/asy_course_comma.asy");
  editor.cmdImportASY_Click();
  std::vector<std::string> comma_rows = Rows(1, 1, 9);
  // Only the decimal sign may differ between the locales, so with commas turned into points the
  // rows must equal the earlier ones.
  for (std::string& row : comma_rows)
    std::replace(row.begin(), row.end(), ',', '.');
  EXPECT_EQ(comma_rows, kMetreRows);
  EXPECT_EQ(Box(3), "2,50");
}

// Covers lists that are refused at different stages of reading. As ReadAsyRows finishes before the
// window is touched, neither grid, box, checkbox nor modified flag may change.
TEST_F(ArrayImportTest, FailedAsyImportLeavesTheWindowAsItWas) {
  std::ofstream big(folder_ / "hundred.asy", std::ios::binary);
  // The header states 100 and 100 element lines follow, so the refusal cannot come from a wrong
  // count.
  big << "list\r\nHundred\r\n100\r\nx\r\nx\r\n1\r\n2.5\r\n0\r\nN Y S SP C CP\r\n";
  for (int n = 1; n <= 100; ++n)
    big << n << " 0 0 0 1 0\r\n";
  big.close();
  const std::string kFiles[] = {"testdata/asy_short.asy", "testdata/asy_word.asy",
                                "testdata/asy_zero_csb.asy", (folder_ / "hundred.asy").string()};
  fs::copy_file("testdata/pull_source.ldu", Para() / "pull_source.ldu");
  frmLocArrayEdit& editor = Open(kLocalizer, "pull_source");
  const WindowState before = State();
  // Makes sure there are clearance rows to lose; with an empty second grid, wrongly clearing it
  // would go unnoticed.
  ASSERT_EQ(before.clearance.size(), 2u);
  for (const std::string& file : kFiles) {
    SCOPED_TRACE(file);
    const std::size_t shown = responder_->Shown().size();
    Choose(file);
    responder_->Then({"MsgBox", "", {}, "OK"});
    editor.cmdImportASY_Click();
    ASSERT_EQ(responder_->Shown().size(), shown + 2);
    EXPECT_EQ(responder_->Shown().back().caption, "Error");
    // A result of 0 means the message begins with this sentence; the reason that follows on the
    // next line differs from file to file and is not compared.
    EXPECT_EQ(MessageText(shown + 1).rfind("Error trying to read or decipher .ASY file!", 0), 0u);
    EXPECT_EQ(State(), before);
  }
  // Cancelling must end with the dialog alone, without the error message.
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  const std::size_t shown = responder_->Shown().size();
  editor.cmdImportASY_Click();
  EXPECT_EQ(responder_->Shown().size(), shown + 1);
  EXPECT_EQ(State(), before);
}

TEST_F(ArrayImportTest, ImportedArraySavedReadsBackTheSame) {
  frmLocArrayEdit& editor = OpenFixture("pull_target");
  editor.optunit[2]->setChecked(true); // wavelengths: the file's own unit, no rounding between
  Choose("testdata/asy_clearance.asy");
  editor.cmdImportASY_Click();
  const WindowState imported = State();
  // The file is given the name the import put into the name box, so the boxes can be compared in
  // full after loading.
  AnswerFile(Para() / "asy_clearance.ldu");
  editor.cmdSave_Click();
  ASSERT_EQ(editor.bytModified, 0);
  AnswerFile(Para() / "asy_clearance.ldu");
  editor.cmdLoad_Click();
  const WindowState loaded = State();
  EXPECT_EQ(loaded.boxes, imported.boxes);
  EXPECT_TRUE(loaded.include_clr);
  const std::pair<const std::vector<std::string>*, const std::vector<std::string>*> grids[] = {
      {&imported.course, &loaded.course}, {&imported.clearance, &loaded.clearance}};
  for (const auto& [want, got] : grids) {
    ASSERT_EQ(got->size(), want->size());
    ASSERT_EQ(want->size(), 3u);
    for (std::size_t row = 0; row < want->size(); ++row) {
      // The rows are compared field by field because the texts may differ in their number of
      // decimals, such as 0.50 against 0.5000, while the values must be equal.
      const std::vector<std::string> a = SplitAtBlankRuns((*want)[row]);
      const std::vector<std::string> b = SplitAtBlankRuns((*got)[row]);
      ASSERT_EQ(a.size(), 9u);
      ASSERT_EQ(b.size(), 9u);
      // The first two fields, the element number and its letter, are compared as text; the seven
      // after them are numbers.
      EXPECT_EQ(a[0] + a[1], b[0] + b[1]);
      for (std::size_t k = 2; k < 9; ++k)
        EXPECT_DOUBLE_EQ(ReadLocaleNumber(a[k]), ReadLocaleNumber(b[k])) << row << " " << k;
    }
  }
}

} // namespace
} // namespace tessaly
