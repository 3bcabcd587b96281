// The track editor's file commands: New, Load, Save and Generate, and the reading and
// writing of the track file named by `strTrackFile`.
#include <filesystem>

#include <QLabel>
#include <QListWidget>

#include "common/paths.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "platform/file_dialog.h"
#include "platform/flex_grid.h"
#include "platform/text_1252.h"
#include "scatterers/frmDynamicScatterer.h"
#include "scatterers/track_generation.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

std::string WithTrackExtension(const std::string& path) {
  const std::string end = path.size() >= 3 ? UpperCase1252(path.substr(path.size() - 3)) : "";
  return end == ".DS" ? path : path + ".ds";
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

} // namespace

std::optional<std::string> frmDynamicScatterer::AskTrackPath(bool save) {
  platform::FileDialogRequest request;
  request.title = save ? "Save Track File" : "Load Track File";
  request.initial_folder = FolderFromPath(shared_.strCurrentDatFile);
  request.filter = "*.ds|*.ds";
  request.save = save;
  request.must_exist = !save;
  const std::optional<std::string> chosen = platform::AskFileName(this, request);
  if (!chosen || chosen->empty())
    return std::nullopt;
  const std::string path = WithTrackExtension(*chosen);
  if (save && FileExists(path) && !FileOverwriteConfirmed())
    return std::nullopt;
  return path;
}

void frmDynamicScatterer::ShowFileName() {
  lblFile->setText(platform::FromWindows1252(FileNameFromPath(shared_.strTrackFile, 0)));
}

void frmDynamicScatterer::cmdLoad_Click() {
  const std::optional<std::string> path = AskTrackPath(false);
  if (!path)
    return;
  shared_.strTrackFile = *path;
  LoadTrackFile();
  bytTrackChanged = 0;
}

void frmDynamicScatterer::LoadTrackFile() {
  const int length_unit = shared_.udtRunSettings.bytDistUnits;
  const int speed_unit = bytGridSpeedUnits;
  const std::string& path = shared_.strTrackFile;
  if (path.empty()) {
    ShowTrackMessage({"DS Filename is Null"});
    return;
  }
  if (!FileExists(path)) {
    ShowTrackMessage({"DS File Not Found"});
    return;
  }
  InitPointsGrid();
  SetAllChecks(false);
  const TrackReadResult read = ReadTrackFile(path);
  const std::vector<std::string> load_error = {"File Load Error", "The track file " + path,
                                               "is damaged; what came before the fault is shown."};

  for (const std::string& line : read.content.applied_lines) {
    const std::optional<TrackAppliedRow> applied = ParseTrackAppliedLine(line);
    if (!applied) {
      ShowTrackMessage(load_error);
      return;
    }
    QListWidgetItem* item = nullptr;
    std::string current_name;
    for (std::size_t index = 0; index < item_rows_.size(); ++index)
      if (item_rows_[index] == applied->row) {
        item = lstScats->item(static_cast<int>(index));
        current_name =
            ParseTrackAppliedLine(platform::ToWindows1252(item->text())).value_or(*applied).name;
      }
    if (const auto mismatch = AppliedRowMismatch(*applied, current_name)) {
      ShowTrackMessage(*mismatch);
    } else if (item != nullptr) {
      filling_list_ = true;
      item->setCheckState(Qt::Checked);
      filling_list_ = false;
    }
  }

  grdPoints->SetRedraw(false);
  int row = 1;
  for (const TrackNode& node : read.content.nodes) {
    const auto texts = TrackNodeGridTexts(node, length_unit, speed_unit);
    if (!texts)
      break;
    for (int col = 1; col <= kTrackGridCols; ++col)
      grdPoints->SetTextMatrix(row, col, (*texts)[static_cast<std::size_t>(col - 1)]);
    ++row;
  }
  grdPoints->SetRedraw(true);
  if (!read.complete) {
    ShowTrackMessage(load_error);
    return;
  }
  ShowFileName();
}

bool frmDynamicScatterer::SaveTrackFile() {
  const std::string& path = shared_.strTrackFile;
  if (path.empty()) {
    ShowTrackMessage({"DS Filename is Null"});
    return false;
  }
  // Every node row is checked before anything is written: a save that fails part-way
  // would leave a track the library reads wrongly.
  const TrackGridNodes nodes =
      TrackNodesFromGrid(GridCells(), shared_.udtRunSettings.bytDistUnits, bytGridSpeedUnits);
  if (!nodes.error.empty()) {
    ShowTrackMessage(nodes.error);
    return false;
  }
  TrackContent content;
  content.nodes = nodes.nodes;
  for (int index = 0; index < lstScats->count(); ++index)
    if (lstScats->item(index)->checkState() == Qt::Checked)
      content.applied_lines.push_back(
          TrimBlanks(platform::ToWindows1252(lstScats->item(index)->text())));
  const std::string failure = WriteTrackFile(path, content);
  if (!failure.empty()) {
    ShowTrackMessage({"File Save Error", failure, "The file on disk is unchanged."});
    return false;
  }
  ShowFileName();
  return true;
}

bool frmDynamicScatterer::SaveUnderChosenName() {
  const std::optional<std::string> path = AskTrackPath(true);
  if (!path)
    return false;
  // A save that writes nothing leaves the track named as before, so no caller takes a
  // file the grid never reached for the user's track.
  const std::string previous = shared_.strTrackFile;
  shared_.strTrackFile = *path;
  if (!SaveTrackFile()) {
    shared_.strTrackFile = previous;
    return false;
  }
  bytTrackChanged = 0;
  return true;
}

void frmDynamicScatterer::cmdSave_Click() { SaveUnderChosenName(); }

void frmDynamicScatterer::cmdNew_Click() {
  if (AskYesNo(1, "Clear all data from grid?") != 1)
    return;
  InitPointsGrid();
  SetAllChecks(false);
  lblFile->clear();
  bytTrackChanged = 0;
}

void frmDynamicScatterer::cmdOK_Click() {
  if (bytTrackChanged == 1 && AskYesNo(1, "Track Data Changed!", "Save changes?") == 1)
    SaveUnderChosenName();
  GenerateTrack();
  bytTrackChanged = 0;
  Unload();
}

void frmDynamicScatterer::GenerateTrack() {
  const std::vector<std::string> refusal =
      GenerateTrackSamples(shared_.udtRunSettings, shared_.strTrackFile);
  if (!refusal.empty())
    ShowTrackMessage(refusal);
}

} // namespace tessaly
