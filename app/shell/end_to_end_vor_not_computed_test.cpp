// A VOR plate reflects from its lit face only: on the half of an orbit beyond the plate's
// plane it adds nothing, and the bearing error there is a flat line that looks clean. The
// user who runs such a scenario is told so after F4, sees the stretch marked on the plot and
// reads in the verdicts that part of the flight was not computed.
#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "common/text_lines.h"
#include "critical_area/frmPlotter.h"
#include "critical_area/plot_geometry.h"
#include "critical_area/study_rows.h"
#include "platform/picture_box.h"
#include "plots/frmOutput.h"
#include "plots/results_panel.h"
#include "shell/end_to_end_test_support.h"
#include "shell/main_window_test_support.h"
#include "studies/frmGetTolerance.h"

namespace tessaly::end_to_end {
namespace {

// The band's orange (&H0080FF).
bool IsBandColour(QRgb pixel) { return (pixel & 0xFFFFFFu) == 0xFF8000u; }

// The critical-area map's not-computed symbol's magenta.
bool IsNotComputedColour(QColor c) { return c == QColor(255, 0, 255); }

class VorNotComputedTest : public EndToEndTest {
protected:
  // The scenario of a steel plate 30 x 30 m standing 450 m north of a VOR and facing it,
  // flown as a 2 km orbit at 50 m, in the program's Data folder with its plate file.
  fs::path PrepareScenario() {
    const fs::path data = folder_ / "Data";
    fs::create_directories(data);
    const fs::path source = fs::path(SHELL_TESTDATA) / "cases" / "vor_plate_north";
    for (const char* name :
         {"vor_plate_north.dat", "vor_plate_north.ppp", "vor_plate_north.itp", "wall.PSC"})
      fs::copy_file(source / name, data / name);
    return data / "vor_plate_north.dat";
  }

  // The plot picture as the screen shows it.
  static QImage OnScreen(frmOutput& plot) {
    for (int round = 0; round < 5; ++round) {
      QApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const QImage shown =
        plot.screen()->grabWindow(plot.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    return shown.copy(QRect(plot.picPlot->mapTo(&plot, QPoint(0, 0)), plot.picPlot->size()));
  }

  // The texts of the last "Field Not Computed in Full" message shown, one a line.
  std::optional<std::string> NotComputedMessage() const {
    const platform::ShownWindow* box = nullptr;
    for (const platform::ShownWindow& shown : responder_->Shown())
      if (shown.window == "MsgBox" && shown.caption == "Field Not Computed in Full")
        box = &shown;
    if (box == nullptr)
      return std::nullopt;
    std::string message;
    for (const auto& [name, text] : box->texts)
      message += text + "\n";
    return message;
  }

  // Band pixels in the columns of the azimuths, within the band along the bottom of the plot
  // window.
  static int BandPixels(const QImage& picture, platform::PictureBox& box, double from_deg,
                        double to_deg, float bottom) {
    const int x1 = static_cast<int>(box.DeviceX(from_deg));
    const int x2 = static_cast<int>(box.DeviceX(to_deg));
    const int base = static_cast<int>(box.DeviceY(bottom));
    int found = 0;
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
      for (int y = base - 6; y <= base; ++y)
        found += picture.valid(x, y) && IsBandColour(picture.pixel(x, y)) ? 1 : 0;
    return found;
  }
};

TEST_F(VorNotComputedTest, F4SaysWhichStretchWasNotComputedAndThePlotAndVerdictsShowIt) {
  const fs::path scenario = PrepareScenario();
  StartProgram();
  OpenScenario(scenario);
  AnswerSaveKeepingTheName();
  AnswerFieldNotComputedInFull();
  PressKeyOnMainWindow(Qt::Key_F4);
  EXPECT_EQ(responder_->Pending(), 0u);
  ASSERT_EQ(shared().udtIterSettings.bytErrorFlag, 0);

  // The message names the plate's file and the stretches of azimuth behind its plane.
  const std::optional<std::string> message = NotComputedMessage();
  ASSERT_TRUE(message) << "no message that the field was not computed in full";
  EXPECT_NE(message->find("reflective plate 1 is not facing the system on segment 1."),
            std::string::npos)
      << *message;
  EXPECT_NE(message->find("Plate 1 is wall.psc; not computed at points 1-77 (azimuth 0.0 to 76.0 "
                          "deg), 285-361 (azimuth 284.0 to 360.0 deg)."),
            std::string::npos)
      << *message;
  EXPECT_TRUE(fs::exists(folder_ / "Data" / "vor_plate_north.ncw"));

  // The band lies along the bottom of the plot over 0-76 and 284-360 degrees, nowhere over
  // the lit half between.
  frmOutput* plot = PlotWindow();
  ASSERT_NE(plot, nullptr) << "no plot after the run";
  const QImage picture = OnScreen(*plot);
  SaveScreenshot(*plot, "vor_not_computed_plot");
  platform::PictureBox& plot_box = *plot->picPlot;
  const float bottom = plot->model.sngWindowBottom();
  EXPECT_GT(BandPixels(picture, plot_box, 5, 70, bottom), 100) << "no band over 0-76 degrees";
  EXPECT_GT(BandPixels(picture, plot_box, 290, 355, bottom), 100) << "no band over 284-360 degrees";
  EXPECT_EQ(BandPixels(picture, plot_box, 80, 280, bottom), 0) << "a band over the lit half";
  // The legend explains the band with a sample of its colour, above the band's rows.
  const int band_top = static_cast<int>(plot_box.DeviceY(bottom)) - 9; // 8 pixels high
  int legend = 0;
  for (int y = 0; y < band_top; ++y)
    for (int x = 0; x < picture.width(); ++x)
      legend += IsBandColour(picture.pixel(x, y)) ? 1 : 0;
  EXPECT_GT(legend, 20) << "the legend does not explain the band";

  // The verdicts of the orbit take in the flat half: their title says so.
  plot->mnuCategory.at(1)->trigger();
  QApplication::processEvents();
  frmResults* panel = LoadedResultsPanel();
  ASSERT_NE(panel, nullptr);
  SaveScreenshot(*panel, "vor_not_computed_verdicts");
  ASSERT_NE(panel->Label("lblOrbitTitle"), nullptr);
  EXPECT_TRUE(panel->Label("lblOrbitTitle")->isVisibleTo(panel));
  EXPECT_EQ(panel->Caption("lblOrbitTitle"), "Orbital Flight: part not computed");
  CloseProgram();
}

// The shipped VOR example models the building's walls that face the VOR: after F4 the only
// stretch not computed is the tower's shadow, the three points of the orbit behind it, as the
// README explains.
TEST_F(VorNotComputedTest, TheShippedExampleLeavesOutOnlyTheTowersShadow) {
  StartProgram();
  OpenScenario(Example("vor_turbine.dat"));
  RunFullAndPlot(ExampleField("vor_turbine.dat"));
  EXPECT_EQ(responder_->Pending(), 0u);
  const std::string message = NotComputedMessage().value_or("<no message>");
  EXPECT_NE(message.find("reflective cylinder 1 is not facing the system on segment 1."),
            std::string::npos)
      << message;
  EXPECT_NE(message.find("Cylinder 1 is turbine.csc; not computed at points 15-17 (azimuth 58.0 "
                         "to 62.0 deg)."),
            std::string::npos)
      << message;
  EXPECT_EQ(message.find("reflective plate"), std::string::npos) << message;
  EXPECT_EQ(message.find("building"), std::string::npos) << message;
  CloseProgram();
}

// The plate moved north and south over three places, 450 m south of the VOR, 450 m and 1350 m
// north of it, an orbit of 300 m flown: south of the VOR its face, still turned south, looks
// away from the VOR and nothing of it is computed. That case's row carries NC, and the map
// rings it; the two cases north of the VOR computed in full and are not ringed.
TEST_F(VorNotComputedTest, AStudyCaseWithThePlateFacingAwayIsMarkedInItsRowAndOnTheMap) {
  // The orbit of 300 m lies wholly in front of the plate wherever it stands north of the VOR.
  const fs::path scenario = PrepareScenario();
  std::optional<std::vector<std::string>> lines = ReadTextLines(scenario);
  ASSERT_TRUE(lines && lines->size() > 2);
  const std::size_t range = (*lines)[2].find("1.07991");
  ASSERT_NE(range, std::string::npos);
  (*lines)[2].replace(range, 7, "0.16199");
  (*lines)[2].replace((*lines)[2].rfind("1.07991"), 7, "0.16199");
  ASSERT_EQ(WriteTextLines(scenario, *lines), "");
  StartProgram();
  OpenScenario(scenario);
  AnswerSaveKeepingTheName();
  testing::MainMenuEntry(*main_, {"File", "Save Iterative"})->trigger();
  QApplication::processEvents();
  responder_->Then({"frmMessage", "", {}, "cmdOKMid"}); // "Enter Start Num:" 1
  testing::MainMenuEntry(*main_, {"Run", "Run Iteration File"})->trigger();
  QApplication::processEvents();
  frmGetTolerance* processing = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<frmGetTolerance*>(top); window && window->isVisible())
      processing = window;
  ASSERT_NE(processing, nullptr) << "the Iteration Processing window";
  if (!processing->chkSendResults->isChecked())
    processing->chkSendResults->click();
  responder_->Then({"MsgBox", "", {}, "OK"}); // the cases not computed in full
  processing->cmdOK->click();
  QApplication::processEvents();

  const std::optional<std::vector<std::string>> table =
      ReadTextLines(folder_ / "Data" / "vor_plate_north.cas");
  ASSERT_TRUE(table.has_value());
  std::vector<std::vector<std::string>> rows;
  for (std::size_t k = 2; k < table->size() && (*table)[k].rfind("END", 0) != 0; ++k)
    rows.push_back(SplitRow((*table)[k], ","));
  ASSERT_EQ(rows.size(), 3u);
  std::vector<bool> marked;
  for (const std::vector<std::string>& f : rows)
    marked.push_back(std::find(f.begin(), f.end(), "NC") != f.end());
  EXPECT_EQ(marked, (std::vector<bool>{true, false, false})) << "the case south of the VOR";

  QAction* show = testing::MainMenuEntry(*main_, {"Run", "Iterative Analysis", "Show Result Plot"});
  ASSERT_NE(show, nullptr);
  show->trigger();
  frmPlotter* map = nullptr;
  for (int round = 0; round < 5; ++round)
    QApplication::processEvents();
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* plotter = qobject_cast<frmPlotter*>(top); plotter && plotter->isVisible())
      map = plotter;
  ASSERT_NE(map, nullptr) << "the Critical Area Plot window";
  for (int round = 0; round < 5; ++round) {
    QApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  const QImage screen =
      map->screen()
          ->grabWindow(map->winId())
          .toImage()
          .convertToFormat(QImage::Format_RGB32)
          .copy(QRect(map->Plotter->mapTo(map, QPoint(0, 0)), map->Plotter->size()));
  SaveScreenshot(*map, "vor_study_not_computed_map");
  const int reach = static_cast<int>(map->PlotArea().sngAreaWidth / 60) + 2;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    float px = 0, py = 0;
    // The VOR's X runs north: the map shows the row's second offset east, its first north.
    PlotToArea(Shared().udtPlotSettings, map->PlotArea(), std::stof(rows[k][1]),
               std::stof(rows[k][0]), px, py, false);
    int magenta = 0;
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx) {
        const QPoint p(static_cast<int>(px) + dx, static_cast<int>(py) + dy);
        magenta += screen.rect().contains(p) && IsNotComputedColour(screen.pixelColor(p));
      }
    EXPECT_EQ(magenta > 0, marked[k])
        << "the ring of the case at " << rows[k][0] << ", " << rows[k][1];
  }
  CloseProgram();
}

} // namespace
} // namespace tessaly::end_to_end
