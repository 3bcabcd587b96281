// The study commands of the main window's Run menu and the save of a scenario, or of its
// iteration set, under a new name.
#pragma once

#include "studies/study_menu_link.h"

class QWidget;

namespace tessaly {

// Run > Iterative Analysis > "Run Study" (F5).
void mnuRunCritStudy_Click(QWidget& main);
// Run > "Run Iteration File".
void mnuRunItFile_Click(QWidget& main);

// Saves the current scenario under a name chosen in a save dialog: the whole iteration set when
// a quantity is iterated, else the scenario file with the scatterers the table uses. No menu
// entry calls it.
void SaveDatFileAs(QWidget& main);

// The commands as the main window calls them; the shell installs them.
StudyMenuCommands& StudyRunMenuCommands();

} // namespace tessaly
