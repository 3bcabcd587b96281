// The Space and F3 keys in a parameter panel field: Space steps a choice field to its next
// choice and carries out what the choice implies; F3 opens the editor behind the array,
// element and flight fields. Other fields ignore both keys.
#pragma once

namespace tessaly {

class frmMain;

void PanelSpaceCommand(frmMain& main, int index);
void PanelF3Command(frmMain& main, int index);

} // namespace tessaly
