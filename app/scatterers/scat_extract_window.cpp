/*
 * Runs the menu command that writes a file for each block of the current scenario and then opens
 * the scenario again. Blocks are handled one by one: a fault in one is added to a list of failures
 * and the rest go on. Outlines are redrawn before the count is shown, and the scenario is reopened
 * after it, both only when at least one file was written. The shared session and the mailbox label
 * carry state between these steps, so their order matters.
 */
#include "scatterers/scat_extract_window.h"

#include <filesystem>
#include <optional>

#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/text_lines.h"
#include "panel/panel_link.h"
#include "platform/message_box.h"
#include "scatterers/scat_extract.h"
#include "scatterers/scatter_area_links.h"
#include "scenario/files/file_menu_messages.h"
#include "scenario/files/scenario_files.h"
#include "services/mailbox.h"
#include "services/main_frame.h"
#include "services/message_requests.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// The same label carries the question out and the answer back, so it is read only after the modal
// window has closed. Any answer but ansNo allows overwriting.
bool OverwriteAllowed(const std::string& name) {
  MainMailbox().lblTemp.SetRequest(msgScatFileFound, " " + name);
  MessageForm().UpdateMessage();
  ShowMessageModal();
  return MainMailbox().lblTemp.Caption() != ansNo;
}

// Reopening the scenario replaces the table; edits not yet saved are given up only when
// the user says so.
void ReopenScenario() {
  // Without unsaved changes the question is skipped and the scenario reopens at once. On No, the
  // changed mark stays set and a message tells where the files are.
  if (Shared().udtSession.bytScenarioChanged != 0 &&
      !platform::ShowYesNoMessageBox(
          "The scenario has changes that are not saved. Open it again from its file, "
          "giving them up, so that the table lists the new scatterer files?",
          "Scatterers Extracted")) {
    ShowPlainMessageOK("The new scatterer files are in " + Shared().strScatDir + ".");
    return;
  }
  // The scenario files still open through the main window.
  TheScenarioFiles().Run(TheMainFrame().Window(), ScenarioStep::GoOpenFile, "");
  Shared().udtSession.bytScenarioChanged = 0;
  ThePanel().PromptMoveGSAntennas();
}

} // namespace

void mnuPullScats_Click() {
  // Cleared ahead of the checks, so the outlines count as not loaded even when the command returns
  // early.
  ThePlanView().Frame().udtPlanView.bytOutlinesLoaded = 0;
  const SharedState& shared = Shared();
  const std::string& scenario = shared.strCurrentDatFile;
  if (scenario.empty() || !fs::is_regular_file(scenario))
    return;
  const std::optional<std::vector<std::string>> lines = ReadTextLines(scenario);
  if (!lines) {
    ShowPlainMessageOK("No Scat Files Created.", scenario + " cannot be read.");
    return;
  }
  // Tested once before the loop, so a missing folder gives one message instead of a failure for
  // each block.
  if (!fs::is_directory(shared.strScatDir)) {
    ShowPlainMessageOK("No Scat Files Created.",
                       "The scatterer folder " + shared.strScatDir + " does not exist.");
    return;
  }
  int created = 0;
  std::string failures;
  for (const ScatBlock& block : FindScatBlocks(*lines)) {
    std::string error = block.error;
    std::vector<std::string> file;
    // A block's name is used to build a path only when its error is empty, because a name holding
    // a path is reported through that error.
    if (error.empty()) {
      const fs::path target = ResolveInFolder(shared.strScatDir, block.name);
      // A refused overwrite is neither counted as created nor listed as a failure.
      if (fs::exists(target) && !OverwriteAllowed(block.name))
        continue;
      file = RecoveredScatLines(block, error);
      // WriteTextLines gives an empty text on success, so its result can serve directly as the
      // block's error.
      if (error.empty())
        error = WriteTextLines(target, file);
    }
    if (error.empty())
      ++created;
    else
      failures += (failures.empty() ? "" : "; ") + block.name + ": " + error;
  }
  // The table's descriptions stood in for files that were missing; with the files written
  // they show the descriptions again while the count is read.
  if (created != 0) {
    ThePlanView().Frame().udtPlanView.bytOutlinesLoaded = 0;
    ThePlanView().DrawAllCloseUp();
  }
  ShowPlainMessageOK(FormatWithPattern(created, "##0") + " Scat Files Created.", failures);
  if (created != 0)
    ReopenScenario();
}

void InstallScatFileCommands() {
  class MenuExtraction final : public ScatterExtraction {
  public:
    void ExtractScatterers() override { mnuPullScats_Click(); }
  };
  // Static because its address is handed to Install and has to stay valid after this function
  // returns.
  static MenuExtraction extraction;
  TheScatterExtraction.Install(&extraction);
}

} // namespace tessaly
