#include "critical_area/frmPlotter.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "common/paths.h"
#include "common/shared_state.h"
#include "critical_area/critical_area_window.h"
#include "critical_area/plot_markers.h"
#include "critical_area/plot_screen_test_support.h"
#include "platform/picture_box.h"
#include "platform/scripted_responder.h"
#include "platform/test_application.h"
#include "scenario/iteration/iteration_link.h"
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
              ("crit.plot.dir." + std::to_string(::getpid()) + "." +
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

TEST_F(FrmPlotterTest, AReopenedWindowKeepsTheCaptionsOfItsOptions) {
  Open("a.cas");
  EXPECT_EQ(window_->optPlotMode[0]->text(), "Structure");
  // Closed and opened again: the plot settings keep their limits, so the set-up leaves the
  // captions as the window has them.
  window_ = std::make_unique<frmPlotter>();
  Open("a.cas");
  EXPECT_EQ(window_->Label13->text(), "Analysis:");
  EXPECT_EQ(window_->optPlotMode[0]->text(), "Structure");
  EXPECT_EQ(window_->optPlotMode[1]->text(), "Angle");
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

// The Iteration Processing window sets the plot's default titles when it loads, with the
// plotter closed: they are written into the settings and no window opens.
TEST_F(FrmPlotterTest, DefaultTitlesAreSetWithoutOpeningTheWindow) {
  testing::SlotInstall<CriticalAreaPlotter> link(TheCriticalArea, CriticalAreaPlotWindow());
  Shared().udtPlotSettings.strCritStdLabel[2] = "";
  PlotterSetDefaultTitlesValues();
  QCoreApplication::processEvents();
  EXPECT_EQ(OpenPlotWindow(), nullptr);
  EXPECT_NE(Shared().udtPlotSettings.strCritStdLabel[2], "");
}

TEST_F(FrmPlotterTest, ShowResultPlotOpensTheWindowAndASecondOpenDrawsTheNewTableAtOnce) {
  testing::SlotInstall<CriticalAreaPlotter> link(TheCriticalArea, CriticalAreaPlotWindow());
  PlotterShowResultPlot((folder_ / "a.cas").string(), 1);
  QCoreApplication::processEvents();
  frmPlotter* shown = OpenPlotWindow();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(shown->windowTitle(), "Critical Area Plot");
  EXPECT_EQ(shown->strCRTFile, (folder_ / "a.cas").string());
  EXPECT_EQ(Shared().udtPlotSettings.strPlotTitle1.Trimmed(), "ILS Critical Area");
  shown->lblFilename->clear();
  PlotterShowResultPlot((folder_ / "b.cas").string(), 2);
  EXPECT_EQ(OpenPlotWindow(), shown);
  EXPECT_EQ(shown->FormSwitch, 2);
  EXPECT_EQ(shown->strCRTFile, (folder_ / "b.cas").string());
  // Drawn at once, not at some later redraw: the command that handed it over shows it.
  EXPECT_EQ(shown->lblFilename->text().toStdString(),
            ShortenPathToFit((folder_ / "b.cas").string(), 30));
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

TEST_F(FrmPlotterTest, OptionsAndF2OpenTheParametersDialogWhichOkApplies) {
  Shared().strAppPath = folder_.string();
  fs::create_directories(folder_ / "scratch");
  Open("a.cas");
  platform::ScriptedResponder responder;
  responder.Then(
      {"frmCritPlotParams", "", {{"txtInData_1", "Runway 27"}, {"chkContourPlot", "1"}}, "cmdOK"});
  window_->cmdOptions->click();
  ASSERT_EQ(responder.Shown().size(), 1U);
  EXPECT_EQ(responder.Shown()[0].caption, "Critical Area Plot Parameters");
  EXPECT_TRUE(responder.Problems().empty());
  const PlotSettings& plot = Shared().udtPlotSettings;
  EXPECT_EQ(plot.strPlotTitle2.Trimmed(), "Runway 27");
  EXPECT_EQ(plot.bytCritContour, 1);
  EXPECT_DOUBLE_EQ(window_->Last.dblXMinLast, -12000) << "the scale before OK is the previous";
  EXPECT_TRUE(fs::exists(folder_ / "scratch" / "plotparms.ini"));

  // The close box leaves everything as it was.
  responder.Then({"frmCritPlotParams", "", {{"txtInData_1", "Not taken"}}, ""});
  testing::PressKey(window_.get(), Qt::Key_F2);
  ASSERT_EQ(responder.Shown().size(), 2U);
  EXPECT_EQ(plot.strPlotTitle2.Trimmed(), "Runway 27");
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
  // Pixels of `colour` within `reach` pixels of plot point (x, y), moved `shift` pixels to the
  // right.
  int Near(double x, double y, std::uint32_t colour, int reach = 2, float shift = 0) {
    int n = 0;
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        float px = 0, py = 0;
        PlotToArea(Shared().udtPlotSettings, window_->PlotArea(), static_cast<float>(x),
                   static_cast<float>(y), px, py, false);
        const QRgb rgb = window_->Canvas->Image().pixel(
            static_cast<int>(std::lround(px + shift)) + dx, static_cast<int>(std::lround(py)) + dy);
        n += static_cast<std::uint32_t>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16) == colour;
      }
    }
    return n;
  }
  float HalfMarker() const { return window_->PlotArea().sngAreaWidth / 120; }
  // The angle markers centre their 12-point text about half a marker right of the point. Which
  // pixels of that text are inked is up to the font standing in for Arial (or, with none, the
  // box of a missing glyph), so a check counts the text's colour over its whole cell.
  float AngleTextShift() const { return window_->PlotArea().sngAreaWidth / 60 / 1.96F; }
  static constexpr int kAngleTextHalfEmPx = 8;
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

// A left click as the mouse gives it, on the round indicator at the option's left.
void ClickOption(QRadioButton* option) {
  const QPointF at(6, option->height() / 2.0);
  const QPointF global = option->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(option, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(option, &release);
  QCoreApplication::processEvents();
}

template <std::size_t N> std::vector<int> Chosen(const std::array<QRadioButton*, N>& options) {
  std::vector<int> chosen;
  for (std::size_t k = 0; k < N; ++k) {
    if (options[k]->isChecked()) {
      chosen.push_back(static_cast<int>(k));
    }
  }
  return chosen;
}

// A click on the option already chosen keeps it chosen, in both rows of options; the angle
// plot then draws with the marker step the row shows.
TEST_F(PlotFixtureTest, AClickOnTheChosenOptionKeepsItAndTheAnglePlotShowsItsMarkers) {
  Table("r.cas", {"Cat3,Localizer,", kApproachHeader, Row(-5000, 250, "10", "10", "2")});
  Show("r.cas", 1);
  ASSERT_EQ(Chosen(window_->optTolMode), std::vector<int>{1});
  ClickOption(window_->optTolMode[1]); // "25%"
  EXPECT_EQ(Chosen(window_->optTolMode), std::vector<int>{1});
  ClickOption(window_->optPlotMode[0]); // "Structure"
  EXPECT_EQ(Chosen(window_->optPlotMode), std::vector<int>{0});

  ClickOption(window_->optPlotMode[1]); // "Angle"
  EXPECT_EQ(Chosen(window_->optPlotMode), std::vector<int>{1});
  EXPECT_EQ(Chosen(window_->optTolMode), std::vector<int>{1});
  EXPECT_EQ(window_->optTolMode[1]->text(), "10%");
  // The row's 2 uA off the course is 22 % of the angle tolerance: a digit "2" in orange.
  EXPECT_GT(Near(-5000, 250, 0xD0FF, kAngleTextHalfEmPx, AngleTextShift()), 2);
  ClickOption(window_->optPlotMode[1]);
  EXPECT_EQ(Chosen(window_->optPlotMode), std::vector<int>{1});

  ClickOption(window_->optTolMode[2]); // "N%": the choice moves
  EXPECT_EQ(Chosen(window_->optTolMode), std::vector<int>{2});
  ClickOption(window_->optTolMode[2]);
  EXPECT_EQ(Chosen(window_->optTolMode), std::vector<int>{2});
}

// A 3 x 3 grid listed run by run (setback rising inside a run), the zone 2 percentage of each
// point given per column of the grid.
std::vector<std::string> GridTable(const std::array<const char*, 3>& by_column, int rows = 3) {
  std::vector<std::string> lines{"Cat3,Localizer,", kApproachHeader};
  for (int run = 0; run < rows; ++run) {
    for (int column = 0; column < 3; ++column) {
      lines.push_back(
          Row(-6000 + 2000 * column, 100 + 200 * run, by_column[column], "1", "2", "1"));
    }
  }
  return lines;
}

bool Greenish(std::uint32_t c) { return ((c >> 8) & 0xFF) > 200 && (c & 0xFF) < 160; }
bool Bluish(std::uint32_t c) { return ((c >> 16) & 0xFF) > (c & 0xFF) + 40; }

TEST_F(PlotFixtureTest, ContourBandsLieUnderTheFrameAndWhiteLeavesTheCanvas) {
  Shared().udtPlotSettings.bytCritContour = 1;
  Table("g.cas", GridTable({"30", "30", "60"}));
  Show("g.cas", 1);
  ASSERT_EQ(window_->Points().size(), 9U);
  EXPECT_TRUE(Greenish(At(-5000, 200))) << std::hex << At(-5000, 200);
  EXPECT_TRUE(Greenish(At(-5000, 400)));
  // The right-hand cells blend from green into dark blue.
  EXPECT_TRUE(Bluish(At(-2500, 250))) << std::hex << At(-2500, 250);
  // Around the surface the canvas shows.
  EXPECT_EQ(At(-11000, 250), 0xFFFFFFU);
  // The frame's grid line at -4000 crosses the surface: drawn after it, it lies on top.
  int grid = 0;
  for (int y = 120; y <= 480; y += 10) {
    grid += Near(-4000, y, 0x999999);
  }
  EXPECT_GT(grid, 0);

  Table("w.cas", GridTable({"10", "10", "10"}));
  window_->strCRTFile = (folder_ / "w.cas").string();
  window_->cmdRedraw->click();
  EXPECT_EQ(At(-5000, 200), 0xFFFFFFU) << "below 25 % the surface leaves the canvas visible";
}

TEST_F(PlotFixtureTest, ContourWithoutASurfaceStillShowsTheFrame) {
  Shared().udtPlotSettings.bytCritContour = 1;
  window_->optTolMode[3]->setChecked(true); // "25 Contour" stores every row
  struct Case {
    const char* name;
    int form;
    int navaid;
    std::vector<std::string> lines;
    std::size_t stored;
  };
  std::vector<std::string> no_sca = GridTable({"60", "60", "60"});
  no_sca[1] = "Setback" + no_sca[1].substr(3);
  const Case cases[] = {
      {"vor.cas", 1, 2, GridTable({"60", "60", "60"}), 0},
      {"allow.cas", 2, 0, GridTable({"60", "60", "60"}), 0},
      {"nosca.cas", 1, 0, no_sca, 0},
      {"one_run.cas", 1, 0, GridTable({"60", "60", "60"}, 1), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shared().udtScenario.NavaidType = static_cast<uint8_t>(c.navaid);
    Table(c.name, c.lines);
    window_->strCRTFile = (folder_ / c.name).string();
    window_->FormSwitch = c.form;
    window_->show();
    window_->cmdRedraw->click();
    EXPECT_EQ(window_->Points().size(), c.stored);
    const CritPlotArea& area = window_->PlotArea();
    ASSERT_GT(area.sngAreaWidth, 0) << "the frame was drawn";
    const QImage& canvas = window_->Canvas->Image();
    int coloured = 0;
    for (int y = static_cast<int>(area.sngAreaTop) + 3;
         y < static_cast<int>(area.sngAreaBottom) - 3; y += 3) {
      for (int x = static_cast<int>(area.sngAreaLeft) + 3;
           x < static_cast<int>(area.sngAreaRight) - 3; x += 3) {
        const QColor colour = canvas.pixelColor(x, y);
        coloured += colour.saturation() > 100;
      }
    }
    EXPECT_EQ(coloured, 0) << "no surface";
  }
}

TEST_F(PlotFixtureTest, TheContourKeepsTenThousandPointsAndAReadFaultIsTold) {
  Shared().udtPlotSettings.bytCritContour = 1;
  window_->optTolMode[3]->setChecked(true);
  std::vector<std::string> lines{"Cat3,Localizer,", kApproachHeader};
  for (int k = 0; k < 10001; ++k) {
    lines.push_back(Row(-6000 + (k % 100) * 10, 100 + (k / 100) * 2, "30", "1", "2", "1"));
  }
  Table("big.cas", lines);
  Show("big.cas", 1);
  ASSERT_EQ(window_->Points().size(), 10000U);
  EXPECT_EQ(window_->Points().back().sngPtY, 100 + 99 * 2);

  Table("bad.cas", {"Cat3,Localizer,", kApproachHeader, Row(-6000, 100, "30", "1", "2", "1"),
                    Row(-4000, 100, "x", "1", "2", "1")});
  platform::ScriptedResponder responder;
  responder.Then({"frmMessage", "", {}, "cmdOKMid"});
  window_->strCRTFile = (folder_ / "bad.cas").string();
  window_->cmdRedraw->click();
  ASSERT_EQ(responder.Shown().size(), 1U);
  EXPECT_NE(responder.Shown()[0].texts.at("lblmessage(1)").find("Line 4 of "), std::string::npos);
  EXPECT_GT(window_->PlotArea().sngAreaWidth, 0) << "the frame is drawn";
  EXPECT_EQ(window_->bytPlotBusy(), 0);
}

// A case whose field was not computed, as the study writes it: the mark in every result field,
// its position and names as in any row.
std::string NotComputedRow(int sb, int os) {
  std::string row = std::to_string(sb) + "," + std::to_string(os);
  for (int column = 3; column <= 16; ++column) {
    row += ",NC";
  }
  return row + ",20,90,\"A1\",\"S1\",-100,250,12,0,\"CSB\",-3,45,0,NC";
}

// Pixels of `colour` on the canvas below the plot area, where the legend stands.
int InLegend(const frmPlotter& window, std::uint32_t colour) {
  const QImage& canvas = window.Canvas->Image();
  int n = 0;
  for (int y = static_cast<int>(window.PlotArea().sngAreaBottom) + 8; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const QRgb rgb = canvas.pixel(x, y);
      n += static_cast<std::uint32_t>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16) == colour;
    }
  }
  return n;
}

// A case without a value is never drawn as clear or as a tested point at 0 %: it gets its own
// symbol, which the legend explains, and the rows after it are drawn as usual.
TEST_F(PlotFixtureTest, ACaseWithoutAValueHasItsOwnSymbolNeverAClearMark) {
  Shared().udtIterSettings.bytAnalysisOptions |= 4; // "Display All tested points"
  Table("nc.cas", {"Cat3,Localizer,", kApproachHeader, NotComputedRow(-5000, 250),
                   Row(-9000, 150, "10", "80", "3"), NotComputedRow(-3000, 350),
                   Row(-7000, 450, "0", "0", "2")});
  Show("nc.cas", 1);
  EXPECT_EQ(window_->bytPlotBusy(), 0);
  EXPECT_GT(Near(-5000, 250, kNotComputedColour, 8), 0);
  EXPECT_GT(Near(-3000, 350, kNotComputedColour, 8), 0);
  EXPECT_EQ(Near(-5000, 250, 0, 3), 0) << "no black square of a point tested at 0 %";
  EXPECT_EQ(Near(-9000, 150, kNotComputedColour, 8), 0);
  EXPECT_EQ(At(-9000, 150, -HalfMarker()), 0xFFU) << "a computed row keeps its marker";
  EXPECT_GT(Near(-7000, 450, 0, 3), 0) << "a row computed to 0 % is a tested point";
  EXPECT_EQ(Near(-7000, 450, kNotComputedColour, 8), 0);
  EXPECT_GT(InLegend(*window_, kNotComputedColour), 0) << "the legend shows the symbol";

  // In the angle view too.
  window_->optPlotMode[1]->click();
  EXPECT_GT(Near(-5000, 250, kNotComputedColour, 8), 0);

  // A table without such cases has neither the symbol nor its legend line.
  Table("all.cas", {"Cat3,Localizer,", kApproachHeader, Row(-9000, 150, "10", "80", "3")});
  window_->optPlotMode[0]->click();
  window_->strCRTFile = (folder_ / "all.cas").string();
  window_->cmdRedraw->click();
  const QImage& canvas = window_->Canvas->Image();
  int magenta = 0;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      magenta += canvas.pixel(x, y) == qRgb(255, 0, 255);
    }
  }
  EXPECT_EQ(magenta, 0);
}

// In a composite the mark stands where a table had no value.
TEST_F(PlotFixtureTest, ACompositeRowWithoutAValueHasTheSymbol) {
  Table("t.cmb", {"Cat3,Localizer", "T1,T2,50", "-3000,350,60,0,60", "-7000,550,NC,70,NC", "END"});
  for (int form : {3, 4}) {
    SCOPED_TRACE(form);
    Show("t.cmb", form);
    EXPECT_GT(Near(-7000, 550, kNotComputedColour, 8), 0);
    EXPECT_EQ(Near(-3000, 350, kNotComputedColour, 8), 0);
    EXPECT_GT(InLegend(*window_, kNotComputedColour), 0);
  }
}

// The surface leaves out every cell a case without a value touches (no band blended towards a
// made-up 0 %) and marks those cases over it.
TEST_F(PlotFixtureTest, TheContourLeavesCasesWithoutAValueOutAndMarksThem) {
  Shared().udtPlotSettings.bytCritContour = 1;
  std::vector<std::string> lines = GridTable({"60", "60", "60"});
  for (int column = 0; column < 3; ++column) {
    lines[2 + static_cast<std::size_t>(column)] = NotComputedRow(-6000 + 2000 * column, 100);
  }
  Table("g.cas", lines);
  Show("g.cas", 1);
  ASSERT_EQ(window_->Points().size(), 9U);
  EXPECT_TRUE(Bluish(At(-5000, 450))) << std::hex << At(-5000, 450);
  EXPECT_EQ(At(-5000, 150), 0xFFFFFFU) << "no cell reaches the cases without a value";
  for (int column = 0; column < 3; ++column) {
    EXPECT_GT(Near(-6000 + 2000 * column, 100, kNotComputedColour, 8), 0) << column;
  }
  EXPECT_GT(InLegend(*window_, kNotComputedColour), 0);
}

// The pixel of the flushed screen of the plot window at a Plotter pixel.
class ScreenOfPlot {
public:
  explicit ScreenOfPlot(frmPlotter& window) {
    for (int round = 0; round < 5; ++round) {
      QCoreApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const QImage shown =
        window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = window.Plotter->mapTo(&window, QPoint(0, 0));
    picture_ = shown.copy(QRect(at, window.Plotter->size()));
  }
  const QImage& Picture() const { return picture_; }
  // Pixels in the rectangle whose colour passes `test`.
  int Count(const QRect& area, const std::function<bool(QColor)>& test) const {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        n += test(picture_.pixelColor(x, y));
      }
    }
    return n;
  }

private:
  QImage picture_;
};

// The sensitive-area table of the plate study, handed over as the processing window's Plot
// hands it (as a composite), drawn as a contour with a base of 10 %: its computed cases
// (10.4 to 23.5 %) fill cells of the plot area, the array symbol and the band legend stand
// over it; switched off, the markers come back exactly as they were.
TEST_F(PlotFixtureTest, TheContourOfTheStudysOwnTableFillsCellsAndSwitchingBackRestoresMarkers) {
  fs::copy_file("testdata/study_plate_sensitive.cas", folder_ / "study_plate_sensitive.cas");
  Shared().udtScenario.NavaidType = kNavaidLocalizer;
  Shared().udtScenario.CourseArrayX = -11000;
  Shared().udtScenario.RunwayLength = 10000;
  Shared().udtPlotSettings.bytCritFacilitySize = 50; // as a new program folder has it
  Shared().strAppPath = folder_.string();
  fs::create_directories(folder_ / "scratch");
  window_->strCRTFile = (folder_ / "study_plate_sensitive.cas").string();
  window_->FormSwitch = 3;
  window_->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(window_->FormSwitch, 1) << "a table of results is drawn as one";
  // Zoomed out twice about the middle, the plot holds the whole grid (offsets -800 to 800).
  testing::PressKey(window_.get(), Qt::Key_Comma);
  testing::PressKey(window_.get(), Qt::Key_Comma);
  const PlotSettings& plot = Shared().udtPlotSettings;
  ASSERT_LE(plot.dblCritYBottom, -800);
  ASSERT_GE(plot.dblCritYTop, 800);
  platform::ScriptedResponder responder;
  responder.Then({"frmCritPlotParams", "", {{"cmbCritArea", "10"}}, "cmdOK"});
  window_->cmdOptions->click();
  window_->cmdRedraw->click();
  const QImage markers = window_->Canvas->Image();

  responder.Then({"frmCritPlotParams", "", {{"chkContourPlot", "1"}}, "cmdOK"});
  window_->cmdOptions->click();
  ASSERT_EQ(plot.bytCritContour, 1);
  window_->cmdRedraw->click();
  const ScreenOfPlot screen(*window_);
  if (const char* keep = std::getenv("SAROVAN_KEEP_SCREENS")) {
    screen.Picture().save(QString::fromStdString(std::string(keep) + "/contour_on_screen.png"));
  }
  const CritPlotArea& area = window_->PlotArea();
  // The band between the offsets 400 and 800, where every case computed.
  float left = 0, top = 0, right = 0, bottom = 0;
  PlotToArea(plot, area, -10000, 800, left, top, false);
  PlotToArea(plot, area, -4000, 400, right, bottom, false);
  ASSERT_NE(left, kOutsideArea);
  ASSERT_NE(right, kOutsideArea);
  const QRect band(QPoint(static_cast<int>(left) + 2, static_cast<int>(top) + 2),
                   QPoint(static_cast<int>(right) - 2, static_cast<int>(bottom) - 2));
  const int coloured =
      screen.Count(band, [](QColor c) { return c.saturation() > 60 && c.value() > 40; });
  EXPECT_GT(coloured, band.width() * band.height() / 4) << "cells filled inside the plot area";
  // The array's dark-red triangle at (-11000, 0).
  float ax = 0, ay = 0;
  PlotToArea(plot, area, -11000, 0, ax, ay, false);
  const QRect array(static_cast<int>(ax) - 30, static_cast<int>(ay) - 20, 40, 40);
  EXPECT_GT(screen.Count(array, [](QColor c) { return c == QColor(192, 0, 0); }), 10)
      << "the Array symbol";
  // The band legend with filled samples (green for above 10 %), not a composite's.
  const QRect legend(0, static_cast<int>(area.sngAreaBottom) + 8, screen.Picture().width(),
                     screen.Picture().height() - static_cast<int>(area.sngAreaBottom) - 8);
  EXPECT_GT(screen.Count(legend, [](QColor c) { return c == QColor(0, 255, 0); }), 4);
  EXPECT_GT(screen.Count(legend, [](QColor c) { return c == QColor(0, 0, 255); }), 4);

  responder.Then({"frmCritPlotParams", "", {{"chkContourPlot", "0"}}, "cmdOK"});
  window_->cmdOptions->click();
  window_->cmdRedraw->click();
  EXPECT_EQ(window_->Canvas->Image(), markers) << "the marker view as it was";
  EXPECT_TRUE(responder.Problems().empty());
}

// The Iteration Processing window as the plot reads it: "Iteration Conditions" ticked or not,
// and the two study parameters chosen for the axes.
class IterationSelection final : public IterationResultsLink {
public:
  void ShowIterationResults() override {}
  bool IterationConditionsChecked() const override { return checked; }
  std::string ParamSelection() const override { return selection; }
  bool checked = false;
  std::string selection;
};

// Tables named as long as users name them load through Load and plot; the label under the plot
// shows each name cut to its 30 characters. A name of 28 characters or more once ended the
// program when the label was written.
TEST_F(PlotFixtureTest, TablesWithLongNamesLoadAndPlotUnderAShortenedName) {
  Table("r.cas", {"Cat3,Localizer,", kApproachHeader, Row(-9000, 150, "10", "80", "3")});
  Show("r.cas", 1);
  // No dot before the file name's: there the label keeps the whole name or nothing of it.
  const fs::path plain =
      fs::temp_directory_path() / ("crit_long_names_" + std::to_string(::getpid()));
  fs::create_directories(plain);
  for (const char* name :
       {"north_apron_study_000001.cas", "north_apron_study_000001_runway_27L2.cas"}) {
    SCOPED_TRACE(name);
    const std::string path = (plain / name).string();
    std::ofstream(path) << "Cat3,Localizer,\r\n"
                        << kApproachHeader << "\r\n"
                        << Row(-5000, 250, "10", "80", "3") << "\r\n";
    platform::ScriptedResponder responder;
    responder.Then({"MsgBox", "", {}, "OK"});
    responder.Then({"FileDialog", "", {{"FileName", path}}, "OK"});
    window_->Command1->click();
    EXPECT_TRUE(responder.Problems().empty());
    EXPECT_EQ(responder.Shown().size(), 2U) << "no error was reported";
    EXPECT_EQ(window_->strCRTFile, path);
    EXPECT_EQ(At(-5000, 250, -HalfMarker()), 0xFFU) << "the table's zone 3 marker";
    const std::string shown = window_->lblFilename->text().toStdString();
    EXPECT_LE(shown.size(), 30U) << shown;
    EXPECT_EQ(shown, ShortenPathToFit(path, 30));
    EXPECT_EQ(shown.substr(0, 8), "north_ap");
    EXPECT_EQ(shown.substr(shown.size() - 4), ".cas");
    EXPECT_EQ(window_->bytPlotBusy(), 0);
  }
  fs::remove_all(plain);
}

// A study over the magnitude (parameter 11) has the default Y axis 0 down to -120 dB. Its Plot
// Parameters confirm in Default mode and the table gets its model-parameter block.
TEST_F(FrmPlotterTest, PlotParametersOfAMagnitudeStudyConfirmInDefaultModeAndWriteTheBlock) {
  IterationSelection selection;
  selection.checked = true;
  selection.selection = "1;11";
  testing::SlotInstall<IterationResultsLink> study(TheIterationResults, selection);
  Shared().strAppPath = folder_.string();
  fs::create_directories(folder_ / "scratch");
  Open("a.cas");
  const PlotSettings& plot = Shared().udtPlotSettings;
  ASSERT_EQ(plot.bytCritYScaleMode, 0);
  EXPECT_DOUBLE_EQ(plot.dblCritYBottom, 0);
  EXPECT_DOUBLE_EQ(plot.dblCritYTop, -120);
  EXPECT_DOUBLE_EQ(plot.dblCritYInc, -20);
  platform::ScriptedResponder responder;
  responder.Then({"frmCritPlotParams", "", {}, "cmdOK"});
  window_->cmdOptions->click();
  EXPECT_TRUE(responder.Problems().empty());
  ASSERT_EQ(responder.Shown().size(), 1U) << "no refusal";
  EXPECT_TRUE(fs::exists(folder_ / "scratch" / "plotparms.ini"));
  const auto table = ReadCASTable((folder_ / "a.cas").string());
  ASSERT_TRUE(table);
  bool block = false;
  for (const std::string& line : *table) {
    block = block || line.rfind("MODEL PARAMETERS", 0) == 0;
  }
  EXPECT_TRUE(block) << "the model-parameter block is written into the table";
  EXPECT_DOUBLE_EQ(plot.dblCritYTop, -120) << "the axis still runs downwards";
}

// The title follows the axes: with "Iteration Conditions" ticked the facility study's pair,
// unticked the scatterer's setback against its offset, whole and current.
TEST_F(FrmPlotterTest, TitlesFollowTheAxesWhenIterationConditionsAreUnticked) {
  IterationSelection selection;
  selection.checked = true;
  selection.selection = "7;8";
  testing::SlotInstall<IterationResultsLink> study(TheIterationResults, selection);
  testing::SlotInstall<CriticalAreaPlotter> link(TheCriticalArea, CriticalAreaPlotWindow());
  PlotterShowResultPlot((folder_ / "a.cas").string(), 1);
  QCoreApplication::processEvents();
  const PlotSettings& plot = Shared().udtPlotSettings;
  EXPECT_EQ(plot.strPlotTitle1.Trimmed(), "Results Comparison");
  EXPECT_EQ(plot.strPlotTitle2.Trimmed(), "Fac. Setback vs. Fac. Offset");
  selection.checked = false;
  PlotterShowResultPlot((folder_ / "a.cas").string(), 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(plot.strPlotTitle1.Trimmed(), "ILS Critical Area");
  EXPECT_EQ(plot.strPlotTitle2.Trimmed(), "");
  EXPECT_EQ(plot.strCritXTitle.Trimmed(), "Distance From Threshold (ft)");
  EXPECT_DOUBLE_EQ(plot.dblCritXLeft, -12000);
  EXPECT_DOUBLE_EQ(plot.dblCritYTop, 600);
  OpenPlotWindow()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A symmetric study over offsets -800 to 800 on the default scales (0 to 600 ft): the cases off
// the axes are counted on the map, in red above the plot area, and Manual scales that hold them
// all leave the note out.
TEST_F(PlotFixtureTest, CasesOffTheAxesAreCountedOnTheMap) {
  std::vector<std::string> lines{"Cat3,Localizer,", kApproachHeader};
  for (int os : {-800, -400, 0, 400, 800}) {
    for (int sb : {-6000, -4000}) {
      lines.push_back(Row(sb, os, "90", "1", "2", "1"));
    }
  }
  Table("sym.cas", lines);
  Show("sym.cas", 1);
  const PlotSettings& plot = Shared().udtPlotSettings;
  ASSERT_DOUBLE_EQ(plot.dblCritYTop, 600);
  EXPECT_EQ(window_->OutsideCasesShown().substr(0, 46),
            "6 of 10 cases lie outside the axes; Options, S");
  EXPECT_NE(window_->OutsideCasesShown().find("Manual"), std::string::npos);
  const QImage screen = testing::PlotOnScreen(*window_);
  const CritPlotArea& area = window_->PlotArea();
  const QRect note(static_cast<int>(area.sngAreaLeft + area.sngAreaWidth / 2),
                   static_cast<int>(area.sngAreaTop) - 20, static_cast<int>(area.sngAreaWidth / 2),
                   20);
  int red = 0;
  for (int y = note.top(); y <= note.bottom(); ++y) {
    for (int x = note.left(); x <= note.right(); ++x) {
      const QColor c = screen.pixelColor(x, y);
      red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
    }
  }
  EXPECT_GT(red, 20) << "the note stands on the screen";

  Shared().udtPlotSettings.bytCritYScaleMode = 1;
  Shared().udtPlotSettings.dblCritYBottom = -1000;
  Shared().udtPlotSettings.dblCritYTop = 1000;
  Shared().udtPlotSettings.dblCritYInc = 200;
  window_->cmdRedraw->click();
  EXPECT_EQ(window_->OutsideCasesShown(), "");
}

// Mirror-symmetric values over offsets -400 to 400 on an axis symmetric about 0: the contour
// on the screen is its own mirror image, to within a pixel. Each cell's corners differ along
// both diagonals, so a fill that splits cells along the walk's diagonal would show it.
TEST_F(PlotFixtureTest, TheContourOfMirrorSymmetricDataIsMirrorSymmetric) {
  PlotSettings& plot = Shared().udtPlotSettings;
  plot.bytCritContour = 1;
  plot.bytCritXScaleMode = 1;
  plot.bytCritYScaleMode = 1;
  plot.dblCritXLeft = -7000;
  plot.dblCritXRight = -1000;
  plot.dblCritXInc = 3000;
  plot.dblCritYBottom = -600;
  plot.dblCritYTop = 600;
  plot.dblCritYInc = 600;
  std::vector<std::string> lines{"Cat3,Localizer,", kApproachHeader};
  for (int os : {-400, -200, 0, 200, 400}) {
    for (int sb : {-6000, -4000, -2000}) {
      const bool high = ((std::abs(os) / 200) + (sb + 6000) / 2000) % 2 == 0;
      lines.push_back(Row(sb, os, high ? "85" : "30", "1", "2", "1"));
    }
  }
  Table("mirror.cas", lines);
  Show("mirror.cas", 1);
  ASSERT_EQ(window_->Points().size(), 15U);
  const QImage screen = testing::PlotOnScreen(*window_);
  if (const char* keep = std::getenv("SAROVAN_KEEP_SCREENS")) {
    screen.save(QString::fromStdString(std::string(keep) + "/contour_mirror.png"));
  }
  const QPoint top_left = testing::PlotPixelOf(*window_, -6000, 400);
  const QPoint bottom_right = testing::PlotPixelOf(*window_, -2000, -400);
  float axis_x = 0, axis = 0; // the pixel row of offset 0, the mirror's axis
  PlotToArea(plot, window_->PlotArea(), -6000, 0, axis_x, axis, false);
  const auto close = [](QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12 &&
           std::abs(a.blue() - b.blue()) <= 12;
  };
  int compared = 0, unmatched = 0, reds = 0, greens = 0;
  for (int y = top_left.y() + 2; y <= bottom_right.y() - 2; ++y) {
    const int mirrored = static_cast<int>(std::lround(2 * axis - y));
    for (int x = top_left.x() + 2; x <= bottom_right.x() - 2; ++x) {
      const QColor seen = screen.pixelColor(x, y);
      if (seen.saturation() < 60) {
        continue; // the grid and the labels over the surface
      }
      ++compared;
      reds += seen.red() > 150 && seen.green() < 100;
      greens += seen.green() > 150 && seen.red() < 100;
      bool matched = false;
      for (int dy = -1; dy <= 1 && !matched; ++dy) {
        for (int dx = -1; dx <= 1 && !matched; ++dx) {
          matched = close(seen, screen.pixelColor(x + dx, mirrored + dy));
        }
      }
      unmatched += !matched;
    }
  }
  const QRect surface(top_left, bottom_right);
  EXPECT_GT(compared, surface.width() * surface.height() / 2);
  EXPECT_GT(reds, 50);
  EXPECT_GT(greens, 50);
  EXPECT_EQ(unmatched, 0) << "of " << compared;
}

} // namespace
} // namespace tessaly
