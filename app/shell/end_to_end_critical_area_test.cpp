// A critical-area study made in the windows as a user makes it: a localizer with one vertical
// plate moved over a grid symmetric about the centre line, saved as an iterative set, run,
// evaluated in the Iteration Processing window and shown as the result plot. What the plot
// window puts on the screen is what the user trusts.
#include <algorithm>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include "common/text_lines.h"
#include "critical_area/frmPlotter.h"
#include "critical_area/plot_markers.h"
#include "critical_area/plot_screen_test_support.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/scatterer_row.h"
#include "shell/end_to_end_test_support.h"
#include "shell/main_window_test_support.h"
#include "studies/frmGetTolerance.h"

namespace tessaly::end_to_end {
namespace {

// The plate grid of the study: setbacks -10000 to -4000 by 1500, offsets -800 to 800 by 400.
constexpr double kSetbacks[] = {-10000, -8500, -7000, -5500, -4000};
constexpr double kOffsets[] = {-800, -400, 0, 400, 800};

// The second face of the plate: the same card with its ends exchanged.
constexpr const char* kBackFace[] = {
    "SP", "    f    0    1    0",
    "        30.00      0.00    -30.00      0.00      0.00     60.00      0.00"};

// The fields of a table row, split at the study's delimiter.
std::vector<std::string> Fields(const std::string& row) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t at = row.find(','); at != std::string::npos; at = row.find(',', start)) {
    fields.push_back(row.substr(start, at - start));
    start = at + 1;
  }
  fields.push_back(row.substr(start));
  return fields;
}

using testing::IsMarkerColour;
using testing::PixelsAround;
using testing::PlotOnScreen;
using testing::PlotPixelOf;

// The not-computed symbol's magenta.
bool IsNotComputedColour(QColor c) { return c == QColor(255, 0, 255); }

class CriticalAreaStudyTest : public EndToEndTest {
protected:
  // The plate study in Data, the scatterer folder the scenario names being Data itself; with
  // `both_faces` the plate scatters from its back as well.
  fs::path PrepareStudy(bool both_faces) {
    const fs::path data = folder_ / "Data";
    fs::create_directories(data);
    const fs::path cases = fs::path(SHELL_TESTDATA) / "cases" / "study_plate";
    fs::copy_file(cases / "study_plate.itp", data / "study_plate.itp");
    std::optional<std::vector<std::string>> plate = ReadTextLines(cases / "tail60.PSC");
    std::optional<std::vector<std::string>> scenario = ReadTextLines(cases / "study_plate.dat");
    EXPECT_TRUE(plate && scenario);
    if (!plate || !scenario)
      return {};
    if (both_faces) {
      plate->insert(plate->end(), std::begin(kBackFace), std::end(kBackFace));
      // The scenario keeps a copy of the plate's cards after each naming of the file.
      std::vector<std::string> faces;
      for (std::size_t k = 0; k < scenario->size(); ++k) {
        faces.push_back((*scenario)[k]);
        if (k >= 2 && (*scenario)[k - 2].rfind("SP", 0) == 0 &&
            (*scenario)[k].find("-30.00") != std::string::npos)
          faces.insert(faces.end(), std::begin(kBackFace), std::end(kBackFace));
      }
      *scenario = faces;
    }
    for (std::string& line : *scenario)
      if (line == "SD  .")
        line = "SD  " + (data / "").string();
    EXPECT_EQ(WriteTextLines(data / "tail60.PSC", *plate), "");
    EXPECT_EQ(WriteTextLines(data / "study_plate.dat", *scenario), "");
    return data / "study_plate.dat";
  }

  // File > Save Iterative under the scenario's own name.
  void SaveIterative() {
    AnswerSaveKeepingTheName();
    QAction* entry = testing::MainMenuEntry(*main_, {"File", "Save Iterative"});
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    QApplication::processEvents();
  }

  // Run > Run Iteration File, starting at case 1; the Iteration Processing window follows.
  frmGetTolerance* RunIterationFile() {
    responder_->Then({"frmMessage", "", {}, "cmdOKMid"}); // "Enter Start Num:" 1
    QAction* entry = testing::MainMenuEntry(*main_, {"Run", "Run Iteration File"});
    EXPECT_NE(entry, nullptr);
    if (entry == nullptr)
      return nullptr;
    entry->trigger();
    QApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* window = qobject_cast<frmGetTolerance*>(top); window && window->isVisible())
        return window;
    return nullptr;
  }

  // The table sent to the .cas file, then Begin.
  void Begin(frmGetTolerance& processing) {
    if (!processing.chkSendResults->isChecked())
      processing.chkSendResults->click();
    responder_->Then({"MsgBox", "", {}, "OK"}); // the cases not computed in full
    processing.cmdOK->click();
    QApplication::processEvents();
  }

  // Run > Iterative Analysis > Show Result Plot: the plot window on the screen.
  frmPlotter* ShowResultPlot() {
    QAction* entry =
        testing::MainMenuEntry(*main_, {"Run", "Iterative Analysis", "Show Result Plot"});
    EXPECT_NE(entry, nullptr);
    if (entry == nullptr)
      return nullptr;
    entry->trigger();
    return testing::ShownPlotWindow();
  }

  // Options: the marker bands by 10 % (the study's cases lie between 10 and 25 %); then two
  // zooms out about the middle so that both sides of the centre line are in the plot.
  void ShowTheWholeGridByTenPercent(frmPlotter& plot) {
    responder_->Then({"frmCritPlotParams", "", {{"cmbCritArea", "10"}}, "cmdOK"});
    plot.cmdOptions->click();
    plot.activateWindow();
    testing::PressKey(&plot, Qt::Key_Comma);
    testing::PressKey(&plot, Qt::Key_Comma);
    plot.cmdRedraw->click();
  }

  // The whole study through the menus, up to the plot on the screen.
  frmPlotter* RunTheStudy(bool both_faces) {
    const fs::path scenario = PrepareStudy(both_faces);
    StartProgram();
    OpenScenario(scenario);
    SaveIterative();
    frmGetTolerance* processing = RunIterationFile();
    EXPECT_NE(processing, nullptr) << "the Iteration Processing window";
    if (processing == nullptr)
      return nullptr;
    Begin(*processing);
    EXPECT_TRUE(fs::exists(folder_ / "Data" / "study_plate.cas"));
    frmPlotter* plot = ShowResultPlot();
    EXPECT_NE(plot, nullptr) << "the Critical Area Plot window";
    if (plot != nullptr)
      ShowTheWholeGridByTenPercent(*plot);
    return plot;
  }
};

// Save Iterative under a new name writes the scenario itself there, beside its study: the
// title names a file that exists, Show Result Plot finds the study's table beside it, and the
// file reopens with the scatterers the study was made of.
TEST_F(CriticalAreaStudyTest, SaveIterativeUnderANewNameSavesTheScenarioOfItsStudy) {
  const fs::path original = PrepareStudy(false);
  const std::string original_bytes = Bytes(original);
  StartProgram();
  OpenScenario(original);
  // The study's plate, turned by 10 degrees in the table before the save.
  TypeScattererRow(1, "tail60", {"0", "0", "0", "10"});
  const fs::path renamed = folder_ / "Data" / "renamed.dat";
  responder_->Then({"FileDialog", "Save", {{"FileName", renamed.string()}}, "OK"});
  QAction* save = testing::MainMenuEntry(*main_, {"File", "Save Iterative"});
  ASSERT_NE(save, nullptr);
  save->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(fs::exists(renamed)) << "the scenario itself under the chosen name";
  EXPECT_TRUE(fs::exists(folder_ / "Data" / "renamed.itl"));
  EXPECT_EQ(main_->ScenarioPathShown().toStdString(), renamed.string());
  EXPECT_EQ(Bytes(original), original_bytes) << "the scenario opened stays as it was";
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == "WrittenSet")
      top->close();

  frmGetTolerance* processing = RunIterationFile();
  ASSERT_NE(processing, nullptr) << "the Iteration Processing window";
  Begin(*processing);
  ASSERT_TRUE(fs::exists(folder_ / "Data" / "renamed.cas"));
  processing->close();
  frmPlotter* plot = ShowResultPlot();
  ASSERT_NE(plot, nullptr) << "the Critical Area Plot of the study";
  plot->close();
  QApplication::processEvents();

  // Reopened, the file shows the study's scene: the plate as turned before the save.
  OpenScenario(original);
  EXPECT_EQ(TheScatterTable().Frame().grdSelect->TextMatrix(1, kScatColAngle).find("10"),
            std::string::npos)
      << "the original keeps its own scene";
  OpenScenario(renamed);
  const platform::FlexGrid& table = *TheScatterTable().Frame().grdSelect;
  EXPECT_EQ(table.TextMatrix(1, kScatColName), "TAIL60");
  EXPECT_EQ(std::stod(table.TextMatrix(1, kScatColAngle)), 10.0);
  EXPECT_EQ(main_->ScenarioPathShown().toStdString(), renamed.string());
  CloseProgram();
}

// The plate faces the positive offsets only: there the cases computed and their markers
// stand; the cases behind the plate were not computed and carry their own symbol, never the
// look of a clear location.
TEST_F(CriticalAreaStudyTest, AOneSidedPlateShowsItsComputedCasesAndMarksTheOthers) {
  frmPlotter* plot = RunTheStudy(false);
  ASSERT_NE(plot, nullptr);
  const QImage screen = PlotOnScreen(*plot);
  SaveScreenshot(*plot, "critical_area_one_sided");
  const int reach = static_cast<int>(plot->PlotArea().sngAreaWidth / 60);
  const auto magenta = IsNotComputedColour;
  // Every computed case above the base of 10 % has its marker where the table places it.
  const std::optional<std::vector<std::string>> table =
      ReadTextLines(folder_ / "Data" / "study_plate.cas");
  ASSERT_TRUE(table.has_value());
  int marked = 0;
  for (std::size_t k = 2; k < table->size() && (*table)[k].rfind("END", 0) != 0; ++k) {
    const std::vector<std::string> f = Fields((*table)[k]);
    ASSERT_GE(f.size(), 29u) << (*table)[k];
    if (std::find(f.begin(), f.end(), "NC") != f.end())
      continue;
    const int zone = std::stoi(f[14]);
    const double value = std::stod(f[static_cast<std::size_t>(3 * zone - 2)]);
    const QPoint at = PlotPixelOf(*plot, std::stod(f[0]), std::stod(f[1]));
    if (value > 10) {
      EXPECT_GT(PixelsAround(screen, at, reach, IsMarkerColour), 0) << (*table)[k];
      ++marked;
    }
    EXPECT_EQ(PixelsAround(screen, at, reach, magenta), 0) << "a computed case: " << (*table)[k];
  }
  EXPECT_GT(marked, 0) << "markers where the plate faced the system";
  // The cases the plate turned its back on were not computed: the not-computed symbol at every
  // one of them, explained in the legend, never the look of a clear location. (The study
  // writes the mark into their rows.)
  for (double x : kSetbacks)
    for (double y : {-800.0, -400.0, 0.0})
      EXPECT_GT(PixelsAround(screen, PlotPixelOf(*plot, x, y), reach + 2, magenta), 0)
          << "not computed at (" << x << ", " << y << ")";
  const QRect legend(0, static_cast<int>(plot->PlotArea().sngAreaBottom) + 8, screen.width(),
                     screen.height() - static_cast<int>(plot->PlotArea().sngAreaBottom) - 8);
  int legend_magenta = 0;
  for (int y = legend.top(); y <= legend.bottom(); ++y)
    for (int x = legend.left(); x <= legend.right(); ++x)
      legend_magenta += magenta(screen.pixelColor(x, y));
  EXPECT_GT(legend_magenta, 0) << "the legend explains the not-computed symbol";
  CloseProgram();
}

// With both faces the plate scatters alike from either side of the centre line: the map is
// its own mirror image about that line, within a marker. The face turned away at each place
// lost nothing, since the other face was lit: those cases computed. On the centre line itself
// the plate stands edge-on to the localizer, neither face is lit, and those cases stay marked.
TEST_F(CriticalAreaStudyTest, ATwoSidedPlateGivesAMapMirroredAboutTheCentreLine) {
  frmPlotter* plot = RunTheStudy(true);
  ASSERT_NE(plot, nullptr);
  const QImage screen = PlotOnScreen(*plot);
  SaveScreenshot(*plot, "critical_area_two_sided");
  const CritPlotArea& area = plot->PlotArea();
  const int centre = PlotPixelOf(*plot, -7000, 0).y();
  const int reach = static_cast<int>(area.sngAreaWidth / 60);
  const std::optional<std::vector<std::string>> table =
      ReadTextLines(folder_ / "Data" / "study_plate.cas");
  ASSERT_TRUE(table.has_value());
  int rows = 0;
  for (std::size_t k = 2; k < table->size() && (*table)[k].rfind("END", 0) != 0; ++k, ++rows) {
    const std::vector<std::string> f = Fields((*table)[k]);
    ASSERT_GE(f.size(), 29u) << (*table)[k];
    const bool edge_on = std::stod(f[1]) == 0;
    EXPECT_EQ(std::find(f.begin(), f.end(), "NC") != f.end(), edge_on) << (*table)[k];
    const int magenta = PixelsAround(screen, PlotPixelOf(*plot, std::stod(f[0]), std::stod(f[1])),
                                     reach + 2, IsNotComputedColour);
    EXPECT_EQ(magenta > 0, edge_on) << "the not-computed symbol at " << (*table)[k];
  }
  EXPECT_EQ(rows, 25);
  int above = 0, below = 0, unmatched = 0;
  for (int y = static_cast<int>(area.sngAreaTop) + 1; y < static_cast<int>(area.sngAreaBottom);
       ++y) {
    const int mirrored = 2 * centre - y;
    if (y == centre || mirrored <= area.sngAreaTop || mirrored >= area.sngAreaBottom)
      continue;
    for (int x = static_cast<int>(area.sngAreaLeft) + 1; x < static_cast<int>(area.sngAreaRight);
         ++x) {
      if (!IsMarkerColour(screen.pixelColor(x, y)))
        continue;
      (y < centre ? above : below) += 1;
      const QColor colour = screen.pixelColor(x, y);
      if (PixelsAround(screen, QPoint(x, mirrored), reach, [&](QColor c) { return c == colour; }) ==
          0)
        ++unmatched;
    }
  }
  EXPECT_GT(above, 0) << "markers above the centre line";
  EXPECT_GT(below, 0) << "markers below it";
  EXPECT_EQ(unmatched, 0) << "marker pixels without their mirror image";
  CloseProgram();
}

} // namespace
} // namespace tessaly::end_to_end
