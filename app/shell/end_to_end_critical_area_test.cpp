// A critical-area study made in the windows as a user makes it: a localizer with one vertical
// plate moved over a grid symmetric about the centre line, saved as an iterative set, run,
// evaluated in the Iteration Processing window and shown as the result plot. What the plot
// window puts on the screen is what the user trusts.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include "common/locale_seam.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/text_lines.h"
#include "critical_area/frmPlotter.h"
#include "critical_area/plot_markers.h"
#include "critical_area/plot_screen_test_support.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/scatterer_row.h"
#include "services/window_test_support.h"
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

// The fields of a table row, split at the study's delimiter ("," under a point locale, "/\\"
// under a comma locale).
std::vector<std::string> Fields(const std::string& row, const std::string& delimiter = ",") {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t at = row.find(delimiter); at != std::string::npos;
       at = row.find(delimiter, start)) {
    fields.push_back(row.substr(start, at - start));
    start = at + delimiter.size();
  }
  fields.push_back(row.substr(start));
  return fields;
}

using testing::IsMarkerColour;
using testing::PixelsAround;
using testing::PlotOnScreen;
using testing::PlotPixelOf;

// A line of the study's files as the program writes it under a comma locale: the decimal
// commas in the numbers, and the list delimiter that never clashes with them. Names and
// titles keep their points.
std::string AsACommaUserWritesIt(std::string line) {
  if (line.rfind("SD", 0) == 0 || line.rfind("\"", 0) == 0)
    return line;
  if (const std::size_t at = line.find("\",    \""); at != std::string::npos)
    line.replace(at, 7, "\"/\\   \"");
  for (std::size_t at = 1; at + 1 < line.size(); ++at)
    if (line[at] == '.' && std::isdigit(static_cast<unsigned char>(line[at - 1])) != 0 &&
        std::isdigit(static_cast<unsigned char>(line[at + 1])) != 0)
      line[at] = ',';
  return line;
}

// The not-computed symbol's magenta.
bool IsNotComputedColour(QColor c) { return c == QColor(255, 0, 255); }

class CriticalAreaStudyTest : public EndToEndTest {
protected:
  // The plate study in Data, the scatterer folder the scenario names being Data itself; with
  // `both_faces` the plate scatters from its back as well.
  fs::path PrepareStudy(bool both_faces) {
    const fs::path data = folder_ / data_folder_;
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
    if (decimal_commas_) {
      for (std::string& line : *plate)
        line = AsACommaUserWritesIt(line);
      for (std::string& line : *scenario)
        line = AsACommaUserWritesIt(line);
    }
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
    EXPECT_TRUE(fs::exists(folder_ / data_folder_ / "study_plate.cas"));
    frmPlotter* plot = ShowResultPlot();
    EXPECT_NE(plot, nullptr) << "the Critical Area Plot window";
    if (plot != nullptr)
      ShowTheWholeGridByTenPercent(*plot);
    return plot;
  }

  // The folder of the study, under the program folder.
  std::string data_folder_ = "Data";
  // The study's files are those of a user whose locale writes decimal commas.
  bool decimal_commas_ = false;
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

// Under the user's comma locale the program and the libraries write their files with decimal
// commas; the study reads the listings and plot points as it reads them under a point locale.
// The two-faced plate's table is the same, value for value, in both: only the edge-on cases on
// the centre line are not computed.
TEST_F(CriticalAreaStudyTest, ATwoSidedPlateGivesTheSameTableUnderACommaLocale) {
  ASSERT_TRUE(testing::LocaleInstalled("de_DE.UTF-8")) << "de_DE.UTF-8 is not installed";
  ASSERT_TRUE(testing::LocaleInstalled("en_US.UTF-8")) << "en_US.UTF-8 is not installed";
  struct Run {
    const char* locale;
    const char* folder;
    const char* delimiter;
    std::vector<std::vector<std::string>> rows;
  };
  Run runs[] = {{"en_US.UTF-8", "DataPoint", ",", {}}, {"de_DE.UTF-8", "DataComma", "/\\", {}}};
  for (Run& run : runs) {
    SCOPED_TRACE(run.locale);
    testing::ScopedUserLocale user_locale(run.locale);
    TakeTheSystemLocale();
    decimal_commas_ = !DecimalIsPoint();
    data_folder_ = run.folder;
    // Each run starts as a fresh program on the folder would, with no scenario to reopen and
    // no scratch file of the other locale's run.
    fs::remove_all(folder_ / "scratch");
    std::ofstream(folder_ / "Veltrane.ini", std::ios::binary) << "0\r\n\"\"\r\n0\r\n2\r\n";
    frmPlotter* plot = RunTheStudy(true);
    ASSERT_NE(plot, nullptr);
    const std::optional<std::vector<std::string>> table =
        ReadTextLines(folder_ / run.folder / "study_plate.cas");
    ASSERT_TRUE(table.has_value());
    for (std::size_t k = 2; k < table->size() && (*table)[k].rfind("END", 0) != 0; ++k)
      run.rows.push_back(Fields((*table)[k], run.delimiter));
    CloseProgram();
    locale_.emplace(ScopedNumericLocale::Point());
  }
  const std::vector<std::vector<std::string>>& point = runs[0].rows;
  const std::vector<std::vector<std::string>>& comma = runs[1].rows;
  ASSERT_EQ(point.size(), 25u);
  ASSERT_EQ(comma.size(), point.size());
  int not_computed = 0;
  for (std::size_t r = 0; r < point.size(); ++r) {
    ASSERT_GE(comma[r].size(), 29u);
    ASSERT_EQ(comma[r].size(), point[r].size()) << r;
    for (std::size_t f = 0; f < point[r].size(); ++f) {
      // A number may be written with the locale's separator: compare the values.
      const std::optional<double> a = ReadPointOrLocaleNumber(point[r][f]);
      ScopedNumericLocale comma_numbers(ScopedNumericLocale::Comma());
      const std::optional<double> b = ReadPointOrLocaleNumber(comma[r][f]);
      if (a && b)
        EXPECT_EQ(*a, *b) << "row " << r << " field " << f << ": " << point[r][f] << " and "
                          << comma[r][f];
      else
        EXPECT_EQ(point[r][f], comma[r][f]) << "row " << r << " field " << f;
    }
    const bool nc = std::find(comma[r].begin(), comma[r].end(), "NC") != comma[r].end();
    EXPECT_EQ(nc, ReadPointNumber(point[r][1]) == 0.0) << "only the centre line is edge-on";
    not_computed += nc;
  }
  EXPECT_EQ(not_computed, 5);
}

} // namespace
} // namespace tessaly::end_to_end
