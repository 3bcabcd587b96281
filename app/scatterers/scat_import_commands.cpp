#include "scatterers/scat_import_commands.h"

#include <QLabel>
#include <QListWidget>

#include "navaid/frmFlightPlot.h"
#include "platform/text_1252.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_pick_list.h"
#include "tools/import/import_windows.h"

namespace tessaly {
namespace {

// The editor as the import window sees it while it is open over the editor.
class EditorImportTarget : public ImportTarget {
public:
  explicit EditorImportTarget(frmPlateScatCreate& editor) : editor_(editor) {}
  std::string EditorTitle() override { return platform::ToWindows1252(editor_.lblTitle->text()); }
  platform::FlexGrid* EditorGrid() override { return editor_.grdScat; }
  void LoadScatGridBackup() override { editor_.LoadScatGridBackup(); }

private:
  frmPlateScatCreate& editor_;
};

} // namespace

void ShowImportScatModal(frmPlateScatCreate& editor) {
  EditorImportTarget target(editor);
  TheImportWindows().ShowImportScat(editor, target);
}

void ImportTextFile(frmPlateScatCreate& editor) {
  if (editor.ComplexFaceMode != 0) {
    // The flight plot picks the complex-face tutorial from the editor's title.
    ShowFlightPlot(&editor, false);
    return;
  }
  editor.RunTableWriter([&editor] { ShowImportScatModal(editor); });
}

void ImportOtherKind(frmPlateScatCreate& editor, uint8_t file_mode) {
  editor.EditorMode = file_mode;
  ScatPickListOf(editor).Show(file_mode);
  if (!editor.lstScat->isVisible())
    editor.EditorMode = editor.OpenedEditorMode;
}

} // namespace tessaly
