// The scatterer editor's site reference boxes on the window: their key and focus
// handlers, the site reference update that derives the runway from the threshold and
// stop-end boxes, and the site reference the coordinate cells are placed against.
#pragma once

#include <cstdint>

#include "scatterers/coordinate_entry.h"

namespace tessaly {

class frmPlateScatCreate;

// The handlers of the box array txtInData, each given the box index. For one key: key
// down, then key press (which sets `ascii` to 0 to drop the character); for a focus
// change: validation and focus loss of the old box, then focus entry of the new one.
void txtInData_GotFocus(frmPlateScatCreate& editor, int box);
void txtInData_KeyDown(frmPlateScatCreate& editor, int box, int key_code);
void txtInData_KeyPress(frmPlateScatCreate& editor, int box, int& ascii);
void txtInData_Validate(frmPlateScatCreate& editor, int box);
void txtInData_LostFocus(frmPlateScatCreate& editor, int box);

// Routes the boxes' key and focus events to the handlers. While a box has the focus its
// keys stay with it: the window's own keys (Escape closes) do not see them.
void InstallSiteBoxHandlers(frmPlateScatCreate& editor);

// The site reference of the editor's boxes and choices for the coordinate cells.
coordinate_entry::SiteReference SiteReferenceOf(const frmPlateScatCreate& editor);
// Keeps the reference values a latitude-longitude placement read as the site's values.
void KeepSiteValuesRead(frmPlateScatCreate& editor, const coordinate_entry::SiteValuesRead& read);

} // namespace tessaly
