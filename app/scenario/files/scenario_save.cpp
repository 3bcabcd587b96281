#include "scenario/files/scenario_save.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include <QLabel>

#include "common/paths.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "panel/panel_link.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "scatterers/scat_grid.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "scenario/files/file_menu_messages.h"
#include "scenario/files/file_menu_paths.h"
#include "scenario/files/file_menu_recent.h"
#include "scenario/files/scenario_writer.h"
#include "scenario/iteration/iteration_link.h"
#include "services/mailbox.h"
#include "services/main_frame.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// The name the user chose, or nothing when the dialog was cancelled. A name beginning with
// "*" is the filter left in the name box: no name.
std::optional<std::string> AskSavePath(QWidget& /*main*/, const std::string& proposal) {
  platform::FileDialogRequest request;
  request.title = "Save";
  request.file_name = TrimBlanks(proposal).empty() ? "temp.dat" : proposal;
  request.filter = "*.dat|*.dat";
  request.save = true;
  std::optional<std::string> chosen = platform::AskFileName(&TheMainFrame().Window(), request);
  if (chosen && chosen->rfind('*', 0) == 0)
    chosen->clear();
  return chosen;
}

// The path to write, after the dialog and the overwrite question; nothing when the user
// gave none.
std::optional<std::string> ChooseSavePath(QWidget& main, std::string path, uint8_t bytNoDialog) {
  bool ask = bytNoDialog == 0;
  for (;;) {
    if (ask) {
      const std::optional<std::string> chosen = AskSavePath(main, path);
      if (!chosen)
        return std::nullopt;
      path = *chosen;
    }
    if (path.empty())
      return std::nullopt;
    const bool overwrite_question = bytNoDialog != 1 && Shared().lngValidateFromMenu == 0;
    if (!overwrite_question || !fs::exists(path) ||
        platform::ShowYesNoMessageBox("File Exists! Overwrite?", "File Exists", &main))
      return path;
    ask = true;
  }
}

// A VOR or TACAN file needs a chosen flight segment: the first one when the list has
// some. With an empty list the user may only rename the scenario; false then.
bool EnsureSegmentChosen([[maybe_unused]] QWidget& main, const std::string& path) {
  if (ThePanel().TickFirstSegmentIfNone())
    return true;
  frmMessage& form = MessageForm();
  MainMailbox().lblTemp.SetCaption("No Flight Segments Selected.. ");
  form.UpdateMessage();
  form.Edit([](MessageDialogState& dialog) {
    dialog.lblmessage[2] = "Just Change VOR Filename?";
    dialog.cmdOK.caption = "Yes";
    dialog.cmdOK.visible = true;
    dialog.cmdCancel.caption = "No";
    dialog.cmdCancel.visible = true;
  });
  if (!form.isVisible())
    ShowMessageModal();
  if (MainMailbox().lblTemp.Caption() == ansYes) {
    Shared().strCurrentDatFile = path;
    ShowCurrentFile(main);
  }
  return false;
}

// The scenario file itself, written through the scenario writer with the table's use marks.
bool WriteScenarioItself(QWidget& main, const std::string& path) {
  SharedState& shared = Shared();
  const std::vector<uint8_t> use = GetScatUseFlags(*TheScatterTable().Frame().grdSelect);
  if (TheScenarioWriter().Write(main, path, shared.udtScenario.ArrayCode, use))
    return true;
  shared.udtIterSettings.bytErrorFlag = 0;
  return false;
}

// A save that did not happen, refused or failed, leaves the scenario where it was: its
// name in the title, the folder the next dialog opens on and its change mark.
class ScenarioNameGuard {
public:
  explicit ScenarioNameGuard(QWidget& main)
      : main_(main), file_(Shared().strCurrentDatFile), folder_(Shared().strDataDir),
        changed_(Shared().udtSession.bytScenarioChanged) {}
  ScenarioNameGuard(const ScenarioNameGuard&) = delete;
  ScenarioNameGuard& operator=(const ScenarioNameGuard&) = delete;
  ~ScenarioNameGuard() {
    if (kept_)
      return;
    SharedState& shared = Shared();
    shared.strCurrentDatFile = file_;
    shared.strDataDir = folder_;
    shared.udtSession.bytScenarioChanged = changed_;
    ShowCurrentFile(main_);
  }
  void Keep() { kept_ = true; }

private:
  QWidget& main_;
  std::string file_;
  std::string folder_;
  uint8_t changed_;
  bool kept_ = false;
};

// The study's case files and list, then the scenario itself under the chosen name, so that
// the name the title shows afterwards is a file that reopens the study's scene. A set the
// user refused (or that could not be written) leaves the scenario and the title as they were
// (ScenarioNameGuard).
bool WriteIterative(QWidget& main, const std::string& path, const IterationSetWriter& write_set) {
  SharedState& shared = Shared();
  ShowWritingProgress(msgWritingIterativeFiles);
  shared.strCurrentDatFile = path;
  PanelGetValues(0);
  std::string list = path;
  const bool set_written = write_set(list, 0);
  if (!set_written || list.empty() || !WriteScenarioItself(main, path))
    return false;
  ShowCurrentFile(main);
  return true;
}

bool WritePlain(QWidget& main, const std::string& path) {
  SharedState& shared = Shared();
  ShowWritingProgress(msgWritingFile);
  shared.strCurrentDatFile = path;
  PanelGetValues(0);
  // The label names the file once it holds the scenario: a refusal shown while writing must
  // not find the refused name there already.
  if (!WriteScenarioItself(main, path))
    return false;
  ShowCurrentFile(main);
  return true;
}

int32_t SaveChosen(QWidget& main, uint8_t bytMode, uint8_t bytVOR, uint8_t bytNoDialog,
                   const IterationSetWriter& write_set) {
  SharedState& shared = Shared();
  shared.strDataDir = SaveDataFolder(shared.strDataDir, shared.strAppPath);
  const SaveProposal proposal = ProposeSavePath(shared.strCurrentDatFile, shared.strDataDir);
  if (proposal.ppp_suffix)
    platform::ShowMessageBox(".PPP suffix!", "");
  const std::optional<std::string> path = ChooseSavePath(main, proposal.path, bytNoDialog);
  if (!path)
    return 0;
  const bool vor_kind = IsVorKind(shared.udtScenario.NavaidType);
  if (vor_kind && !EnsureSegmentChosen(main, *path))
    return 0;
  ScenarioNameGuard unsaved(main);
  shared.strDataDir = FolderFromPath(*path);
  if (!(bytMode == 1 ? WriteIterative(main, *path, write_set) : WritePlain(main, *path)))
    return 0;
  unsaved.Keep();
  WriteItParamsForDataFile(shared.strCurrentDatFile);
  UpdateRecentList(main, shared.strCurrentDatFile);
  if (vor_kind && bytVOR == 0 && bytMode != 2)
    PanelFillVORFlightTypeList("");
  return 1;
}

} // namespace

int32_t SaveFile(QWidget& main, uint8_t bytMode, uint8_t bytVOR, uint8_t bytNoDialog,
                 uint8_t bytKeepMessage, const IterationSetWriter& write_set) {
  int32_t result = 0;
  try {
    result = SaveChosen(main, bytMode, bytVOR, bytNoDialog, write_set);
  } catch (const std::exception& failure) {
    platform::ShowMessageBox(std::string("'") + failure.what() + "' in SaveFile", "");
  }
  if (bytKeepMessage == 0)
    MessageForm().Unload();
  return result;
}

} // namespace tessaly
