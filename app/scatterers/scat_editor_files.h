// The scatterer editor's "Save" and "Load": the table written as one scatterer file in the
// form of the editor mode, and a file's scatterers appended to the table.
#pragma once

#include <string>

namespace tessaly {

class frmPlateScatCreate;

void cmdSave_Click(frmPlateScatCreate& editor);
// Asks for the file, writes it whole or not at all and leaves the answer in the mailbox.
// False when nothing was written (cancelled, a cell that cannot be written, a failed write).
bool SaveScatFile(frmPlateScatCreate& editor);

void cmdLoad_Click(frmPlateScatCreate& editor);
// Appends the file's scatterers after the table's last filled row; a file that cannot be
// read to its end says where it stopped and keeps the rows read before.
void LoadScatFile(frmPlateScatCreate& editor, const std::string& path);

class ScatEditorFileLink;
// The two, as the editor's file commands call them.
ScatEditorFileLink& ScatFileReaderWriter();

} // namespace tessaly
