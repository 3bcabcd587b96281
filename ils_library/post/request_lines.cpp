/*
 * Reads a stream character by character into lines that stop at a line end, the limit or the end
 * of input.
 */
#include "request_lines.h"

namespace lanvik {

std::string RequestLineReader::read_line(std::size_t max_chars) {
  std::string line;
  while (line.size() < max_chars) {
    const int c = in_.get();
    if (c == std::char_traits<char>::eof())
      break;
    if (c == '\r') {
      // Peeking leaves any other character for the next line.
      if (in_.peek() == '\n')
        in_.get();
      line.push_back('\n');
      break;
    }
    line.push_back(static_cast<char>(c));
    if (c == '\n')
      break;
  }
  return line;
}

std::string RequestLineReader::read_whole_line() {
  return read_line(std::numeric_limits<std::size_t>::max());
}

} // namespace lanvik
