// The post-processing request is a text file of short lines, read with the length limits
// of the original platform's line buffers; the lines of paths and names are read whole.
#pragma once

#include <cstddef>
#include <istream>
#include <limits>
#include <string>

namespace lanvik {

class RequestLineReader {
public:
  explicit RequestLineReader(std::istream& in) : in_(in) {}

  // The next line, at most `max_chars` characters with its line end counted as one.
  // CR LF, LF and a lone CR all come back as "\n"; the rest of a longer line is the next
  // line. Past the end of the file the line is empty.
  std::string read_line(std::size_t max_chars);
  // The next line however long it is, its line end as "\n".
  std::string read_whole_line();

private:
  std::istream& in_;
};

} // namespace lanvik
