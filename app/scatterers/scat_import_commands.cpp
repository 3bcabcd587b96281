#include "scatterers/scat_import_commands.h"

#include <QListWidget>

#include "navaid/frmFlightPlot.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_pick_list.h"

namespace tessaly {

void ShowImportScatModal(frmPlateScatCreate&) {}

void ImportTextFile(frmPlateScatCreate& editor) {
  if (editor.ComplexFaceMode != 0) {
    // The flight plot picks the complex-face tutorial from the editor's title.
    ShowFlightPlot(&editor, false);
    return;
  }
  ShowImportScatModal(editor);
}

void ImportOtherKind(frmPlateScatCreate& editor, uint8_t file_mode) {
  editor.EditorMode = file_mode;
  ScatPickListOf(editor).Show(file_mode);
  if (!editor.lstScat->isVisible())
    editor.EditorMode = editor.OpenedEditorMode;
}

} // namespace tessaly
