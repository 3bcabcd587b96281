#include "scatterers/scat_geometry_commands.h"

namespace tessaly {

void mnuWidth_Click(frmPlateScatCreate&) {}
void mnuTranslation_Click(frmPlateScatCreate&, int) {}
void mnuTranslationAve_Click(frmPlateScatCreate&, int) {}
void mnuMoveAndRotate_Click(frmPlateScatCreate&) {}
void mnuRotate_Click(frmPlateScatCreate&) {}
void mnuDivide_Click(frmPlateScatCreate&) {}

} // namespace tessaly
