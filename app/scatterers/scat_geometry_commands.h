// The Tools menu's geometry commands on the selected rows of the scatterer editor's
// table (from Row to RowSel): widening, translating, moving and rotating, rotating and
// dividing scatterers. They belong to the views and geometry tools, which are not built
// yet; until then each command leaves the table as it is.
#pragma once

namespace tessaly {

class frmPlateScatCreate;

void mnuWidth_Click(frmPlateScatCreate& editor);
// Index 1 to 3: along the X, Y or Z axis.
void mnuTranslation_Click(frmPlateScatCreate& editor, int index);
// Index 1 to 3: to the middle in X, in Y, or in X and Y.
void mnuTranslationAve_Click(frmPlateScatCreate& editor, int index);
void mnuMoveAndRotate_Click(frmPlateScatCreate& editor);
void mnuRotate_Click(frmPlateScatCreate& editor);
void mnuDivide_Click(frmPlateScatCreate& editor);

} // namespace tessaly
