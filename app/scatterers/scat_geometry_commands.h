// The scatterer editor's geometry commands on the marked rows of its table: the buttons
// Flip, Sys Flip, Reverse (Rev Side in complex-face entry), Rotate and Presets, and the
// Tools menu's Add Width, Translate, Move and Rotate, Rotate and Divide. They gather the
// rows, ask for their values and write the results; the geometry is scat_row_geometry.h.
#pragma once

#include <vector>

#include "scatterers/scat_editor_launch_code.h"

namespace tessaly {

class frmPlateScatCreate;

void cmdFlip_Click(frmPlateScatCreate& editor);
void cmdSysFlip_Click(frmPlateScatCreate& editor);
void cmdReverse_Click(frmPlateScatCreate& editor);
void cmdRotate_Click(frmPlateScatCreate& editor);
// "Presets": the preset generator appends its plates, then the views are redrawn.
void cmdApproxScat_Click(frmPlateScatCreate& editor);

void mnuWidth_Click(frmPlateScatCreate& editor);
// Index 1 to 3: along the X, Y or Z axis.
void mnuTranslation_Click(frmPlateScatCreate& editor, int index);
// Index 1 to 3: to the middle in X, in Y, or in X and Y.
void mnuTranslationAve_Click(frmPlateScatCreate& editor, int index);
void mnuMoveAndRotate_Click(frmPlateScatCreate& editor);
void mnuRotate_Click(frmPlateScatCreate& editor);
void mnuDivide_Click(frmPlateScatCreate& editor);

// The rotation, asked with code "19", over the complete marked rows.
void RotateScatterers(frmPlateScatCreate& editor);
// The move and turn about the origin, asked with code "24", over the marked rows.
void MoveAndRotateScatterers(frmPlateScatCreate& editor);
// Kind 1 to 3: shift along X, Y or Z, asked with codes "13" to "15"; 4 to 6: to the X mid,
// the Y mid, or both.
void TranslateScatterers(frmPlateScatCreate& editor, int kind);

// The preset window, shown modally over the editor; "Go" writes its plates into the
// editor's table from the current row on, or after the last filled row when rows from the
// current one on are in use.
void ShowEllipseScat(frmPlateScatCreate& editor);
// The same window laid out for a wind turbine, `boxes` written over its defaults.
void ShowWindTurbinePreset(frmPlateScatCreate& editor, const std::vector<PresetBoxText>& boxes);

} // namespace tessaly
