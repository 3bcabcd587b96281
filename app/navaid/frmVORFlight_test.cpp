/*
 * Drives the segment window with key presses and direct handler calls, then checks the grid cells,
 * the shared settings and the files it writes. The fixture makes a fresh program folder, and Open
 * sets the distance unit before it builds the window, so the cell helpers need an Open first.
 * SetRow puts text straight into the grid, whereas Commit types it and so passes through the entry
 * conversions. Answers to message boxes and dialogs are queued on the responder before the action
 * that raises them, and the fixture's destructor reports any answer left unused.
 */
#include "navaid/frmVORFlight.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <gtest/gtest.h>

#include "common/platform_hooks.h"

#include "common/text_lines.h"
#include "navaid/flight_editor_launcher.h"
#include "navaid/navaid_test_support.h"
#include "panel/panel_link_stub.h"
#include "platform/flex_grid.h"
#include "platform/text_1252.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

constexpr uint8_t kVor = 2;
constexpr uint8_t kTacan = 3;
constexpr uint8_t kFeet = 0;
constexpr uint8_t kMetres = 1;
constexpr uint8_t kNmi = 2;
constexpr uint8_t kKm = 3;

// Owns the program folder and the window under test. Expected files come from testdata by a
// relative path, so the tests depend on the working directory they are started in.
class VorFlightWindowTest : public testing::WindowTest {
protected:
  VorFlightWindowTest() : folder_(testing::FreshProgramFolder("vor_flight_window")) {
    fs::create_directories(folder_ / "scratch");
    shared().strAppPath = folder_.string();
    // The name of this scenario file also names the copy that OK writes: north.dat leads to
    // scratch/north.vft.
    shared().strCurrentDatFile = (folder_ / "north.dat").string();
    shared().udtScenario.NavaidType = kVor;
  }
  ~VorFlightWindowTest() override {
    // The window goes first, while the folder and the shared settings it works with still exist.
    // The two checks then catch dialogs that went wrong and queued answers that no dialog asked
    // for.
    window_.reset();
    EXPECT_TRUE(responder_->Problems().empty());
    EXPECT_EQ(responder_->Pending(), 0u);
    // The folder is a static member, so without this it would carry over into the next test of the
    // same process.
    frmVORFlight::strLoadFolder.clear();
    fs::remove_all(folder_);
  }

  // The unit must be set first because the constructor derives the headers, the range factor and
  // the cell values from it. A second call builds the new window before the old one is destroyed,
  // and a reference returned earlier is then dangling.
  frmVORFlight& Open(uint8_t dist_units = kNmi) {
    shared().udtRunSettings.bytDistUnits = dist_units;
    window_ = std::make_unique<frmVORFlight>();
    return *window_;
  }
  std::string Cell(int row, int col) const { return window_->grdPoints->TextMatrix(row, col); }
  VorSegmentRow Row(int row) const {
    VorSegmentRow cells;
    for (int col = 0; col < 8; ++col)
      cells[static_cast<std::size_t>(col)] = Cell(row, col);
    return cells;
  }
  // Neither the entry conversions nor the row rules run here, so a test can set up a row that
  // typing would have changed.
  void SetRow(int row, const VorSegmentRow& cells) {
    for (int col = 0; col < 8; ++col)
      window_->grdPoints->SetTextMatrix(row, col, cells[static_cast<std::size_t>(col)]);
  }
  // Row n holds a radial whose start radial is n.
  void FillRows(int last) {
    for (int row = 1; row <= last; ++row)
      SetRow(row, Numbered(row));
  }
  // The number stands in both radial cells, so a row that has moved can be told from its
  // neighbours.
  static VorSegmentRow Numbered(int n) {
    return {"radial", std::to_string(n), "1", "100", std::to_string(n), "2", "100", "1"};
  }
  // A missing file yields a text that no flight file holds, so a comparison fails with a readable
  // value instead of an exception.
  std::string Flight() const {
    return ReadWholeFile(folder_ / "scratch" / "VORFlight.tmp").value_or("<none>");
  }
  // Reads from the dialog shown last; at least one must have been shown, and an unknown control
  // name throws.
  std::string LastText(const char* control) const {
    return responder_->Shown().back().texts.at(control);
  }
  // Keys reach the open cell editor, otherwise the grid, as the focus would lead them.
  QWidget* KeyTarget() const {
    return !window_->txtData->isHidden() ? static_cast<QWidget*>(window_->txtData)
                                         : static_cast<QWidget*>(window_->grdPoints);
  }
  void Type(const QString& text) {
    // The target is looked up again for each character: the first one typed on a cell goes to the
    // grid and opens the editor, and the following ones go to the editor.
    for (const QChar ch : text)
      testing::TypeText(KeyTarget(), QString(ch));
  }
  void Enter() { testing::PressKey(KeyTarget(), Qt::Key_Return); }
  // Types `text` into the cell and commits it with Enter.
  void Commit(int row, int col, const QString& text) {
    window_->grdPoints->SetCurrentCell(row, col);
    Type(text);
    Enter();
  }
  std::pair<int, int> Current() const {
    return {window_->grdPoints->Row(), window_->grdPoints->Col()};
  }
  // isHidden is asked rather than isVisible, because a child of a window that was not shown counts
  // as invisible even when it has not been hidden itself.
  bool Editing() const { return !window_->txtData->isHidden(); }
  std::string EditorText() const { return window_->txtData->text().toStdString(); }
  void UseHistory(const char* fixture) {
    fs::copy_file(fs::path("testdata") / fixture, folder_ / "scratch" / "VORFlightHistory.tmp",
                  fs::copy_options::overwrite_existing);
  }
  std::vector<std::string> HistoryTexts() const {
    // Back in Windows-1252 the degree sign is the single byte B0, as the expected texts spell it.
    std::vector<std::string> texts;
    for (int i = 0; i < window_->lstScat->count(); ++i)
      texts.push_back(platform::ToWindows1252(window_->lstScat->item(i)->text()));
    return texts;
  }

  fs::path folder_;
  std::unique_ptr<frmVORFlight> window_;
};

const VorSegmentRow kOrbit{"orbital", "90", "10", "3000", "180", "10", "3000", "1"};

TEST_F(VorFlightWindowTest, TitlesHeadersAndUnitFactorsFollowNavaidAndDisplay) {
  struct Case {
    uint8_t navaid;
    uint8_t units;
    const char* title;
    const char* range_unit;
    double feet_per_unit;
    float range_factor;
  };
  const Case cases[] = {
      {kVor, kFeet, "VOR Flight Parameters", "nmi", 1, 1},
      {kTacan, kMetres, "TACAN Flight Parameters", "km", 3.28083989501, 1.8519648f},
      {kVor, kNmi, "VOR Flight Parameters", "nmi", 6076, 1},
      {kTacan, kKm, "TACAN Flight Parameters", "km", 42, 1.8519648f}, // left as it was
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + std::string(" ") + c.range_unit);
    shared().udtScenario.NavaidType = c.navaid;
    // 42 is a marker that no conversion produces, so the kilometre case can show that the factor
    // was not touched.
    shared().udtRunSettings.dblFeetPerUnit = 42;
    frmVORFlight& window = Open(c.units);
    EXPECT_EQ(window.windowTitle().toStdString(), "User-Defined Parameters");
    EXPECT_EQ(window.lblTitle->text().toStdString(), c.title);
    EXPECT_EQ(shared().udtRunSettings.dblFeetPerUnit, c.feet_per_unit);
    // The factor fits the other two: 6076 ft per nautical mile divided by 3.28083989501 ft per
    // metre is 1851.9648 m, or 1.8519648 km.
    EXPECT_EQ(window.sngRangeFactor, c.range_factor);
    const std::string unit = c.range_unit;
    EXPECT_EQ(Row(0),
              (VorSegmentRow{"Flight Type", "Start Radial (\xB0)", "Start Range (" + unit + ")",
                             "Start Alt. (ft)", "End Radial (\xB0)", "End Range (" + unit + ")",
                             "End Alt. (ft)", "Step Size (\xB0," + unit + ")"}));
    // One header row and the 50 segment rows.
    EXPECT_EQ(window.grdPoints->Rows(), 51);
    EXPECT_EQ(window.grdPoints->Cols(), 8);
  }
  // window_ is still the kilometre window of the last case, so this pins that the example text
  // keeps its nautical miles.
  EXPECT_EQ(window_->Label3->text().toStdString(),
            "(Ex. 14-7nmi then 7-0nmi, or 0-5nmi then 5-15nmi)");
}

// The headers keep their units in view ("Start Range (n" and "Step Size (°,n" were cut), and
// the window stays narrower than a 1366-pixel screen.
TEST_F(VorFlightWindowTest, EveryColumnShowsItsWholeHeaderSideBySide) {
  constexpr int kSmallScreenWidth_px = 1366;
  for (uint8_t units : {kNmi, kKm}) {
    SCOPED_TRACE(units == kNmi ? "nmi" : "km");
    frmVORFlight& window = Open(units);
    // Section widths are final only after the window has been shown and the pending layout events
    // have run.
    window.show();
    QApplication::processEvents();
    const QHeaderView& headers = *window.grdPoints->horizontalHeader();
    const QFontMetrics metrics(headers.font());
    const int margin = headers.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &headers);
    // A header fits when its text plus the style's margin on both sides is no wider than its
    // section.
    for (int col = 0; col < headers.count(); ++col) {
      const QString header = headers.model()->headerData(col, Qt::Horizontal).toString();
      EXPECT_LE(metrics.horizontalAdvance(header) + 2 * margin, headers.sectionSize(col))
          << header.toStdString() << " is cut";
    }
    const int last = headers.count() - 1;
    // The right edge of the last section must lie inside the viewport, otherwise the user would
    // have to scroll sideways to reach the step column.
    EXPECT_LE(headers.sectionViewportPosition(last) + headers.sectionSize(last),
              window.grdPoints->viewport()->width())
        << "the last column is out of view";
    EXPECT_LE(window.frameGeometry().width(), kSmallScreenWidth_px);
  }
}

TEST_F(VorFlightWindowTest, OpensOnTheFlightFileAndReportsABadOne) {
  fs::copy_file("testdata/vorflight_orbit_nmi.tmp", folder_ / "scratch" / "VORFlight.tmp");
  Open(kKm);
  // The file holds nautical miles and the display is in kilometres: 10 times 1.8519648 is
  // 18.519648, shown as 18.520.
  EXPECT_EQ(Row(1), (VorSegmentRow{"orbital", "90.0", "18.520", "3000.0", "180.0", "18.520",
                                   "3000.0", "1.0"}));
  window_.reset();

  fs::copy_file("testdata/vorflight_short.tmp", folder_ / "scratch" / "VORFlight.tmp",
                fs::copy_options::overwrite_existing);
  // The answer is queued before Open because the message already comes up while the window is
  // being built.
  responder_->Then({"MsgBox", "", {}, "OK"});
  Open();
  // The two segments that could be read stay in the grid although the file announces three.
  EXPECT_EQ(Cell(2, 0), "radial");
  EXPECT_EQ(Cell(3, 0), "");
  EXPECT_NE(LastText("qt_msgbox_label").find("announces 3 segments but holds 2"),
            std::string::npos);
  EXPECT_TRUE(fs::exists(folder_ / "scratch" / "VORFlight.tmp"));
}

TEST_F(VorFlightWindowTest, LoadFillsFromTheCurrentRowAndKeepsTheOthers) {
  Open(kKm);
  FillRows(6);
  // The column of the current cell does not matter for loading; the three segments of the scenario
  // go to rows 3, 4 and 5, and rows 2 and 6 must keep their text.
  window_->grdPoints->SetCurrentCell(3, 1);
  window_->LoadFromDat("testdata/vorflight_scenario.dat");
  EXPECT_EQ(Row(2), Numbered(2));
  // The scenario's 10 nautical miles appear as 18.52 with two decimals, unlike the three decimals
  // of a range read from the flight file.
  EXPECT_EQ(Row(3), (VorSegmentRow{"orbital", "90", "18.52", "3000", "180", "18.52", "3000", "1"}));
  EXPECT_EQ(Row(4), (VorSegmentRow{"Radial", "45", "3.70", "1500", "45", "22.22", "4500", "0.93"}));
  EXPECT_EQ(Row(5), (VorSegmentRow{"Fix", "30", "9.26", "2000", "390", "9.26", "2000", "10"}));
  EXPECT_EQ(Row(6), Numbered(6));

  // A scenario without segments changes nothing and says so.
  responder_->Then({"MsgBox", "", {}, "OK"});
  window_->LoadFromDat("testdata/vorflight_ils.dat");
  EXPECT_NE(LastText("qt_msgbox_label").find("holds no VOR/TACAN segments"), std::string::npos);
  EXPECT_EQ(Row(3)[0], "orbital");
  EXPECT_EQ(Row(6), Numbered(6));
}

TEST_F(VorFlightWindowTest, LoadStopsAtRowTwentyAndSaysWhatDidNotFit) {
  Open();
  // Three segments from row 19 on would need rows 19 to 21, but row 20 is the last one the flight
  // file takes, so one is left over.
  window_->grdPoints->SetCurrentCell(19, 0);
  responder_->Then({"MsgBox", "", {}, "OK"});
  window_->LoadFromDat("testdata/vorflight_scenario.dat");
  EXPECT_EQ(Cell(19, 0), "orbital");
  EXPECT_EQ(Cell(20, 0), "Radial");
  EXPECT_EQ(Cell(21, 0), "");
  // Searching backwards from position 0 can match at the very start and nowhere else, so this
  // checks the beginning of the message.
  EXPECT_EQ(LastText("qt_msgbox_label").rfind("1 of the segments did not fit", 0), 0u);
}

TEST_F(VorFlightWindowTest, LoadButtonAsksForTheFileAndRemembersItsFolder) {
  Open();
  window_->grdPoints->SetCurrentCell(1, 0);
  // The path is made absolute because its folder is compared with the remembered one below.
  const fs::path fixture = fs::absolute("testdata/vorflight_scenario.dat");
  responder_->Then({"FileDialog", "", {{"FileName", fixture.string()}}, "Open"});
  window_->cmdLoad_Click();
  EXPECT_EQ(Cell(1, 0), "orbital");
  EXPECT_EQ(frmVORFlight::strLoadFolder, fixture.parent_path().string());
  window_.reset();

  Open();
  // The first window is gone by now, so this shows that the folder outlives it.
  EXPECT_EQ(frmVORFlight::strLoadFolder, fixture.parent_path().string());
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  window_->cmdLoad_Click();
  EXPECT_EQ(Cell(1, 0), "");
  // A cancelled dialog loads nothing and also clears the remembered folder.
  EXPECT_EQ(frmVORFlight::strLoadFolder, "");
}

TEST_F(VorFlightWindowTest, DeleteRemovesTheSelectedRowsAfterAYes) {
  struct Case {
    int filled;
    int top;
    int bottom;
    bool yes;
    std::vector<int> expected; // former row of each row 1 to 20, 0 for empty
  };
  // Deleting rows 3 and 4 of 6 moves rows 5 and 6 up to their place. The second case selects the
  // same rows from the bottom upwards and must end alike. In the third case all 20 rows are
  // filled, and the last one must come out empty.
  const Case cases[] = {
      {6, 3, 4, true, {1, 2, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {6, 4, 3, true, {1, 2, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {20, 1, 1, true, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 0}},
      {6, 3, 4, false, {1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.top) + " to " + std::to_string(c.bottom));
    Open();
    FillRows(c.filled);
    // Row 21 lies outside the rows that are written. It must neither move up into row 20 nor be
    // cleared.
    SetRow(21, Numbered(21));
    window_->grdPoints->SetCurrentCell(c.top, 0);
    // The selection runs from the current cell to this corner, which may lie above it.
    window_->grdPoints->SetSelectionCorner(c.bottom, 7);
    responder_->Then({"MsgBox", "", {}, c.yes ? "Yes" : "No"});
    window_->grdPoints_KeyDown(frmVORFlight::kKeyDelete);
    EXPECT_EQ(LastText("qt_msgbox_label"), "Delete Row(s)?");
    for (int row = 1; row <= 20; ++row)
      EXPECT_EQ(Row(row), c.expected[static_cast<std::size_t>(row - 1)] == 0
                              ? VorSegmentRow{}
                              : Numbered(c.expected[static_cast<std::size_t>(row - 1)]))
          << "row " << row;
    EXPECT_EQ(Row(21), Numbered(21));
  }
}

TEST_F(VorFlightWindowTest, TooltipFollowsTheCellUnderThePointer) {
  Open();
  SetRow(1, {"radial", "45", "10", "3000", "45", "10", "3000", "0.5"});
  SetRow(2, kOrbit);
  struct Case {
    int row;
    int col;
    const char* tip;
  };
  // The order of the cases matters: "unchanged" means that the tip of the case before still
  // stands. 3000 ft divided by 6076 is 0.494 nmi, and 10 nmi times 6076 is 60760 ft. An orbit's
  // step is in degrees and so has no length to show, while a radial or an empty cell clears the
  // tip.
  const Case cases[] = {
      {1, 3, "3000.000 ft, 914.400 m, 0.494 nmi, 0.914 km"},
      {0, 3, "3000.000 ft, 914.400 m, 0.494 nmi, 0.914 km"}, // header: unchanged
      {1, 2, "60760.000 ft, 18519.648 m, 10.000 nmi, 18.520 km"},
      {2, 7, "60760.000 ft, 18519.648 m, 10.000 nmi, 18.520 km"}, // orbit step: unchanged
      {1, 1, ""},
      {3, 5, ""},
  };
  for (const Case& c : cases) {
    window_->grdPoints_MouseMove(c.row, c.col);
    EXPECT_EQ(window_->grdPoints->toolTip().toStdString(), c.tip) << c.row << "," << c.col;
  }
}

TEST_F(VorFlightWindowTest, RowRulesApplyToTheCommittedCell) {
  Open();
  SetRow(1, {"orbital", "", "12.5", "", "", "", "", ""});
  SetRow(2, {"fix", "45", "", "", "", "", "", "3"});
  // The row rules are called by hand here, with the cell that counts as just committed, because
  // SetRow does not run them.
  int16_t row = 1;
  int16_t col = 2;
  window_->LinkSegmentCells(row, col);
  EXPECT_EQ(Cell(1, 5), "12.5");
  row = 2;
  col = 1;
  window_->LinkSegmentCells(row, col);
  // A fix is flown as a full circle, so its end radial is the start radial plus 360: 45 gives
  // 405.000.
  EXPECT_EQ(Cell(2, 4), "405.000");
  col = 7;
  window_->LinkSegmentCells(row, col);
  // The rule for a fix replaces the step that was entered, here 3, by 10.
  EXPECT_EQ(Cell(2, 7), "10");
}

TEST_F(VorFlightWindowTest, OkWithAZeroStepWritesWarnsAndStaysOpen) {
  Open();
  VorSegmentRow zero = kOrbit;
  zero[7] = "0";
  SetRow(1, zero);
  // The answer names the button to press in the window's own message form, which is not the plain
  // message box of the other tests.
  responder_->Then({"frmMessage", "", {}, "cmdOKMid"});
  window_->cmdOK_Click();
  EXPECT_EQ(LastText("lblmessage(1)"), "Step Size Cannot Be Zero!");
  EXPECT_EQ(LastText("lblTitle"), "Error");
  EXPECT_EQ(shared().udtIterSettings.bytErrorFlag, 1);
  // Rejected is also the result of a dialog that has not been closed yet, so this means that OK
  // did not accept the window.
  EXPECT_EQ(window_->result(), QDialog::Rejected);
  // The zero step reaches both files before the warning, so the files are no proof that the step
  // was valid; the error flag is.
  EXPECT_NE(Flight().find("   0.000"), std::string::npos);
  EXPECT_TRUE(fs::exists(folder_ / "scratch" / "north.vft"));

  window_->cmdCancel_Click();
  // Cancel leaves the flag set. It returns to 0 with the next OK that finds no zero step, as the
  // second half shows.
  EXPECT_EQ(shared().udtIterSettings.bytErrorFlag, 1);

  Open();
  SetRow(1, kOrbit);
  window_->cmdOK_Click();
  EXPECT_EQ(window_->result(), QDialog::Accepted);
  EXPECT_EQ(shared().udtIterSettings.bytErrorFlag, 0);
  EXPECT_EQ(Flight(), ReadWholeFile("testdata/vorflight_orbit_nmi.tmp").value());
}

TEST_F(VorFlightWindowTest, WhatOkWritesANewWindowWritesAgainByteForByte) {
  // The values need rounding when they pass between kilometres and nautical miles. If writing and
  // reading rounded differently, each OK without an edit would shift the flight a little.
  const std::vector<VorSegmentRow> typed{
      {"Radial", "45", "18.52", "1500", "45", "2.5", "4500", "0.5"},
      {"orbital", "0", "7.25", "3000", "360", "7.25", "3000", "0.1"},
      {"Fix", "30", "5", "2000", "390", "5", "2000", "10"},
      {"RNAV", "10", "3.333", "1000", "20", "4", "1200", "0.125"},
  };
  for (const uint8_t units : {kNmi, kKm})
    for (const bool comma : {false, true}) {
      SCOPED_TRACE(std::to_string(units) + (comma ? " comma" : " point"));
      // Replaces the numeric locale for this pass; the cells below are given the matching decimal
      // sign before they are set.
      locale_.emplace(comma ? ScopedNumericLocale::Comma() : ScopedNumericLocale::Point());
      // Without this the window would open on the flight of the pass before.
      fs::remove(folder_ / "scratch" / "VORFlight.tmp");
      Open(units);
      for (std::size_t i = 0; i < typed.size(); ++i) {
        VorSegmentRow row = typed[i];
        for (std::string& cell : row)
          std::replace(cell.begin(), cell.end(), '.', comma ? ',' : '.');
        SetRow(static_cast<int>(i) + 1, row);
      }
      window_->cmdOK_Click();
      ASSERT_EQ(window_->result(), QDialog::Accepted);
      const std::string first = Flight();
      // This window gets its rows from the file just written, and OK is pressed again without
      // touching a cell.
      Open(units);
      EXPECT_EQ(Cell(4, 0), "fix");
      window_->cmdOK_Click();
      ASSERT_EQ(window_->result(), QDialog::Accepted);
      EXPECT_EQ(Flight(), first);
    }
}

TEST_F(VorFlightWindowTest, OkRefusesACellItCannotWriteAndTouchesNoFile) {
  fs::copy_file("testdata/vorflight_orbit_nmi.tmp", folder_ / "scratch" / "VORFlight.tmp");
  Open();
  // The minute mark in "45'" is accepted: it stands in an earlier column than "abc", yet the
  // message names the Start Range.
  SetRow(2, {"fix", "45'", "abc", "3000", "405", "5", "3000", "10"});
  responder_->Then({"MsgBox", "", {}, "OK"});
  window_->cmdOK_Click();
  EXPECT_EQ(LastText("qt_msgbox_label").rfind("Row 2, Start Range: \"abc\" is not a number.", 0),
            0u);
  EXPECT_EQ(window_->result(), QDialog::Rejected);
  // The cells are checked before a file is opened for writing, so the earlier flight is intact
  // although row 1 was valid, and no copy appears.
  EXPECT_EQ(Flight(), ReadWholeFile("testdata/vorflight_orbit_nmi.tmp").value());
  EXPECT_FALSE(fs::exists(folder_ / "scratch" / "north.vft"));
}

TEST_F(VorFlightWindowTest, PanelOpensTheWindowAndRereadsItsSegmentList) {
  std::unique_ptr<QMainWindow> main = testing::MakeMainWindow(folder_);
  std::vector<std::string> refills;
  testing::StubPanel panel;
  // Records each request to refill the panel's segment list, so that the test can count them.
  panel.calls.FillVORFlightTypeList = [&](const std::string& name) { refills.push_back(name); };
  shared().udtRunSettings.bytDistUnits = kMetres;
  shared().udtRunSettings.bytSpeedUnits = 2;
  // The window runs modally inside EditFlightParams, so the button that closes it must be queued
  // beforehand.
  responder_->Then({"frmVORFlight", "", {}, "cmdCancel"});
  EditFlightParams();
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].texts.at("lblTitle"), "VOR Flight Parameters");
  // One refill follows the closing of the window, even after Cancel.
  EXPECT_EQ(refills, std::vector<std::string>{""});
  // The launcher also derives the speed factor from the speed unit set above.
  EXPECT_EQ(shared().udtRunSettings.dblSpeedToFtPerSec, 1.68780986);

  shared().udtScenario.NavaidType = 0; // an ILS flight: not this window
  EditFlightParams();
  // The count still stands at the one window from before, so the second call opened none.
  EXPECT_EQ(responder_->Shown().size(), 1u);
}

TEST_F(VorFlightWindowTest, EnterCommitsEachColumnAndMovesOn) {
  Open(kFeet);
  window_->grdPoints->SetCurrentCell(1, 2);
  Enter(); // opens the empty cell's editor
  EXPECT_TRUE(Editing());
  // Committing the empty editor stores a formatted zero and moves on, so Enter alone can step
  // through a row.
  Enter();
  EXPECT_EQ(Cell(1, 2), "0.00");
  EXPECT_EQ(Current(), std::make_pair(1, 3));
  EXPECT_FALSE(Editing());

  struct Case {
    int row;
    int col;
    const char* typed;
    const char* cell;
    std::pair<int, int> current;
    bool editing;
  };
  // "10000f" in a range column is 10000 divided by 6076, or 1.65 nmi; "5n" in an altitude column
  // is 5 times 6076, or 30380.0 ft; "1'30" is 1 plus 30/60, or 1.5 with the minute mark kept.
  // After the step in column 7 the next cell is column 0 of the following row.
  const Case cases[] = {
      {1, 2, "10000f", "1.65", {1, 3}, false},
      {1, 3, "5n", "30380.0", {1, 4}, false},
      {1, 1, "45n", "45.0", {1, 2}, false},
      {2, 4, "45n", "", {2, 4}, true}, // no number: nothing stored, the editor stays
      {2, 1, "N", "'", {2, 1}, false},
      {2, 3, "1'30", "1.5'", {2, 4}, false},
      {2, 5, "<3", "", {2, 5}, true}, // refused where it was typed
      {3, 7, "2", "2.000", {4, 0}, false},
      {20, 7, "2", "2.000", {20, 0}, false}, // the flight file ends at row 20
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Commit(c.row, c.col, c.typed);
    EXPECT_EQ(Cell(c.row, c.col), c.cell);
    EXPECT_EQ(Current(), c.current);
    EXPECT_EQ(Editing(), c.editing);
    if (c.editing) {
      EXPECT_EQ(EditorText(), c.typed);
      // Esc must also empty the editor, otherwise the refused text would still be in it when the
      // next case begins.
      testing::PressKey(window_->txtData, Qt::Key_Escape);
      EXPECT_FALSE(Editing());
      EXPECT_EQ(EditorText(), "");
    }
  }
  EXPECT_EQ(window_->result(), QDialog::Rejected); // Esc closed only the editor
}

TEST_F(VorFlightWindowTest, DegreeFormsFollowTheRadialRowRules) {
  Open();
  for (const char* typed : {"45'30", "W45-30"}) {
    SCOPED_TRACE(typed);
    // The row is reset for each spelling; otherwise the copy in column 4 could still be the one
    // from the pass before.
    SetRow(5, {"radial", "", "", "", "", "", "", ""});
    Commit(5, 1, typed);
    EXPECT_EQ(Cell(5, 1), "45.5'");
    // 45 degrees and 30 minutes are 45 + 30/60 = 45.5. On a radial row the start radial is copied
    // to the end radial in column 4.
    EXPECT_EQ(Cell(5, 4), "45.5'");
    EXPECT_EQ(Current(), std::make_pair(5, 2));
    EXPECT_FALSE(Editing());
  }
}

TEST_F(VorFlightWindowTest, RejectedStepKeepsTheEditorOpenAndSelected) {
  Open();
  struct Case {
    const char* typed;
    const char* message; // "" when the step is taken
    const char* cell;
  };
  // The limit itself is taken: 99 passes while 99.5 does not. A rejected step still lands in the
  // cell in its formatted form.
  const Case cases[] = {
      {"0", "Step Must Be Non-Zero!", "0.000"},
      {"99.5", "Step Must Be Less Than 99", "99.500"},
      {"99", "", "99.000"},
  };
  // The cell is set once, before the loop, because the editor stays open on it from one rejected
  // step to the next.
  window_->grdPoints->SetCurrentCell(1, 7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    if (*c.message != '\0')
      responder_->Then({"MsgBox", "", {}, "OK"});
    Type(c.typed); // replaces the selected text of a rejected step
    Enter();
    EXPECT_EQ(Cell(1, 7), c.cell);
    if (*c.message != '\0') {
      EXPECT_EQ(LastText("qt_msgbox_label"), c.message);
      EXPECT_EQ(responder_->Shown().back().caption, "Error");
      EXPECT_TRUE(Editing());
      // The editor now holds the formatted text, "0.000" instead of the typed "0", and all of it
      // is selected so that the next key starts afresh.
      EXPECT_EQ(window_->txtData->selectedText().toStdString(), c.cell);
      EXPECT_EQ(Current(), std::make_pair(1, 7));
    }
  }
  EXPECT_FALSE(Editing());
  EXPECT_EQ(Current(), std::make_pair(2, 0));
}

TEST_F(VorFlightWindowTest, ClickCommitsWithTheUnitLetterConvertedOnly) {
  Open(kFeet);
  SetRow(1, {"orbital", "", "", "", "", "", "", ""});
  struct Case {
    int col;
    const char* typed;
    const char* cell;
    int linked_col; // the orbit's rule copies the value here
  };
  // In the altitude column 3000 ft stay 3000.0. In the range column they become 3000 / 6076 =
  // 0.494 nmi, with three decimals where the commit by Enter leaves two.
  const Case cases[] = {{3, "3000f", "3000.0", 6}, {2, "3000f", "0.494", 5}};
  for (const Case& c : cases) {
    window_->grdPoints->SetCurrentCell(1, c.col);
    Type(c.typed);
    // A mouse click moves the current cell before the handler runs; the two calls repeat that
    // order.
    window_->grdPoints->SetCurrentCell(4, 1);
    window_->grdPoints_Click();
    EXPECT_EQ(Cell(1, c.col), c.cell);
    EXPECT_EQ(Cell(1, c.linked_col), c.cell);
    EXPECT_EQ(Current(), std::make_pair(4, 1));
    EXPECT_FALSE(Editing());
  }
  // With no editor open a click stores nothing and just shows the tip of the column.
  window_->grdPoints->SetCurrentCell(2, 5);
  window_->grdPoints_Click();
  EXPECT_EQ(window_->lblTip->text().toStdString(), " Enter End Distance in nmi");
}

TEST_F(VorFlightWindowTest, KeysOpenTheEditorAndPasteFromTheSecondCharacter) {
  std::string clipboard = "12.5";
  // The hook holds a reference to the local variable, so it has to be taken out again before the
  // test ends.
  Platform().ReadClipboardText = [&] { return clipboard; };
  Open();
  window_->grdPoints->SetTextMatrix(1, 2, "7.00");
  window_->grdPoints->SetCurrentCell(1, 2);
  testing::PressKey(window_->grdPoints, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(EditorText(), "12.5");
  EXPECT_EQ(window_->txtData->selectedText().toStdString(), "2.5");
  // This second paste goes to the grid although the editor is open. It is added at the end and
  // does not replace the selected part.
  testing::PressKey(window_->grdPoints, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(EditorText(), "12.512.5");
  EXPECT_EQ(window_->txtData->selectedText().toStdString(), "2.512.5");
  testing::TypeText(window_->grdPoints, "3"); // a key the grid still gets is appended
  EXPECT_EQ(EditorText(), "12.512.53");
  testing::PressKey(window_->txtData, Qt::Key_Escape);
  EXPECT_FALSE(Editing());
  EXPECT_EQ(Cell(1, 2), "7.00");

  Enter(); // a cell with text opens with all of it selected
  EXPECT_EQ(window_->txtData->selectedText().toStdString(), "7.00");
  testing::PressKey(window_->txtData, Qt::Key_Escape);
  Type("4"); // another key replaces it
  EXPECT_EQ(EditorText(), "4");
  EXPECT_EQ(window_->txtData->cursorPosition(), 1);
  // The cell's position is relative to the grid's viewport, while the editor is placed in the
  // window's coordinates, so the corner is mapped before the two are compared.
  const QRect cell(
      window_->grdPoints->viewport()->mapTo(
          window_.get(), QPoint(window_->grdPoints->CellLeft(), window_->grdPoints->CellTop())),
      QSize(window_->grdPoints->CellWidth(), window_->grdPoints->CellHeight()));
  EXPECT_EQ(window_->txtData->geometry(), cell);
  Platform().ReadClipboardText = nullptr;
}

TEST_F(VorFlightWindowTest, KeysInTheTypeColumnStepTheFlightType) {
  Open();
  SetRow(1, {"", "45", "10.00", "3000.0", "", "", "", ""});
  window_->grdPoints->SetCurrentCell(1, 0);
  const struct {
    const char* word;
    uint8_t run_type;
  } steps[] = {{"orbital", 0}, {"radial", 1}, {"RNAV", 2}, {"fix", 3}, {"orbital", 0}};
  // Four steps lead once round the types, and the fifth entry shows that fix is followed by
  // orbital. An empty type cell starts at orbital.
  for (const auto& step : steps) {
    Type(" ");
    EXPECT_EQ(Cell(1, 0), step.word);
    EXPECT_EQ(shared().udtRunSettings.bytRunType, step.run_type);
    EXPECT_FALSE(Editing());
  }
  // The end radial 45 + 360 = 405.000 and the step 10 are what a fix gets; they still stand after
  // the step on to orbital.
  EXPECT_EQ(Row(1), (VorSegmentRow{"orbital", "45", "10.00", "3000.0", "405.000", "10.00", "3000.0",
                                   "10"}));
  // In the type column Enter moves to the start radial and does not step the type.
  Enter();
  EXPECT_EQ(Current(), std::make_pair(1, 1));
  EXPECT_EQ(Cell(1, 0), "orbital");

  SetRow(2, {"RNAV", "", "", "", "7", "", "", ""});
  window_->grdPoints->SetCurrentCell(2, 0);
  Type("x");
  // With no start radial to add 360 to, both radials become 0, and the 7 that stood in the end
  // radial is lost.
  EXPECT_EQ(Row(2), (VorSegmentRow{"fix", "0", "", "", "0", "", "", "10"}));
}

TEST_F(VorFlightWindowTest, QuickHelpNamesTheRangeUnitOfTheDisplay) {
  const struct {
    uint8_t units;
    const char* tip;
  } cases[] = {{kFeet, " Enter Step Size (Degrees for orbit, otherwise nmi)"},
               {kNmi, " Enter Step Size (Degrees for orbit, otherwise nmi)"},
               {kMetres, " Enter Step Size (Degrees for orbit, otherwise km)"},
               {kKm, " Enter Step Size (Degrees for orbit, otherwise km)"}};
  for (const auto& c : cases) {
    Open(c.units);
    // Making the cell current is enough to change the tip; neither a key nor a click is needed.
    window_->grdPoints->SetCurrentCell(3, 7);
    EXPECT_EQ(window_->lblTip->text().toStdString(), c.tip);
    window_->ShowColumnTip(8); // no such column: the tip stands
    EXPECT_EQ(window_->lblTip->text().toStdString(), c.tip);
  }
  window_->grdPoints->SetCurrentCell(3, 0);
  EXPECT_EQ(window_->lblTip->text().toStdString(), " Press [Space] to toggle Flight Type");
}

TEST_F(VorFlightWindowTest, NewEmptiesTheGridAndKeepsTheFileAndSettings) {
  fs::copy_file("testdata/vorflight_orbit_nmi.tmp", folder_ / "scratch" / "VORFlight.tmp");
  Open();
  // Thirty rows reach beyond the 20 that are written, so the test shows that New empties the rest
  // of the grid too.
  FillRows(30);
  const VorSegmentRow headers = Row(0);
  shared().udtRunSettings.bytRunType = 2;
  window_->cmdNew_Click();
  // Emptying the grid removes the header row as well; this checks that it was written again.
  EXPECT_EQ(Row(0), headers);
  for (int row = 1; row <= frmVORFlight::kSegmentRows; ++row)
    ASSERT_EQ(Row(row), VorSegmentRow{}) << row;
  EXPECT_EQ(window_->grdPoints->Rows(), 51);
  EXPECT_EQ(shared().udtRunSettings.bytRunType, 2);
  // New works on the grid alone, so the flight on disk stays until OK replaces it.
  EXPECT_EQ(Flight(), ReadWholeFile("testdata/vorflight_orbit_nmi.tmp").value());
}

TEST_F(VorFlightWindowTest, HistoryWithoutAFileShowsAnEmptyFrameOverTheGrid) {
  Open();
  window_->grdPoints_MouseDown(Qt::RightButton);
  ASSERT_FALSE(window_->fraHistory->isHidden());
  EXPECT_EQ(window_->lstScat->count(), 0);
  const QRect grid = window_->grdPoints->geometry();
  // The same margin, taken from the width, applies to both directions. The tolerance of 1 below
  // allows for fractions cut off when the sizes become whole pixels.
  const double margin = 0.02 * grid.width();
  const QRect frame = window_->fraHistory->geometry();
  EXPECT_NEAR(frame.left(), grid.left() + margin, 1);
  EXPECT_NEAR(frame.top(), grid.top() + margin, 1);
  EXPECT_NEAR(frame.width(), 0.98 * grid.width() - 2 * margin, 1);
  EXPECT_NEAR(frame.height(), 0.98 * grid.height() - 2 * margin, 1);
  const QRect list = window_->lstScat->geometry();
  EXPECT_NEAR(list.left(), 0.02 * frame.width(), 1);
  EXPECT_NEAR(list.width(), 0.96 * frame.width(), 1);
  EXPECT_NEAR(list.height(), frame.height() - 0.04 * frame.width(), 1);
  // A left press on the grid puts the list away again.
  window_->grdPoints_MouseDown(Qt::LeftButton);
  EXPECT_TRUE(window_->fraHistory->isHidden());
}

TEST_F(VorFlightWindowTest, DoubleClickCopiesTheChosenEntryAsItStands) {
  UseHistory("vorflight_history_three.tmp");
  Open();
  shared().udtRunSettings.bytRunType = 1;
  window_->grdPoints->SetCurrentCell(4, 3);
  window_->ShowFlightHistory();
  ASSERT_EQ(HistoryTexts(),
            (std::vector<std::string>{
                "Radial\t45\xB0 radial from 1.5 nmi and 2000 ft, to 10 nmi and 3000 ft",
                "Orbital\t10 nmi radius from 90\xB0 to 180\xB0 at 3000 ft"}));
  // The double click handler looks for the selected item, not for the current row, so the item is
  // selected here.
  window_->lstScat->item(1)->setSelected(true);
  window_->lstScat_DblClick();
  // The words and numbers arrive exactly as the history holds them, with the capital letter and
  // without the decimals that typing would add.
  EXPECT_EQ(Row(4), (VorSegmentRow{"Orbital", "90", "10", "3000", "180", "10", "3000", "5"}));
  EXPECT_TRUE(window_->fraHistory->isHidden());
  // Copying a segment leaves the run type alone, although the copied row is an orbit and the
  // setting was 1.
  EXPECT_EQ(shared().udtRunSettings.bytRunType, 1);
  window_->grdPoints->SetCurrentCell(4, 0);
  Type(" "); // the capital of the copied word is no type the key knows
  EXPECT_EQ(Cell(4, 0), "orbital");

  window_->grdPoints->SetCurrentCell(5, 0);
  window_->ShowFlightHistory();
  window_->lstScat_DblClick(); // nothing selected: only hidden
  EXPECT_EQ(Row(5), VorSegmentRow{});
  EXPECT_TRUE(window_->fraHistory->isHidden());
}

TEST_F(VorFlightWindowTest, HistoryInKilometresAndLettersJumpByKind) {
  UseHistory("vorflight_history_150.tmp");
  Open(kKm);
  window_->ShowFlightHistory();
  ASSERT_EQ(window_->lstScat->count(), 100);
  EXPECT_EQ(HistoryTexts()[0], "RNAV\t5 km and 0\xB0 at 1000 ft, to10 km and 0\xB0 at 2000 ft");
  // With no current entry the search begins at the top, so the first "v" can find entry 0.
  window_->lstScat->setCurrentRow(-1);
  const struct {
    const char* typed;
    // The search starts behind the current entry, so a repeated "v" goes from 0 to 2. Upper and
    // lower case find the same entries.
    int current;
  } keys[] = {{"v", 0}, {"v", 2}, {"i", 3}, {"I", 5}, {"V", 6}};
  for (const auto& k : keys) {
    testing::TypeText(window_->lstScat, k.typed);
    EXPECT_EQ(window_->lstScat->currentRow(), k.current) << k.typed;
  }
  std::string key = "z";
  // A letter that no entry has in fourth place gives -1, which the key handler treats as not
  // taken.
  EXPECT_EQ(window_->GetNextAlpha(*window_->lstScat, key), -1);

  testing::PressKey(window_->lstScat, Qt::Key_Return);
  EXPECT_TRUE(window_->fraHistory->isHidden());
  window_->ShowFlightHistory();
  testing::PressKey(window_->lstScat, Qt::Key_Escape);
  EXPECT_TRUE(window_->fraHistory->isHidden());
  // Enter and Esc were consumed by the list and did not reach the dialog.
  EXPECT_EQ(window_->result(), QDialog::Rejected);
  window_->ShowFlightHistory();
  window_->lstScat_LostFocus();
  EXPECT_TRUE(window_->fraHistory->isHidden());
  // Enter hides the list without copying the current entry; that takes a double click.
  EXPECT_EQ(Row(1), VorSegmentRow{});
}

TEST_F(VorFlightWindowTest, TypedSegmentIsWrittenWithItsFormattedValues) {
  Open();
  window_->grdPoints->SetCurrentCell(1, 0);
  // Two spaces step the empty type cell to orbital and then to radial, and the Enter below moves
  // on to column 1.
  Type("  ");
  Enter();
  // Each Enter leads to the next column, so the seven texts fill columns 1 to 7 in order.
  for (const char* typed : {"45'30", "1", "3000", "45'30", "10", "3000", ".5"}) {
    Type(typed);
    Enter();
  }
  EXPECT_EQ(Row(1), (VorSegmentRow{"radial", "45.5'", "1.00", "3000.0", "45.5'", "10.00", "3000.0",
                                   "0.500"}));
  EXPECT_EQ(Current(), std::make_pair(2, 0));
  window_->cmdOK_Click();
  ASSERT_EQ(window_->result(), QDialog::Accepted);
  const std::string typed_flight = Flight();

  // The same numbers without the minute mark must give the same file, so the mark is for display
  // and does not change the value written.
  Open();
  SetRow(1, {"radial", "45.5", "1.00", "3000.0", "45.5", "10.00", "3000.0", "0.500"});
  window_->cmdOK_Click();
  EXPECT_EQ(Flight(), typed_flight);
}

} // namespace
} // namespace tessaly
