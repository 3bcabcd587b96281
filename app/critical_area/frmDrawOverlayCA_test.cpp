/*
 * Drives the overlay editor through a live plot window: the tests click its buttons, send keys to
 * the widget being edited, and check grid cells, files on disk and shared settings. The editor is
 * reached through the plot window's Command3, which creates it, shows it again or unloads it
 * depending on its state. Dialogs are answered from a queue in responder_, so each answer must be
 * queued before the click that opens its dialog, in the order the dialogs appear. Problems() is
 * checked at the end of the tests that queue answers for the editor's file and input dialogs.
 */
#include "critical_area/frmDrawOverlayCA.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <memory>

#include <QPointer>

#include "common/shared_state.h"
#include "common/text_lines.h"
#include "critical_area/critical_area_window.h"
#include "critical_area/frmPlotter.h"
#include "critical_area/overlay_editor_row.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "services/frmMessage.h"
#include "services/interface_slot_test_support.h"
#include "services/message_requests.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Gives each test a plot window that already has a small result file. The window is declared after
// the folder and is taken down first, so the file is still there while the window lives.
class OverlayEditorTest : public testing::WindowTest {
protected:
  OverlayEditorTest() {
    // Process number and test name together keep the folders apart when several test programs run
    // at once.
    folder_ = fs::temp_directory_path() /
              ("crit.overlay.dir." + std::to_string(::getpid()) + "." +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the window reads it.
    std::ofstream(folder_ / "a.cas")
        << "Cat3,Localizer,\r\n"
        << "ScatSB,ScatOS,Z2ft,Z2uA,Z2%,Z3ft,Z3uA,Z3%,Z4ft,Z4uA,Z4%,Z5ft,Z5uA,Z5%,MaxZone,"
           "Angle(uA),ScatdHTft,ScatRT,ScatName,FacName,FacSB,FacOS,FacHt,FacRt,Ant/Pair,Magntd,"
           "Phase,AntX(ft),95%\r\n"
        << "-2000,100,1,1,1,1,1,1,0,0,0,0,0,0,2,2,20,90,\"A1\",\"S1\",-100,250,12,0,\"CSB\",-3,45,"
           "0,0\r\n";
    plotter_ = std::make_unique<frmPlotter>();
    // Must be set before show(), because the first show event runs Form_Load, and its set-up reads
    // the table of this file.
    plotter_->strCRTFile = (folder_ / "a.cas").string();
    plotter_->show();
    QCoreApplication::processEvents();
  }
  ~OverlayEditorTest() override {
    plotter_.reset();
    fs::remove_all(folder_);
  }

  // Call this only while the editor is hidden or absent: the same button unloads a shown editor,
  // and there would be nothing to return. A reference from an earlier call stays valid only if the
  // editor was merely hidden in between.
  frmDrawOverlayCA& OpenEditor() {
    plotter_->Command3->click();
    QCoreApplication::processEvents();
    frmDrawOverlayCA* editor = plotter_->OverlayEditor();
    EXPECT_NE(editor, nullptr);
    return *editor;
  }
  // The in-place editor lies over the grid while a cell is being edited, so its visibility tells
  // which of the two should get the key.
  static void Key(frmDrawOverlayCA& editor, int key) {
    QWidget* target = editor.txtData->isVisible() ? static_cast<QWidget*>(editor.txtData)
                                                  : static_cast<QWidget*>(editor.grdSelect);
    testing::PressKey(target, key);
  }
  // Keys go where the focus is: the first character opens the in-place editor over the
  // cell, the rest go into it.
  static void Type(frmDrawOverlayCA& editor, const QString& text) {
    for (const QChar c : text) {
      testing::TypeText(editor.txtData->isVisible() ? static_cast<QWidget*>(editor.txtData)
                                                    : static_cast<QWidget*>(editor.grdSelect),
                        QString(c));
    }
  }
  static std::string Cell(frmDrawOverlayCA& editor, int row, int col) {
    return editor.grdSelect->TextMatrix(row, col);
  }

  fs::path folder_;
  std::unique_ptr<frmPlotter> plotter_;
};

TEST_F(OverlayEditorTest, OverlayButtonShowsTheEditorBelowThePlotAndUnloadsIt) {
  frmDrawOverlayCA& editor = OpenEditor();
  EXPECT_TRUE(plotter_->OverlayEditorShown());
  EXPECT_EQ(editor.windowTitle(), "Critical Area Overlay Edit");
  // Opening the editor moves the plot window to the top of the screen, so the plot's frame height
  // is also the y position just below it.
  EXPECT_EQ(editor.y(), plotter_->frameGeometry().height());
  // Heading row 0 plus the item rows 1 to 500.
  EXPECT_EQ(editor.grdSelect->Rows(), 501);
  EXPECT_EQ(Cell(editor, 0, 2), " X1 ");
  EXPECT_EQ(Cell(editor, 0, 8), " Note ");
  EXPECT_EQ(Cell(editor, 500, 0), "500");
  EXPECT_EQ(Cell(editor, 500, 6), "Normal");
  EXPECT_EQ(Cell(editor, 500, 7), "Black");
  EXPECT_EQ(editor.lblOverlayFile->text(), "(none)");
  EXPECT_TRUE(editor.chkFillRWY->isChecked());
  EXPECT_TRUE(editor.chkAppend->isChecked());

  editor.Command2->click();
  EXPECT_FALSE(plotter_->OverlayEditorShown()) << "Exit hides";
  EXPECT_NE(plotter_->OverlayEditor(), nullptr) << "and keeps the rows";

  // The first click finds the editor hidden and shows it; the second finds it shown and deletes
  // it.
  OpenEditor();
  plotter_->Command3->click();
  EXPECT_EQ(plotter_->OverlayEditor(), nullptr) << "the button unloads a shown editor";
}

TEST_F(OverlayEditorTest, TypedRowsSaveLoadBackAppendedAndStepThroughTheCells) {
  frmDrawOverlayCA& editor = OpenEditor();
  editor.grdSelect->setFocus();
  editor.grdSelect->SetCurrentCell(1, 1);
  // In the first column Space steps the kind of the item, here from empty to a line, without
  // opening the in-place editor.
  Key(editor, Qt::Key_Space);
  EXPECT_EQ(Cell(editor, 1, 1), "  L  ");
  Key(editor, Qt::Key_Return);
  // A sum is worked out when the cell is committed, 10+5 becoming 15.000, while the plain number
  // -20 typed next is kept as it was entered.
  Type(editor, "10+5");
  Key(editor, Qt::Key_Return);
  EXPECT_EQ(Cell(editor, 1, 2), "15.000");
  Type(editor, "-20");
  // Right commits the cell as Return does and moves on, so "abc" goes to column 4 and -20 stays in
  // column 3.
  Key(editor, Qt::Key_Right);
  Type(editor, "abc");
  Key(editor, Qt::Key_Escape);
  EXPECT_EQ(Cell(editor, 1, 4), "") << "Escape writes nothing";
  editor.grdSelect->SetCurrentCell(1, 8);
  Type(editor, "hold; west");
  Key(editor, Qt::Key_Return);
  // Return in the last column goes on to the first column of the next row.
  EXPECT_EQ(editor.grdSelect->Row(), 2);
  EXPECT_EQ(editor.grdSelect->Col(), 1);

  const fs::path file = folder_ / "site.ovr";
  responder_->Then({"FileDialog", "", {{"FileName", file.string()}}, "OK"});
  editor.cmdSave->click();
  // The file starts with the number of rows, then has one line for each. The kind L is written as
  // 1, the empty cells stay as empty fields, and the note comes last, so its own semicolon
  // survives being read back.
  EXPECT_EQ(ReadWholeFile(file).value_or(""), " 1 \r\n1;15.000;-20;;;Normal;Black;HOLD; WEST\r\n");
  EXPECT_EQ(Shared().strOverlayFile, file.string());
  EXPECT_EQ(plotter_->bytOverlayFileFlag, 0) << "no background picture is loaded";

  // Append is on by default, so the load starts at the current row: the item lands in row 10, row
  // 1 is kept, and the current row moves to 11, after the last item loaded.
  editor.grdSelect->SetCurrentCell(10, 1);
  responder_->Then({"FileDialog", "", {{"FileName", file.string()}}, "OK"});
  editor.cmdLoad->click();
  EXPECT_EQ(Cell(editor, 1, 8), "HOLD; WEST");
  EXPECT_EQ(Cell(editor, 10, 1), "  L");
  EXPECT_EQ(Cell(editor, 10, 3), "-20");
  EXPECT_EQ(Cell(editor, 10, 8), "HOLD; WEST");
  EXPECT_EQ(editor.grdSelect->Row(), 11);
  editor.Command2->click();
  plotter_->Command3->click();
  ASSERT_EQ(plotter_->OverlayEditor(), &editor);
  EXPECT_EQ(Cell(editor, 10, 1), "  L") << "shown again after its Exit, the editor keeps its rows";
  EXPECT_EQ(editor.grdSelect->Row(), 11);
  // The new editor starts from strOverlayFile, which holds one item. Row 10 existed only in the
  // old grid, so it is gone, and the current row is 2, just after the loaded item.
  plotter_->Command3->click(); // unloads the shown editor with its rows
  frmDrawOverlayCA& reopened = OpenEditor();
  EXPECT_EQ(Cell(reopened, 1, 8), "HOLD; WEST") << "reopening loads the last file again";
  EXPECT_EQ(Cell(reopened, 10, 1), "");
  EXPECT_EQ(reopened.grdSelect->Row(), 2);
  EXPECT_TRUE(reopened.lblOverlayFile->text().startsWith(folder_.string().substr(0, 10).c_str()))
      << reopened.lblOverlayFile->text().toStdString();

  // There is no row 501 to step to, so a commit in the very last cell stays in row 500 and goes to
  // column 7.
  reopened.grdSelect->SetCurrentCell(500, 8);
  Type(reopened, "x");
  Key(reopened, Qt::Key_Return);
  EXPECT_EQ(Cell(reopened, 500, 8), "X");
  EXPECT_EQ(reopened.grdSelect->Row(), 500);
  EXPECT_EQ(reopened.grdSelect->Col(), 7);

  responder_->Then({"MsgBox", "", {}, "Yes"});
  reopened.Command1->click();
  EXPECT_EQ(Cell(reopened, 10, 1), "");
  EXPECT_EQ(Cell(reopened, 10, 7), "Black");
  EXPECT_TRUE(responder_->Problems().empty());
}

TEST_F(OverlayEditorTest, RunwayFlipAndTranslateUnderACommaLocale) {
  // The old locale scope has to end before the new one begins. With emplace alone, the argument
  // Comma() would be built first and the old scope would end after it.
  locale_.reset();
  locale_.emplace(ScopedNumericLocale::Comma());
  frmDrawOverlayCA& editor = OpenEditor();
  PlotSettings& plot = Shared().udtPlotSettings;
  // The flip mirrors X about the middle of this range: -12000 + 2000 - (-10000) = 0 for the
  // runway's first X, and a second flip gives -10000 back.
  plot.dblCritXLeft = -12000;
  plot.dblCritXRight = 2000;
  plot.dblCritYBottom = -1000;
  plot.dblCritYTop = 1000;
  editor.grdSelect->SetCurrentCell(1, 1);
  // A runway 10000 long and 150 wide: its outline takes rows 1 to 4 and its fill point row 5,
  // leaving row 6 current.
  responder_->Then({"frmMessage", "16", {{"txtInput2", "10000"}, {"txtInput", "150"}}, "cmdOKMid"});
  editor.cmdRunway->click();
  EXPECT_EQ(Cell(editor, 1, 2), "-10000,00");
  EXPECT_EQ(Cell(editor, 5, 1), "  F  ");
  EXPECT_EQ(Cell(editor, 5, 3), "-60,00");
  EXPECT_EQ(Cell(editor, 5, 7), "Dk Gray");
  EXPECT_EQ(editor.grdSelect->Row(), 6);

  editor.cmdSysFlip->click();
  EXPECT_EQ(Cell(editor, 1, 2), "0,00");
  editor.cmdSysFlip->click();
  EXPECT_EQ(Cell(editor, 1, 2), "-10000,00");

  // Shifts X by 10 and Y by -5, so -10000 becomes -9990, the half width 75 becomes 70, and the
  // fill row's -60 becomes -65. The cells are read and written with a decimal comma throughout.
  responder_->Then({"frmMessage", "17", {{"txtInput2", "10"}, {"txtInput", "-5"}}, "cmdOKMid"});
  editor.cmdTranslate->click();
  EXPECT_EQ(Cell(editor, 1, 2), "-9990,00");
  EXPECT_EQ(Cell(editor, 1, 3), "70,00");
  EXPECT_EQ(Cell(editor, 5, 5), "-65,00");
  EXPECT_TRUE(responder_->Problems().empty());
}

TEST_F(OverlayEditorTest, ScattererPlatesLoadInPlotUnitsAndDamagedFilesAreRefused) {
  frmDrawOverlayCA& editor = OpenEditor();
  editor.chkAppend->setChecked(false);
  // File coordinates are in feet and the grid takes plot units, so 100 / 3.2808 gives the 30.48
  // expected below.
  Shared().udtRunSettings.dblFeetPerUnit = 3.280839895013123;
  const fs::path plates = folder_ / "base.PSC";
  // Two complete plates and a last SP with no coordinates after it. Only the complete ones become
  // rows, named after the file and numbered from 1.
  std::ofstream(plates) << "ILS,1\r\nSP\r\nx\r\n100 0 200 0\r\nSP\r\nx\r\n0 -100 0 100\r\nSP\r\n";
  responder_->Then({"FileDialog", "", {{"FileName", plates.string()}}, "OK"});
  editor.cmdLoad->click();
  EXPECT_EQ(Cell(editor, 1, 2), "30.48");
  EXPECT_EQ(Cell(editor, 1, 7), "Black");
  EXPECT_EQ(Cell(editor, 1, 8), "base_1");
  EXPECT_EQ(Cell(editor, 2, 8), "base_2");
  EXPECT_EQ(Cell(editor, 3, 1), "");
  EXPECT_EQ(editor.grdSelect->Row(), 3);

  const fs::path damaged = folder_ / "damaged.ovr";
  // The count line has nothing before its comma, so the load is refused with a message before the
  // grid is touched.
  std::ofstream(damaged) << ",2\r\n1;1;1;1;1;Normal;Black;\r\n";
  responder_->Then({"FileDialog", "", {{"FileName", damaged.string()}}, "OK"});
  responder_->Then({"MsgBox", "", {}, "OK"});
  editor.cmdLoad->click();
  EXPECT_EQ(Cell(editor, 1, 8), "base_1") << "the grid stays as it was";
  ASSERT_FALSE(responder_->Shown().empty());
  EXPECT_TRUE(responder_->Problems().empty());
}

TEST_F(OverlayEditorTest, ALoadPastTheGridEndAndACellTheFileCannotHoldAreTold) {
  // Looks through the texts of the most recently shown dialog only, so call it before another
  // dialog appears.
  const auto shown_text = [this](const std::string& part) {
    for (const auto& [control, text] : responder_->Shown().back().texts)
      if (text.find(part) != std::string::npos)
        return true;
    return false;
  };
  frmDrawOverlayCA& editor = OpenEditor();
  const fs::path file = folder_ / "long.ovr";
  std::ofstream(file, std::ios::binary)
      << " 3 \r\n1;1;2;3;4;Normal;Red;\r\n1;5;6;7;8;Normal;Blue;\r\n1;9;9;9;9;Normal;Red;\r\n";
  // From row 499 only two of the three items fit, in rows 499 and 500. The third is counted in the
  // message, and the current row stops at 500 instead of 501.
  editor.grdSelect->SetCurrentCell(499, 1);
  responder_->Then({"FileDialog", "", {{"FileName", file.string()}}, "OK"});
  responder_->Then({"MsgBox", "", {}, "OK"});
  editor.cmdLoad->click();
  EXPECT_EQ(Cell(editor, 500, 7), "Blue");
  EXPECT_EQ(editor.grdSelect->Row(), 500) << "the current row stays inside the grid";
  EXPECT_TRUE(shown_text("1 item(s) of " + file.string() + " after grid row 500"));
  EXPECT_EQ(Shared().strOverlayFile, "") << "a save does not default to the cut file";

  // Pasted text reaches a cell as it stands.
  editor.grdSelect->SetCurrentCell(499, 7);
  Key(editor, Qt::Key_Space); // steps the colour and marks the cell to paste into
  QApplication::clipboard()->setText("Dk;Gray");
  editor.mnuPaste->trigger();
  // The rest of the test needs this cell to hold a semicolon. The semicolon separates the fields
  // of the file, so within a colour it would shift the fields after it, and the save names the
  // cell and writes nothing.
  ASSERT_EQ(Cell(editor, 499, 7), "Dk;Gray");
  const fs::path target = folder_ / "refused.ovr";
  responder_->Then({"FileDialog", "", {{"FileName", target.string()}}, "OK"});
  responder_->Then({"MsgBox", "", {}, "OK"});
  editor.cmdSave->click();
  EXPECT_TRUE(shown_text("Row 499, column Color holds \"Dk;Gray\""));
  EXPECT_FALSE(fs::exists(target)) << "nothing is written";
  EXPECT_TRUE(responder_->Problems().empty());
}

TEST_F(OverlayEditorTest, TheCurrentRowIsShownHighlighted) {
  frmDrawOverlayCA& editor = OpenEditor();
  // Row 3 is made current first so that it has been coloured and must be put back when row 2 takes
  // over.
  editor.grdSelect->SetCurrentCell(3, 2);
  editor.grdSelect->SetCurrentCell(2, 2);
  QCoreApplication::processEvents();
  const auto shownColour = [&](int row, int col) {
    const QRect cell = editor.grdSelect->visualItemRect(editor.grdSelect->item(row, col));
    const QImage shown = editor.grdSelect->viewport()->grab().toImage();
    return shown.pixelColor(cell.right() - 2, cell.center().y());
  };
  // kHighlightColour 16768477 is 0xFFDDDD with red in the lowest byte, hence red 221, green 221,
  // blue 255.
  EXPECT_EQ(shownColour(2, 6), QColor(221, 221, 255));
  EXPECT_EQ(shownColour(3, 6), QColor(255, 255, 255)) << "the row coloured before is restored";
}

TEST_F(OverlayEditorTest, TheMessageDialogLearnsWhetherTheEditorIsShown) {
  // This test opens a second plot window through the application's own entry point, because the
  // shown state is asked of that window and not of the fixture's plotter_.
  testing::SlotInstall<CriticalAreaPlotter> link(TheCriticalArea, CriticalAreaPlotWindow());
  PlotterShowResultPlot((folder_ / "a.cas").string(), 1);
  QCoreApplication::processEvents();
  frmPlotter* shown = OpenPlotWindow();
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(OverlayEditorShown());
  shown->Command3->click();
  EXPECT_TRUE(OverlayEditorShown());
  // A QPointer turns null when its object is deleted, so it can still be compared after the window
  // has closed.
  const QPointer<frmDrawOverlayCA> editor = shown->OverlayEditor();
  editor->Command2->click();
  EXPECT_FALSE(OverlayEditorShown());
  shown->cmdClose->click();
  QCoreApplication::processEvents();
  // processEvents called outside a running event loop leaves deferred deletes waiting, so they are
  // delivered explicitly here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(editor, nullptr) << "closing the plot window unloads the editor";
}

TEST_F(OverlayEditorTest, AircraftRequestTurnsAndSizesTheEditorsCurrentRow) {
  frmDrawOverlayCA& editor = OpenEditor();
  editor.grdSelect->SetTextMatrix(3, 1, "  A  ");
  editor.grdSelect->SetTextMatrix(3, 2, "10");
  editor.grdSelect->SetTextMatrix(3, 3, "20");
  editor.grdSelect->SetTextMatrix(3, 8, "727");
  editor.grdSelect->SetCurrentCell(3, 1);
  OverlayEditorRow row(editor);

  // The caption of lblTemp chooses the request the message form serves, so it is set before
  // UpdateMessage reads it.
  mailbox().lblTemp.SetCaption("18");
  frmMessage& form = MessageForm();
  form.UpdateMessage(&row);
  form.sldMag->setValue(2000);
  EXPECT_EQ(Cell(editor, 3, 5), "20.00") << "angle 0 keeps the height";
  EXPECT_NE(Cell(editor, 3, 4), "") << "and sets the end";
  // At 90 degrees the aircraft's end lies straight across from its start: X2 equals X1, which is
  // 10, and Y2 leaves 20. At angle 0 above it was the other way round.
  responder_->Then({"frmMessage", "18", {{"txtInput2", "90"}}, "cmdOKMid"});
  ShowMessageModal();
  EXPECT_EQ(Cell(editor, 3, 4), "10.00");
  EXPECT_NE(Cell(editor, 3, 5), "20.00");
  EXPECT_EQ(Cell(editor, 2, 4), "") << "other rows are untouched";
  form.Unload();

  // The row is whichever is current when asked; a closed editor reads empty and takes nothing.
  editor.grdSelect->SetCurrentCell(4, 1);
  row.SetCell(8, "747");
  EXPECT_EQ(Cell(editor, 4, 8), "747");
  plotter_->Command3->click();
  QCoreApplication::processEvents();
  ASSERT_EQ(plotter_->OverlayEditor(), nullptr);
  EXPECT_EQ(row.Cell(2), "");
  // Passes if the call simply returns: the row object outlives the editor and must not reach into
  // it.
  row.SetCell(2, "5");
}

} // namespace
} // namespace tessaly
