#include "navaid/frmVORFlight.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include <QLabel>
#include <gtest/gtest.h>

#include "common/text_lines.h"
#include "navaid/flight_editor_launcher.h"
#include "navaid/navaid_test_support.h"
#include "platform/flex_grid.h"
#include "platform/text_1252.h"
#include "scenario/panel_link.h"
#include "shell/frmMain.h"
#include "shell/window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

constexpr uint8_t kVor = 2;
constexpr uint8_t kTacan = 3;
constexpr uint8_t kFeet = 0;
constexpr uint8_t kMetres = 1;
constexpr uint8_t kNmi = 2;
constexpr uint8_t kKm = 3;

class VorFlightWindowTest : public testing::WindowTest {
protected:
  VorFlightWindowTest() : folder_(testing::FreshProgramFolder("vor_flight_window")) {
    fs::create_directories(folder_ / "scratch");
    shared().strAppPath = folder_.string();
    shared().strCurrentDatFile = (folder_ / "north.dat").string();
    shared().udtScenario.NavaidType = kVor;
  }
  ~VorFlightWindowTest() override {
    window_.reset();
    EXPECT_TRUE(responder_->Problems().empty());
    EXPECT_EQ(responder_->Pending(), 0u);
    frmVORFlight::strLoadFolder.clear();
    fs::remove_all(folder_);
  }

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
  void SetRow(int row, const VorSegmentRow& cells) {
    for (int col = 0; col < 8; ++col)
      window_->grdPoints->SetTextMatrix(row, col, cells[static_cast<std::size_t>(col)]);
  }
  // Row n holds a radial whose start radial is n.
  void FillRows(int last) {
    for (int row = 1; row <= last; ++row)
      SetRow(row, Numbered(row));
  }
  static VorSegmentRow Numbered(int n) {
    return {"radial", std::to_string(n), "1", "100", std::to_string(n), "2", "100", "1"};
  }
  std::string Flight() const {
    return ReadWholeFile(folder_ / "scratch" / "VORFlight.tmp").value_or("<none>");
  }
  std::string LastText(const char* control) const {
    return responder_->Shown().back().texts.at(control);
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
    shared().udtRunSettings.dblFeetPerUnit = 42;
    frmVORFlight& window = Open(c.units);
    EXPECT_EQ(window.windowTitle().toStdString(), "User-Defined Parameters");
    EXPECT_EQ(window.lblTitle->text().toStdString(), c.title);
    EXPECT_EQ(shared().udtRunSettings.dblFeetPerUnit, c.feet_per_unit);
    EXPECT_EQ(window.sngRangeFactor, c.range_factor);
    const std::string unit = c.range_unit;
    EXPECT_EQ(Row(0),
              (VorSegmentRow{"Flight Type", "Start Radial (\xB0)", "Start Range (" + unit + ")",
                             "Start Alt. (ft)", "End Radial (\xB0)", "End Range (" + unit + ")",
                             "End Alt. (ft)", "Step Size (\xB0," + unit + ")"}));
    EXPECT_EQ(window.grdPoints->Rows(), 51);
    EXPECT_EQ(window.grdPoints->Cols(), 8);
  }
  EXPECT_EQ(window_->Label3->text().toStdString(),
            "(Ex. 14-7nmi then 7-0nmi, or 0-5nmi then 5-15nmi)");
}

TEST_F(VorFlightWindowTest, OpensOnTheFlightFileAndReportsABadOne) {
  fs::copy_file("testdata/vorflight_orbit_nmi.tmp", folder_ / "scratch" / "VORFlight.tmp");
  Open(kKm);
  EXPECT_EQ(Row(1), (VorSegmentRow{"orbital", "90.0", "18.520", "3000.0", "180.0", "18.520",
                                   "3000.0", "1.0"}));
  window_.reset();

  fs::copy_file("testdata/vorflight_short.tmp", folder_ / "scratch" / "VORFlight.tmp",
                fs::copy_options::overwrite_existing);
  responder_->Then({"MsgBox", "", {}, "OK"});
  Open();
  EXPECT_EQ(Cell(2, 0), "radial");
  EXPECT_EQ(Cell(3, 0), "");
  EXPECT_NE(LastText("qt_msgbox_label").find("announces 3 segments but holds 2"),
            std::string::npos);
  EXPECT_TRUE(fs::exists(folder_ / "scratch" / "VORFlight.tmp"));
}

TEST_F(VorFlightWindowTest, LoadFillsFromTheCurrentRowAndKeepsTheOthers) {
  Open(kKm);
  FillRows(6);
  window_->grdPoints->SetCurrentCell(3, 1);
  window_->LoadFromDat("testdata/vorflight_scenario.dat");
  EXPECT_EQ(Row(2), Numbered(2));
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
  window_->grdPoints->SetCurrentCell(19, 0);
  responder_->Then({"MsgBox", "", {}, "OK"});
  window_->LoadFromDat("testdata/vorflight_scenario.dat");
  EXPECT_EQ(Cell(19, 0), "orbital");
  EXPECT_EQ(Cell(20, 0), "Radial");
  EXPECT_EQ(Cell(21, 0), "");
  EXPECT_EQ(LastText("qt_msgbox_label").rfind("1 of the segments did not fit", 0), 0u);
}

TEST_F(VorFlightWindowTest, LoadButtonAsksForTheFileAndRemembersItsFolder) {
  Open();
  window_->grdPoints->SetCurrentCell(1, 0);
  const fs::path fixture = fs::absolute("testdata/vorflight_scenario.dat");
  responder_->Then({"FileDialog", "", {{"FileName", fixture.string()}}, "Open"});
  window_->cmdLoad_Click();
  EXPECT_EQ(Cell(1, 0), "orbital");
  EXPECT_EQ(frmVORFlight::strLoadFolder, fixture.parent_path().string());
  window_.reset();

  Open();
  EXPECT_EQ(frmVORFlight::strLoadFolder, fixture.parent_path().string());
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  window_->cmdLoad_Click();
  EXPECT_EQ(Cell(1, 0), "");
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
    SetRow(21, Numbered(21));
    window_->grdPoints->SetCurrentCell(c.top, 0);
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
  int16_t row = 1;
  int16_t col = 2;
  window_->LinkSegmentCells(row, col);
  EXPECT_EQ(Cell(1, 5), "12.5");
  row = 2;
  col = 1;
  window_->LinkSegmentCells(row, col);
  EXPECT_EQ(Cell(2, 4), "405.000");
  col = 7;
  window_->LinkSegmentCells(row, col);
  EXPECT_EQ(Cell(2, 7), "10");
}

TEST_F(VorFlightWindowTest, OkWithAZeroStepWritesWarnsAndStaysOpen) {
  Open();
  VorSegmentRow zero = kOrbit;
  zero[7] = "0";
  SetRow(1, zero);
  responder_->Then({"frmMessage", "", {}, "cmdOKMid"});
  window_->cmdOK_Click();
  EXPECT_EQ(LastText("lblmessage(1)"), "Step Size Cannot Be Zero!");
  EXPECT_EQ(LastText("lblTitle"), "Error");
  EXPECT_EQ(shared().udtIterSettings.bytErrorFlag, 1);
  EXPECT_EQ(window_->result(), QDialog::Rejected);
  EXPECT_NE(Flight().find("   0.000"), std::string::npos);
  EXPECT_TRUE(fs::exists(folder_ / "scratch" / "north.vft"));

  window_->cmdCancel_Click();
  EXPECT_EQ(shared().udtIterSettings.bytErrorFlag, 1);

  Open();
  SetRow(1, kOrbit);
  window_->cmdOK_Click();
  EXPECT_EQ(window_->result(), QDialog::Accepted);
  EXPECT_EQ(shared().udtIterSettings.bytErrorFlag, 0);
  EXPECT_EQ(Flight(), ReadWholeFile("testdata/vorflight_orbit_nmi.tmp").value());
}

TEST_F(VorFlightWindowTest, WhatOkWritesANewWindowWritesAgainByteForByte) {
  const std::vector<VorSegmentRow> typed{
      {"Radial", "45", "18.52", "1500", "45", "2.5", "4500", "0.5"},
      {"orbital", "0", "7.25", "3000", "360", "7.25", "3000", "0.1"},
      {"Fix", "30", "5", "2000", "390", "5", "2000", "10"},
      {"RNAV", "10", "3.333", "1000", "20", "4", "1200", "0.125"},
  };
  for (const uint8_t units : {kNmi, kKm})
    for (const bool comma : {false, true}) {
      SCOPED_TRACE(std::to_string(units) + (comma ? " comma" : " point"));
      locale_.emplace(comma ? ScopedNumericLocale::Comma() : ScopedNumericLocale::Point());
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
  SetRow(2, {"fix", "45'", "abc", "3000", "405", "5", "3000", "10"});
  responder_->Then({"MsgBox", "", {}, "OK"});
  window_->cmdOK_Click();
  EXPECT_EQ(LastText("qt_msgbox_label").rfind("Row 2, Start Range: \"abc\" is not a number.", 0),
            0u);
  EXPECT_EQ(window_->result(), QDialog::Rejected);
  EXPECT_EQ(Flight(), ReadWholeFile("testdata/vorflight_orbit_nmi.tmp").value());
  EXPECT_FALSE(fs::exists(folder_ / "scratch" / "north.vft"));
}

TEST_F(VorFlightWindowTest, PanelOpensTheWindowAndRereadsItsSegmentList) {
  frmMain main(folder_, "");
  std::vector<std::string> refills;
  Panel().FillVORFlightTypeList = [&](const std::string& name) { refills.push_back(name); };
  shared().udtRunSettings.bytDistUnits = kMetres;
  shared().udtRunSettings.bytSpeedUnits = 2;
  responder_->Then({"frmVORFlight", "", {}, "cmdCancel"});
  EditFlightParams(main);
  Panel().FillVORFlightTypeList = nullptr;
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].texts.at("lblTitle"), "VOR Flight Parameters");
  EXPECT_EQ(refills, std::vector<std::string>{""});
  EXPECT_EQ(shared().udtRunSettings.dblSpeedToFtPerSec, 1.68780986);

  shared().udtScenario.NavaidType = 0; // an ILS flight: not this window
  EditFlightParams(main);
  EXPECT_EQ(responder_->Shown().size(), 1u);
}

} // namespace
} // namespace tessaly
