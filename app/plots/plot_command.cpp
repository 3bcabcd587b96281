/*
 * Carries the plot commands from the main window to the plot window. PlotClick asks about a
 * changed scenario, then has PlotCurrentScenario read the panel and the scenario, find the point
 * file and set the scales; the window opens only when SetScales sets its flag to 1. The smaller
 * steps show, raise or close the plot around a run, and PlotCommands maps each PlotStep to its
 * function. They work on the records in Shared(), where strPtsFile names the point file between
 * one step and the next.
 */
#include "plots/plot_command.h"

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "common/file_resolver.h"
#include "common/paths.h"
#include "common/run_time_error.h"
#include "common/shared_state.h"
#include "panel/panel_link.h"
#include "plots/approach_plot_commands.h"
#include "plots/approach_scales.h"
#include "plots/default_scales.h"
#include "plots/frmOutput.h"
#include "plots/frmPlotParams.h"
#include "plots/plot_seams.h"
#include "plots/results_panel.h"
#include "scenario/files/sim_params.h"
#include "scenario/run/run_menu.h"
#include "services/frmMessage.h"
#include "services/main_frame.h"
#include "services/message_codes.h"
#include "services/message_requests.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

bool MainWindowOpen() { return LoadedWindow("frmMain") != nullptr; }

// The iteration processing window plots its own results; it is not asked about changes.
bool IterationProcessingShown() {
  const QWidget* window = LoadedWindow("frmGetTolerance");
  // A window that is loaded but hidden does not count.
  return window != nullptr && window->isVisible();
}

bool PlotChangedScenarioAnyway() {
  frmMessage& form = MessageForm();
  // The answer comes back in this label, so it is emptied first: a Yes left from an earlier
  // message must not count. Any caption other than ansYes is taken as a no.
  MainMailbox().lblTemp.SetCaption("");
  form.Edit([](MessageDialogState& dialog) {
    dialog.lblmessage[0] = "Current Data May Have Changed!";
    dialog.lblmessage[1] = "Plot May Not be Representative.";
    dialog.lblmessage[2] = "Continue?";
    dialog.cmdOK = {"Yes", true};
    dialog.cmdOKMid.visible = false;
    dialog.cmdCancel = {"No", true};
  });
  ShowMessageModal();
  return MainMailbox().lblTemp.Caption() == ansYes;
}

void ReportPlotFileMissing() {
  frmMessage& form = MessageForm();
  // Here the label carries the text in, so it must be set before UpdateMessage runs.
  MainMailbox().lblTemp.SetCaption("Error:   Plot File Missing or Corrupt");
  form.Edit([](MessageDialogState& dialog) { dialog.cmdOKMid.visible = true; });
  form.UpdateMessage();
  ShowMessageModal();
  form.Edit([](MessageDialogState& dialog) { dialog.cmdOKMid.visible = false; });
  form.Unload();
}

// The plot-point file beside the scenario: its base name before the first dot and ".pts",
// found whatever the case of its letters.
std::string PlotPointsBeside(const std::string& scenario) {
  // "approach.v2.dat" gives "approach.pts".
  const std::string name = FileNameFromPath(scenario, 0) + ".pts";
  return ResolveInFolder(FolderFromPath(scenario), name).string();
}

// FileMissing is the one outcome that PlotClick reports. Stopped ends quietly, and Shown also
// covers a run through the scales that opened no window.
enum class PlotOutcome { Shown, Stopped, FileMissing };

PlotOutcome PlotCurrentScenario() {
  SharedState& shared = Shared();
  ThePanel().GetValues(0);
  rd_sim_params(shared, shared.strCurrentDatFile);
  // The scale check shows its own message, so the outcome is Stopped and PlotClick adds no second
  // one.
  if (CheckPlotScaleCount() == 1)
    return PlotOutcome::Stopped;
  // Falls back on the path shown in the main window, trimmed so that blanks count as no path. The
  // path found is kept in the shared record for later commands.
  if (shared.strCurrentDatFile.empty())
    shared.strCurrentDatFile = TheMainFrame().ScenarioPathShown().trimmed().toStdString();
  if (shared.strCurrentDatFile.empty())
    return PlotOutcome::Stopped;
  // Stored before the file is known to exist: if nothing is there, a later CloseStalePlot closes a
  // plot that is still open.
  shared.strPtsFile = PlotPointsBeside(shared.strCurrentDatFile);
  std::error_code ignored;
  // With an error code the lookup does not throw on a file system error; such a path counts as
  // missing.
  if (!std::filesystem::is_regular_file(shared.strPtsFile, ignored))
    return PlotOutcome::FileMissing;
  uint8_t bytFlag = 0;
  SetScales(bytFlag);
  // When the flag stays 0 no window opens, yet the outcome is still Shown, so the user gets no
  // message about a missing file.
  if (bytFlag == 1)
    ShowPlotWindow();
  return PlotOutcome::Shown;
}

// Unlike PlotCurrentScenario, this reads neither the panel nor the scenario and leaves strPtsFile
// as the caller set it.
void ShowPlotWhenScaled() {
  uint8_t bytFlag = 0;
  SetScales(bytFlag);
  if (bytFlag == 1)
    ShowPlotWindow();
}

// Subsystem 11 redraws the scatterers of its plan view from their files at its next drawing.
void RequestPlanOutlineRebuild() { ThePlanView().Frame().udtPlanView.bytOutlinesLoaded = 0; }

void CloseStalePlot() {
  std::error_code ignored;
  const std::string& plot_file = Shared().strPtsFile;
  // An empty path is treated like a removed file: the plot closes.
  if (!plot_file.empty() && std::filesystem::exists(plot_file, ignored))
    return;
  if (QWidget* plot = LoadedWindow("frmOutput"))
    plot->close();
}

// Does not look at the point file as CloseStalePlot does: the file of the old scenario can still
// exist, and the plot would then stay open.
void ClosePlotOfReplacedScenario() {
  if (QWidget* plot = LoadedWindow("frmOutput"))
    plot->close();
}

void BringPlotToFront() {
  QWidget* plot = LoadedWindow("frmOutput");
  if (plot == nullptr || !plot->isVisible())
    return;
  // The plot is raised before the results, or it would cover them.
  plot->raise();
  // The analysis results stand over the plot they belong to.
  if (frmResults* results = LoadedResultsPanel(); results != nullptr && results->isVisible())
    results->raise();
  plot->activateWindow();
}

void ShowPlotParametersDialog() {
  ShowPlotParamsDialog(&TheMainFrame().Window(), &TheMainFrame().Window());
}

} // namespace

void PlotClick() {
  // The question stands last in the condition, so the user is asked only about a changed scenario
  // and not while the iteration window is visible.
  if (Shared().udtSession.bytScenarioChanged == 1 && !IterationProcessingShown() &&
      !PlotChangedScenarioAnyway())
    return;
  // A missing file and an exception both go on to the report at the end; the exception path clears
  // the program error first.
  try {
    if (PlotCurrentScenario() != PlotOutcome::FileMissing)
      return;
  } catch (const std::exception&) {
    ProgramError().Clear();
  }
  ReportPlotFileMissing();
}

void mnuPlotTitles_Click() {
  RequestPlanOutlineRebuild();
  ThePanel().GetValues(0);
  uint8_t scale1 = 0, scale2 = 0;
  GetScale1and2(Shared(), scale1, scale2);
  uint8_t bytFlag = 0;
  // The scales are set before the dialog opens, so that it shows the fresh titles. The flag is not
  // looked at, since this command opens no plot.
  SetScales(bytFlag);
  ShowPlotParametersDialog();
}

void InstallPlotCommand() {
  // The main window is looked for at each call and not at installation, so the hook does nothing
  // while that window is absent. It refreshes the scales without opening the plot.
  SetScalesHook() = [](SharedState&) {
    if (MainWindowOpen()) {
      uint8_t bytFlag = 0;
      SetScales(bytFlag);
    }
  };
}

namespace {

class PlotCommands final : public ApproachPlotCommands {
public:
  // The widget is not used, as the steps find their windows themselves. There is no default
  // branch: a new PlotStep does nothing until it gets a case here.
  void Run(QWidget&, PlotStep step) override {
    switch (step) {
    case PlotStep::SetScales: {
      uint8_t bytFlag = 0;
      SetScales(bytFlag);
      break;
    }
    case PlotStep::PlotClick:
      PlotClick();
      break;
    case PlotStep::ShowPlotWindow:
      ShowPlotWhenScaled();
      break;
    case PlotStep::PlotTitles:
      mnuPlotTitles_Click();
      break;
    case PlotStep::CloseStalePlot:
      CloseStalePlot();
      break;
    case PlotStep::ClosePlotOfReplacedScenario:
      ClosePlotOfReplacedScenario();
      break;
    case PlotStep::BringPlotToFront:
      BringPlotToFront();
      break;
    }
  }
};

} // namespace

ApproachPlotCommands& PlotCommandsOfTheMainWindow() {
  // Built at the first call and kept until the program ends, so the reference can be held by
  // whoever installs it.
  static PlotCommands commands;
  return commands;
}

} // namespace tessaly
