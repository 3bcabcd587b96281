// The scatterer editor's import commands: "Import .txt" (the import window, or the
// complex-face tutorial while that entry is on) and "Import Plate" / "Import Wire", which
// bring files of the other ILS kind into the table through the pick list.
#pragma once

#include <cstdint>

namespace tessaly {

class frmPlateScatCreate;

void ImportTextFile(frmPlateScatCreate& editor);
// Lists the files of `file_mode`'s kind; the editor keeps its own mode once the list is
// gone, whether a file was read or not.
void ImportOtherKind(frmPlateScatCreate& editor, uint8_t file_mode);

// The scatterer import window, modal over the editor; it writes into the editor's grid.
void ShowImportScatModal(frmPlateScatCreate& editor);

} // namespace tessaly
