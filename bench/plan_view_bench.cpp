// The site plan on the main window with 10, 100 and 500 rows in the scatterer table of a
// VOR site (plates, wires and cylinders by turns, each row placed apart), in the 2-D views
// "Scat" and "Full" and in the 3-D view. Two costs: the redraw that the table or the scatterer
// files ask for (the outlines gathered from the files again, then drawn), and the redraw of a view
// change (outlines kept, the plan fitted and drawn). The main window is the program's own, over a
// program folder filled as an installation fills it; it draws with the offscreen platform.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QRadioButton>
#include <QtGlobal>
#include <benchmark/benchmark.h>

#include "bench/bench_files.h"
#include "bench/offscreen_bench.h"
#include "common/locale_seam.h"
#include "common/shared_state.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "platform/scripted_responder.h"
#include "scatterers/scatter_table_frame.h"
#include "shell/first_run.h"
#include "shell/main_window_test_support.h"
#include "shell/program_windows.h"
#include "views/plan_3d_toggle.h"
#include "views/plan_view.h"
#include "views/plan_view_frame.h"

namespace {

namespace fs = std::filesystem;
using namespace tessaly;

constexpr int kPictureWidth = 640, kPictureHeight = 480;

const fs::path& ProgramFolder() {
  static const fs::path folder =
      fs::temp_directory_path() / ("plan_view_bench_" + std::to_string(::getpid()));
  return folder;
}

// The VOR form of a two-walled building, a power-line span and a water tank, in feet: a
// header line, then a type line and a value line per record.
void WriteScattererFiles(const fs::path& scat) {
  fs::create_directories(scat);
  bench::write_bytes(scat / "RECT.PSC",
                     "RECT.PSC       Office building\r\n"
                     " 1  1  3  South wall\r\n"
                     "    0.0000     0.0000       0.0000       0.0000     200.0000      40.0000"
                     "      90.0000       0.0000\r\n"
                     " 1  1  3  West wall\r\n"
                     "    0.0000     0.0000       0.0000       0.0000     120.0000      40.0000"
                     "       0.0000       0.0000\r\n");
  bench::write_bytes(scat / "LINE.WSC",
                     "LINE.WSC  Power line\r\n"
                     " 6  2  1  Span\r\n"
                     "        0.0000     100.0000       0.0000      10.0000     100.0000"
                     "      90.0000      10.0000       0.5000\r\n");
  bench::write_bytes(scat / "TANK.CSC", "TANK.CSC   f\r\n 3  1  1  Water tank\r\n"
                                        "1000 90 0 0 40 30 0 0 0 90\r\n");
}

// The main window with its plan: made once, the table refilled for every site.
class Program {
public:
  Program() {
    const fs::path& folder = ProgramFolder();
    fs::remove_all(folder);
    if (!FillProgramFolder(folder, TESSALY_INSTALL_FOLDER).empty() ||
        !CopyFileSet(folder, kParameterSet, "para", true).failed.empty())
      throw std::runtime_error("the program folder could not be filled");
    // An installed program folder: no unit question, the change notice already seen.
    bench::write_bytes(folder / "Veltrane.ini", "0\r\n\"\"\r\n0\r\n2\r\n");
    bench::write_bytes(folder / "RecentUpdates.tmp", "062310a\r\n");
    WriteScattererFiles(folder / "scat");
    // A user's scatterer files were written long before the plan reads them; the plan keeps
    // what it read only of a file whose last change lies a few seconds back.
    std::this_thread::sleep_for(std::chrono::milliseconds(3200));
    platform::InstallPlatformHooks();
    InstallProgramWindows();
    main_ = testing::MakeMainWindow(folder);
    PlanFrame().Plotter->setFixedSize(kPictureWidth, kPictureHeight);
    main_->show();
    Settle();
  }
  ~Program() {
    ReleasePlanOpenGL();
    main_.reset();
    std::error_code error;
    fs::remove_all(ProgramFolder(), error);
  }

  static void Settle() {
    for (int i = 0; i < 3; ++i)
      QApplication::processEvents();
  }

  // The site of `rows` rows in the view `view`: 0 2-D "Scat", 1 2-D "Full", 2 3-D.
  void Site(int rows, int view) {
    SharedState& shared = Shared();
    shared.strScatDir = (ProgramFolder() / "scat").string();
    shared.udtScenario.NavaidType = 2;
    shared.udtIterSettings.intScatRefBits = 0;
    platform::FlexGrid& grid = *TableFrame().grdSelect;
    grid.SetRows(rows + 1);
    grid.SetCols(9);
    const char* kinds[] = {"VP", "VW", "VC"};
    const char* names[] = {"RECT", "LINE", "TANK"};
    for (int row = 1; row <= rows; ++row) {
      const int k = (row - 1) % 3;
      // Rows spread over a few miles north and east of the station, as at a busy site.
      const std::string north = std::to_string(-6000 + 173 * ((row * 37) % 70));
      const std::string east = std::to_string(-6000 + 211 * ((row * 53) % 57));
      const std::string cells[] = {"X",   kinds[k], names[k], "row " + std::to_string(row),
                                   north, east,     "0",      std::to_string(row % 360)};
      for (int col = 1; col <= 8; ++col)
        grid.SetTextMatrix(row, col, cells[col - 1]);
    }
    grid.SetCurrentCell(1, 3);
    PlanFrame().udtPlanView.bytCameraSpeed = kCameraAtRest;
    if (!PlanFrame().chkAutoZoom->isChecked())
      PlanFrame().chkAutoZoom->click();
    PlanFrame().optAutoZoom[view == 1 ? 1u : 0u]->click();
    // The switch beside the picture, as the user flips it.
    if ((PlanFrame().udtPlanView.bytView3D == 1) != (view == 2))
      Toggle3DView();
    Settle();
    if ((PlanFrame().udtPlanView.bytView3D == 1) != (view == 2))
      throw std::runtime_error("the plan did not switch between 2-D and 3-D");
    // A view option already chosen gathers nothing: the site's outlines are gathered here.
    PlanFrame().udtPlanView.bytOutlinesLoaded = 0;
    DrawAllCloseUp();
  }

  int OutlineCount() const { return PlanFrame().udtPlanView.udtPlanOutlines.OutlineCount(); }

private:
  std::unique_ptr<QMainWindow> main_;
};

Program* program = nullptr;

void SetCounters(benchmark::State& state, int rows) {
  state.counters["rows"] = rows;
  state.counters["outlines"] = program->OutlineCount();
}

// The table or a scatterer file changed: the outlines are gathered again and drawn.
void PlanRedrawGathering(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  program->Site(rows, static_cast<int>(state.range(1)));
  for (auto _ : state) {
    PlanFrame().udtPlanView.bytOutlinesLoaded = 0;
    DrawAllCloseUp();
  }
  SetCounters(state, rows);
}

// The view changed: the gathered outlines are fitted and drawn again.
void PlanRedrawKeepingOutlines(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  program->Site(rows, static_cast<int>(state.range(1)));
  for (auto _ : state)
    DrawAllCloseUp();
  SetCounters(state, rows);
}

void Sites(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"rows", "view"}); // view 0 2-D Scat, 1 2-D Full, 2 3-D
  for (const int view : {0, 1, 2})
    for (const int rows : {10, 100, 500})
      benchmark->Args({rows, view});
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(PlanRedrawGathering)->Apply(Sites);
BENCHMARK(PlanRedrawKeepingOutlines)->Apply(Sites);

} // namespace

int main(int argc, char** argv) {
  bench::UseOffscreenPlatform();
  QApplication application(argc, argv);
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  platform::ScriptedResponder responder; // a question the plan asks is a fault of the bench
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  int status = bench::RunWithProgram(program);
  for (const platform::ShownWindow& shown : responder.Shown()) {
    std::string texts;
    for (const auto& [name, text] : shown.texts)
      texts += " " + name + "=\"" + text + "\"";
    std::fprintf(stderr, "unanswered window %s:%s\n", shown.window.c_str(), texts.c_str());
    status = 1;
  }
  benchmark::Shutdown();
  return status;
}
