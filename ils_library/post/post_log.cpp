/*
 * Keeps the report in memory with plain newlines and, once create has succeeded, also in a file
 * with CR LF ends. Formatted text goes through write, so both copies get the same messages.
 */
#include "post_log.h"

#include <cstdarg>

#include "text_output.h"

namespace lanvik {

bool PostLog::create(const std::filesystem::path& path) {
  file_.open(path, std::ios::binary | std::ios::trunc);
  return file_.is_open();
}

void PostLog::write(std::string_view text) {
  text_.append(text);
  if (file_.is_open()) {
    const std::string bytes = to_crlf(text);
    file_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushed after each message so that the error does not linger in the stream's buffer.
    file_.flush();
  }
}

void PostLog::printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = vformat_text(format, args);
  va_end(args);
  write(text);
}

void post_input_error(PostLog& log, const std::string& label, int line, int inputs,
                      const std::string& text) {
  log.printf("ERROR! %2s command requires %d inputs on line %d.\n", label.c_str(), inputs, line);
  log.write("Last line read:\n\t");
  log.write(text);
}

} // namespace lanvik
