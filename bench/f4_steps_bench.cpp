// Run > "Run Full and Plot" (F4) on each shipped example, as a whole and split into its steps.
// The whole: the menu entry triggered with the Save dialog answered as a user answers it, up to
// the plot window painted. The steps: the functions the F4 chain itself calls, one after the
// other, each timed: the save, the library run (the computation input is the saved scenario),
// the post-processing request, the post-processing (ILS: the library's post-processor, then
// the CDI check; VOR: the conversion of the result into plot points), and the plot window
// (the plot file read, the picture drawn, the window opened and painted). The plot read and
// the picture drawn are also timed alone on the same plot file, and the libraries' own share
// by calling their exports directly on the same files, polled every 0.1 ms.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QtGlobal>
#include <benchmark/benchmark.h>

#include "bench/bench_files.h"
#include "bench/offscreen_bench.h"
#include "common/file_resolver.h"
#include "common/locale_seam.h"
#include "common/paths.h"
#include "common/shared_state.h"
#include "panel/panel_link.h"
#include "platform/library_loader.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "platform/scripted_responder.h"
#include "plots/approach_plot_commands.h"
#include "plots/frmOutput.h"
#include "plots/ils_plot_reader.h"
#include "plots/plot_trace_model.h"
#include "plots/results_panel.h"
#include "plots/vor_plot_reader.h"
#include "sarovan/navaid_exports.h"
#include "scenario/files/scenario_save.h"
#include "scenario/files/sim_params.h"
#include "scenario/postprocess/fields_to_cdi.h"
#include "scenario/run/run_chain.h"
#include "scenario/run/run_menu.h"
#include "scenario/run/run_model.h"
#include "scenario/run/run_model_folder.h"
#include "scenario/run/vor_output_dialogs.h"
#include "services/frmMessage.h"
#include "services/message_requests.h"
#include "shell/first_run.h"
#include "shell/main_window_test_support.h"
#include "shell/program_windows.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace {

namespace fs = std::filesystem;
using namespace tessaly;
using Clock = std::chrono::steady_clock;

struct Example {
  const char* name;
  const char* scenario;
};
constexpr Example kExamples[] = {{"localizer", "localizer_hangar.dat"},
                                 {"glideslope", "glideslope_powerline.dat"},
                                 {"vor", "vor_turbine.dat"}};

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

const fs::path& ProgramFolder() {
  static const fs::path folder =
      fs::temp_directory_path() / ("f4_steps_bench_" + std::to_string(::getpid()));
  return folder;
}

platform::ScriptedResponder* responder = nullptr;

void Settle() {
  for (int i = 0; i < 3; ++i)
    QApplication::processEvents();
}

frmOutput* PlotWindow() { return qobject_cast<frmOutput*>(LoadedWindow("frmOutput")); }

// The main window over a program folder filled as a first start fills it, examples included.
class Program {
public:
  Program() {
    const fs::path& folder = ProgramFolder();
    fs::remove_all(folder);
    if (!FillProgramFolder(folder, TESSALY_INSTALL_FOLDER).empty() ||
        !CopyFileSet(folder, kParameterSet, "para", true).failed.empty() ||
        !CopyFileSet(folder, kExampleSet, kExampleSet, true).failed.empty())
      throw std::runtime_error("the program folder could not be filled");
    // An installed program folder: no unit question, the change notice already seen.
    bench::write_bytes(folder / "Veltrane.ini", "0\r\n\"\"\r\n0\r\n2\r\n");
    bench::write_bytes(folder / "RecentUpdates.tmp", "062310a\r\n");
    platform::InstallPlatformHooks();
    InstallProgramWindows();
    main_ = testing::MakeMainWindow(folder);
    main_->show();
    Settle();
  }
  ~Program() {
    if (frmOutput* plot = PlotWindow())
      plot->close();
    Settle();
    main_.reset();
    std::error_code error;
    fs::remove_all(ProgramFolder(), error);
  }

  QMainWindow& Main() { return *main_; }

  // File > Open, the example chosen in the dialog; the glide-slope example's offer to move
  // its antennas is declined.
  void Open(const Example& example) {
    const fs::path file = ProgramFolder() / kExampleSet / example.scenario;
    responder->Then({"FileDialog", "", {{"FileName", file.string()}}, "OK"});
    if (std::string(example.name) == "glideslope")
      responder->Then({"frmMessage", "25", {}, "cmdCancel"});
    Trigger({"File", "Open"});
    Settle();
    if (Shared().strCurrentDatFile != file.string())
      throw std::runtime_error(std::string("the example did not open: ") + example.scenario);
  }

  // The Save dialog of the run keeps the name, and the user lets it replace the file.
  static void AnswerSave() {
    responder->Then({"FileDialog", "Save", {{"FileName", Shared().strCurrentDatFile}}, "OK"})
        .Then({"MsgBox", "", {}, "Yes"});
  }

  void Trigger(const std::vector<QString>& captions) {
    QAction* entry = testing::MainMenuEntry(*main_, captions);
    if (entry == nullptr)
      throw std::runtime_error("no menu entry " + captions.back().toStdString());
    entry->trigger();
  }

private:
  std::unique_ptr<QMainWindow> main_;
};

Program* program = nullptr;

void CheckRun(benchmark::State& state) {
  if (Shared().udtIterSettings.bytErrorFlag != 0 || PlotWindow() == nullptr)
    state.SkipWithError("the run did not end in a plot");
}

// F4 as the user presses it, up to the painted plot.
void F4Whole(benchmark::State& state) {
  const Example& example = kExamples[state.range(0)];
  program->Open(example);
  for (auto _ : state) {
    Program::AnswerSave();
    program->Trigger({"Run", "Run Full and Plot"});
    QApplication::processEvents();
  }
  CheckRun(state);
}

// An export of a library beside the program; a library not found ends the benchmark.
template <typename Function> Function Export(platform::NavaidLibrary library, const char* name) {
  const auto function = platform::LibraryExport<Function>(library, name);
  if (function == nullptr)
    throw std::runtime_error(std::string("no library export ") + name + ": " +
                             platform::LibraryLoadError(library));
  return function;
}

// The library's own time: its run started and polled every 0.1 ms until it ends.
double LibraryRunMs(bool ils) {
  SharedState& shared = Shared();
  const ProgramFolderAsCurrent current(shared.strAppPath);
  const std::string base = FileNameFromPath(shared.strCurrentDatFile, 0);
  const std::string folder = FolderFromPath(shared.strCurrentDatFile);
  const auto start = Clock::now();
  int (*progress)(int*) = nullptr;
  void (*stop)() = nullptr;
  int started = -1;
  if (ils) {
    constexpr auto kLanvik = platform::NavaidLibrary::Lanvik;
    progress = Export<ILSCalc_GetProgress_fn>(kLanvik, "ILSCalc_GetProgress");
    stop = Export<ILSCalc_Stop_fn>(kLanvik, "ILSCalc_Stop");
    started = Export<ILSCalc_Start_fn>(kLanvik, "ILSCalc_Start")(base.c_str(), folder.c_str(),
                                                                 shared.strAppPath.c_str(), 0);
  } else {
    constexpr auto kOrvest = platform::NavaidLibrary::Orvest;
    progress = Export<VORCalc_GetProgress_fn>(kOrvest, "VORCalc_GetProgress");
    stop = Export<VORCalc_Stop_fn>(kOrvest, "VORCalc_Stop");
    started = Export<VORCalc_Start_fn>(kOrvest, "VORCalc_Start")(base.c_str(), folder.c_str());
  }
  if (started != 0)
    throw std::runtime_error("the library did not start");
  for (;;) {
    int percent = 0;
    const int run = progress(&percent);
    if (run != RUN_STATE_IDLE && run != RUN_STATE_RUNNING)
      break;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  const double ms = MsSince(start);
  stop();
  return ms;
}

double LibraryPostMs() {
  SharedState& shared = Shared();
  const ProgramFolderAsCurrent current(shared.strAppPath);
  const std::string scratch = (ResolveInFolder(shared.strAppPath, "scratch") / "").string();
  const auto post = Export<ILSPost_fn>(platform::NavaidLibrary::Lanvik, "ILSPost");
  const auto start = Clock::now();
  post(scratch.c_str());
  return MsSince(start);
}

// The F4 chain step by step, as RunFullAndPlot calls it; the split goes into counters (ms).
void F4Steps(benchmark::State& state) {
  const Example& example = kExamples[state.range(0)];
  program->Open(example);
  QWidget& main = program->Main();
  SharedState& shared = Shared();
  const bool vor = IsVorKind(shared.udtScenario.NavaidType);
  double save = 0, run = 0, request = 0, post = 0, plot = 0, read = 0, draw = 0;
  double library_run = 0, library_post = 0;
  // F4 keeps the plan from redrawing while its chain runs.
  ThePlanView().Frame().bytSuppressPlanDraw = 1;
  for (auto _ : state) {
    auto start = Clock::now();
    HideProgressBar();
    shared.udtIterSettings.bytErrorFlag = 0;
    PanelGetValues(0);
    Program::AnswerSave();
    if (SaveFile(main, 0, vor ? 1 : 0, 0, 0) != 1)
      throw std::runtime_error("the save failed");
    save += MsSince(start);

    start = Clock::now();
    rd_sim_params(shared, shared.strCurrentDatFile);
    std::string current;
    RunModelExecutable(current, 0);
    shared.lngStateBits &= ~kStateComputing;
    run += MsSince(start);

    if (!vor) {
      start = Clock::now();
      WriteRequest("");
      request += MsSince(start);
      start = Clock::now();
      int32_t flag = 0;
      FieldsToCDI(0, flag);
      post += MsSince(start);
    } else {
      start = Clock::now();
      std::string file = shared.strCurrentDatFile;
      VOROutput(file);
      post += MsSince(start);
    }

    if (shared.udtIterSettings.bytErrorFlag != 0)
      throw std::runtime_error(std::string("the run of ") + example.scenario + " failed");

    start = Clock::now();
    shared.strPtsFile = ScenarioSibling(shared.strCurrentDatFile, ".PTS");
    TheApproachPlot().Run(main, PlotStep::ShowPlotWindow);
    if (MessageForm().isVisible())
      MessageForm().hide();
    QApplication::processEvents();
    plot += MsSince(start);

    state.PauseTiming();
    // The plot file read alone, into a model of its own, with the settings the plot took.
    SharedState settings = shared;
    PlotTraceModel model;
    start = Clock::now();
    if (vor)
      ReadVORPlotFile(model, settings, shared.strPtsFile);
    else
      ReadFile(model, settings, shared.strPtsFile);
    read += MsSince(start);
    frmOutput* window = PlotWindow();
    if (window == nullptr)
      throw std::runtime_error("no plot window");
    start = Clock::now();
    window->Redraw();
    draw += MsSince(start);
    library_run += LibraryRunMs(!vor);
    if (!vor)
      library_post += LibraryPostMs();
    state.ResumeTiming();
  }
  ThePlanView().Frame().bytSuppressPlanDraw = 0;
  CheckRun(state);
  const auto mean = [&state](double total) {
    return benchmark::Counter(total / static_cast<double>(state.iterations()));
  };
  state.counters["save_ms"] = mean(save);
  state.counters["run_ms"] = mean(run);
  state.counters["request_ms"] = mean(request);
  state.counters["post_ms"] = mean(post);
  state.counters["plot_ms"] = mean(plot);
  state.counters["read_ms"] = mean(read);
  state.counters["draw_ms"] = mean(draw);
  state.counters["lib_run_ms"] = mean(library_run);
  state.counters["lib_post_ms"] = mean(library_post);
  state.counters["lib_ms"] = mean(library_run + library_post);
}

void Examples(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("example"); // 0 localizer, 1 glide slope, 2 VOR
  for (int example = 0; example < 3; ++example)
    benchmark->Arg(example);
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
}

BENCHMARK(F4Whole)->Apply(Examples);
BENCHMARK(F4Steps)->Apply(Examples);

} // namespace

int main(int argc, char** argv) {
  bench::UseOffscreenPlatform();
  QApplication application(argc, argv);
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  platform::ScriptedResponder scripted;
  responder = &scripted;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  int status = bench::RunWithProgram(program);
  for (const std::string& problem : scripted.Problems()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    status = 1;
  }
  delete LoadedResultsPanel();
  benchmark::Shutdown();
  return status;
}
