// The program's windows as the shared services see them: a window is loaded while its
// top-level widget exists, and its Name is the widget's object name ("frmMain",
// "frmValidate"). Unloading closes the window; the program creates its windows with
// Qt::WA_DeleteOnClose, so closing also destroys them.
#pragma once

#include <string>

class QWidget;

namespace platform {

// True when a loaded window's Name is exactly `name` (case counts).
bool IsFormLoaded(const std::string& name);

// Unloads every loaded window except the self-validation window "frmValidate", which
// thus outlives the main window's shutdown. Windows destroyed by their close are gone
// when this returns.
void UnloadAllButValidate();

// Gives every control of `form` (its own controls and those inside its frames) a tab stop
// or takes it away. Controls that never take the focus (labels, frames) are left alone; a
// control without a tab stop can still be clicked into. The second argument is not used.
void WalkTabStops(QWidget& form, QWidget* unused, bool tab_stop);

} // namespace platform
