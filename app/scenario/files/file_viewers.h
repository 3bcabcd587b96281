// Tools > View: the scenario, plot and iteration-list files of a run shown as text, or any
// file the viewer asks for.
#pragma once

class QWidget;

namespace tessaly {

void mnuViewInputFile_Click(QWidget& main);
void mnuViewOutputFile_Click(QWidget& main);
void mnuViewItList_Click(QWidget& main);
void mnuViewOther_Click(QWidget& main);

} // namespace tessaly
