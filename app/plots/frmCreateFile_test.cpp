/*
 * Drives the baseline window from inside a real plot window and checks the outcome in the grid, in
 * the bytes saved and in the curve the plot computed. The plotted trace has ten points whose X
 * falls from 10000 to 1000 in steps of 1000, so an X such as 9500 in the combined curve can only
 * come from the baseline. Dialogs are answered from a script that must be queued before the click,
 * in the order in which they open. The window opens with the baseline off, so a test that needs
 * the grid's buttons switches it on first.
 */
#include "plots/frmCreateFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "platform/flex_grid.h"
#include "plots/export_test_support.h"
#include "plots/frmOutput.h"
#include "plots/plot_test_files.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

using testing::AllTexts;
using testing::FileBytes;
using testing::ScratchFolder;
namespace fs = std::filesystem;

class BaselineEditorTest : public testing::WindowTest {
protected:
  // The scenario and the file name have to be in the shared state before the plot window is made,
  // because its constructor already reads the plot file.
  BaselineEditorTest() {
    testing::SetUpIlsApproach(shared(), 1);
    shared().strPtsFile = folder_.Write(
        "run.PTS", testing::FallingTracePlotFile(10, [](int) { return std::string("1.0"); }));
    shared().strCurrentDatFile = (folder_.Path() / "run.dat").string();
    window_ = new frmOutput();
    window_->resize(640, 480);
    window_->show();
    // The menu entry creates the editor, which the plot window then keeps in BaselineEditor.
    window_->mnuBaseline->trigger();
    QApplication::processEvents();
    editor_ = window_->BaselineEditor;
  }
  // The QPointer turns null if a test has deleted the window itself, and deleting null does
  // nothing.
  ~BaselineEditorTest() override { delete window_; }

  // Writes straight into the grid, past the floating editor, so neither Enter nor a click is
  // involved.
  void SetRow(int row, const char* x, const char* y) {
    editor_->grdFile->SetTextMatrix(row, 1, x);
    editor_->grdFile->SetTextMatrix(row, 2, y);
  }
  std::string Cell(int row, int col) const { return editor_->grdFile->TextMatrix(row, col); }
  // Loads the bytes as a baseline file through the Load button, answering Yes to the warning.
  void Load(const std::string& bytes, bool expect_error = false) {
    const std::string path = folder_.Write("baseline_load.txt", bytes);
    // The answers are queued in the order of the dialogs: the file name, the overwrite question
    // and, when the read is expected to fail, the error message.
    responder_->Then({"FileDialog", "", {{"FileName", path}}, "OK"});
    responder_->Then({"MsgBox", "", {}, "Yes"});
    if (expect_error)
      responder_->Then({"MsgBox", "", {}, "OK"});
    editor_->cmdLoad->click();
  }
  // Meant for a path that does not exist yet: an existing file would bring up the overwrite
  // question, for which no answer is queued here.
  void Save(const fs::path& path) {
    responder_->Then({"FileDialog", "", {{"FileName", path.string()}}, "OK"});
    editor_->cmdSave->click();
  }
  // Skips element 0, as the points count from 1, so the vector needs at least that one element.
  // The set drops order and duplicates.
  std::set<float> CombinedX() const {
    const auto& x = window_->plot.sngBaselineX;
    return std::set<float>(x.begin() + 1, x.end());
  }

  ScratchFolder folder_;
  QPointer<frmOutput> window_;
  QPointer<frmCreateFile> editor_;
};

TEST_F(BaselineEditorTest, OpensWithTheBaselineOffAndTheTableDisabled) {
  ASSERT_NE(editor_, nullptr);
  EXPECT_TRUE(editor_->isVisible());
  EXPECT_EQ(editor_->windowTitle(), "Create Baseline File");
  EXPECT_EQ(window_->plot.bytUseBaseLine, 0);
  EXPECT_FALSE(editor_->grdFile->isEnabled());
  EXPECT_FALSE(editor_->cmdLoad->isEnabled());
  EXPECT_TRUE(editor_->chkInterp1Way->isChecked());
  EXPECT_TRUE(editor_->Command1->isEnabled());
  // One heading row and 3000 rows for points.
  EXPECT_EQ(editor_->grdFile->Rows(), 3001);
  EXPECT_EQ(editor_->grdFile->Cols(), 3);
  // 450 twips at 15 per pixel are 30 pixels; 1150 are 76.7, rounded to 77.
  EXPECT_EQ(editor_->grdFile->columnWidth(0), 30);
  EXPECT_EQ(editor_->grdFile->columnWidth(1), 77);
  EXPECT_EQ(Cell(0, 1), "X(dist or ang)");
  EXPECT_EQ(Cell(3000, 0), "3000");
  EXPECT_EQ(editor_->lblFilename->text(), "(No Filename)");
}

TEST_F(BaselineEditorTest, TickAddSubtractAndUntick) {
  editor_->Check1->click();
  EXPECT_EQ(window_->plot.bytUseBaseLine, 1);
  EXPECT_TRUE(editor_->grdFile->isEnabled());
  editor_->optAddSubtract[1]->click();
  EXPECT_EQ(window_->plot.bytUseBaseLine, 2);
  editor_->Check1->click();
  EXPECT_EQ(window_->plot.bytUseBaseLine, 0);
  // Unticking also falls back from Subtract to Add.
  EXPECT_TRUE(editor_->optAddSubtract[0]->isChecked());
  EXPECT_FALSE(editor_->grdFile->isEnabled());
}

TEST_F(BaselineEditorTest, LoadShowsValuesWithAPointAndStopsAtTheTablesEnd) {
  editor_->Check1->click();
  Load("1000,5\r\n500,-2.5\r\n0.25,1\r\n");
  EXPECT_EQ(Cell(1, 1), "1000");
  EXPECT_EQ(Cell(1, 2), "5");
  EXPECT_EQ(Cell(2, 1), "500");
  EXPECT_EQ(Cell(2, 2), "-2.5");
  // The cell text has no zero before the decimal point.
  EXPECT_EQ(Cell(3, 1), ".25");
  EXPECT_EQ(Cell(0, 1), "X");
  EXPECT_EQ(editor_->lblFilename->text().toStdString().size(), 30u);

  std::string long_file;
  // One point more than the table holds. Point k has X 9000 - k and lands in row k + 1, so row 2
  // shows 8999 and row 3000 shows 6001. The read reports a failure, yet the rows that fitted are
  // filled.
  for (int k = 0; k < 3001; ++k)
    long_file += std::to_string(9000 - k) + ",1\r\n";
  Load(long_file, true);
  EXPECT_EQ(responder_->Shown().back().texts.count("OK"), 1u);
  EXPECT_NE(AllTexts(responder_->Shown().back()).find("File Error!"), std::string::npos);
  EXPECT_EQ(Cell(3000, 1), "6001");
  EXPECT_EQ(Cell(2, 1), "8999");
}

TEST_F(BaselineEditorTest, LoadOfAMissingFileSaysSo) {
  editor_->Check1->click();
  responder_->Then(
      {"FileDialog", "", {{"FileName", (folder_.Path() / "none.txt").string()}}, "OK"});
  // A missing file is reported before the overwrite question, so a single message box follows the
  // dialog.
  responder_->Then({"MsgBox", "", {}, "OK"});
  editor_->cmdLoad->click();
  EXPECT_EQ(responder_->Pending(), 0u);
  EXPECT_EQ(responder_->Shown().back().caption, "File Error");
  EXPECT_NE(AllTexts(responder_->Shown().back()).find("Error: File Not Found"), std::string::npos);
}

TEST_F(BaselineEditorTest, LoadThenSaveGivesTheSameBytesUnderEitherLocale) {
  // Written just as a save writes it, with CR LF ends and "-.25" without a zero, so the bytes can
  // be compared directly.
  const std::string bytes = "10000,1.5\r\n5000,-.25\r\n500.5,2\r\n";
  for (const NumericLocale& form : {ScopedNumericLocale::Point(), ScopedNumericLocale::Comma()}) {
    ScopedNumericLocale locale(form);
    // A click would untick the box on the second pass. setChecked does not emit clicked, so the
    // handler is called by hand.
    editor_->Check1->setChecked(true);
    editor_->ApplyBaselineCheck();
    Load(bytes);
    // The separator in the name gives each pass a file of its own, and Save therefore meets no
    // overwrite question.
    const fs::path saved = folder_.Path() / ("saved" + form.DecimalSeparator + ".txt");
    Save(saved);
    EXPECT_EQ(FileBytes(saved), bytes) << "decimal " << form.DecimalSeparator;
    EXPECT_EQ(editor_->strBaselineFile, saved.string());

    // The loaded 500.5 enters the plot as 500.5.
    editor_->Command1->click();
    // Trace 1 ends at X = 1000, so 500.5 lies beyond it.
    EXPECT_EQ(CombinedX().count(500.5f), 0u) << "below trace 1, so two-way drops it";
    editor_->chkInterp1Way->setChecked(false);
    editor_->Command1->click();
    EXPECT_EQ(CombinedX().count(5000.0f), 1u);
    EXPECT_EQ(CombinedX().count(500.5f), 1u) << "one-way keeps points beyond the end";
    // Put back for the next pass, which again expects two-way to drop the point.
    editor_->chkInterp1Way->setChecked(true);
  }
}

TEST_F(BaselineEditorTest, TheBaselineEndsAtTheFirstIncompleteRowForFileAndPlot) {
  editor_->Check1->click();
  SetRow(1, "9500", "1");
  // A decimal comma is accepted in a cell and saved as a point.
  SetRow(2, "5000", "2,5");
  SetRow(3, "2500", "1");
  // Row 4 stays blank, so the baseline ends at row 3 and this point must reach neither the file
  // nor the plot.
  SetRow(5, "1500", "1");
  const fs::path saved = folder_.Path() / "three.txt";
  Save(saved);
  EXPECT_EQ(FileBytes(saved), "9500,1\r\n5000,2.5\r\n2500,1\r\n");

  editor_->Command1->click();
  const std::set<float> x = CombinedX();
  // 9500 and 2500 come from the baseline alone, 10000 and 3000 from trace 1 alone, and 5000 from
  // both.
  for (float expected : {9500.0f, 5000.0f, 2500.0f, 10000.0f, 3000.0f})
    EXPECT_EQ(x.count(expected), 1u) << expected;
  EXPECT_EQ(x.count(1500.0f), 0u);
  // Every X is one of trace 1 (10000 .. 1000 by 1000) or of the baseline: no stray 0.
  for (float value : x)
    EXPECT_TRUE(value == 9500 || value == 2500 || (value >= 1000 && std::fmod(value, 1000) == 0))
        << value;
  EXPECT_EQ(window_->lblBaselineLabel->text(), "+Baseline");
  EXPECT_TRUE(window_->lblBaseline->isVisibleTo(window_));

  editor_->optAddSubtract[1]->click();
  editor_->Command1->click();
  EXPECT_EQ(window_->lblBaselineLabel->text(), "-Baseline");
}

TEST_F(BaselineEditorTest, SaveRefusesACellThatIsNoNumberAndKeepsTheOldFileOnFailure) {
  editor_->Check1->click();
  SetRow(1, "9500", "1");
  SetRow(2, "5000", "abc");
  const fs::path path = folder_.Path() / "kept.txt";
  { std::ofstream(path, std::ios::binary) << "1,1\r\n"; }
  responder_->Then({"FileDialog", "", {{"FileName", path.string()}}, "OK"});
  responder_->Then({"MsgBox", "", {}, "Yes"}); // overwrite the existing file
  responder_->Then({"MsgBox", "", {}, "OK"});
  editor_->cmdSave->click();
  EXPECT_EQ(responder_->Pending(), 0u);
  const auto& shown = responder_->Shown();
  ASSERT_GE(shown.size(), 2u);
  // The overwrite question comes before the cells are checked, so it is the last window but one.
  EXPECT_EQ(shown[shown.size() - 2].caption, "Overwrite Warning");
  const std::string message = AllTexts(shown.back());
  EXPECT_NE(message.find("Row 2"), std::string::npos) << message;
  EXPECT_NE(message.find("abc"), std::string::npos) << message;
  // The user agreed to overwrite, but the refused row stopped the save before the file was
  // touched.
  EXPECT_EQ(FileBytes(path), "1,1\r\n");

  SetRow(2, "5000", "2");
  // Nothing exists at this path, so no overwrite question comes up; the write itself fails and
  // gives one message.
  responder_->Then({"FileDialog",
                    "",
                    {{"FileName", (folder_.Path() / "no_such_folder" / "b.txt").string()}},
                    "OK"});
  responder_->Then({"MsgBox", "", {}, "OK"});
  editor_->cmdSave->click();
  EXPECT_EQ(responder_->Pending(), 0u);
  EXPECT_NE(AllTexts(responder_->Shown().back()).find("could not be saved"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder_.Path() / "no_such_folder"));
}

TEST_F(BaselineEditorTest, EnterMovesOnExceptInTheYColumnOfRow49) {
  editor_->Check1->click();
  platform::FlexGrid& grid = *editor_->grdFile;
  // Starts one row above the stop, to show that Enter in the Y column still moves on from row 48.
  grid.SetCurrentCell(48, 1);
  editor_->ShowtxtData();
  testing::TypeText(editor_->txtData, "300");
  testing::PressKey(editor_->txtData, Qt::Key_Return);
  EXPECT_EQ(Cell(48, 1), "300");
  EXPECT_EQ(grid.Row(), 48);
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_TRUE(editor_->txtData->isVisibleTo(editor_));
  testing::TypeText(editor_->txtData, "1");
  testing::PressKey(editor_->txtData, Qt::Key_Return);
  EXPECT_EQ(grid.Row(), 49);
  EXPECT_EQ(grid.Col(), 1);

  grid.SetCurrentCell(49, 2);
  editor_->ShowtxtData();
  testing::TypeText(editor_->txtData, "7");
  testing::PressKey(editor_->txtData, Qt::Key_Return);
  // The text is stored as usual; only the move to the next cell is left out.
  EXPECT_EQ(Cell(49, 2), "7");
  EXPECT_FALSE(editor_->txtData->isVisibleTo(editor_));
  EXPECT_EQ(grid.Row(), 49);
  EXPECT_EQ(grid.Col(), 2);
}

TEST_F(BaselineEditorTest, RepeatedRedrawsAndZoomsDrawTheSameCurve) {
  editor_->Check1->click();
  SetRow(1, "9500", "1");
  SetRow(2, "5000", "2");
  SetRow(3, "2500", "1");
  editor_->Command1->click();
  // Copies, taken before the zooms. Were a redraw to combine the baseline with an already combined
  // curve, the values would drift away from these.
  const std::vector<float> x = window_->plot.sngBaselineX, y = window_->plot.sngBaselineY;
  ASSERT_GT(x.size(), 4u);
  window_->mnuZoomIn_Click();
  window_->mnuZoomIn_Click();
  window_->mnuZoomOut_Click();
  window_->Redraw();
  EXPECT_EQ(window_->plot.sngBaselineX, x);
  EXPECT_EQ(window_->plot.sngBaselineY, y);
}

TEST_F(BaselineEditorTest, ExitHidesTheWindowAndKeepsTheBaseline) {
  editor_->Check1->click();
  SetRow(1, "9500", "1");
  SetRow(2, "5000", "2");
  editor_->Command1->click();
  editor_->cmdExit->click();
  EXPECT_FALSE(editor_->isVisible());
  EXPECT_EQ(window_->plot.bytUseBaseLine, 1);
  window_->Redraw();
  EXPECT_EQ(CombinedX().count(5000.0f), 1u) << "the table still feeds the plot";
  window_->mnuBaseline->trigger();
  // The same window comes back, with its table intact, instead of a new one.
  EXPECT_EQ(window_->BaselineEditor, editor_.data());
  EXPECT_TRUE(editor_->isVisible());
  EXPECT_EQ(Cell(2, 1), "5000");

  // Deleting the plot window deletes its children, and the QPointer shows that by turning null.
  delete window_;
  EXPECT_TRUE(editor_.isNull()) << "the editor goes with its plot window";
}

TEST_F(BaselineEditorTest, UpdateWithTheBaselineOffOnlyHidesTheLabels) {
  // Shown by hand, as no earlier Update has made the labels visible.
  window_->lblBaseline->show();
  window_->lblBaselineLabel->show();
  editor_->Command1->click();
  EXPECT_FALSE(window_->lblBaseline->isVisibleTo(window_));
  EXPECT_FALSE(window_->lblBaselineLabel->isVisibleTo(window_));
}

TEST_F(BaselineEditorTest, NewAsksBeforeItClearsTheGrid) {
  editor_->Check1->click();
  SetRow(1, "9500", "1");
  // No must leave the cell alone; the same click answered with Yes clears it.
  responder_->Then({"MsgBox", "", {}, "No"});
  editor_->cmdNew->click();
  EXPECT_EQ(Cell(1, 1), "9500");
  responder_->Then({"MsgBox", "", {}, "Yes"});
  editor_->cmdNew->click();
  EXPECT_EQ(Cell(1, 1), "");
  EXPECT_NE(AllTexts(responder_->Shown().back()).find("All data in grid will be lost! Continue?"),
            std::string::npos);
}

} // namespace
} // namespace tessaly
