// The parameter panel's launchers of what one field cannot hold: the array and its
// placement, the element pattern and the flight, by image, by Ctrl+A, Ctrl+E and Ctrl+F;
// the course-width proposal of "Calc"; the offer to move the glide-slope antennas after a
// scenario is opened; and the Parameters menu's "Units" and "Other Parameters and Options".
#pragma once

#include <string>

class QWidget;

namespace tessaly {

// Opens the array dialog of the navaid kind.
void ShowArrayEditor(QWidget& main);
// Reads the panel, opens the array dialog and shows what it changed in fields 2 to 7 (the
// TACAN array's name becomes the array code).
void EditArrayParams(QWidget& main);
// The element pattern editor on the element `name`; the panel's catalogues are read again
// when it returns, so that a pattern saved in it can be chosen.
void EditElementPattern(QWidget& main, const std::string& name);
// The element image: the element pattern editor on field 3's element.
void EditElementParams(QWidget& main);
// The control keys of the main window's key preview: 1 array, 5 element (localizers
// only), 6 flight. Other characters do nothing here.
void LaunchByControlKey(QWidget& main, int key_ascii);
// "Calc": proposes the course width of the current trace in field 35.
void cmdCalcWidth_Click(QWidget& main);
// After a glide-slope scenario with a built-in array has been opened: offers to move its
// antennas for the scenario's frequency and path angle.
void PromptMoveGSAntennas(QWidget& main);
// Asks "Glide Slope Moved" and, on Yes, lets the array editor move the antennas.
void AskToMoveGSAntennas(QWidget& main);
void mnuUnits_Click(QWidget& main);
void mnuOtherParams_Click(QWidget& main);

class PanelLaunchers;
// The launchers behind the panel's images, keys, button and menu entries.
PanelLaunchers& MainWindowPanelLaunchers();

} // namespace tessaly
