#include "scatterers/scat_editor_files.h"
#include "common/file_resolver.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QLineEdit>

#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "platform/file_dialog.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"
#include "scatterers/complex_face_window.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_editor_modes.h"
#include "scatterers/scat_file_reader.h"
#include "scatterers/scat_file_writer.h"
#include "services/mailbox.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

std::string BoxText(const QLineEdit* box) { return platform::ToWindows1252(box->text()); }

std::string FileFilter(const std::string& extension) { return "*" + extension + "|*" + extension; }

// The chosen path with the file-name part's extension (from its first ".") replaced by the
// mode's; folders keep their dots.
std::string WithExtension(const std::string& path, const std::string& extension) {
  const std::size_t name_start = path.find_last_of("/\\") + 1;
  const std::size_t dot = path.find('.', name_start);
  return (dot == std::string::npos ? path : path.substr(0, dot)) + extension;
}

std::string FileNamePart(const std::string& path) {
  return path.substr(path.find_last_of("/\\") + 1);
}

// Every row, those below the list's end too: the writer stops at the end itself.
std::vector<ScatTableRow> TableRows(frmPlateScatCreate& editor) {
  std::vector<ScatTableRow> rows;
  for (int row = 1; row <= kScatEditorMaxScatterers && row < editor.grdScat->Rows(); ++row) {
    ScatTableRow cells;
    for (int column = 1; column <= editor.DataColumnCount; ++column)
      cells.push_back(editor.grdScat->TextMatrix(row, column));
    rows.push_back(std::move(cells));
  }
  return rows;
}

// Rows below the list's end that hold something would vanish from the file without a
// word: the user says first whether to save the rows above it only.
bool AgreedToLeaveRowsOut(frmPlateScatCreate& editor, const std::vector<ScatTableRow>& rows) {
  const std::optional<RowsLeftOut> left_out = FindRowsLeftOut(rows);
  if (!left_out)
    return true;
  const std::string first_column = TrimBlanks(editor.grdScat->TextMatrix(0, 1));
  return platform::ShowYesNoMessageBox(RowsLeftOutQuestion(*left_out, first_column),
                                       "Save Scatterer File");
}

int FirstFreeRow(frmPlateScatCreate& editor) {
  int row = 1;
  while (row <= kScatEditorMaxScatterers && !editor.grdScat->TextMatrix(row, 1).empty())
    ++row;
  return row;
}

// The complex-face photo state goes back to its start, as "New" leaves it.
void ResetFacePhoto(frmPlateScatCreate& editor) {
  editor.face_panel->ForgetBoxes();
  editor.View.pending_photo_reference[0] = 999999;
  editor.View.pending_photo_reference[1] = 999999;
  editor.Plotter->Cls();
}

void ShowFileMessage(const std::string& text) { platform::ShowMessageBox(text, ""); }

} // namespace

void cmdSave_Click(frmPlateScatCreate& editor) { SaveScatFile(editor); }

bool SaveScatFile(frmPlateScatCreate& editor) {
  const std::vector<ScatTableRow> rows = TableRows(editor);
  if (!AgreedToLeaveRowsOut(editor, rows))
    return false; // nothing written: the user fills the row that ends the list first
  const std::string extension = ScatExtensionOfMode(editor.EditorMode);
  platform::FileDialogRequest request;
  request.title = "Save Scatterer File";
  request.file_name =
      Shared().strScatDir + "/" + TrimBlanks(BoxText(editor.txtInData[0])) + extension;
  request.filter = FileFilter(extension);
  request.save = true;
  request.confirm_overwrite = true;
  const std::optional<std::string> chosen = platform::AskFileName(&editor, request);
  if (!chosen || chosen->empty() || chosen->find('*') != std::string::npos)
    return false; // nothing written: the changed and saved flags stay as they were

  std::string path = WithExtension(*chosen, extension);
  // Scatterer files written elsewhere may differ from the proposed name only in case
  // ("turbine.csc" for "turbine.CSC"); a file beside it under the new case would leave the
  // scenario reading the old one. The save goes to the file that stands there, replacing it
  // only when the user agrees, as the dialog would have asked for that very name.
  const std::string existing = ResolveCaseInsensitive(path).string();
  if (existing != path) {
    if (!platform::ShowYesNoMessageBox(
            FileNamePart(existing) + " already exists.\nDo you want to replace it?", request.title))
      return false;
    path = existing;
  }
  const std::string file_name = FileNamePart(path);
  const std::string name = TrimBlanks(file_name.substr(0, file_name.size() - extension.size()));
  editor.txtInData[0]->setText(platform::FromWindows1252(name));
  const std::string description = TrimBlanks(BoxText(editor.txtInData[1]));

  editor.grdScat->SetRedraw(false);
  const ScatFileWriteResult file =
      ComposeScatFile({editor.EditorMode, name, description, Shared().udtRunSettings.bytDistUnits,
                       rows, editor.RecordsAsRead});
  editor.grdScat->SetRedraw(true);
  if (!file.error.empty()) {
    ShowFileMessage(file.error + " Nothing was saved; correct the cell and save again.");
    return false;
  }
  if (const std::string failure = WriteTextLines(path, file.lines); !failure.empty()) {
    ShowFileMessage("The scatterer file " + path + " could not be written: " + failure +
                    ". The old file is unchanged.");
    return false;
  }
  if (!file.cylinder_caption.empty())
    editor.setWindowTitle(QString::fromLatin1(file.cylinder_caption.c_str()));
  MainMailbox().lblTemp.SetCaption(ScatEditorResultText(name, description));
  editor.FileSaved = 1;
  editor.DataChanged = 0;
  // The plan draws the scatterers from their files: the saved file's plates are drawn as
  // they now stand, a plate turned round with its arrow on its other face.
  ThePlanView().Frame().udtPlanView.bytOutlinesLoaded = 0;
  ThePlanView().DrawAllCloseUp();
  return true;
}

void cmdLoad_Click(frmPlateScatCreate& editor) {
  ResetFacePhoto(editor);
  const std::string extension = ScatExtensionOfMode(editor.EditorMode);
  platform::FileDialogRequest request;
  request.title = "Load Scatterer File";
  request.file_name = Shared().strScatDir + "/*" + extension;
  request.filter = FileFilter(extension);
  request.must_exist = true;
  const std::optional<std::string> chosen = platform::AskFileName(&editor, request);
  LoadScatFile(editor, chosen.value_or(""));
}

void LoadScatFile(frmPlateScatCreate& editor, const std::string& path) {
  const int first_row = FirstFreeRow(editor);
  if (first_row > kScatEditorMaxScatterers) {
    editor.EditorMode = editor.OpenedEditorMode;
    return;
  }
  editor.grdScat->SetRedraw(false);
  QCoreApplication::processEvents();

  bool finished = true;
  std::error_code error;
  if (!path.empty() && path.find('*') == std::string::npos &&
      std::filesystem::is_regular_file(path, error)) {
    ScatFileReadRequest request;
    request.mode = editor.EditorMode;
    request.opened_mode = editor.OpenedEditorMode;
    request.navaid_type = Shared().udtScenario.NavaidType;
    request.navaid_frequency_mhz = Shared().udtScenario.NavaidFrequencyMHz;
    request.dist_units = Shared().udtRunSettings.bytDistUnits;
    request.free_rows = kScatEditorMaxScatterers - first_row + 1;
    request.file_name = path;
    if (std::optional<std::vector<std::string>> lines = ReadTextLines(path)) {
      request.lines = std::move(*lines);
      const ScatFileReadResult result = ReadScatFile(request);
      if (result.header) {
        editor.txtInData[0]->setText(platform::FromWindows1252(result.header->name));
        editor.txtInData[1]->setText(platform::FromWindows1252(result.header->description));
      }
      for (std::size_t index = 0; index < result.rows.size(); ++index)
        for (std::size_t column = 0; column < result.rows[index].size(); ++column)
          editor.grdScat->SetTextMatrix(first_row + static_cast<int>(index),
                                        static_cast<int>(column) + 1, result.rows[index][column]);
      // Kept by row: the record of table row n stands at n - 1, rows before the load's first
      // hold none of it.
      editor.RecordsAsRead.resize(static_cast<std::size_t>(first_row - 1));
      editor.RecordsAsRead.insert(editor.RecordsAsRead.end(), result.as_read.begin(),
                                  result.as_read.end());
      finished = result.finished;
      if (!result.error.empty())
        ShowFileMessage(result.error);
    } else {
      finished = false;
      ShowFileMessage("The scatterer file " + path + " cannot be opened.");
    }
  }
  if (finished) {
    editor.grdScat->SetCurrentCell(1, 1);
    uint8_t count = editor.CheckPlateScatterer();
    uint8_t flags = 0;
    if (count > 0)
      editor.DrawCloseUp(count, flags);
  }
  editor.EditorMode = editor.OpenedEditorMode;
  editor.grdScat->SetRedraw(true);
  editor.grdScat->viewport()->update();
}

namespace {

class ScatFileLink final : public ScatEditorFileLink {
public:
  void LoadScatFile(frmPlateScatCreate& editor, const std::string& path) override {
    tessaly::LoadScatFile(editor, path);
  }
  bool SaveScatFile(frmPlateScatCreate& editor) override { return tessaly::SaveScatFile(editor); }
};

} // namespace

ScatEditorFileLink& ScatFileReaderWriter() {
  static ScatFileLink files;
  return files;
}

} // namespace tessaly
