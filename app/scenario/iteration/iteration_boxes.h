// The four iteration check boxes of the scatterer frame (scatterer X, Y, Z and angle) with
// their range boxes, and the "More" button that opens the iteration set-up.
#pragma once

class QWidget;

namespace tessaly {

// Enables the start, stop and increment boxes of check box `intIndex` as it is checked,
// sets the scatterer bits of the iteration mask from all four boxes, enables the scatterer
// number box while any is checked, and "&Iterate / Run to Fields" while that box names a
// scatterer.
void EnableIterateFields(QWidget& main, int intIndex);

void chkIterate_Click(QWidget& main, int Index);
// Enter moves on to the next field, as Tab does.
void chkIterate_KeyDown(QWidget& main, int Index, int key_code);
void cmdMoreIt_Click(QWidget& main);

// Connects the boxes and the button to the main window's hooks.
class IterationBoxLink;
IterationBoxLink& RunControlIterationBoxes();

} // namespace tessaly
