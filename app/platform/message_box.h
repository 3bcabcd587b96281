// Message boxes of the program, shown through the modal seam, and the start-up call that
// puts the platform services of the plain helpers in place.
#pragma once

#include <string>

#include "common/platform_hooks.h"

class QWidget;

namespace platform {

using tessaly::MessageBoxIcon;

// The program's title, shown when a message box is given no title.
inline constexpr const char* kProgramTitle = "Tessaly";

// Every box stands over `owner`, else over the active window, else over the program's window
// on the screen, and fits the screen with its buttons: a text too long for it scrolls in a
// pane named "MessagePane". A progress display (a window whose property "progressDisplay" is
// true) is hidden while a message box with an OK button is up, and shown again afterwards
// unless it has ended meanwhile.

// A message box with an OK button (texts in Windows-1252); returns when it is closed.
// Its window is named "MsgBox" for the test responder; the OK button "OK".
void ShowMessageBox(const std::string& text, const std::string& title,
                    MessageBoxIcon icon = MessageBoxIcon::None, QWidget* owner = nullptr);

// A notice with an OK button that does not wait: what a command just wrote, while the
// windows behind stay usable. It closes itself when the user closes it. Named `name` for the
// test responder. It belongs to `owner`, else to the active window.
void ShowMessageBoxModeless(const std::string& text, const std::string& title,
                            const std::string& name, QWidget* owner = nullptr);

// A question with Yes and No buttons (texts in Windows-1252); true for Yes. Closing the box
// answers No. Its window is named "MsgBox" for the test responder; the buttons "Yes", "No".
bool ShowYesNoMessageBox(const std::string& text, const std::string& title,
                         QWidget* owner = nullptr);

enum class YesNoCancel { Yes, No, Cancel };

// The same question with Cancel besides, for a step the user may still call off; closing
// the box cancels. The buttons are named "Yes", "No" and "Cancel".
YesNoCancel ShowYesNoCancelMessageBox(const std::string& text, const std::string& title,
                                      QWidget* owner = nullptr);

// Installs the platform hooks of the plain helpers (message box, clipboard, foreground
// window title). The program's start-up calls it once the application object exists.
void InstallPlatformHooks();

} // namespace platform
