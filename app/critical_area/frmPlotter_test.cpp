#include "critical_area/frmPlotter.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "common/paths.h"
#include "common/shared_state.h"
#include "critical_area/critical_area_window.h"
#include "platform/picture_box.h"
#include "platform/scripted_responder.h"
#include "platform/test_application.h"
#include "services/interface_slot_test_support.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// A 29-field approach row: setback, offset, the zone 2 and zone 3 percentages, the zone with
// the largest one and the 95 % flag.
std::string Row(int sb, int os, const std::string& z2, const std::string& z3,
                const std::string& zone, const std::string& flag = "0") {
  return std::to_string(sb) + "," + std::to_string(os) + ",1,1," + z2 + ",1,1," + z3 +
         ",0,0,0,0,0,0," + zone + ",2,20,90,\"A1\",\"S1\",-100,250,12,0,\"CSB\",-3,45,0," + flag;
}

const char* kApproachHeader =
    "ScatSB,ScatOS,Z2ft,Z2uA,Z2%,Z3ft,Z3uA,Z3%,Z4ft,Z4uA,Z4%,Z5ft,Z5uA,Z5%,MaxZone,Angle(uA),"
    "ScatdHTft,ScatRT,ScatName,FacName,FacSB,FacOS,FacHt,FacRt,Ant/Pair,Magntd,Phase,AntX(ft),95%";

class FrmPlotterTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::testing::EnsureApplication();
    ResetSharedRecords(Shared());
    window_ = std::make_unique<frmPlotter>();
    folder_ = fs::temp_directory_path() /
              ("crit.plot.dir." +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    for (const char* name : {"a.cas", "b.cas", "c.cas"}) {
      std::ofstream(folder_ / name) << "Cat3,Localizer,\r\n"
                                    << kApproachHeader << "\r\n"
                                    << Row(-2000, 100, "1", "1", "2") << "\r\n"
                                    << Row(0, 300, "1", "1", "2") << "\r\n";
    }
  }
  void TearDown() override {
    window_.reset();
    fs::remove_all(folder_);
  }

  void Open(const std::string& name) {
    window_->strCRTFile = (folder_ / name).string();
    window_->FormSwitch = 1;
    window_->show();
    QCoreApplication::processEvents();
  }

  fs::path folder_;
  std::unique_ptr<frmPlotter> window_;
};

TEST_F(FrmPlotterTest, OpensWithTheResultPlotAxes) {
  Open("a.cas");
  const PlotSettings& plot = Shared().udtPlotSettings;
  EXPECT_EQ(plot.strPlotTitle1.Trimmed(), "ILS Critical Area");
  EXPECT_DOUBLE_EQ(plot.dblCritXLeft, -12000);
  EXPECT_EQ(window_->windowTitle(), "Critical Area Plot");
  const QImage seen = window_->grab().toImage();
  EXPECT_FALSE(seen.isNull());
  EXPECT_TRUE(window_->optTolMode[0]->isVisible());
  EXPECT_FALSE(window_->cmbOSSB->isVisible());
}

TEST_F(FrmPlotterTest, CycleButtonsWrapRoundTheTablesOfTheFolder) {
  Open("c.cas");
  window_->cmdCycle[1]->click();
  EXPECT_EQ(window_->strCRTFile, (folder_ / "a.cas").string());
  window_->cmdCycle[0]->click();
  EXPECT_EQ(window_->strCRTFile, (folder_ / "c.cas").string());
}

TEST_F(FrmPlotterTest, CommaZoomsOutAboutTheCentreAndZeroTwiceRestores) {
  Open("a.cas");
  const PlotSettings& plot = Shared().udtPlotSettings;
  testing::PressKey(window_.get(), Qt::Key_Comma);
  EXPECT_DOUBLE_EQ(plot.dblCritXLeft, -19000);
  EXPECT_DOUBLE_EQ(plot.dblCritXRight, 9000);
  EXPECT_DOUBLE_EQ(plot.dblCritYBottom, -300);
  EXPECT_DOUBLE_EQ(plot.dblCritYTop, 900);
  testing::PressKey(window_.get(), Qt::Key_0);
  EXPECT_DOUBLE_EQ(plot.dblCritXLeft, -12000);
  testing::PressKey(window_.get(), Qt::Key_0);
  EXPECT_DOUBLE_EQ(plot.dblCritXLeft, -19000);
}

TEST_F(FrmPlotterTest, KeysTypedInTheTextBoxNeitherZoomNorToggle) {
  Open("a.cas");
  window_->txtInData8->clear(); // the redraw proposed a GIF name; the user types another
  testing::TypeText(window_->txtInData8, ",A0");
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(Shared().udtPlotSettings.dblCritXLeft, -12000);
  EXPECT_EQ(Shared().udtIterSettings.bytAnalysisOptions & 4, 0);
  EXPECT_EQ(window_->txtInData8->text(), ",A0");
}

TEST_F(FrmPlotterTest, ShowResultPlotOpensTheWindowAndASecondOpenWaitsForTheNextDrawing) {
  testing::SlotInstall<CriticalAreaPlotter> link(TheCriticalArea, CriticalAreaPlotWindow());
  PlotterShowResultPlot((folder_ / "a.cas").string(), 1);
  QCoreApplication::processEvents();
  frmPlotter* shown = OpenPlotWindow();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(shown->windowTitle(), "Critical Area Plot");
  EXPECT_EQ(shown->strCRTFile, (folder_ / "a.cas").string());
  EXPECT_EQ(Shared().udtPlotSettings.strPlotTitle1.Trimmed(), "ILS Critical Area");
  PlotterShowResultPlot((folder_ / "b.cas").string(), 2);
  EXPECT_EQ(OpenPlotWindow(), shown);
  EXPECT_EQ(shown->FormSwitch, 2);
  EXPECT_EQ(shown->strCRTFile, (folder_ / "b.cas").string());
  shown->cmdClose->click();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenPlotWindow(), nullptr);
}

TEST_F(FrmPlotterTest, LoadAsksFirstAndNamesTheScenarioBesideTheTable) {
  Open("a.cas");
  const QImage before = window_->Plotter->Image().copy();
  {
    platform::ScriptedResponder responder;
    responder.Then({"MsgBox", "", {}, "Cancel"});
    window_->Command1->click();
    EXPECT_TRUE(responder.Problems().empty());
    EXPECT_EQ(responder.Shown().at(0).caption, "Please Note");
  }
  EXPECT_EQ(window_->strCRTFile, (folder_ / "a.cas").string());
  EXPECT_EQ(window_->Plotter->Image(), before);
  const fs::path other = folder_ / "site.2" / "run.v1.cas";
  fs::create_directories(other.parent_path());
  fs::copy_file(folder_ / "a.cas", other);
  {
    platform::ScriptedResponder responder;
    responder.Then({"MsgBox", "", {}, "OK"});
    responder.Then({"FileDialog", "", {{"FileName", other.string()}}, "OK"});
    window_->Command1->click();
    EXPECT_TRUE(responder.Problems().empty());
    EXPECT_EQ(responder.Shown().at(1).texts.at("Filter"), "*.cas|*.cas");
  }
  EXPECT_EQ(window_->strCRTFile, other.string());
  EXPECT_EQ(Shared().strCurrentDatFile, (folder_ / "site.2" / "run.dat").string());
}

TEST_F(FrmPlotterTest, CycleWithTwoTablesSwapsAndIgnoresADotInTheFolder) {
  const fs::path dotted = folder_ / "v1.2";
  fs::create_directories(dotted);
  fs::copy_file(folder_ / "a.cas", dotted / "x.cas");
  fs::copy_file(folder_ / "a.cas", dotted / "Y.cas");
  window_->strCRTFile = (dotted / "x.cas").string();
  window_->show();
  QCoreApplication::processEvents();
  window_->cmdCycle[1]->click();
  EXPECT_EQ(window_->strCRTFile, (dotted / "Y.cas").string());
  window_->cmdCycle[1]->click();
  EXPECT_EQ(window_->strCRTFile, (dotted / "x.cas").string());
  window_->cmdCycle[0]->click();
  EXPECT_EQ(window_->strCRTFile, (dotted / "Y.cas").string());
}

class PlotFixtureTest : public FrmPlotterTest {
protected:
  void SetUp() override {
    FrmPlotterTest::SetUp();
    Shared().udtPlotSettings.bytCritMarkerSize = 100;
    Shared().udtPlotSettings.sngCritBasePct = 25;
  }
  void Table(const std::string& name, const std::vector<std::string>& lines) {
    std::ofstream out(folder_ / name);
    for (const std::string& line : lines) {
      out << line << "\r\n";
    }
  }
  void Show(const std::string& name, int form) {
    window_->strCRTFile = (folder_ / name).string();
    window_->FormSwitch = form;
    window_->show();
    QCoreApplication::processEvents();
  }
  // The Canvas pixel at plot point (x, y), as 0x00BBGGRR, `dx` pixels to the right.
  std::uint32_t At(double x, double y, float dx = 0) {
    float px = 0, py = 0;
    PlotToArea(Shared().udtPlotSettings, window_->PlotArea(), static_cast<float>(x),
               static_cast<float>(y), px, py, false);
    EXPECT_NE(px, kOutsideArea);
    const QRgb rgb = window_->Canvas->Image().pixel(static_cast<int>(std::lround(px + dx)),
                                                    static_cast<int>(std::lround(py)));
    return static_cast<std::uint32_t>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
  }
  // Pixels of `colour` within 2 pixels of plot point (x, y).
  int Near(double x, double y, std::uint32_t colour) {
    int n = 0;
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        float px = 0, py = 0;
        PlotToArea(Shared().udtPlotSettings, window_->PlotArea(), static_cast<float>(x),
                   static_cast<float>(y), px, py, false);
        const QRgb rgb = window_->Canvas->Image().pixel(static_cast<int>(std::lround(px)) + dx,
                                                        static_cast<int>(std::lround(py)) + dy);
        n += static_cast<std::uint32_t>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16) == colour;
      }
    }
    return n;
  }
  float HalfMarker() const { return window_->PlotArea().sngAreaWidth / 120; }
};

TEST_F(PlotFixtureTest, EveryRowOfAResultTableWithoutEndIsDrawn) {
  Table("r.cas", {"Cat3,Localizer,", kApproachHeader, Row(-9000, 150, "10", "80", "3"),
                  Row(-5000, 250, "80", "10", ""), Row(-3000, 350, "101", "0", "2")});
  Show("r.cas", 1);
  EXPECT_EQ(At(-9000, 150, -HalfMarker()), 0xFFU) << "zone 3 at 80: red square";
  EXPECT_EQ(At(-5000, 250, -HalfMarker()), 0xFFU) << "an empty zone is zone 2";
  EXPECT_EQ(At(-3000, 350), 1U) << "the last row, above four times the base";
  EXPECT_EQ(window_->lblFilename->text().toStdString(),
            ShortenPath((folder_ / "r.cas").string(), 30));
  EXPECT_EQ(window_->txtInData8->text().toStdString(), (folder_ / "r.gif").string());
  EXPECT_EQ(window_->bytPlotBusy(), 0);
}

TEST_F(PlotFixtureTest, RowsOf28FieldsPassByTheNinetyFivePercentRule) {
  std::string row = Row(-3000, 350, "101", "0", "2");
  row.resize(row.rfind(','));
  Table("r28.cas", {"Cat3,Localizer,", kApproachHeader, row});
  Show("r28.cas", 1);
  EXPECT_EQ(At(-3000, 350), 0xFF00U);
}

TEST_F(PlotFixtureTest, ABadRowStopsThePlotAndTheUserIsToldWhere) {
  Table("bad.cas", {"Cat3,Localizer,", kApproachHeader, Row(-9000, 150, "10", "80", "3"),
                    Row(-5000, 250, "x", "80", "2"), Row(-3000, 350, "10", "80", "3")});
  platform::ScriptedResponder responder;
  responder.Then({"frmMessage", "", {}, "cmdOKMid"});
  Show("bad.cas", 1);
  ASSERT_EQ(responder.Shown().size(), 1U);
  const std::string told = responder.Shown()[0].texts.at("lblmessage(1)");
  EXPECT_NE(told.find("Line 4 of "), std::string::npos) << told;
  EXPECT_NE(told.find("bad.cas"), std::string::npos) << told;
  EXPECT_EQ(At(-9000, 150, -HalfMarker()), 0xFFU);
  EXPECT_EQ(At(-3000, 350, -HalfMarker()), 0xFFFFFFU) << "rows after the bad one are not drawn";
  EXPECT_EQ(window_->lblFilename->text(), "(none)");
  EXPECT_EQ(window_->bytPlotBusy(), 0);
  window_->cmdRedraw->click(); // told once per table
  EXPECT_EQ(responder.Shown().size(), 1U);
}

TEST_F(PlotFixtureTest, CombinedTablesDrawTable1AsBlueCrossesAndTable2AsRedSquares) {
  Table("t.cmb", {"Cat3,Localizer", "T1,T2,50", "-3000,350,60,0,60", "-7000,550,0,70,70", "END"});
  Show("t.cmb", 3);
  EXPECT_GT(Near(-3000, 350, 0xFF0000), 2);
  EXPECT_EQ(Near(-3000, 350, 0xFF), 0);
  EXPECT_EQ(At(-7000, 550, -HalfMarker()), 0xFFU);
  EXPECT_EQ(Near(-7000, 550, 0xFF0000), 0);
}

TEST_F(PlotFixtureTest, AllowableErrorCurvesEndAtTheFileAndTheEndStepsFollow) {
  Table("ae.cas",
        {"Cat3,Localizer,", "ScatSB,ScatOS,Z2ft,Z2uA,Z2%,Z3ft,Z3uA,Z3%,Angle(uA)",
         "-1500,100,0,0,20,0,0,40,0", "-500,100,0,0,60,0,0,150,0", "-500,200,0,0,90,0,0,90,0"});
  Show("ae.cas", 2);
  EXPECT_EQ(window_->cmbOSSB->count(), 2);
  EXPECT_EQ(window_->cmbOSSB->currentText(), "100");
  EXPECT_GT(Near(-1000, 40, 0xFF0000), 2) << "zone 2 from 20 to 60, solid blue";
  EXPECT_GT(Near(-1000, 70, 0xFF) + Near(-900, 76, 0xFF) + Near(-1100, 64, 0xFF), 0)
      << "zone 3 from 40 to 150 capped at 100, dashed red";
  EXPECT_EQ(window_->lblFilename->text().toStdString(),
            ShortenPath((folder_ / "ae.cas").string(), 30));
}

TEST_F(PlotFixtureTest, ThePlotterShowsWhatTheCanvasHoldsAfterRedraw) {
  Table("r.cas", {"Cat3,Localizer,", kApproachHeader, Row(-10000, 100, "10", "80", "3")});
  Show("r.cas", 1);
  window_->cmdRedraw->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(window_->Plotter->Image(), window_->Canvas->Image());
  const QImage seen = window_->Plotter->grab().toImage();
  EXPECT_EQ(seen.pixelColor(seen.width() / 2, 2), QColor(Qt::white));
}

} // namespace
} // namespace tessaly
