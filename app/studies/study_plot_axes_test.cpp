// The study plot of the Iteration Processing window as a user makes it: a study evaluated
// with "Iteration Conditions" ticked and two plot parameters chosen beside the condition
// lists, then Plot. The Critical Area Plot must draw each case where the chosen parameters put
// it, not where the scatterer's setback and offset would.
#include <array>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/text_lines.h"
#include "critical_area/plot_screen_test_support.h"
#include "critical_area/study_rows.h"
#include "studies/get_tolerance_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// One case of a study: where its scenario puts the facility and the scatterer (feet), and
// the percentage of tolerance its evaluation gives.
struct StudyCase {
  int fac_x, fac_y;
  int scat_x, scat_y, scat_height;
  float percent;
};

// The same scatterer at (-3000, 300) and 12 ft; the facility moved over setback and offset.
// The percentages lie in the bands drawn in colour (above 25 %, not above 100 %).
const std::vector<StudyCase> kFacilityStudy = {{-11000, 200, -3000, 300, 12, 40},
                                               {-9000, 500, -3000, 300, 12, 60},
                                               {-7000, 800, -3000, 300, 12, 90},
                                               {-5000, 100, -3000, 300, 12, 60}};

// The scatterer moved over setback and height at the offset -20, which neither plot of
// setback against height nor of setback against offset (0 to 600 ft) shows.
const std::vector<StudyCase> kHeightStudy = {{100, 50, -8000, -20, 10, 40},
                                             {100, 50, -6000, -20, 30, 60},
                                             {100, 50, -4000, -20, 60, 90},
                                             {100, 50, -2000, -20, 90, 60}};

class StudyPlotAxesTest : public get_tolerance_test::IterationProcessingTest {
protected:
  // The study's list and each case's scenario (the course array's position line and the
  // scatterer's CM card as the case left them), then the window, each case judged at its
  // percentage.
  frmGetTolerance& OpenStudy(const std::vector<StudyCase>& cases) {
    const fs::path list = WriteStudy(std::vector<std::string>(cases.size(), "0.00"));
    const std::vector<std::string> scenario =
        ReadTextLines(fs::path(STUDIES_TESTDATA) / "results" / "loc" / "RUNWAY_1.dat")
            .value_or(std::vector<std::string>{});
    EXPECT_EQ(scenario.size(), 7u);
    for (std::size_t n = 0; n < cases.size() && scenario.size() == 7; ++n) {
      const StudyCase& c = cases[n];
      std::vector<std::string> lines = scenario;
      lines[3] = std::to_string(c.fac_x) + " " + std::to_string(c.fac_y) + " 20 3.5";
      lines[5] = "CM  1 " + std::to_string(c.scat_x) + " " + std::to_string(c.scat_y) + " -0.00 " +
                 std::to_string(c.scat_height);
      EXPECT_EQ(WriteTextLines(data_ / ("study_" + std::to_string(n + 1) + ".dat"), lines), "");
    }
    shared().strItlFile = list.string();
    frmGetTolerance& window = OpenWindow();
    window.JudgeZones = [this, cases](const CaseTrace&, AnalysisResult& result, SharedState&,
                                      std::string&) {
      result = AnalysisResult{};
      result.sngZone2Pct = cases[static_cast<std::size_t>(judged_) % cases.size()].percent;
      ++judged_;
      return true;
    };
    NameList(window, list);
    return window;
  }

  // "Iteration Conditions" ticked, then the plot parameter boxes in turn.
  static void ChooseParameters(frmGetTolerance& window, std::initializer_list<int> boxes) {
    if (!window.Check1->isChecked())
      window.Check1->click();
    QApplication::processEvents();
    for (int box : boxes)
      window.chkItParam[static_cast<std::size_t>(box)]->click();
  }

  // Begin with the table sent to the .cas file.
  void Process(frmGetTolerance& window) {
    if (!window.chkSendResults->isChecked())
      window.chkSendResults->click();
    Begin(window);
    EXPECT_TRUE(fs::exists(window.strTableFile)) << window.strTableFile;
  }

  // The study's Plot button on the table the evaluation wrote; the plot window on the screen.
  frmPlotter* Plot(frmGetTolerance& window) {
    responder_->Then({"FileDialog", "", {{"FileName", window.strTableFile}}, "OK"});
    window.Command1->click();
    return testing::ShownPlotWindow();
  }

  // The plot's titles as its Options dialog shows them: the second plot title, the X and
  // the Y axis title. The dialog is closed by its close box, taking nothing.
  std::array<std::string, 3> TitlesShown(frmPlotter& plot) {
    responder_->Then({"frmCritPlotParams", "", {}, ""});
    plot.cmdOptions->click();
    const platform::ShownWindow* shown = LastShown("frmCritPlotParams");
    if (shown == nullptr)
      return {};
    return {shown->texts.at("txtInData_1"), shown->texts.at("txtInData_2"),
            shown->texts.at("txtInData_3")};
  }

  // Whether the screen shows a marker at plot point (x, y).
  static bool MarkerAt(const QImage& screen, const frmPlotter& plot, double x, double y) {
    return testing::PixelsAround(screen, testing::PlotPixelOf(plot, x, y), 4,
                                 testing::IsMarkerColour) > 0;
  }
};

TEST_F(StudyPlotAxesTest, AFacilityStudyIsDrawnAtTheFacilitysSetbackAndOffset) {
  frmGetTolerance& window = OpenStudy(kFacilityStudy);
  ChooseParameters(window, {7, 8});
  Process(window);
  ASSERT_EQ(judged_, 4);
  // The table holds the facility's moves in its FacSB and FacOS columns.
  const std::vector<std::string> table =
      ReadTextLines(window.strTableFile).value_or(std::vector<std::string>{});
  ASSERT_EQ(table.size(), 6u);
  const std::vector<std::string> first = SplitRow(table[2], ",");
  EXPECT_EQ(RowNumber(first, 21), -11000) << table[2];
  EXPECT_EQ(RowNumber(first, 22), 200) << table[2];
  EXPECT_EQ(RowNumber(first, 1), -3000) << table[2];

  frmPlotter* plot = Plot(window);
  ASSERT_NE(plot, nullptr) << "the Critical Area Plot window";
  EXPECT_EQ(window.lblParamSelect->text(), "7;8");
  EXPECT_EQ(plot->bytAxisParam()[1], 7);
  EXPECT_EQ(plot->bytAxisParam()[2], 8);
  const QImage screen = testing::PlotOnScreen(*plot);
  for (const StudyCase& c : kFacilityStudy) {
    SCOPED_TRACE(std::to_string(c.fac_x) + ", " + std::to_string(c.fac_y));
    EXPECT_TRUE(MarkerAt(screen, *plot, c.fac_x, c.fac_y));
  }
  EXPECT_FALSE(MarkerAt(screen, *plot, -3000, 300)) << "nothing at the scatterer's place";
  EXPECT_EQ(TitlesShown(*plot), (std::array<std::string, 3>{"Fac. Setback vs. Fac. Offset",
                                                            "Distance From Threshold (ft)",
                                                            "Distance From Centerline (ft)"}));
  const PlotSettings& settings = shared().udtPlotSettings;
  EXPECT_DOUBLE_EQ(settings.dblCritYTop, 1000) << "the facility offset's range";

  // "Iteration Conditions" off: the open plot draws the same table at the scatterer's
  // setback and offset again, as every plot with the box unticked does.
  window.Check1->click();
  ASSERT_FALSE(window.Check1->isChecked());
  window.activateWindow();
  ASSERT_EQ(Plot(window), plot);
  // The open plot draws the new table when the user turns to it.
  plot->activateWindow();
  EXPECT_EQ(plot->bytAxisParam()[1], 1);
  EXPECT_EQ(plot->bytAxisParam()[2], 2);
  const QImage unticked = testing::PlotOnScreen(*plot);
  EXPECT_TRUE(MarkerAt(unticked, *plot, -3000, 300));
  for (const StudyCase& c : kFacilityStudy)
    EXPECT_FALSE(MarkerAt(unticked, *plot, c.fac_x, c.fac_y)) << c.fac_x << ", " << c.fac_y;
  EXPECT_EQ(TitlesShown(*plot)[1], "Distance From Threshold (ft)");
  plot->cmdClose->click();
  QApplication::processEvents();
}

TEST_F(StudyPlotAxesTest, AStudyOfTheScatterersHeightIsDrawnAgainstItsHeight) {
  frmGetTolerance& window = OpenStudy(kHeightStudy);
  // Height, then setback: the label names the smaller number first.
  ChooseParameters(window, {3, 1});
  Process(window);
  frmPlotter* plot = Plot(window);
  ASSERT_NE(plot, nullptr) << "the Critical Area Plot window";
  EXPECT_EQ(window.lblParamSelect->text(), "1;3");
  const QImage screen = testing::PlotOnScreen(*plot);
  for (const StudyCase& c : kHeightStudy) {
    SCOPED_TRACE(std::to_string(c.scat_x) + ", " + std::to_string(c.scat_height));
    EXPECT_TRUE(MarkerAt(screen, *plot, c.scat_x, c.scat_height));
  }
  EXPECT_EQ(TitlesShown(*plot),
            (std::array<std::string, 3>{"Scat. Setback vs. Scat. Height",
                                        "Distance From Threshold (ft)", "Height (ft)"}));
  plot->cmdClose->click();
  QApplication::processEvents();
}

} // namespace
} // namespace tessaly
