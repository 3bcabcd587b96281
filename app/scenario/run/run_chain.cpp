#include "scenario/run/run_chain.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "common/file_resolver.h"
#include "common/paths.h"
#include "common/shared_state.h"
#include "panel/panel_link.h"
#include "platform/message_box.h"
#include "plots/approach_plot_commands.h"
#include "scatterers/scat_grid.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "scenario/files/scenario_save.h"
#include "scenario/files/sim_params.h"
#include "scenario/postprocess/fields_to_cdi.h"
#include "scenario/postprocess/post_request.h"
#include "scenario/run/erase_scratch.h"
#include "scenario/run/field_warnings.h"
#include "scenario/run/not_computed_note.h"
#include "scenario/run/run_menu.h"
#include "scenario/run/run_model.h"
#include "scenario/run/vor_field_warnings.h"
#include "scenario/run/vor_output_dialogs.h"
#include "services/mailbox.h"
#include "services/message_requests.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

constexpr int16_t kEraseScratchFiles = 16; // intItOptions
constexpr uint8_t kUserFlight = 4;         // bytRunType

uint8_t& ErrorFlag() { return Shared().udtIterSettings.bytErrorFlag; }

bool VorKind() { return IsVorKind(Shared().udtScenario.NavaidType); }

// A VOR or TACAN run needs a chosen flight segment; with none chosen the first entry is.
// The flight segments a VOR or TACAN run and its plot take are the ticked entries of the
// panel's segment list.
bool SegmentChosen([[maybe_unused]] QWidget& main) { return ThePanel().TickFirstSegmentIfNone(); }

void ShowCheckFailure(const std::string& text) {
  frmMessage& form = MessageForm();
  MainMailbox().lblTemp.SetCaption(text);
  form.UpdateMessage();
  form.Edit([](MessageDialogState& dialog) { dialog.cmdOKMid.visible = true; });
  if (!form.isVisible())
    ShowMessageModal();
  form.Unload();
}

// The save of Run to Fields, Fields to CDI and Run Full: the Save dialog only for a changed
// scenario, which counts as unchanged afterwards whatever the save gave.
int32_t SaveForRun(QWidget& main, uint8_t bytVOR) {
  const bool changed = Shared().udtSession.bytScenarioChanged == 1;
  const int32_t saved = SaveFile(main, 0, bytVOR, changed ? 0 : 1, 0);
  if (changed)
    Shared().udtSession.bytScenarioChanged = 0;
  return saved;
}

// Runs the current scenario. The run has ended when this returns, failed or not: a failed
// ILS run would otherwise leave the computing bit set and lock every run command out. A
// caller that keeps the dialog for several runs clears the bit itself at its end.
void RunCurrentScenario(int varpassthru) {
  std::string current;
  RunModelExecutable(current, varpassthru);
  if (varpassthru == 0)
    Shared().lngStateBits &= ~kStateComputing;
}

// What the last computation of the current scenario left out of its field, in the
// listing's words; empty when it computed in full.
std::vector<std::string>& LastFieldWarnings() {
  static std::vector<std::string> warnings;
  return warnings;
}

void ReadBackAndRun(int varpassthru) {
  SharedState& shared = Shared();
  rd_sim_params(shared, shared.strCurrentDatFile);
  LastFieldWarnings().clear();
  RunCurrentScenario(varpassthru);
  // Read before the scratch files may be erased; the note beside the scenario keeps it.
  if (ErrorFlag() != 1) {
    std::string error;
    LastFieldWarnings() =
        RecordRunFieldWarnings(shared.strAppPath, shared.strCurrentDatFile, VorKind(), error);
    if (!error.empty())
      platform::ShowMessageBox("The note of what the run did not compute cannot be written: " +
                                   error,
                               "", MessageBoxIcon::Exclamation);
  }
}

// A run whose listing warns that part of the field was not calculated says so: its plot
// would otherwise pass for a clean result. True when it said so.
bool ShowFieldWarnings() {
  if (LastFieldWarnings().empty())
    return false;
  const std::string& scenario = Shared().strCurrentDatFile;
  platform::ShowMessageBox(VorKind() ? VorFieldWarningsMessage(scenario, LastFieldWarnings())
                                     : FieldWarningsMessage(scenario, LastFieldWarnings()),
                           "Field Not Computed in Full", MessageBoxIcon::Exclamation);
  LastFieldWarnings().clear();
  return true;
}

bool EraseWanted() { return (Shared().udtIterSettings.intItOptions & kEraseScratchFiles) != 0; }

// Whatever happens to the post-processing that starts now, the plot points of an earlier
// run must not stay behind as if they were its result. (A run that fails or is stopped
// before it keeps them: it says so, and nothing was converted.)
void RemoveEarlierPlotPoints(const std::string& scenario) {
  if (scenario.empty())
    return;
  std::error_code ignored;
  std::filesystem::remove(ResolveInFolder(FolderFromPath(Shared().strCurrentDatFile),
                                          FileNameFromPath(scenario, 0) + ".PTS"),
                          ignored);
}

} // namespace

void HideProgressBar() {
  MessageForm().Edit([](MessageDialogState& dialog) { dialog.ProgressBar1.visible = false; });
}

bool WriteRequest(const std::string& strFile) {
  SharedState& shared = Shared();
  const std::filesystem::path path = PostRequestPath(shared);
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  RemoveEarlierPlotPoints(strFile.empty() ? shared.strCurrentDatFile : strFile);
  PostRequestFile file;
  file.Open(path);
  WritePostParmsFile(shared, file, strFile);
  return ErrorFlag() == 0;
}

namespace {

bool RunAndPostProcess(QWidget& main, uint8_t bytNoDialog) {
  SharedState& shared = Shared();
  if (!VorKind()) {
    if (SaveFile(main, 0, 0, bytNoDialog, 0) != 1)
      return false;
    ReadBackAndRun(0);
    if (ErrorFlag() == 1 || !WriteRequest(""))
      return false;
    int32_t lngFlag = 0;
    FieldsToCDI(0, lngFlag);
    if (ErrorFlag() == 1 || lngFlag != 0)
      return false;
    if (EraseWanted())
      EraseScratchFiles(shared, shared.strCurrentDatFile);
    return true;
  }
  shared.udtRunSettings.bytAnalysisCat = 0;
  if (SaveFile(main, 0, 1, bytNoDialog, 0) != 1)
    return false;
  ReadBackAndRun(0);
  if (ErrorFlag() == 1)
    return false;
  RemoveEarlierPlotPoints(shared.strCurrentDatFile);
  uint8_t conversion_failed = 0;
  VOROutput(shared.strCurrentDatFile, &conversion_failed);
  return ErrorFlag() != 1 && conversion_failed != 1;
}

} // namespace

bool RunAndMakePlotFile(QWidget& main, uint8_t bytNoDialog) {
  if (RunAndPostProcess(main, bytNoDialog))
    return true;
  TheApproachPlot().Run(main, PlotStep::CloseStalePlot);
  return false;
}

bool ComputationRunning() { return (Shared().lngStateBits & kStateComputing) != 0; }

uint8_t VerifyEssentialParams(QWidget& main) {
  const SharedState& shared = Shared();
  const RunSettings& run = shared.udtRunSettings;
  std::string failure;
  if (run.sngVelocity == 0)
    failure = "Flight Velocity is Zero!";
  if (run.strUserFlightFile.empty() && run.bytRunType == kUserFlight)
    failure = "No Flight File Selected!";
  if (CheckPlotScaleCount() == 1)
    failure = "Unknown Scale Error";
  if (VorKind()) {
    if (CountGridScatterers(*TheScatterTable().Frame().grdSelect) == 0)
      failure = "Please Select a Scatterer";
    if (!SegmentChosen(main))
      failure = "No Flight Segments Selected!";
  }
  if (failure.empty())
    return 0;
  ShowCheckFailure(failure);
  return 1;
}

void RunToFields(QWidget& main) {
  if (ComputationRunning())
    return;
  const uint8_t check = VerifyEssentialParams(main);
  const int32_t saved = SaveForRun(main, VorKind() ? 1 : 0);
  if (check != 0 || saved != 1)
    return;
  ErrorFlag() = 0;
  RunCurrentScenario(0);
  // A failed run leaves its reason on the screen; only a run that worked is complete.
  if (ErrorFlag() != 0)
    return;
  frmMessage& form = MessageForm();
  MainMailbox().lblTemp.SetRequest(msgExecutionComplete);
  form.UpdateMessage();
  if (!form.isVisible())
    ShowMessageModal();
  form.Unload();
}

void FieldsToCDICommand(QWidget& main) {
  if (ComputationRunning())
    return;
  const uint8_t check = VerifyEssentialParams(main);
  const int32_t saved = SaveForRun(main, 0);
  if (check != 0 || saved != 1)
    return;
  SharedState& shared = Shared();
  rd_sim_params(shared, shared.strCurrentDatFile);
  if (VorKind())
    return;
  // A failure of an earlier run must not silence this post-processing of the field file.
  ErrorFlag() = 0;
  if (!WriteRequest("")) {
    ErrorFlag() = 0;
    return;
  }
  int32_t lngFlag = 0;
  FieldsToCDI(0, lngFlag);
}

void RunFullClick(QWidget& main) {
  if (ComputationRunning())
    return;
  SharedState& shared = Shared();
  if (VerifyEssentialParams(main) == 0) {
    const int32_t saved = SaveForRun(main, VorKind() ? 1 : 0);
    HideProgressBar();
    ErrorFlag() = 0;
    const int v = shared.lngValidateFromMenu != 0 ? 1 : 0;
    if (saved == 1 && !VorKind()) {
      ReadBackAndRun(v);
      // Rewritten also after a failed run; a run that could not start has said why, and the
      // request would only fail in the same folder.
      if (!LastRunNotStarted())
        WriteRequest("");
      if (ErrorFlag() != 1) {
        int32_t lngFlag = 0;
        FieldsToCDI(v, lngFlag);
        if (ErrorFlag() != 1) {
          if (EraseWanted())
            EraseScratchFiles(shared, shared.strCurrentDatFile);
          shared.udtSession.bytScenarioChanged = 0;
        }
      }
    } else if (saved == 1) {
      ReadBackAndRun(v);
      if (ErrorFlag() == 1) {
        MessageForm().Edit([](MessageDialogState& dialog) {
          dialog.lblmessage[0] = "Error!";
          dialog.lblmessage[1] = "VOR Model Failed";
          dialog.lblmessage[2] = "";
        });
        shared.lngStateBits &= ~kStateComputing;
      } else {
        RemoveEarlierPlotPoints(shared.strCurrentDatFile);
        VOROutput(shared.strCurrentDatFile);
        shared.udtSession.bytScenarioChanged = 0;
      }
    }
    // A run that ended without its plot points leaves no older picture on the screen.
    if (saved == 1)
      TheApproachPlot().Run(main, PlotStep::CloseStalePlot);
    // The self-validation runs its reference cases unattended.
    if (saved == 1 && ErrorFlag() != 1 && shared.lngValidateFromMenu == 0)
      ShowFieldWarnings();
  }
  if (shared.lngValidateFromMenu == 1)
    MessageForm().hide();
}

void RunFullAndPlot(QWidget& main, uint8_t bytAsk) {
  if (CheckPlotScaleCount() == 1)
    return;
  SharedState& shared = Shared();
  HideProgressBar();
  ErrorFlag() = 0;
  PanelGetValues(0);
  const uint8_t bytNoDialog = bytAsk == 1 ? 0 : 1;
  if (!RunAndMakePlotFile(main, bytNoDialog) || shared.strCurrentDatFile.empty())
    return;
  shared.strPtsFile = ScenarioSibling(shared.strCurrentDatFile, ".PTS");
  TheApproachPlot().Run(main, PlotStep::ShowPlotWindow);
  if (EraseWanted())
    EraseScratchFiles(shared, shared.strCurrentDatFile);
  if (MessageForm().isVisible())
    MessageForm().hide();
  // The message stands over the main window, which it leaves in front when it closes.
  if (ShowFieldWarnings())
    TheApproachPlot().Run(main, PlotStep::BringPlotToFront);
}

void mnuRunPlot_Click(QWidget& main) {
  if (ComputationRunning())
    return;
  ThePlanView().Frame().bytSuppressPlanDraw = 1;
  if (VerifyEssentialParams(main) == 0) {
    RunFullAndPlot(main, 1);
    Shared().udtSession.bytScenarioChanged = 0;
  }
  ThePlanView().Frame().bytSuppressPlanDraw = 0;
}

} // namespace tessaly
