/*
 * Computes an ILS scenario twice, as it stands and with its first scatterer mirrored, then opens a
 * combined scenario that plots both results and their sum. RunFlipTest drives the chain: original
 * run, mirrored cells and "_Flip" path, second run, sum files, plot. The steps hand their results
 * on through files beside the scenario and through the shared current path, so their order
 * matters. From the mirroring until the sum files are written, a MirrorUndo stands ready to
 * restore the table and the path.
 */
#include "scenario/run/run_flip.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/file_resolver.h"
#include "common/paths.h"
#include "common/shared_state.h"
#include "common/text_lines.h"
#include "panel/panel_link.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "plots/approach_plot_commands.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "scenario/files/file_menu.h"
#include "scenario/files/file_menu_recent.h"
#include "scenario/files/scenario_save.h"
#include "scenario/run/run_chain.h"
#include "scenario/run/run_flip_files.h"
#include "scenario/run/run_menu.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// MirrorUndo saves and RunFlipTest overwrites the cells at this row and these columns; sharing the
// constants keeps both on the same cells.
constexpr int kMirroredRow = 1;
constexpr int kYOffsetColumn = 6;
constexpr int kAngleColumn = 8;
constexpr const char* kTitle = "Run and Flip";

// The trace colours of the comparison: original orange, flipped light blue, sum blue.
constexpr uint8_t kOriginalColour = 4;
constexpr uint8_t kFlippedColour = 6;
constexpr uint8_t kSumColour = 1;

// Until the test has opened its sum scenario, an early end puts the first scatterer and the
// current path back: the user's scenario is never left mirrored or renamed behind his back.
class MirrorUndo {
public:
  // Must be built before the cells are overwritten, because the text it copies now is what the
  // destructor puts back.
  MirrorUndo(QWidget& main, std::string path)
      : main_(main), path_(std::move(path)),
        y_offset_(TheScatterTable().Frame().grdSelect->TextMatrix(kMirroredRow, kYOffsetColumn)),
        angle_(TheScatterTable().Frame().grdSelect->TextMatrix(kMirroredRow, kAngleColumn)) {}
  // Covers each return of RunFlipTest after the mirroring, so no early exit needs a clean-up of
  // its own. The path is put back before ShowCurrentFile, which is handed only the window.
  ~MirrorUndo() {
    if (done_)
      return;
    TheScatterTable().Frame().grdSelect->SetTextMatrix(kMirroredRow, kYOffsetColumn, y_offset_);
    TheScatterTable().Frame().grdSelect->SetTextMatrix(kMirroredRow, kAngleColumn, angle_);
    Shared().strCurrentDatFile = path_;
    ShowCurrentFile(main_);
  }
  MirrorUndo(const MirrorUndo&) = delete;
  MirrorUndo& operator=(const MirrorUndo&) = delete;

  const std::string& y_offset() const { return y_offset_; }
  const std::string& angle() const { return angle_; }
  void Done() { done_ = true; }

private:
  QWidget& main_;
  std::string path_;
  std::string y_offset_;
  std::string angle_;
  bool done_ = false;
};

void Tell(const std::string& text) { platform::ShowMessageBox(text, kTitle); }

// One run of the test up to its plot file; a run that did not complete is named, so that
// nothing is combined from the plot files an earlier test left behind.
bool RunToPlotFile(QWidget& main, uint8_t bytNoDialog, const char* which) {
  HideProgressBar();
  // RunAndMakePlotFile gives up when this flag is 1 after the computation, so a failure left by an
  // earlier run is cleared first.
  Shared().udtIterSettings.bytErrorFlag = 0;
  PanelGetValues(0);
  if (RunAndMakePlotFile(main, bytNoDialog)) {
    Shared().strPtsFile = ScenarioSibling(Shared().strCurrentDatFile, ".PTS");
    return true;
  }
  Tell(std::string("The ") + which + " run did not complete; nothing was combined.");
  return false;
}

std::optional<std::vector<std::string>> ReadBeside(const std::string& folder,
                                                   const std::string& name) {
  return ReadTextLines(ResolveInFolder(folder, name));
}

// Writes `<base>_Sum.pts` and `<base>_Sum.dat`; false, after saying which file failed,
// when an input could not be read or an output not written.
bool WriteSumFiles(const std::string& folder, const std::string& base) {
  const auto original = ReadBeside(folder, base + ".pts");
  const auto mirrored = ReadBeside(folder, base + "_Flip.pts");
  const auto scenario = ReadBeside(folder, base + ".dat");
  // All three inputs must be there before anything is written, so a missing one leaves no new sum
  // file behind.
  if (!original || !mirrored || !scenario) {
    Tell("The plot files of " + base + " could not be read; nothing was combined.");
    return false;
  }
  const fs::path sum_plot = fs::path(folder) / (base + "_Sum.pts");
  const fs::path sum_scenario = fs::path(folder) / (base + "_Sum.dat");
  for (const auto& [path, lines] : {std::pair{sum_plot, SumPlotLines(*original, *mirrored)},
                                    std::pair{sum_scenario, SumScenarioLines(*scenario)}}) {
    // An empty text means the file was written. The plot file goes first, and the scenario is not
    // tried when it fails.
    const std::string failure = WriteTextLines(path, lines);
    if (!failure.empty()) {
      Tell("Could not write " + path.string() + ": " + failure);
      return false;
    }
  }
  return true;
}

void OpenAndPlotSum(QWidget& main, const std::string& folder, const std::string& base) {
  SharedState& shared = Shared();
  shared.strCurrentDatFile = (fs::path(folder) / (base + "_Sum.dat")).string();
  OpenFile(main, shared.strCurrentDatFile);
  shared.udtSession.bytScenarioChanged = 0;
  if (shared.strCurrentDatFile.empty())
    return;
  shared.strPtsFile = (fs::path(folder) / (base + "_Sum.pts")).string();
  PlotSettings& plot = shared.udtPlotSettings;
  // Set after OpenFile, so that opening the scenario cannot replace them. Index 0 is left alone; 1
  // to 3 follow the order Original, Flipped, Sum of the comparison block.
  plot.bytTraceColor[1] = kOriginalColour;
  plot.bytTraceColor[2] = kFlippedColour;
  plot.bytTraceColor[3] = kSumColour;
  TheApproachPlot().Run(main, PlotStep::ShowPlotWindow);
  if (MessageForm().isVisible())
    MessageForm().hide();
}

} // namespace

void RunAndFlip(QWidget& main) {
  if (ComputationRunning() || VerifyEssentialParams(main) != 0)
    return;
  RunFlipTest(main, 1);
  Shared().udtSession.bytScenarioChanged = 0;
}

void RunFlipTest(QWidget& main, uint8_t bytFromMenu) {
  SharedState& shared = Shared();
  if (IsVorKind(shared.udtScenario.NavaidType)) {
    Tell("The run and flip test compares ILS approaches; open an ILS scenario to use it.");
    return;
  }
  if (CheckPlotScaleCount() == 1)
    return;
  const uint8_t bytNoDialog = bytFromMenu == 1 ? 0 : 1;
  if (!RunToPlotFile(main, bytNoDialog, "original"))
    return;
  // Read only after the first run, so that folder and base follow the path which that run's save
  // left current.
  const std::string original = shared.strCurrentDatFile;
  const std::string folder = FolderFromPath(original);
  const std::string base = FileNameFromPath(original, 0);

  MirrorUndo flip(main, original);
  const MirroredCells mirrored = MirrorScatterer(flip.y_offset(), flip.angle());
  TheScatterTable().Frame().grdSelect->SetTextMatrix(kMirroredRow, kYOffsetColumn,
                                                     mirrored.y_offset);
  TheScatterTable().Frame().grdSelect->SetTextMatrix(kMirroredRow, kAngleColumn, mirrored.angle);
  shared.strCurrentDatFile = (fs::path(folder) / (base + "_Flip.dat")).string();
  // The order counts, since the sum needs the flipped run's plot file. The first condition that
  // fails ends the test, and the destructor of `flip` restores the cells and the path.
  if (CheckPlotScaleCount() == 1 || !RunToPlotFile(main, bytNoDialog, "flipped") ||
      !WriteSumFiles(folder, base))
    return;
  // Must come before the sum scenario is opened; otherwise the destructor would write the original
  // cells and path over that scenario when this function returns.
  flip.Done();
  OpenAndPlotSum(main, folder, base);
}

} // namespace tessaly
