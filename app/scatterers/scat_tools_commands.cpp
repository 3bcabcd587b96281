#include "scatterers/scat_tools_commands.h"

namespace tessaly {

// Not built yet: each command does nothing until its own work lands.
void ShowScatList(frmPlateScatCreate&, int) {}
void mnuSelectAll_Click(frmPlateScatCreate&) {}
void mnuImportPlate_Click(frmPlateScatCreate&) {}
void mnuImportWire_Click(frmPlateScatCreate&) {}
void mnuMathTool2_Click(frmPlateScatCreate&) {}
void cmdImport_Click(frmPlateScatCreate&) {}
void cmdBreakOut_Click(frmPlateScatCreate&) {}

} // namespace tessaly
