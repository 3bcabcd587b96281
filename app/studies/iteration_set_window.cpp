/*
 * Writes an iterative study to disk: one case file per step and a list file that names them.
 * WriteSet copies the set-up into an IterationSetInput, expands it into a complete set in memory
 * and settles refusals and the question about other studies' files before it touches a case file.
 * It then writes the scatterer list if it must change, the cases, and last the study's list. A
 * refusal or a No empties the caller's path and returns false. MainWindowStudies is the entrance
 * for the shell and turns exceptions into the same kind of refusal.
 */
#include "studies/iteration_set_window.h"

#include <exception>
#include <filesystem>

#include "common/atomic_file.h"
#include "common/file_resolver.h"
#include "common/paths.h"
#include "common/shared_state.h"
#include "common/text_lines.h"
#include "panel/panel_boxes.h"
#include "panel/panel_link.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/text_1252.h"
#include "scatterers/scat_grid.h"
#include "scatterers/scat_table_handlers.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "scenario/files/dat_writer_window.h"
#include "scenario/files/scenario_save.h"
#include "services/main_frame.h"
#include "services/message_requests.h"
#include "studies/case_file_owners.h"
#include "studies/frmIteration.h"
#include "studies/frmOtherParameters.h"
#include "studies/it_params_window.h"
#include "studies/iteration_list_file.h"
#include "studies/iteration_set.h"
#include "studies/scat_list_file.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

constexpr int16_t kOptionCasesInScratch = 64;
// Boxes 16 to 24 fill entries 0 to 8 of the input's boxes, and boxes 43 to 45 fill entries 9 to
// 11.
constexpr int kFirstRangeBox = 16, kFirstAngleBox = 43;

// Follows the running write: 0 while the set is formed, the number of the case at hand in the
// loop, the size of the set afterwards. A set refused before its first case therefore leaves 0.
int32_t lngItCaseCount = 0;

// The table from row 1 down to the first row without a Scatterer name.
std::vector<ScatGridRow> TableRows(platform::FlexGrid& grid) {
  const GridCellAccess cells = CellsOf(grid);
  std::vector<ScatGridRow> rows;
  for (int row = 1; row < grid.Rows(); ++row) {
    // Column 3 is the name. A gap ends the table even if rows below are filled: names in rows 1, 2
    // and 4 give two rows.
    if (cells.read(row, 3).empty())
      break;
    rows.push_back({cells.read(row, 1), cells.read(row, 2), cells.read(row, 3), cells.read(row, 4),
                    cells.read(row, 5), cells.read(row, 6), cells.read(row, 7),
                    cells.read(row, 8)});
  }
  return rows;
}

IterationSetInput GatherInput(const std::string& strPath) {
  const SharedState& shared = Shared();
  IterationSetInput input;
  input.navaid_type = shared.udtScenario.NavaidType;
  input.array_code = shared.udtScenario.ArrayCode;
  input.run_type = shared.udtRunSettings.bytRunType;
  // A factor of 0 is replaced by 1, which leaves lengths unscaled.
  input.feet_per_unit =
      shared.udtRunSettings.dblFeetPerUnit == 0 ? 1 : shared.udtRunSettings.dblFeetPerUnit;
  input.strPath = strPath;
  input.current_dat_file = shared.strCurrentDatFile;
  input.case_folder = (shared.udtIterSettings.intItOptions & kOptionCasesInScratch) != 0
                          ? ResolveInFolder(shared.strAppPath, "scratch").string() + "/"
                          : shared.strDataDir + "/";
  // These two are pointers into the shared state, not copies, so the input may be used only while
  // both lists stay in place.
  input.loc_arrays = &shared.strLocArrayList;
  input.gs_arrays = &shared.strGsArrayList;
  for (int k = 0; k < 9; ++k)
    input.boxes[static_cast<std::size_t>(k)] = ThePanel().FieldText(BoxAt(kFirstRangeBox + k));
  for (int k = 0; k < 3; ++k)
    input.boxes[static_cast<std::size_t>(9 + k)] = ThePanel().FieldText(BoxAt(kFirstAngleBox + k));
  input.table = TableRows(*TheScatterTable().Frame().grdSelect);
  input.scat_list = ReadWholeFile(ScatListPath(shared.strAppPath));
  return input;
}

void ShowProgress(const std::string& case_path) {
  MessageForm().Edit(
      [&](MessageDialogState& dialog) { dialog.lblmessage[1] = FileNameFromPath(case_path, 0); });
}

// Returns false so that a caller can show the message, empty the path and leave in one return
// statement.
bool Refuse(std::string& strPath, const std::string& text) {
  platform::ShowMessageBox(text, "", MessageBoxIcon::Critical);
  strPath.clear();
  return false;
}

// Asks before the set replaces case files that another study's list names; false when the
// user keeps them.
bool OtherStudiesAgree(const IterationSet& set) {
  std::vector<std::string> paths;
  for (const IterationCase& item : set.cases)
    paths.push_back(item.path);
  const CaseFileOwners owners = FindCaseFileOwners(paths, set.list_path);
  if (owners.cases.empty())
    return true;
  // The progress box would stand empty behind the question: it steps aside until answered.
  const bool progress_shown = MessageForm().isVisible();
  MessageForm().hide();
  const bool agreed = platform::ShowYesNoMessageBox(CaseFileOwnersQuestion(owners, set.list_path),
                                                    "Save Iterative");
  // After a No the save ends, so the progress box stays hidden. It comes back only if it was up
  // before and there are cases to write.
  if (progress_shown && agreed)
    ShowMessageModeless();
  return agreed;
}

// Save Iterative says what it wrote; the box closes by itself when the user closes it, so
// the save that follows is not held up. It outlives the progress box that is up while it
// opens, and belongs to the main window, whose menu asked for the save.
void ShowWrittenSet(const IterationSet& set) {
  std::vector<std::string> paths;
  for (const IterationCase& item : set.cases)
    paths.push_back(item.path);
  platform::ShowMessageBoxModeless(WrittenSetSummary(paths, set.list_path), "Save Iterative",
                                   "WrittenSet", &TheMainFrame().Window());
}

// strPath goes in as the scenario's path, or empty to save the scenario first, and comes out as
// the path of the list, or empty on failure.
bool WriteSet(std::string& strPath, uint8_t bytMode) {
  SharedState& shared = Shared();
  QWidget& main = TheMainFrame().Window();
  const bool vor_kind = IsVorKind(shared.udtScenario.NavaidType);
  if (strPath.empty()) {
    if (SaveFile(main, 0, vor_kind ? 1 : 0, 0, 0) == 1)
      shared.udtSession.bytScenarioChanged = 0;
    // The study is named after the scenario just saved.
    strPath = shared.strCurrentDatFile;
  }
  lngItCaseCount = 0;
  const IterationSet set = ExpandIterationSet(GatherInput(strPath), shared.udtIterSettings);
  if (!set.refusal.empty())
    return Refuse(strPath, set.refusal);
  if (!OtherStudiesAgree(set)) {
    strPath.clear();
    return false;
  }

  std::string failure;
  // Written before the cases, so that a failure here stops the set while its case files are still
  // untouched.
  if (set.scat_list_rewrite &&
      !WriteFileAtomically(ScatListPath(shared.strAppPath), *set.scat_list_rewrite, failure))
    return Refuse(strPath, "'" + failure + "' in WriteIterationSet");
  platform::FlexGrid& grid = *TheScatterTable().Frame().grdSelect;
  for (const IterationCase& item : set.cases) {
    lngItCaseCount = item.number;
    // The range search for a case has to run before that case's file is written. Cases without a
    // range of their own skip it.
    if (item.max_range) {
      FindScatsInRange(*item.max_range);
      // This only schedules a repaint; the grid is drawn when events run further down.
      if (vor_kind)
        grid.viewport()->update();
    }
    ShowProgress(item.path);
    if (vor_kind)
      platform::LetEventsRun();
    // The writer reports its own failures; the set goes on with the next case.
    WriteDatFile(main, item.path, item.steps);
  }
  lngItCaseCount = static_cast<int32_t>(set.cases.size());
  // The list goes last, after the files it names. If it cannot be written the call is refused,
  // although the case files are already on disk.
  if (!WriteFileAtomically(set.list_path, IterationListBytes(set.list_lines), failure))
    return Refuse(strPath, "'" + failure + "' in WriteIterationSet");
  strPath = set.list_path;
  // Only mode 0 shows the summary; with another mode the set is written without it.
  if (bytMode == 0)
    ShowWrittenSet(set);
  return true;
}

class MainWindowStudies final : public IterationStudyLink {
public:
  bool WriteIterationSet(std::string& strPath, uint8_t bytMode) override {
    try {
      // An exception does not reach the caller: it ends as a message, an empty path and false.
      // Cases written before it stay on disk, and the case count keeps the number reached.
      return WriteSet(strPath, bytMode);
    } catch (const std::exception& failure) {
      return Refuse(strPath, std::string("'") + failure.what() + "' in WriteIterationSet");
    }
  }
  void ReadItParamsFromDataFile(const std::string& strFile) override {
    ReadItParamsIntoPanel(strFile);
  }
  void WriteItParamsForDataFile(const std::string& strFile) override { WriteItParamsFile(strFile); }
  void ShowOtherParameters() override { ShowOtherParametersModal(); }
  void ShowIterationSetup() override { ShowIterationSetupWindow(); }
};

} // namespace

IterationStudyLink& MainWindowIterationStudies() {
  // Made on the first call and kept until the program ends, so the reference may be stored.
  static MainWindowStudies studies;
  return studies;
}

int32_t IterationCaseCount() { return lngItCaseCount; }

} // namespace tessaly
