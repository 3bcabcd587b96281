// The scatterer editor's commands on the table's rows that come from its Tools menu and
// its command buttons: the scatterer pick list, importing files, breaking a plate table
// out into files, the calculator over a selection and selecting every row.
#pragma once

namespace tessaly {

class frmPlateScatCreate;

// The pick list of scatterer files of a mode (99 = the editor's current mode), placed on
// the current row.
void ShowScatList(frmPlateScatCreate& editor, int mode);

void mnuSelectAll_Click(frmPlateScatCreate& editor);
void mnuImportPlate_Click(frmPlateScatCreate& editor);
void mnuImportWire_Click(frmPlateScatCreate& editor);
void mnuMathTool2_Click(frmPlateScatCreate& editor);
void cmdImport_Click(frmPlateScatCreate& editor);
void cmdBreakOut_Click(frmPlateScatCreate& editor);

} // namespace tessaly
