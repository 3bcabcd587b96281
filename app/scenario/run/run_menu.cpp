/*
 * Routes each Run menu and viewer command to its handler and carries out the ones that show
 * results. RunMenu::Run first turns away a TACAN scenario for commands that compute, then calls
 * the handler. The handlers pass data through the one SharedState: the current scenario path, the
 * plot file, the error flag and the computing bit are read and left there, so the order of writes
 * and calls matters. Validation borrows that state and puts the user's scenario back afterwards.
 */
#include "scenario/run/run_menu.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "common/paths.h"
#include "common/shared_state.h"
#include "panel/panel_link.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/process_runner.h"
#include "plots/approach_plot_commands.h"
#include "plots/plot_scales.h"
#include "scenario/files/file_viewers.h"
#include "scenario/files/kept_scenario.h"
#include "scenario/files/scenario_save.h"
#include "scenario/files/sim_params.h"
#include "scenario/iteration/iteration_boxes.h"
#include "scenario/iteration/iteration_run.h"
#include "scenario/run/run_chain.h"
#include "scenario/run/run_commands.h"
#include "scenario/run/run_flip.h"
#include "scenario/run/run_model.h"
#include "scenario/validation/self_validation.h"
#include "services/critical_area_link.h"
#include "services/mailbox.h"
#include "services/main_frame.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

constexpr int kResultPlot = 1; // FormSwitch of the critical-area plotter
constexpr int kAllowableErrorPlot = 2;

// An empty path, a folder or a missing file gives false. The error_code overload keeps a path that
// cannot be examined from throwing; it counts as missing too.
bool ExistingFile(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_regular_file(path, error);
}

// The study's result table beside the current scenario, or one the user picks. Without a
// saved scenario there is no study to show: the user is told so, not left with nothing.
std::optional<std::string> ResultTable(QWidget& /*main*/, const char* command) {
  const std::string& scenario = Shared().strCurrentDatFile;
  if (!ExistingFile(scenario)) {
    platform::ShowMessageBox(
        std::string(command) +
            " shows the study table (.cas) that lies beside the study's scenario, and no saved "
            "scenario is open.\n\nOpen the study's scenario with File > Open (or save this one "
            "and run its study: File > Save Iterative, Run > Run Iteration File, Begin with "
            "\"Send max tolerance to .CAS file\" ticked), then try again.",
        command, MessageBoxIcon::Information);
    return std::nullopt;
  }
  // For /d/site.dat this is /d/site.cas, which is used without asking when it exists.
  const std::string beside = ScenarioSibling(scenario, ".cas");
  if (ExistingFile(beside))
    return beside;
  platform::FileDialogRequest request;
  request.title = "Open";
  request.filter = "*.cas|*.cas";
  const std::optional<std::string> chosen =
      platform::AskFileName(&TheMainFrame().Window(), request);
  // A chosen name with no file behind it ends like Cancel, with an empty result and no message.
  if (chosen && ExistingFile(*chosen))
    return chosen;
  return std::nullopt;
}

void ShowResultPlot(QWidget& main, int form_switch) {
  const char* command = form_switch == kResultPlot ? "Show Result Plot" : "Alowable Error Plot";
  // An empty result needs no further word here: the user was told or closed the dialog.
  if (const std::optional<std::string> table = ResultTable(main, command))
    PlotterShowResultPlot(*table, form_switch);
}

void OpenPlot(QWidget& main) {
  SharedState& shared = Shared();
  PanelGetValues(0);
  // The scale check below judges the plot settings and navaid kind in the shared state, so the
  // panel and parameter calls have to come before it.
  rd_sim_params(shared, shared.strCurrentDatFile);
  if (CheckPlotScaleCount() == 1)
    return;
  platform::FileDialogRequest request;
  request.title = "Open";
  request.file_name = "*.pts";
  request.filter = "*.pts|*.pts";
  const std::optional<std::string> chosen =
      platform::AskFileName(&TheMainFrame().Window(), request);
  if (!chosen)
    return; // Cancel ends the command without a word
  // The data folder follows the choice even if the file does not exist, while strPtsFile changes
  // only for an existing file.
  shared.strDataDir = FolderFromPath(*chosen);
  if (!ExistingFile(*chosen))
    return;
  // Run receives no path, so the file has to be in the shared state before the call.
  shared.strPtsFile = *chosen;
  TheApproachPlot().Run(main, PlotStep::ShowPlotWindow);
}

class RunMenu final : public RunCommands {
public:
  void Run(QWidget& main, RunCommand command) override;
};

// The commands that compute the scenario; a TACAN scenario is told before any of them saves
// or starts anything that no TACAN computation is made.
bool Computes(RunCommand command) {
  switch (command) {
  case RunCommand::RunToFields:
  case RunCommand::RunFull:
  case RunCommand::RunFullAndPlot:
  case RunCommand::IterateRunToFields:
  case RunCommand::IterateRunFull:
  case RunCommand::IterateRunGetResults:
  case RunCommand::IterateRunStudyPlot:
    return true;
  // A new command that computes must be added above, or a TACAN scenario reaches its handler.
  // Commands that only convert fields, such as FieldsToCDI, end up here.
  default:
    return false;
  }
}

void RunMenu::Run(QWidget& main, RunCommand command) {
  // RefuseTacanRun can show a message, so it is asked last: only for a computing command and only
  // while no computation runs. During a computation the command goes on to its handler without
  // that message.
  if (Computes(command) && !ComputationRunning() && RefuseTacanRun())
    return;
  switch (command) {
  case RunCommand::RunToFields:
    RunToFields(main);
    break;
  case RunCommand::FieldsToCDI:
    FieldsToCDICommand(main);
    break;
  case RunCommand::RunFull:
    RunFullClick(main);
    break;
  case RunCommand::RunFullAndPlot:
    mnuRunPlot_Click(main);
    break;
  case RunCommand::OpenPlot:
    mnuOpenPlot_Click(main);
    break;
  case RunCommand::ShowResultPlot:
    mnuCritPlot_Click(main);
    break;
  case RunCommand::AllowableErrorPlot:
    mnuAllowErrorPlot_Click(main);
    break;
  case RunCommand::RunValidation:
    mnuTest_Click(main);
    break;
  case RunCommand::ViewInputFile:
    mnuViewInputFile_Click(main);
    break;
  case RunCommand::ViewOutputFile:
    mnuViewOutputFile_Click(main);
    break;
  case RunCommand::ViewIterationList:
    mnuViewItList_Click(main);
    break;
  case RunCommand::ViewOther:
    mnuViewOther_Click(main);
    break;
  case RunCommand::IterateRunToFields:
    mnuIterateExecute_Click(main);
    break;
  case RunCommand::IterativeFieldsToCDI:
    mnuIterativeFieldsToCDI_Click(main);
    break;
  case RunCommand::IterateRunFull:
    mnuItRunFull_Click(main);
    break;
  case RunCommand::IterateRunGetResults:
    mnuItRunResults_Click(main);
    break;
  case RunCommand::IterateRunStudyPlot:
    mnuItRunStudyPlot_Click(main);
    break;
  case RunCommand::GetIterativeResults:
    mnuGetItResults_Click(main);
    break;
  case RunCommand::RunAndFlip:
    RunAndFlip(main);
    break;
  }
}

} // namespace

std::string ScenarioSibling(const std::string& scenario, const std::string& extension) {
  // The slash is added only when there is a folder; otherwise a bare "site.dat" with ".cas" would
  // give "/site.cas" at the root instead of "site.cas".
  const std::string folder = FolderFromPath(scenario);
  const std::string base = FileNameFromPath(scenario, 0);
  return (folder.empty() ? base : folder + "/" + base) + extension;
}

uint8_t CheckPlotScaleCount() {
  SharedState& shared = Shared();
  if (IsVorKind(shared.udtScenario.NavaidType))
    return 0;
  uint8_t scale1 = 0;
  uint8_t scale2 = 0;
  GetScale1and2(shared.udtPlotSettings, shared.udtScenario.NavaidType, scale1, scale2);
  // GetScale1and2 reports too many families through scale1 alone. Course deviation, flag and
  // signal strength together need three, so scale1 comes back as kNoScaleFamily and the result is
  // 1.
  if (scale1 != kNoScaleFamily)
    return 0;
  MessageForm().Unload();
  ShowNoticeOK("Error", "    Cannot draw plot with more than ", "          two Y-axis Scales ");
  return 1;
}

void mnuOpenPlot_Click(QWidget& main) {
  try {
    OpenPlot(main);
  } catch (const std::exception& failure) {
    platform::ShowMessageBox(std::string("'") + failure.what() + "' in mnuOpenPlot_Click", "");
  }
}

void mnuCritPlot_Click(QWidget& main) { ShowResultPlot(main, kResultPlot); }

void mnuAllowErrorPlot_Click(QWidget& main) { ShowResultPlot(main, kAllowableErrorPlot); }

void mnuTest_Click(QWidget& main) {
  if (ComputationRunning())
    return;
  // Marks a validation started from the menu for the length of this call; RunValidation called
  // directly leaves the mark alone.
  Shared().lngValidateFromMenu = 1;
  RunValidation(main);
  Shared().lngValidateFromMenu = 0;
}

void RunValidation(QWidget& /*main*/) {
  SharedState& shared = Shared();
  // The cases run through the records, the panel and the folders of the user's scenario;
  // afterwards the user's scenario is back as it was, so that a save writes it unchanged.
  const KeptScenario kept = KeepScenario();
  TheSelfValidation().Show();
  // Read before the restore, which may bring back the flag's earlier value; that is also why the
  // flag is set again before the window closes.
  const bool program_ends = shared.udtIterSettings.bytErrorFlag == 1;
  RestoreScenario(kept);
  if (program_ends) {
    shared.udtIterSettings.bytErrorFlag = 1;
    TheMainFrame().Window().close(); // the validation window told why; the program ends
    return;
  }
  std::error_code ignored;
  // The cases may leave another working folder behind. A failure to change back is ignored rather
  // than thrown.
  fs::current_path(TheMainFrame().ProgramFolder(), ignored);
  // The validation's runs can leave this bit set, and the next run command would then take a
  // computation to be under way. The other state bits are kept.
  shared.lngStateBits &= ~kStateComputing;
}

void RunExternalPlot() {
  const SharedState& shared = Shared();
  const std::string base = FileNameFromPath(shared.strCurrentDatFile, 0);
  // Without a current scenario there is no output file to name, so nothing is shown or started.
  if (base.empty())
    return;
  frmMessage& form = MessageForm();
  MainMailbox().lblTemp.SetCaption("Plotting...");
  form.UpdateMessage();
  // Modeless, because the code must go on to start the program; the events are let run so that the
  // window can be painted before the wait blocks.
  ShowMessageModeless();
  platform::LetEventsRun();
  const fs::path program = fs::path(shared.strAppPath) / "pellory";
  const fs::path output = fs::path(shared.strDataDir) / (base + ".out");
  // The output path is one element of the argument list, so a name with a space, such as "site
  // 1.out", arrives as a single argument.
  platform::RunAndWait(program.string(), {output.string()});
  // The progress window goes before the closing message, which is modal and holds the function
  // until the user answers.
  form.Unload();
  MainMailbox().lblTemp.SetRequest(msgExecutionComplete);
  form.UpdateMessage();
  ShowMessageModal();
  form.Unload();
}

RunCommands& RunMenuCommands() {
  // Built on the first call and kept until the program ends, so the caller may hold on to the
  // reference.
  static RunMenu commands;
  return commands;
}

} // namespace tessaly
