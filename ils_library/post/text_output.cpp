/*
 * Formats printf-style text in two passes, one to measure and one to write, and turns line feeds
 * into CR LF.
 */
#include "text_output.h"

#include <cstdio>

namespace lanvik {

std::string format_text(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = vformat_text(format, args);
  va_end(args);
  return text;
}

std::string vformat_text(const char* format, va_list args) {
  va_list measure;
  // Measuring uses up a va_list, so it runs on a copy and args stays fresh for the writing pass.
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  std::string text;
  if (length > 0) {
    text.resize(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(length));
  }
  return text;
}

std::string to_crlf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (const char c : text) {
    if (c == '\n')
      out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

} // namespace lanvik
