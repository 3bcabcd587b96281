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

// A message box with an OK button (texts in Windows-1252); returns when it is closed.
// Its window is named "MsgBox" for the test responder; the OK button "OK". It stands over
// `owner`, or over the active window when none is given.
void ShowMessageBox(const std::string& text, const std::string& title,
                    MessageBoxIcon icon = MessageBoxIcon::None, QWidget* owner = nullptr);

// A notice with an OK button that does not wait: what a command just wrote, while the
// windows behind stay usable. It closes itself when the user closes it. Named `name` for the
// test responder. It belongs to `owner`, else to the active window.
void ShowMessageBoxModeless(const std::string& text, const std::string& title,
                            const std::string& name, QWidget* owner = nullptr);

// A question with Yes and No buttons (texts in Windows-1252); true for Yes. Closing the box
// answers No. Its window is named "MsgBox" for the test responder; the buttons "Yes", "No".
bool ShowYesNoMessageBox(const std::string& text, const std::string& title);

enum class YesNoCancel { Yes, No, Cancel };

// The same question with Cancel besides, for a step the user may still call off; closing
// the box cancels. The buttons are named "Yes", "No" and "Cancel".
YesNoCancel ShowYesNoCancelMessageBox(const std::string& text, const std::string& title);

// Installs the platform hooks of the plain helpers (message box, clipboard, foreground
// window title). The program's start-up calls it once the application object exists.
void InstallPlatformHooks();

} // namespace platform
