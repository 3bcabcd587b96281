// A user's whole job on each shipped example: open it, look at the plan, change a value,
// run, read the approach plot and the verdicts, save, close, start again and reopen. The
// changed scenario's plot points are the reference copies' bytes, and the reopened scenario
// holds the change and runs to the same plot points, byte for byte.
#include <chrono>
#include <functional>
#include <thread>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "common/text_lines.h"
#include "panel/panel_controls_test_support.h"
#include "platform/flex_grid.h"
#include "platform/library_loader.h"
#include "platform/picture_box.h"
#include "plots/frmOutput.h"
#include "plots/results_panel.h"
#include "sarovan/navaid_exports.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "shell/end_to_end_test_support.h"
#include "views/plan_view_frame.h"

namespace tessaly::end_to_end {
namespace {

struct ExampleCase {
  const char* name;
  const char* scenario;
  const char* plot_points;
  // What the user changes, and where the reopened scenario shows it.
  std::function<void(EndToEndTest&, frmMain&)> change;
  std::function<std::string(frmMain&)> changed_value;
  const char* expected_value;
  const char* saved_form; // the changed value as the scenario file carries it to the library
  int analysis_category;  // chosen in the plot window's Analysis menu
};

void PrintTo(const ExampleCase& example, std::ostream* out) { *out << example.name; }

std::string PanelText(frmMain& main, Box box) {
  return testing::PanelBox(main, box)->text().toStdString();
}

class ExampleJob : public EndToEndTest, public ::testing::WithParamInterface<ExampleCase> {
public:
  void TypeInto(Box box, const char* text) { TypeIntoPanel(box, text); }
};

// Every label of the results panel that carries text: the verdicts on the screen.
std::vector<std::string> VerdictTexts() {
  std::vector<std::string> texts;
  if (frmResults* panel = LoadedResultsPanel())
    for (const QLabel* label : panel->findChildren<QLabel*>())
      if (label->isVisibleTo(panel) && !label->text().trimmed().isEmpty())
        texts.push_back(label->text().toStdString());
  return texts;
}

TEST_P(ExampleJob, OpenChangeRunJudgeSaveReopen) {
  const ExampleCase& c = GetParam();
  const fs::path scenario = Example(c.scenario);
  const fs::path plot_points = Example(c.plot_points);

  StartProgram();
  OpenScenario(scenario);
  ASSERT_EQ(shared().strCurrentDatFile, scenario.string());
  SaveScreenshot(*PlanFrame().Plotter, std::string(c.name) + "_plan");
  c.change(*this, *main_);
  RunFullAndPlot(ExampleField(c.scenario));
  ASSERT_EQ(shared().udtIterSettings.bytErrorFlag, 0);
  frmOutput* plot = PlotWindow();
  ASSERT_NE(plot, nullptr) << "no approach plot after the run";
  EXPECT_GE(plot->model.bytPlotTraces, 1);
  if (c.analysis_category > 0)
    plot->mnuCategory.at(static_cast<std::size_t>(c.analysis_category))->trigger();
  EXPECT_FALSE(VerdictTexts().empty()) << "no tolerance verdicts on the screen";
  SaveScreenshot(*main_, std::string(c.name) + "_main");
  SaveScreenshot(*plot, std::string(c.name) + "_plot");
  if (frmResults* panel = LoadedResultsPanel())
    SaveScreenshot(*panel, std::string(c.name) + "_verdicts");

  SaveScenario();
  const std::string saved = Bytes(scenario);
  EXPECT_NE(saved.find(c.saved_form), std::string::npos) << "the change did not reach the file\n"
                                                         << saved;
  const std::string points = Bytes(plot_points);
  ASSERT_EQ(points.rfind("<no file", 0), std::string::npos) << points;
  // On an intended physics change: check <build>/end_to_end_points/X.PTS, copy it over testdata's.
  const fs::path kept = KeepProducedPoints(c.plot_points, points);
  EXPECT_TRUE(SameBytes(Bytes(ReferencePoints(c.plot_points)), points))
      << c.name << ": the plot points after the change are not the reference "
      << ReferencePoints(c.plot_points) << " (this run's are kept at " << kept << ")";
  CloseProgram();

  if (std::string_view(c.name) == "glideslope")
    KeepGlideSlopeAntennas(); // the start-up opens the last scenario again
  StartProgram();
  OpenScenario(scenario);
  EXPECT_EQ(c.changed_value(*main_), c.expected_value);
  fs::remove(plot_points);
  RunFullAndPlot(ExampleField(c.scenario));
  EXPECT_EQ(shared().udtIterSettings.bytErrorFlag, 0);
  EXPECT_EQ(Bytes(plot_points), points) << "the reopened scenario ran to other plot points";
  EXPECT_EQ(Bytes(scenario), saved) << "the reopened scenario was saved differently";
  EXPECT_NE(PlotWindow(), nullptr);
}

const ExampleCase kExamples[] = {
    {"localizer", "localizer_hangar.dat", "localizer_hangar.PTS",
     [](EndToEndTest& test, frmMain&) {
       static_cast<ExampleJob&>(test).TypeInto(ils_box::AntennaSetback, "1200");
     },
     [](frmMain& main) { return PanelText(main, ils_box::AntennaSetback); }, "1200.00",
     "    -11200.00      0.00      5.57", 1},
    {"glideslope", "glideslope_powerline.dat", "glideslope_powerline.PTS",
     [](EndToEndTest& test, frmMain&) {
       static_cast<ExampleJob&>(test).TypeInto(ils_box::MainOffset, "450");
     },
     [](frmMain& main) { return PanelText(main, ils_box::MainOffset); }, "450.00",
     "     -1000.00    450.00", 1},
    {"vor", "vor_turbine.dat", "vor_turbine.PTS",
     // The tower moves 200 ft north of where its file puts it, in the scatterer table.
     [](EndToEndTest&, frmMain&) {
       TheScatterTable().Frame().grdSelect->SetTextMatrix(1, 5, "200.00");
     },
     [](frmMain&) { return TheScatterTable().Frame().grdSelect->TextMatrix(1, 5); }, "200.00",
     "       200.0         0.0", 1},
};

INSTANTIATE_TEST_SUITE_P(Examples, ExampleJob, ::testing::ValuesIn(kExamples),
                         [](const ::testing::TestParamInfo<ExampleCase>& info) {
                           return std::string(info.param.name);
                         });

// The file with its scatterer-folder line cut out: a save writes the folder it found.
std::string WithoutFolderLine(std::string bytes) {
  const std::size_t at = bytes.find("\r\nSD  ");
  if (at != std::string::npos)
    bytes.erase(at + 2, bytes.find("\r\n", at + 2) - at);
  return bytes;
}

// What is shipped is what the program writes: each example opened and saved unchanged
// keeps its bytes (but for the folder it names), so its first run computes the scenario as
// the file shows it.
TEST_F(EndToEndTest, ExamplesSavedUnchangedKeepTheirBytes) {
  StartProgram();
  for (const char* name : {"localizer_hangar.dat", "glideslope_powerline.dat", "vor_turbine.dat"}) {
    SCOPED_TRACE(name);
    const std::string shipped = Bytes(Example(name));
    OpenScenario(Example(name));
    SaveScenario();
    const std::string saved = Bytes(Example(name));
    EXPECT_EQ(WithoutFolderLine(saved), WithoutFolderLine(shipped));
    if (saved.rfind("SY", 0) == 0) {
      EXPECT_NE(saved.find("\r\nSD  " + (folder_ / "Examples" / "").string() + "\r\n"),
                std::string::npos);
    }
  }
}

// An ILS example is studied as a new scenario is: its iteration lists hold cases (an option
// word without list columns wrote batch lines that gave no study results), and each trace
// has a course width (with 0 the glide path fit, and the crossing height, came out 0).
TEST_F(EndToEndTest, IlsExamplesAreReadyForAStudyAndTheirAnalysis) {
  StartProgram();
  for (const auto& [name, width_deg] :
       {std::pair{"localizer_hangar.dat", 3.64}, std::pair{"glideslope_powerline.dat", 0.7}}) {
    SCOPED_TRACE(name);
    OpenScenario(Example(name));
    EXPECT_NE(shared().udtIterSettings.intItOptions & 15, 0);
    for (int trace = 1; trace <= shared().udtPlotSettings.bytTraceCount; ++trace)
      EXPECT_DOUBLE_EQ(shared().udtPlotSettings.dblTraceCrsWidth[trace], width_deg) << trace;
  }
}

// "Tessaly <scenario>" opens the scenario named, not the last one of the settings file; a
// name that is not there is said, and the last scenario opens as without it.
TEST_F(EndToEndTest, TheScenarioNamedOnTheCommandLineOpens) {
  StartProgram();
  OpenScenario(Example("localizer_hangar.dat"));
  CloseProgram();

  StartProgram("\"" + Example("vor_turbine.dat").string() + "\"");
  EXPECT_EQ(Shared().strCurrentDatFile, Example("vor_turbine.dat").string());
  EXPECT_EQ(main_->ScenarioPathShown().toStdString(), Example("vor_turbine.dat").string());
  CloseProgram();

  responder_->Then({"MsgBox", "", {}, "OK"});
  StartProgram("\"" + (folder_ / "gone.dat").string() + "\"");
  EXPECT_NE(responder_->Shown().back().texts.at("qt_msgbox_label").find("gone.dat"),
            std::string::npos);
  EXPECT_EQ(Shared().strCurrentDatFile, Example("vor_turbine.dat").string()) << "the last one";
}

// A run reads the scenario; it must not change what the next save writes: each example saved,
// run in full and saved again keeps the bytes of its first save.
TEST_F(EndToEndTest, ARunBetweenTwoSavesChangesNothingSaved) {
  StartProgram();
  for (const char* name : {"localizer_hangar.dat", "glideslope_powerline.dat", "vor_turbine.dat"}) {
    SCOPED_TRACE(name);
    OpenScenario(Example(name));
    SaveScenario();
    const std::string before_run = Bytes(Example(name));
    RunFullAndPlot(ExampleField(name));
    ASSERT_NE(PlotWindow(), nullptr);
    PlotWindow()->close();
    SaveScenario();
    EXPECT_TRUE(SameBytes(before_run, Bytes(Example(name))));
  }
}

// The ILS example run through the window, then its saved scenario and the window's
// post-processing request run through the library's exports alone: the same field file and
// the same plot points.
TEST_F(EndToEndTest, IlsExampleGivesTheSameFilesThroughTheWindowAndTheExports) {
  const fs::path scenario = Example("localizer_hangar.dat");
  StartProgram();
  OpenScenario(scenario);
  RunFullAndPlot();
  ASSERT_EQ(shared().udtIterSettings.bytErrorFlag, 0);
  const std::string window_fields = Bytes(Scratch("localizer_hangar.fld"));
  const std::string window_points = Bytes(Example("localizer_hangar.PTS"));
  ASSERT_EQ(window_points.rfind("<no file", 0), std::string::npos);

  // The request names the folder the plot points go to on its first line.
  const fs::path direct = folder_ / "direct";
  fs::create_directories(direct / "scratch");
  fs::copy_file(scenario, direct / "localizer_hangar.dat");
  std::optional<std::vector<std::string>> request = ReadTextLines(Scratch("ilspost.tmp"));
  ASSERT_TRUE(request && !request->empty());
  request->front() = direct.string() + "/";
  WriteTextLines(direct / "scratch" / "ilspost.tmp", *request);

  using platform::LibraryExport;
  constexpr auto kLanvik = platform::NavaidLibrary::Lanvik;
  const auto start = LibraryExport<ILSCalc_Start_fn>(kLanvik, "ILSCalc_Start");
  const auto progress = LibraryExport<ILSCalc_GetProgress_fn>(kLanvik, "ILSCalc_GetProgress");
  const auto stop = LibraryExport<ILSCalc_Stop_fn>(kLanvik, "ILSCalc_Stop");
  const auto post = LibraryExport<ILSPost_fn>(kLanvik, "ILSPost");
  ASSERT_TRUE(start && progress && stop && post) << platform::LibraryLoadError(kLanvik);
  ASSERT_EQ(start("localizer_hangar", direct.c_str(), direct.c_str(), 0), ILS_START_OK);
  int percent = 0;
  for (int wait = 0; wait < 6000 && progress(&percent) == RUN_STATE_RUNNING; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(progress(&percent), RUN_STATE_FINISHED);
  stop();
  ASSERT_EQ(post((direct / "scratch/").c_str()), ILS_POST_DONE);

  EXPECT_EQ(Bytes(direct / "scratch" / "localizer_hangar.fld"), window_fields);
  EXPECT_EQ(Bytes(direct / "localizer_hangar.PTS"), window_points);
}

// Stop pressed during a long run: the scenario file and its plot points stay as the last
// finished run left them.
TEST_F(EndToEndTest, StopDuringALongRunLeavesTheScenarioAndItsFiles) {
  const fs::path scenario = Example("localizer_hangar.dat");
  // A step of one foot along the approach makes the example run long.
  std::optional<std::vector<std::string>> lines = ReadTextLines(scenario);
  ASSERT_TRUE(lines);
  bool long_run = false;
  for (std::string& line : *lines)
    if (line.find("20000.0    1000.0    250.00") != std::string::npos) {
      line.replace(line.find("250.00"), 6, "  1.00");
      long_run = true;
    }
  ASSERT_TRUE(long_run) << "the example's approach line changed";
  WriteTextLines(scenario, *lines);

  StartProgram();
  OpenScenario(scenario);
  RunFullAndPlot();
  ASSERT_EQ(shared().udtIterSettings.bytErrorFlag, 0);
  const std::string saved = Bytes(scenario);
  const std::string points = Bytes(Example("localizer_hangar.PTS"));
  if (frmOutput* plot = PlotWindow())
    plot->close();

  AnswerSaveKeepingTheName();
  responder_->Then({"frmMessage", "2", {}, "cmdOKMid", 2}); // Stop, at the first poll
  main_->mnuRunPlot->trigger();
  bool stop_pressed = false;
  for (const platform::ShownWindow& shown : responder_->Shown())
    for (const std::string& pressed : shown.pressed)
      stop_pressed |= shown.window == "frmMessage" && pressed == "cmdOKMid";
  EXPECT_TRUE(stop_pressed) << "the run ended before Stop could be pressed";
  EXPECT_NE(shared().udtIterSettings.bytErrorFlag, 0) << "the stopped run counted as done";
  EXPECT_EQ(Bytes(scenario), saved);
  EXPECT_EQ(Bytes(Example("localizer_hangar.PTS")), points);
  EXPECT_EQ(PlotWindow(), nullptr) << "a stopped run was plotted";
}

} // namespace
} // namespace tessaly::end_to_end
