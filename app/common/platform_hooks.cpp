#include "common/platform_hooks.h"

namespace tessaly {

PlatformHooks& Platform() {
  static PlatformHooks hooks;
  return hooks;
}

void ShowPlatformMessageBox(const std::string& text, const std::string& title,
                            MessageBoxIcon icon) {
  if (Platform().ShowMessageBox)
    Platform().ShowMessageBox(text, title, icon);
}

std::string ReadPlatformClipboardText() {
  return Platform().ReadClipboardText ? Platform().ReadClipboardText() : std::string();
}

void WritePlatformClipboardText(const std::string& text) {
  if (Platform().WriteClipboardText)
    Platform().WriteClipboardText(text);
}

std::string ReadPlatformForegroundWindowTitle() {
  return Platform().ReadForegroundWindowTitle ? Platform().ReadForegroundWindowTitle()
                                              : std::string();
}

} // namespace tessaly
