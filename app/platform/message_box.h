// Message boxes of the program, shown through the modal seam, and the start-up call that
// puts the platform services of the plain helpers in place.
#pragma once

#include <string>

#include "common/platform_hooks.h"

namespace platform {

using tessaly::MessageBoxIcon;

// The program's title, shown when a message box is given no title.
inline constexpr const char* kProgramTitle = "Tessaly";

// A message box with an OK button (texts in Windows-1252); returns when it is closed.
// Its window is named "MsgBox" for the test responder; the OK button "OK".
void ShowMessageBox(const std::string& text, const std::string& title,
                    MessageBoxIcon icon = MessageBoxIcon::None);

// Installs the platform hooks of the plain helpers (message box, clipboard, foreground
// window title). The program's start-up calls it once the application object exists.
void InstallPlatformHooks();

// A question with Yes and No buttons (named "Yes" and "No"); true for Yes. Closing the box
// by its close box answers No.
bool ShowYesNoMessageBox(const std::string& text, const std::string& title);

} // namespace platform
