#include "plots/plot_command.h"

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include <QApplication>

#include "common/file_resolver.h"
#include "common/paths.h"
#include "common/run_time_error.h"
#include "common/shared_state.h"
#include "plots/approach_plot_commands.h"
#include "plots/approach_scales.h"
#include "plots/default_scales.h"
#include "panel/panel_link.h"
#include "plots/frmOutput.h"
#include "plots/frmPlotParams.h"
#include "plots/plot_seams.h"
#include "scenario/files/sim_params.h"
#include "scenario/run/run_menu.h"
#include "shell/frmMain.h"
#include "services/main_frame.h"
#include "services/frmMessage.h"
#include "services/message_codes.h"
#include "services/message_requests.h"
#include "shell/frmMain.h"
#include "views/plan_view_frame.h"
#include "views/plan_view_area.h"

namespace tessaly {
namespace {

frmMain* OpenMainWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* main = qobject_cast<frmMain*>(window))
      return main;
  return nullptr;
}

// The iteration processing window plots its own results; it is not asked about changes.
bool IterationProcessingShown() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == "frmGetTolerance" && window->isVisible())
      return true;
  return false;
}

bool PlotChangedScenarioAnyway() {
  frmMessage& form = MessageForm();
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
  const std::string name = FileNameFromPath(scenario, 0) + ".pts";
  return ResolveInFolder(FolderFromPath(scenario), name).string();
}

enum class PlotOutcome { Shown, Stopped, FileMissing };

PlotOutcome PlotCurrentScenario(frmMain& main) {
  SharedState& shared = Shared();
  ThePanel().GetValues(0);
  rd_sim_params(shared, shared.strCurrentDatFile);
  if (CheckPlotScaleCount() == 1)
    return PlotOutcome::Stopped;
  if (shared.strCurrentDatFile.empty())
    shared.strCurrentDatFile = TheMainFrame().ScenarioPathShown().trimmed().toStdString();
  if (shared.strCurrentDatFile.empty())
    return PlotOutcome::Stopped;
  shared.strPtsFile = PlotPointsBeside(shared.strCurrentDatFile);
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(shared.strPtsFile, ignored))
    return PlotOutcome::FileMissing;
  uint8_t bytFlag = 0;
  SetScales(main, bytFlag);
  if (bytFlag == 1)
    ShowPlotWindow(main);
  return PlotOutcome::Shown;
}

void ShowPlotWhenScaled(frmMain& main) {
  uint8_t bytFlag = 0;
  SetScales(main, bytFlag);
  if (bytFlag == 1)
    ShowPlotWindow(main);
}

// Subsystem 11 redraws the scatterers of its plan view from their files at its next drawing.
void RequestPlanOutlineRebuild([[maybe_unused]] frmMain& main) {
  ThePlanView().Frame().udtPlanView.bytOutlinesLoaded = 0;
}

void ShowPlotParametersDialog(frmMain& main) {
  ShowPlotParamsDialog(&main, &TheMainFrame().Window());
}

} // namespace

void PlotClick(frmMain& main) {
  if (Shared().udtSession.bytScenarioChanged == 1 && !IterationProcessingShown() &&
      !PlotChangedScenarioAnyway())
    return;
  try {
    if (PlotCurrentScenario(main) != PlotOutcome::FileMissing)
      return;
  } catch (const std::exception&) {
    ProgramError().Clear();
  }
  ReportPlotFileMissing();
}

void mnuPlotTitles_Click(frmMain& main) {
  RequestPlanOutlineRebuild(main);
  ThePanel().GetValues(0);
  uint8_t scale1 = 0, scale2 = 0;
  GetScale1and2(Shared(), scale1, scale2);
  uint8_t bytFlag = 0;
  SetScales(main, bytFlag);
  ShowPlotParametersDialog(main);
}

void InstallPlotCommand() {
  SetScalesHook() = [](SharedState&) {
    if (frmMain* main = OpenMainWindow()) {
      uint8_t bytFlag = 0;
      SetScales(*main, bytFlag);
    }
  };
}

namespace {

class PlotCommands final : public ApproachPlotCommands {
public:
  void Run(frmMain& main, PlotStep step) override {
    switch (step) {
    case PlotStep::SetScales: {
      uint8_t bytFlag = 0;
      SetScales(main, bytFlag);
      break;
    }
    case PlotStep::PlotClick:
      PlotClick(main);
      break;
    case PlotStep::ShowPlotWindow:
      ShowPlotWhenScaled(main);
      break;
    case PlotStep::PlotTitles:
      mnuPlotTitles_Click(main);
      break;
    }
  }
};

} // namespace

ApproachPlotCommands& PlotCommandsOfTheMainWindow() {
  static PlotCommands commands;
  return commands;
}

} // namespace tessaly
