/*
 * Keeps one process-wide table of callable hooks and forwards message box, clipboard and window
 * title requests through it. The forwarding functions test their hook first, because calling an
 * empty std::function throws bad_function_call.
 */
#include "common/platform_hooks.h"

namespace tessaly {

// Built on the first call, so it is ready even for code that runs during static initialisation.
// Callers get the table itself and install hooks by assigning to its members; access to them is
// not locked.
PlatformHooks& Platform() {
  static PlatformHooks hooks;
  return hooks;
}

// A member added to the table must be named below as well.
static_assert(sizeof(PlatformHooks) == 4 * sizeof(std::function<void()>));

std::vector<std::string> MissingPlatformHooks() {
  const PlatformHooks& hooks = Platform();
  std::vector<std::string> missing;
  const auto check = [&missing](bool installed, const char* name) {
    if (!installed)
      missing.emplace_back(name);
  };
  // The order of these checks is the order of the returned names, which callers may compare as a
  // list.
  check(static_cast<bool>(hooks.ShowMessageBox), "ShowMessageBox");
  check(static_cast<bool>(hooks.ReadClipboardText), "ReadClipboardText");
  check(static_cast<bool>(hooks.WriteClipboardText), "WriteClipboardText");
  check(static_cast<bool>(hooks.ReadForegroundWindowTitle), "ReadForegroundWindowTitle");
  return missing;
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
