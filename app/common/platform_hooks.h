// The few platform services that the plain helpers need (a message box, the clipboard,
// the foreground window's title). The platform layer installs them at start-up; until
// then each one does nothing visible and answers with an empty text.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tessaly {

enum class MessageBoxIcon { None, Critical, Exclamation, Information };

struct PlatformHooks {
  // Shows a message box with an OK button; an empty title means the program's title.
  std::function<void(const std::string& text, const std::string& title, MessageBoxIcon icon)>
      ShowMessageBox;
  std::function<std::string()> ReadClipboardText;
  std::function<void(const std::string& text)> WriteClipboardText;
  std::function<std::string()> ReadForegroundWindowTitle;
};

PlatformHooks& Platform();

// The members of the program's hooks that nobody installed, by name; empty once the platform
// layer installed them all. The silent defaults suit a logic test, never the program.
std::vector<std::string> MissingPlatformHooks();

// Calls through the hooks; each does nothing visible while its hook is not installed.
void ShowPlatformMessageBox(const std::string& text, const std::string& title = "",
                            MessageBoxIcon icon = MessageBoxIcon::None);
std::string ReadPlatformClipboardText();
// Puts plain text on the clipboard, replacing what it held.
void WritePlatformClipboardText(const std::string& text);
std::string ReadPlatformForegroundWindowTitle();

} // namespace tessaly
