// Tools > View: the scenario, plot and iteration-list files of a run shown as text, or any
// file the viewer asks for.
#pragma once

namespace tessaly {

class frmMain;

void mnuViewInputFile_Click(frmMain& main);
void mnuViewOutputFile_Click(frmMain& main);
void mnuViewItList_Click(frmMain& main);
void mnuViewOther_Click(frmMain& main);

} // namespace tessaly
