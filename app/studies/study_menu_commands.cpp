/*
 * Carries out the study commands of the Run menu and the saving of a scenario under a new name.
 * The functions work on the one shared state: its current scenario path leads to the iteration
 * list beside it, and the list that is found is noted there for the results window. A run asks for
 * its start number, refreshes the records from the panel and the simulation parameters, and only
 * then starts the iteration that suits the navaid.
 */
#include "studies/study_menu_commands.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "common/paths.h"
#include "common/shared_state.h"
#include "panel/panel_link.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "scatterers/scat_grid.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "scenario/files/dat_writer_window.h"
#include "scenario/files/scenario_save.h"
#include "scenario/files/sim_params.h"
#include "scenario/iteration/iteration_link.h"
#include "scenario/iteration/iteration_run.h"
#include "scenario/run/run_chain.h"
#include "scenario/run/run_menu.h"
#include "services/mailbox.h"
#include "services/main_frame.h"
#include "services/message_codes.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

bool ExistingFile(const std::string& path) {
  // With an error code the query returns false instead of throwing, so a path that cannot be read
  // counts as no file.
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// The list that the set writer leaves beside the current scenario, when it is on disk.
void TakeStudyList() {
  SharedState& shared = Shared();
  if (shared.strCurrentDatFile.empty())
    return;
  const std::string list = ScenarioSibling(shared.strCurrentDatFile, ".itl");
  // When no list is there, the one noted earlier stays.
  if (ExistingFile(list))
    shared.strItlFile = list;
}

// Run Iteration File runs the list that Save Iterative leaves beside the scenario.
std::string NoListText(const std::string& scenario, const std::string& list) {
  if (scenario.empty())
    return "No scenario is saved, so there is no iteration list to run.\n\nSave the study with "
           "File > Save Iterative, then choose Run > Run Iteration File again.";
  return "No iteration list " + list + " is saved beside the scenario " + scenario +
         ".\n\nWrite it with File > Save Iterative, then choose Run > Run Iteration File again.";
}

// The case to start from, asked for; false when the user closed the box (or pressed Escape)
// instead of OK: nothing is run then.
bool StartNumberGiven() {
  // The request must be set before the form is updated from it. The modal call returns once the
  // box is closed, and the answer then stands in the same caption.
  MainMailbox().lblTemp.SetRequest(msgStartNumber);
  MessageForm().UpdateMessage();
  ShowMessageModal();
  return MainMailbox().lblTemp.Caption() != ansNo;
}

class RunMenuStudyCommands final : public StudyMenuCommands {
public:
  void RunStudy(QWidget& main) override { mnuRunCritStudy_Click(main); }
  void RunIterationFile(QWidget& main) override { mnuRunItFile_Click(main); }
};

} // namespace

void mnuRunCritStudy_Click(QWidget& /*main*/) {
  // No computation starts here: the list beside the scenario is noted first, so that the results
  // shown next belong to it.
  TakeStudyList();
  ShowIterationResults();
}

void mnuRunItFile_Click(QWidget& main) {
  if (ComputationRunning() || CheckPlotScaleCount() == 1)
    return;
  SharedState& shared = Shared();
  // A copy, because the steps below work on the shared path; it is put back at the end.
  const std::string scenario = shared.strCurrentDatFile;
  const std::string list = scenario.empty() ? "" : ScenarioSibling(scenario, ".itl");
  if (!ExistingFile(list)) {
    platform::ShowMessageBox(NoListText(scenario, list), "ITL File Not Found",
                             MessageBoxIcon::Information);
  } else if (StartNumberGiven()) {
    shared.strDataDir = FolderFromPath(list);
    PanelGetValues(0);
    rd_sim_params(shared, shared.strCurrentDatFile);
    // The list on disk is run as it stands: no new set is written.
    if (IsVorKind(shared.udtScenario.NavaidType))
      RunIterationListVOR(main, shared.strCurrentDatFile, 1, 1);
    else
      RunIterationListILS(main, shared.strCurrentDatFile, 1, 1);
    // Results are shown only after a run without an error; otherwise just the closing steps below
    // are done.
    if (shared.udtIterSettings.bytErrorFlag == 0) {
      TakeStudyList();
      HideProgressBar();
      ShowIterationResults();
    }
  }
  // Reached after a run, a missing list and a closed start box alike, but not when the first check
  // turns the command away.
  shared.udtSession.bytScenarioChanged = 0;
  HideProgressBar();
  shared.strCurrentDatFile = scenario;
}

void SaveDatFileAs(QWidget& main) {
  SharedState& shared = Shared();
  platform::FileDialogRequest request;
  request.title = "Save As";
  request.file_name = shared.strCurrentDatFile.empty() ? "*.dat" : shared.strCurrentDatFile;
  request.filter = "*.dat|*.dat";
  request.save = true;
  const std::optional<std::string> chosen = platform::AskFileName(&main, request);
  // A name that still begins with "*" is the offered pattern, not a file, and counts as a
  // cancelled dialog.
  if (!chosen || chosen->empty() || (*chosen)[0] == '*')
    return;
  if (ExistingFile(*chosen)) {
    shared.strDataDir = FolderFromPath(*chosen);
    // The current scenario path is replaced only further down, so declining leaves it as it was.
    if (!FileOverwriteConfirmed())
      return;
  }
  shared.strDataDir = FolderFromPath(*chosen);
  shared.strCurrentDatFile = *chosen;
  TheMainFrame().ShowScenarioPath(*chosen);
  PanelGetValues(0);
  // With any iteration parameter chosen, the whole set is written under the new name instead of a
  // single scenario file.
  if (shared.udtIterSettings.bytItParamMask != 0) {
    WriteIterationSet(shared.strCurrentDatFile, 0);
    return;
  }
  DatFileSteps steps;
  steps.bytItFacType = shared.udtScenario.ArrayCode;
  steps.bytUse = GetScatUseFlags(*TheScatterTable().Frame().grdSelect);
  WriteDatFile(main, *chosen, steps);
}

StudyMenuCommands& StudyRunMenuCommands() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for the menu.
  static RunMenuStudyCommands commands;
  return commands;
}

} // namespace tessaly
