#include "common/system_text.h"

#include "common/platform_hooks.h"
#include "common/text_basics.h"

namespace tessaly {

std::string ClipboardText() {
  std::string text = TrimBlanks(ReadPlatformClipboardText());
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
    text.resize(text.size() - 2);
  return text;
}

std::string ForegroundWindowTitle() {
  std::string title = ReadPlatformForegroundWindowTitle();
  // The title is read into a buffer of 1024 characters, its terminator included.
  if (title.size() > 1023)
    title.resize(1023);
  return title;
}

} // namespace tessaly
