/*
 * Drives the TACAN array editor through its public handlers and checks the cells, the files under
 * `para` and the panel's array field. The files a test needs are in place before the editor opens.
 * The answers to the dialogs a handler will raise are queued before the handler is called, since a
 * modal dialog holds that call until it is answered. The fixture owns the main window, whose array
 * field starts as T1, and the editor; on teardown it reports the responder's problems and any
 * answer left in the queue.
 */
#include "navaid/frmTACANEdit.h"

#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>

#include <cmath>
#include <fstream>

#include "common/text_lines.h"
#include "navaid/navaid_test_support.h"
#include "panel/panel_boxes.h"
#include "panel/panel_controls_test_support.h"
#include "platform/flex_grid.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

class TacanEditorTest : public testing::WindowTest {
protected:
  TacanEditorTest() : folder_(testing::FreshProgramFolder("tacan_editor")) {
    main_ = testing::MakeMainWindow(folder_);
    shared().strAppPath = folder_.string();
    testing::PanelBox(*main_, tacan_box::ArrayType)->setText("T1");
  }
  ~TacanEditorTest() override {
    editor_.reset();
    main_.reset();
    for (const std::string& problem : responder_->Problems())
      ADD_FAILURE() << problem;
    // An answer still pending means that a dialog the test counted on never appeared.
    EXPECT_EQ(responder_->Pending(), 0u);
    fs::remove_all(folder_);
  }

  // The constructor already loads `para/T1.tdu` when it exists, so a test that wants this must
  // copy the file before the call.
  frmTACANEdit& Open() {
    editor_ = std::make_unique<frmTACANEdit>();
    return *editor_;
  }
  fs::path Para() const { return folder_ / "para"; }
  std::string Cell(int row, int col) const { return editor_->grdElements->TextMatrix(row, col); }
  std::string Bytes(const fs::path& path) const { return ReadWholeFile(path).value_or("<none>"); }
  void AnswerYes() { responder_->Then({"frmMessage", "", {}, "cmdOK"}); }
  // The entry named Save accepts the dialog for loading as well as the one for saving.
  void AnswerFile(const fs::path& path) {
    responder_->Then({"FileDialog", "", {{"FileName", path.string()}}, "Save"});
  }
  // Types `text` into the cell (row, col) and commits it with the key `key_code`.
  void TypeCell(int row, int col, const std::string& text, int key_code = 13) {
    editor_->grdElements->SetCurrentCell(row, col);
    editor_->grdElements_KeyPress(text[0]);
    // Replaces whatever the first character left in the box, so that it does not count twice.
    editor_->txtData->setText(QString::fromStdString(text));
    editor_->txtData_KeyDown(key_code);
  }

  fs::path folder_;
  std::unique_ptr<QMainWindow> main_;
  std::unique_ptr<frmTACANEdit> editor_;
};

TEST_F(TacanEditorTest, GridIsLaidOutWithItsHeadings) {
  frmTACANEdit& editor = Open();
  EXPECT_EQ(editor.windowTitle(), "Edit TACAN Array");
  EXPECT_EQ(editor.lblHeading->text(), "Edit Array Pattern");
  EXPECT_EQ(editor.txtInData->text(), "(none)");
  const char* headings[] = {"Element",      "X (Lambda)",  "Y (Lambda)", "Z (Lambda)",
                            "Len.(Lambda)", "Mag. (Norm)", "Phase (deg)"};
  for (int col = 0; col < 7; ++col)
    EXPECT_EQ(Cell(0, col), headings[col]);
  EXPECT_EQ(Cell(7, 0), "7");
  // Each column has at least its share of the 600-pixel design width.
  constexpr int kDesignWidth_px = 600;
  // 0.08 of 600 is 48 pixels; below, 93.6 rounds to 94 and 91.2 to 91. These are lower bounds,
  // since a column may be wider to show its heading.
  EXPECT_GE(editor.grdElements->columnWidth(0),
            static_cast<int>(std::lround(0.08 * kDesignWidth_px)));
  EXPECT_GE(editor.grdElements->columnWidth(2),
            static_cast<int>(std::lround(0.156 * kDesignWidth_px)));
  EXPECT_GE(editor.grdElements->columnWidth(6),
            static_cast<int>(std::lround(0.152 * kDesignWidth_px)));
}

// The shares filled the grid to its frame: "Element" was cut to "Elemen" and a horizontal
// scroll bar showed. After New or Load the grid is laid out again and must not creep wider.
TEST_F(TacanEditorTest, EveryColumnShowsItsWholeHeadingWithoutScrolling) {
  fs::copy_file("testdata/tacan_five_elements.tdu", Para() / "T5.tdu");
  frmTACANEdit& editor = Open();
  editor.show();
  QApplication::processEvents();
  const int first_width = editor.grdElements->width();
  // Load asks for confirmation although no cell was typed into, so the yes must be queued ahead of
  // the file name.
  AnswerYes();
  AnswerFile(Para() / "T5.tdu");
  editor.cmdLoad_Click();
  editor.grdElements->SetCurrentCell(1, 6); // the last column made current stays in view
  QApplication::processEvents();

  const platform::FlexGrid& grid = *editor.grdElements;
  const QHeaderView& headers = *grid.horizontalHeader();
  const QFontMetrics metrics(headers.font());
  // The style keeps this margin on both sides of a heading, hence its double in the check below.
  const int margin = headers.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &headers);
  for (int col = 0; col < headers.count(); ++col) {
    const QString heading = headers.model()->headerData(col, Qt::Horizontal).toString();
    EXPECT_LE(metrics.horizontalAdvance(heading) + 2 * margin, headers.sectionSize(col))
        << heading.toStdString() << " is cut";
  }
  EXPECT_EQ(grid.columnViewportPosition(0), 0) << "the grid opens scrolled sideways";
  const int last = headers.count() - 1;
  EXPECT_LE(grid.columnViewportPosition(last) + grid.columnWidth(last), grid.viewport()->width());
  EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
  EXPECT_EQ(grid.width(), first_width);
}

TEST_F(TacanEditorTest, NewThenSaveWritesTheEmptyArray) {
  frmTACANEdit& editor = Open();
  TypeCell(1, 1, "2");
  AnswerYes();
  editor.cmdNew_Click();
  EXPECT_EQ(Cell(1, 1), "");
  AnswerFile(Para() / "T1.tdu");
  editor.cmdSave_Click();
  EXPECT_EQ(Bytes(Para() / "T1.tdu"), Bytes("testdata/tacan_new_T1.tdu"));
  EXPECT_EQ(editor.txtInData->text(), "T1");
  EXPECT_FALSE(editor.Changed());
}

TEST_F(TacanEditorTest, LoadStartsFromAnEmptyGrid) {
  fs::copy_file("testdata/tacan_five_elements.tdu", Para() / "T5.tdu");
  frmTACANEdit& editor = Open();
  TypeCell(7, 1, "3");
  TypeCell(6, 6, "45");
  AnswerYes();
  AnswerFile(Para() / "T5.tdu");
  editor.cmdLoad_Click();
  // The file fills rows up to 5, so rows 6 and 7 show whether the load cleared what was typed
  // before.
  EXPECT_EQ(Cell(5, 6), "90.000");
  EXPECT_EQ(Cell(1, 5), "1.0000");
  EXPECT_EQ(Cell(6, 6), "");
  EXPECT_EQ(Cell(7, 1), "");
  EXPECT_EQ(editor.txtInData->text(), "T5");
  EXPECT_FALSE(editor.Changed());
}

TEST_F(TacanEditorTest, ReadFailureNamesTheFileAndKeepsTheName) {
  std::ofstream(Para() / "BAD.tdu", std::ios::binary)
      << "CM  BAD.tdu\r\nAR  TACAN Array\r\n     9    wavelengths    mag    deg\r\n";
  frmTACANEdit& editor = Open();
  AnswerYes();
  AnswerFile(Para() / "BAD.tdu");
  responder_->Then({"MsgBox", "", {}, "OK"});
  editor.cmdLoad_Click();
  EXPECT_NE(responder_->Shown().back().texts.at("qt_msgbox_label").find("BAD.tdu"),
            std::string::npos);
  EXPECT_EQ(editor.txtInData->text(), "(none)");
}

TEST_F(TacanEditorTest, TypedCellsCommitAndMove) {
  // Fixes the decimal sign to a point, so that the expected texts do not depend on the machine's
  // settings; the comma in "1,5" must still be read as a decimal sign.
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  frmTACANEdit& editor = Open();
  // Filled beforehand to show that moving on to this cell after Enter leaves its text alone.
  editor.grdElements->SetTextMatrix(1, 2, "7.000");
  TypeCell(1, 1, "1,5");
  EXPECT_EQ(Cell(1, 1), "1.500");
  EXPECT_EQ(editor.grdElements->Row(), 1);
  EXPECT_EQ(editor.grdElements->Col(), 2);
  EXPECT_EQ(Cell(1, 2), "7.000");
  EXPECT_TRUE(editor.txtData->isHidden());

  // Enter in the last column of the last row has no cell to go on to; the current cell becomes
  // column 5 of the same row.
  TypeCell(7, 6, "90");
  EXPECT_EQ(Cell(7, 6), "90.000");
  EXPECT_EQ(editor.grdElements->Row(), 7);
  EXPECT_EQ(editor.grdElements->Col(), 5);

  // Key 40 commits and goes down, from row 3 to row 4. Column 5 shows four decimals where columns
  // 1 and 6 show three.
  TypeCell(3, 5, "0.25", 40);
  EXPECT_EQ(Cell(3, 5), "0.2500");
  EXPECT_EQ(editor.grdElements->Row(), 4);
  EXPECT_TRUE(editor.Changed());
}

TEST_F(TacanEditorTest, RefusedTextsAndEscapeKeepTheCell) {
  frmTACANEdit& editor = Open();
  // TypeCell writes straight into the edit box, past txtData_KeyPress, so these texts are still
  // whole when the commit key comes.
  for (const char* text : {"N12", "3'", "1-2"}) {
    SCOPED_TRACE(text);
    editor.grdElements->SetTextMatrix(2, 3, "4.000");
    TypeCell(2, 3, text);
    EXPECT_EQ(Cell(2, 3), "4.000");
  }
  editor.grdElements->SetCurrentCell(2, 3);
  editor.grdElements_KeyPress('9');
  // Escape arrives as a character, not as a key code, and closes the box without storing the 9.
  editor.txtData_KeyPress(27);
  EXPECT_TRUE(editor.txtData->isHidden());
  EXPECT_EQ(Cell(2, 3), "4.000");
}

TEST_F(TacanEditorTest, ClickingTheGridCommitsTheEditedCell) {
  frmTACANEdit& editor = Open();
  editor.grdElements->SetCurrentCell(2, 4);
  editor.grdElements_KeyPress('1');
  editor.txtData->setText("1m");
  // The current cell has moved before the click handler runs, so the text must go to the cell
  // where the edit began. There "1m" becomes 3.281, as a metre is 3.2808 feet.
  editor.grdElements->SetCurrentCell(5, 1);
  editor.grdElements_Click();
  EXPECT_EQ(Cell(2, 4), "3.281");
  EXPECT_TRUE(editor.txtData->isHidden());
}

TEST_F(TacanEditorTest, NormalizingZeroMagnitudesShowsTheErrorAndChangesNothing) {
  frmTACANEdit& editor = Open();
  // The only filled magnitude is zero, which leaves no largest value to divide by.
  editor.grdElements->SetTextMatrix(2, 5, "0.0000");
  responder_->Then({"frmMessage", "", {}, "cmdOKMid"});
  editor.cmdNormalize_Click();
  EXPECT_EQ(responder_->Shown().back().texts.at("lblmessage(1)"), "Error: Max and Min are 0");
  EXPECT_EQ(Cell(2, 5), "0.0000");
  EXPECT_EQ(Cell(1, 5), "");

  // The magnitudes are divided by the largest: 2 / 4 gives 0.5 and 4 / 4 gives 1. An empty cell
  // counts as zero and now becomes 0.0000, whereas the error above left it empty.
  editor.grdElements->SetTextMatrix(1, 5, "2");
  editor.grdElements->SetTextMatrix(4, 5, "4");
  editor.cmdNormalize_Click();
  EXPECT_EQ(Cell(1, 5), "0.5000");
  EXPECT_EQ(Cell(4, 5), "1.0000");
  EXPECT_EQ(Cell(7, 5), "0.0000");
}

TEST_F(TacanEditorTest, OkWithoutChangesWritesNothing) {
  fs::copy_file("testdata/tacan_five_elements.tdu", Para() / "T1.tdu");
  const auto written = fs::last_write_time(Para() / "T1.tdu");
  frmTACANEdit& editor = Open();
  EXPECT_EQ(Cell(5, 6), "90.000");
  editor.cmdOK_Click();
  EXPECT_TRUE(editor.Unloaded());
  EXPECT_TRUE(responder_->Shown().empty());
  EXPECT_EQ(fs::last_write_time(Para() / "T1.tdu"), written);
  EXPECT_EQ(std::distance(fs::directory_iterator(Para()), fs::directory_iterator()), 1);
  EXPECT_EQ(testing::PanelBox(*main_, tacan_box::ArrayType)->text(), "T1");
}

TEST_F(TacanEditorTest, OkAfterLoadingAnotherArrayNamesItInThePanel) {
  fs::copy_file("testdata/tacan_five_elements.tdu", Para() / "T1.tdu");
  fs::copy_file("testdata/tacan_five_elements.tdu", Para() / "T2.tdu");
  frmTACANEdit& editor = Open();
  EXPECT_EQ(editor.txtInData->text(), "T1");
  AnswerYes();
  AnswerFile(Para() / "T2.tdu");
  editor.cmdLoad_Click();
  // The load leaves nothing unsaved, so OK closes with no further answer queued.
  editor.cmdOK_Click();
  EXPECT_EQ(testing::PanelBox(*main_, tacan_box::ArrayType)->text(), "T2");
}

TEST_F(TacanEditorTest, CancelledSaveWritesNothingAndOkStaysOpen) {
  frmTACANEdit& editor = Open();
  TypeCell(1, 1, "1");
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  editor.cmdSave_Click();
  EXPECT_TRUE(fs::is_empty(Para()));
  EXPECT_TRUE(editor.Changed());

  // Yes means save first. Cancelling the file dialog that follows leaves the edits unsaved, so the
  // editor stays open.
  AnswerYes();
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  editor.cmdOK_Click();
  EXPECT_FALSE(editor.Unloaded());
  EXPECT_TRUE(fs::is_empty(Para()));

  // Refusing to save drops the edits and closes the editor.
  responder_->Then({"frmMessage", "", {}, "cmdCancel"});
  editor.cmdOK_Click();
  EXPECT_TRUE(editor.Unloaded());
  EXPECT_TRUE(fs::is_empty(Para()));
}

} // namespace
} // namespace tessaly
