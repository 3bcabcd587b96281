// Texts the program takes from the desktop: the clipboard and the foreground window's
// title, read through the platform hooks.
#pragma once

#include <string>

namespace tessaly {

// The clipboard's text, trimmed, without one trailing CR LF.
std::string ClipboardText();

// The title of the window that has the foreground, at most 1024 characters; "" when
// there is none.
std::string ForegroundWindowTitle();

} // namespace tessaly
