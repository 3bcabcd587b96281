/*
 * Drives the older wire editor through its handlers and widgets, then checks the cells, boxes,
 * dialogs, written files and sketch pixels that result. Dialogs are answered from a script: a test
 * queues its answers in the order the dialogs will open, before the call that opens them, and an
 * answer left over fails the test. The editor is shown beside a main window and exchanges data
 * with it through shared records and the mailbox caption, so tests set and read those directly.
 * The sketch tests build on the same fixture and read the drawn picture back by plan position or
 * by colour count.
 */
#include "scatterers/frmWireScatCreate.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <unistd.h>

#include "common/text_lines.h"
#include "panel/panel_boxes.h"
#include "panel/panel_controls_test_support.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "platform/windows_colour.h"
#include "scatterers/older_wire_file.h"
#include "services/service_dialog_hooks.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using namespace older_wire;

// Fixtures are read from here and copied before use, so a save under test never overwrites them.
const fs::path kData = SCATTERERS_TESTDATA;

platform::ScriptedAnswer FileDialogAnswer(const fs::path& path) {
  return {"FileDialog", "", {{"FileName", path.string()}}, "OK"};
}
// `button` is a control name such as cmdOK or cmdOKMid for frmMessage, but the answer "OK" for
// MsgBox.
platform::ScriptedAnswer Pressed(const char* window, const char* button) {
  return {window, "", {}, button};
}

class WireScatCreateTest : public testing::WindowTest {
protected:
  WireScatCreateTest() {
    // Process id and test name together keep tests that run at the same time out of each other's
    // files. The folder is emptied first in case an earlier run with the same id left something
    // behind.
    folder_ = fs::temp_directory_path() /
              ("older_wire_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    InstallServiceDialogHooks();
    main_ = testing::MakeMainWindow(folder_);
    shared().strScatDir = folder_.string();
    shared().udtScenario.NavaidFrequencyMHz = 110.1f;
  }
  ~WireScatCreateTest() override {
    // The editor goes before the main window. If it has already deleted itself after closing, the
    // QPointer is null and the delete does nothing.
    delete window_.data();
    main_.reset();
    fs::remove_all(folder_);
  }
  void TearDown() override {
    for (const std::string& problem : responder_->Problems())
      ADD_FAILURE() << problem;
    // A queued answer that was not used means that an expected dialog did not open.
    EXPECT_EQ(responder_->Pending(), 0u);
  }
  // The caption must be set before the window is shown, because the path is picked up when the
  // window first becomes active. The default empty path also clears whatever an earlier step left
  // there. A test that shows several editors deletes the old one first, since window_ follows just
  // the newest.
  frmWireScatCreate& Show(const fs::path& mailbox_path = {}) {
    mailbox().lblTemp.SetCaption(mailbox_path.string());
    window_ = ShowWireScatEditor();
    return *window_;
  }
  fs::path Copy(const char* fixture) {
    const fs::path path = folder_ / fixture;
    // Overwriting lets one test copy the same fixture again; without the option the second
    // copy_file would throw.
    fs::copy_file(kData / fixture, path, fs::copy_options::overwrite_existing);
    return path;
  }
  platform::FlexGrid& grid() { return *window_->grdScat; }
  // Fills columns 1 to 9: units, X1, Y1, Z1, X2, Y2, Z2, radius, comment. The texts go straight
  // into the table, past the key handlers, so nothing is converted and the cursor stays put.
  void Cells(int row, std::array<const char*, 9> cells) {
    for (int col = 1; col <= 9; ++col)
      grid().SetTextMatrix(row, col, cells[col - 1]);
  }
  // The user clicks the table, then types `text` into (row, col) and presses Enter.
  void Type(int row, int col, const char* text) {
    // This moves the current cell but does not run grdScat_Click. A test that needs typed text to
    // be written calls that handler once itself.
    grid().SetCurrentCell(row, col);
    for (const char* c = text; *c; ++c)
      window_->grdScat_KeyPress(*c);
    window_->txtData_KeyPress(13);
  }
  std::string Bytes(const fs::path& path) { return ReadWholeFile(path).value_or("<none>"); }

  fs::path folder_;
  std::unique_ptr<QMainWindow> main_;
  // A QPointer because the editor deletes itself when closed; a plain pointer would then dangle.
  QPointer<frmWireScatCreate> window_;
};

TEST_F(WireScatCreateTest, OpensWithItsLayoutAndLoadsThePathLeftInTheMailbox) {
  const fs::path path = Copy("older_wire_three_rows_point.WSC");
  frmWireScatCreate& window = Show(path);
  EXPECT_EQ(window.windowTitle(), "Create Wire Scatterer");
  EXPECT_EQ(window.size(), QSize(744, 526));
  // One heading row and 30 wire rows; column 0 is kept at zero width.
  EXPECT_EQ(grid().Rows(), 31);
  EXPECT_EQ(grid().Cols(), 10);
  EXPECT_EQ(grid().columnWidth(0), 0);
  EXPECT_EQ(grid().TextMatrix(0, 9).rfind("Comment ", 0), 0u);
  EXPECT_TRUE(window.chkAutoZoom->isChecked());
  EXPECT_TRUE(window.chkShowRwyLoc->isChecked());
  // Loading uses up the path, so the mailbox is empty again afterwards.
  EXPECT_EQ(mailbox().lblTemp.Caption(), "");
  EXPECT_EQ(window.txtInData[0]->text(), "FENCE");
  EXPECT_EQ(window.txtInData[1]->text(), "North fence and mast stays");
  EXPECT_EQ(grid().TextMatrix(3, kUnits), "wvl");
  EXPECT_EQ(grid().TextMatrix(1, kX1), "-120.50");
  EXPECT_EQ(grid().TextMatrix(1, kRadius), "0.0400");
  EXPECT_EQ(window.txtInData[10]->text(), "1.00");
}

TEST_F(WireScatCreateTest, SavesTheRowsAndHandsTheNameBack) {
  const fs::path path = Copy("older_wire_three_rows_point.WSC");
  Show(path);
  responder_->Then(FileDialogAnswer(folder_ / "COPY.wsc"));
  EXPECT_TRUE(window_->cmdSave_Click());
  EXPECT_EQ(window_->txtInData[0]->text(), "COPY");
  EXPECT_EQ(mailbox().lblTemp.Caption(), "COPY");
  // The copy must match the source byte for byte except for the name in its heading. "COPY" is one
  // letter shorter than "FENCE", so the text after it moves left by one.
  std::string expected = Bytes(path);
  expected.replace(expected.find("FENCE"), 5, "COPY");
  EXPECT_EQ(Bytes(folder_ / "COPY.wsc"), expected);

  // An existing file is replaced only on Yes.
  grid().SetTextMatrix(1, kComment, "changed");
  responder_->Then(FileDialogAnswer(folder_ / "COPY.wsc")).Then(Pressed("frmMessage", "cmdCancel"));
  EXPECT_FALSE(window_->cmdSave_Click());
  EXPECT_EQ(Bytes(folder_ / "COPY.wsc"), expected);
  EXPECT_EQ(responder_->Shown().back().layout, "1");
}

TEST_F(WireScatCreateTest, ALatitudeLeftInARowRefusesTheSave) {
  const fs::path path = Copy("older_wire_three_rows_point.WSC");
  Show(path);
  const std::string before = Bytes(path);
  grid().SetTextMatrix(2, kY1, "39.2083333'");
  // The file exists, yet no replace question is scripted: the rows are checked after the path is
  // chosen and before that question.
  responder_->Then(FileDialogAnswer(path)).Then(Pressed("MsgBox", "OK"));
  EXPECT_FALSE(window_->cmdSave_Click());
  bool names_the_cell = false;
  for (const auto& [control, text] : responder_->Shown().back().texts)
    names_the_cell = names_the_cell || text.find("Row 2, column Y1") != std::string::npos;
  EXPECT_TRUE(names_the_cell);
  EXPECT_EQ(Bytes(path), before);
  // Cancel on the save dialog writes nothing either.
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  EXPECT_FALSE(window_->cmdSave_Click());
  EXPECT_EQ(Bytes(path), before);
}

TEST_F(WireScatCreateTest, AWireWithoutAUnitIsNamedAtLoadAndKeepsTheSaveFromDroppingIt) {
  const auto shown_text = [this](const std::string& part) {
    // Looks through all texts of the last dialog shown, whichever control holds the message.
    for (const auto& [control, text] : responder_->Shown().back().texts)
      if (text.find(part) != std::string::npos)
        return true;
    return false;
  };
  // Saved, the empty Units cell of row 1 once ended the file: both wires vanished unsaid.
  const fs::path path = folder_ / "BLANK.WSC";
  // A wire takes three lines: comment, unit, then both ends and the radius. The first wire's unit
  // line is empty, and the second has "m" there.
  const std::string bytes = "CM  BLANK.WSC       two wires\r\nSW    first\r\n\r\n"
                            "        1    2    3    4    5    6    0.1\r\nSW    second\r\n"
                            "    m    0    0    0\r\n        1    2    3    4    5    6    0.1\r\n";
  std::ofstream(path, std::ios::binary) << bytes;
  responder_->Then({"FileDialog", "", {{"FileName", path.string()}}, "OK"})
      .Then(Pressed("MsgBox", "OK"));
  Show();
  window_->cmdLoad_Click();
  EXPECT_TRUE(shown_text("row(s) 1 of " + path.string()));
  EXPECT_EQ(grid().TextMatrix(1, kUnits), "");
  EXPECT_EQ(grid().TextMatrix(2, kUnits), "m");

  responder_->Then(FileDialogAnswer(path)).Then(Pressed("MsgBox", "OK"));
  EXPECT_FALSE(window_->cmdSave_Click());
  EXPECT_TRUE(shown_text("Row 1, column Units"));
  EXPECT_EQ(Bytes(path), bytes) << "nothing was written";

  // A key in the Units cell chooses a unit; then the save keeps both wires.
  grid().SetCurrentCell(1, kUnits);
  window_->grdScat_KeyPress(' ');
  // An empty unit steps to "ft", the start of the cycle.
  EXPECT_EQ(grid().TextMatrix(1, kUnits), "ft");
  responder_->Then(FileDialogAnswer(path)).Then(Pressed("frmMessage", "cmdOK"));
  EXPECT_TRUE(window_->cmdSave_Click());
  // Reading the file back shows that both wires survived, which the earlier refusal was there to
  // ensure.
  const OlderWireFileContent saved = ReadOlderWireFile(SplitTextLines(Bytes(path)));
  ASSERT_EQ(saved.rows.size(), 2u);
  EXPECT_EQ(saved.rows[1].comment, "second");
}

TEST_F(WireScatCreateTest, AFailedWriteSaysWhyAndHandsNothingBack) {
  Show(Copy("older_wire_three_rows_point.WSC"));
  // Emptied so that an empty caption at the end shows that the failed save handed no name back.
  mailbox().lblTemp.SetCaption("");
  // The parent folder does not exist, so the write fails; the save must not create the folder
  // either.
  responder_->Then(FileDialogAnswer(folder_ / "no such folder" / "W.wsc"))
      .Then(Pressed("MsgBox", "OK"));
  EXPECT_FALSE(window_->cmdSave_Click());
  bool says_unchanged = false;
  for (const auto& [control, text] : responder_->Shown().back().texts)
    says_unchanged = says_unchanged || text.find("could not be saved") != std::string::npos;
  EXPECT_TRUE(says_unchanged);
  EXPECT_EQ(mailbox().lblTemp.Caption(), "");
  EXPECT_FALSE(fs::exists(folder_ / "no such folder"));
}

TEST_F(WireScatCreateTest, ClosingAsksBeforeDroppingChangedRows) {
  struct Case {
    const char* button;
    bool closes;
  };
  // cmdOKMid drops the changes and closes; cmdCancel keeps the window open.
  for (const Case& c : {Case{"cmdOKMid", true}, Case{"cmdCancel", false}}) {
    SCOPED_TRACE(c.button);
    Show(Copy("older_wire_three_rows_point.WSC"));
    grid().SetTextMatrix(2, kZ1, "7");
    responder_->Then(Pressed("frmMessage", c.button));
    window_->cmdCancel->click();
    EXPECT_EQ(responder_->Shown().back().texts.at("lblmessage(1)"), "Save file before exiting?");
    EXPECT_EQ(window_->isVisible(), !c.closes);
    // After closing, the window object still answers isVisible, because its own deletion comes
    // later. Deleting it here covers both cases before the next Show replaces the pointer.
    delete window_.data();
  }
  // Yes saves first and closes once the file is written.
  Show(Copy("older_wire_three_rows_point.WSC"));
  grid().SetTextMatrix(2, kZ1, "7");
  // The question comes first, then the file dialog. SAVED.wsc is new, so no replace question
  // follows.
  responder_->Then(Pressed("frmMessage", "cmdOK")).Then(FileDialogAnswer(folder_ / "SAVED.wsc"));
  window_->cmdCancel->click();
  EXPECT_FALSE(window_->isVisible());
  // Row 2 now holds 7 as Z1, written as typed, without added decimals.
  EXPECT_NE(
      Bytes(folder_ / "SAVED.wsc").find("    m    0    0    0\r\n        10.00    -2.50    7"),
      std::string::npos);
  delete window_.data();
  // Unchanged rows close at once.
  Show(Copy("older_wire_three_rows_point.WSC"));
  window_->cmdOK->click();
  EXPECT_FALSE(window_->isVisible());
}

TEST_F(WireScatCreateTest, EnterMovesTheCursorAsTheRulesSay) {
  Show();
  Type(1, kX1, "5"); // before the first click: nothing written, the cursor moves
  EXPECT_EQ(grid().TextMatrix(1, kX1), "");
  EXPECT_EQ(grid().Col(), kY1);
  window_->grdScat_Click();
  Cells(1, {"ft", "0", "0", "", "100", "", "", "", ""});
  // An entry starting with "<" in Y1 also fills Y2, and the cursor skips to Z2.
  Type(1, kY1, "<30");
  EXPECT_EQ(grid().TextMatrix(1, kY2), "-43.30");
  EXPECT_EQ(grid().Col(), kZ2);
  // A lone "N" leaves just the latitude mark, and the cursor waits in the same cell.
  Type(2, kX1, "N");
  EXPECT_EQ(grid().TextMatrix(2, kX1), "'");
  EXPECT_EQ(grid().Col(), kX1);
  Type(29, kComment, "a b");
  EXPECT_EQ(grid().TextMatrix(29, kComment), "");
  EXPECT_EQ(grid().Row(), 30);
  EXPECT_EQ(grid().Col(), kUnits);
  // Row 30 is the last, so Enter in its comment cannot go on to a next row and steps back to the
  // radius.
  Type(30, kComment, "x");
  EXPECT_EQ(grid().Row(), 30);
  EXPECT_EQ(grid().Col(), kRadius);
  window_->txtInData[10]->setText("0");
  Type(3, kX1, "4u"); // no scale to divide by: the editor stays open
  EXPECT_TRUE(window_->txtData->isVisible());
  EXPECT_EQ(window_->txtData->text(), "4u");
  window_->txtData_KeyPress(27);
  EXPECT_FALSE(window_->txtData->isVisible());
}

TEST_F(WireScatCreateTest, KeysOnTheTableCycleUnitsAndChainEnds) {
  Show();
  Cells(1, {"ft", "0", "0", "0", "120.456", "-5", "3.5", "", ""});
  Cells(2, {"ft", "", "", "", "", "", "", "", ""});
  grid().SetCurrentCell(2, kX1);
  // Ctrl+C starts this wire where the one above ends: X2 120.456 becomes X1 120.46 and Y2 -5
  // becomes -5.00, while Z2 3.5 is taken over as it stands.
  window_->grdScat_KeyPress(3);
  EXPECT_EQ(grid().TextMatrix(2, kX1), "120.46");
  EXPECT_EQ(grid().TextMatrix(2, kY1), "-5.00");
  EXPECT_EQ(grid().TextMatrix(2, kZ1), "3.5");
  EXPECT_FALSE(window_->txtData->isVisible());
  grid().SetCurrentCell(1, kUnits);
  window_->grdScat_KeyPress(' ');
  EXPECT_EQ(grid().TextMatrix(1, kUnits), "m");
  // Changing the unit keeps the position: 120.456 ft times 0.3048 is 36.715 m to three decimals.
  EXPECT_EQ(grid().TextMatrix(1, kX2), "36.715");
  window_->grdScat_KeyPress(13);
  EXPECT_EQ(grid().Col(), kX1);
}

// Qt gives Delete and Backspace a text (DEL, BS) as it gives a letter key its letter.
TEST_F(WireScatCreateTest, ControlKeysOnTheTableTypeNothing) {
  Show();
  Cells(1, {"ft", "10", "20", "0", "30", "40", "0", "0.1", "w"});
  grid().SetCurrentCell(1, kX1);
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    int code;
  };
  for (const Case& c :
       {Case{Qt::Key_Delete, Qt::NoModifier, 127}, Case{Qt::Key_Backspace, Qt::NoModifier, 8},
        Case{Qt::Key_A, Qt::ControlModifier, 1}}) {
    SCOPED_TRACE(c.code);
    // Sent to the table widget as a real event, so the step from Qt key to handler is tested too;
    // the other table tests call the handler directly.
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString(QChar(c.code)));
    QApplication::sendEvent(window_->grdScat, &press);
    EXPECT_FALSE(window_->txtData->isVisible());
    EXPECT_EQ(grid().TextMatrix(1, kX1), "10");
  }
}

TEST_F(WireScatCreateTest, SysFlipNeedsTheRunwayLength) {
  Show();
  Cells(1, {"ft", "500", "10", "", "400", "-10", "", "", ""});
  grid().SetCurrentCell(1, kX1);
  testing::PanelBox(*main_, ils_box::RunwayLength)->setText("");
  window_->cmdSysFlip_Click();
  // Without a runway length there is nothing to mirror about, so the row stays as it was.
  EXPECT_EQ(grid().TextMatrix(1, kX1), "500");
  testing::PanelBox(*main_, ils_box::RunwayLength)->setText("10000");
  window_->cmdSysFlip_Click();
  // X becomes minus the runway length minus X, here -10000 - 500 = -10500, and Y changes sign, so
  // Y2 goes from -10 to 10.
  EXPECT_EQ(grid().TextMatrix(1, kX1), "-10500.00");
  EXPECT_EQ(grid().TextMatrix(1, kY2), "10.00");
}

TEST_F(WireScatCreateTest, SiteBoxesTurnDegreeTextsIntoTheRunway) {
  Show();
  window_->txtInData[2]->setText("38'52'30");
  window_->txtInData[3]->setText("-77");
  window_->txtInData[4]->setText("N38-52-30");
  window_->txtInData[5]->setText("-76.99");
  testing::PressKey(window_->txtInData[2], Qt::Key_Return);
  // 38 + 52/60 + 30/3600 = 38.875.
  EXPECT_EQ(window_->txtInData[2]->text(), "38.875");
  EXPECT_EQ(window_->txtInData[4]->text(), "N38-52-30"); // each box converts its own text
  testing::PressKey(window_->txtInData[4], Qt::Key_Return);
  EXPECT_EQ(window_->txtInData[4]->text(), "38.875");
  // The box shows the bearing to two decimals, while the shared record checked below keeps the
  // full value.
  EXPECT_EQ(window_->txtInData[8]->text(), "90.00");
  const ScenarioRecord& site = shared().udtScenario;
  EXPECT_EQ(site.StopEndLon, -76.99);
  // The geodesic between the ends (geographiclib 2.0, Geodesic.WGS84.Inverse): it leaves the
  // parallel a little north of east.
  EXPECT_NEAR(site.RunwayLength, 2847.06748904, 0.01);
  EXPECT_NEAR(site.RunwayBearingDeg, 89.99686188, 1e-7);
}

class WireSketchTest : public WireScatCreateTest {
protected:
  void SetUp() override {
    Show();
    // A fixed size keeps the scale, and so the pixel under each tested position, the same from run
    // to run.
    window_->Plotter->resize(260, 190);
    // The array distance is stored as a positive number but drawn on the negative side, at x =
    // -1800.
    shared().udtScenario.CourseArrayX = 1800;
    shared().udtScenario.CourseArrayY = 0;
    shared().udtScenario.RunwayLength = 3000;
  }
  int PixelsOf(QRgb colour) {
    const QImage& image = window_->Plotter->Image();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        count += image.pixel(x, y) == (colour | 0xFF000000u) ? 1 : 0;
    return count;
  }
  // Takes plan coordinates, not pixels. The colour comes back with blue in the high byte and red
  // in the low one: 0x00FFFF is yellow and 0xFF0000 is blue, the reverse of the QRgb values that
  // PixelsOf takes.
  std::int64_t At(double x, double y) { return window_->Plotter->Point(x, y); }
};

TEST_F(WireSketchTest, WireMarkRunwayAndArrayStandWhereTheScalePutsThem) {
  Cells(1, {"ft", "0", "100", "", "-2000", "100", "", "", ""});
  window_->RedrawWirePlan();
  EXPECT_EQ(At(-500, 100), 0xFFFFFF);  // the wire
  EXPECT_EQ(At(-1000, 200), 0x00FFFF); // its mark, on the side it faces
  EXPECT_EQ(At(-1500, -40), platform::ToColourValue(platform::ToQColor(0x8000000F)));
  EXPECT_EQ(At(-1800, 0), 0xFF0000); // the array
  EXPECT_EQ(At(-500, 400), 0x000000);

  window_->chkShowRwyLoc->setChecked(false);
  window_->RedrawWirePlan();
  EXPECT_EQ(At(-1500, -40), 0x000000);
  EXPECT_EQ(At(-500, 100), 0xFFFFFF);
}

TEST_F(WireSketchTest, WithoutAutoZoomTheViewRunsAlongTheRunway) {
  window_->chkAutoZoom->setChecked(false);
  Cells(1, {"ft", "0", "100", "", "-200", "100", "", "", ""});
  window_->RedrawWirePlan();
  const platform::PictureBox& plotter = *window_->Plotter;
  // The view runs from -1.01 to 0.1 times the array distance, -1818 to 180, a span of 1998. A
  // tenth of that is added at both ends, giving a left edge of -2017.8 and a width of 2397.6.
  const double span_ft = 1.11 * 1800;
  EXPECT_NEAR(plotter.ScaleLeft(), -1.01 * 1800 - 0.1 * span_ft, 1e-6);
  EXPECT_NEAR(plotter.ScaleWidth(), 1.2 * span_ft, 1e-6);
  // Top and bottom lie equally far from y = 0, so the runway axis sits in the middle.
  EXPECT_NEAR(plotter.ScaleTop(), -(plotter.ScaleTop() + plotter.ScaleHeight()), 1e-6);
  EXPECT_EQ(At(-1800, 0), 0xFF0000);
  EXPECT_EQ(At(-20, 100), 0xFFFFFF);
}

TEST_F(WireSketchTest, MarksOnlyWiresThatRunAlongX) {
  Cells(1, {"ft", "0", "0", "", "0.3", "500", "", "", ""});
  // Between its ends X changes by 0.3, too little for a mark, though the wire itself is still
  // drawn; a change of 0.6 is enough.
  window_->RedrawWirePlan();
  EXPECT_EQ(PixelsOf(qRgb(255, 255, 0)), 0);
  EXPECT_GT(PixelsOf(qRgb(255, 255, 255)), 0);
  Cells(1, {"ft", "0", "0", "", "0.6", "500", "", "", ""});
  window_->RedrawWirePlan();
  EXPECT_GT(PixelsOf(qRgb(255, 255, 0)), 0);
}

TEST_F(WireSketchTest, AZeroLengthOrUnknownWireLeavesTheClearedPicture) {
  // A latitude still marked with "'" is no position on the plan.
  for (const char* y1 : {"5", "39.2'"}) {
    SCOPED_TRACE(y1);
    Cells(1, {"ft", "0", "100", "", "-2000", "100", "", "", ""});
    // A good wire is drawn first so that the picture is not black already; the second redraw then
    // has to clear it.
    window_->RedrawWirePlan();
    Cells(1, {"ft", "5", y1, "", "5", "5", "", "", ""});
    window_->RedrawWirePlan();
    const QImage& image = window_->Plotter->Image();
    // The whole picture must be black: with no usable wire, the runway and array are left out too,
    // although the runway box is ticked.
    EXPECT_EQ(PixelsOf(qRgb(0, 0, 0)), image.width() * image.height());
  }
}

} // namespace
} // namespace tessaly
