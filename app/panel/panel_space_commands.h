// The Space and F3 keys in a parameter panel field: Space steps a choice field to its next
// choice and carries out what the choice implies; F3 opens the editor behind the array,
// element and flight fields. Other fields ignore both keys.
#pragma once

class QWidget;

namespace tessaly {

void PanelSpaceCommand(QWidget& main, int index);
void PanelF3Command(QWidget& main, int index);

} // namespace tessaly
