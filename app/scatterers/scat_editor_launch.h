// The main window's ways into the scatterer editor: the new-scatterer buttons, which open
// it in the mode of the navaid, and the hidden test button that fills it with a wind
// turbine from the preset generator.
#pragma once

#include <cstdint>
#include <vector>

#include "scatterers/scat_editor_launch_code.h"

namespace tessaly {

// "New Plate", "New Wire", "New Cylinder": the panel is read, the mode goes into the
// mailbox, the editor opens modeless and the plan view is redrawn from the files.
void NewScatterer_Click(NewScatButton button);

// The hidden "Command1": the editor opens without a mode, the generator adds a wind
// turbine, and the editor's close-up shows the rows it holds.
void Command1_Click();

} // namespace tessaly
