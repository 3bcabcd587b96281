/*
 * Splits a file into lines one character at a time, and on top of that takes numbers from those
 * lines, fetching the next line when the current one is used up. The number reader works on its
 * own copy of a line, so moving the line reader elsewhere does not affect it until
 * skip_rest_of_line is called.
 */
#include "text_input.h"

#include "line_scan.h"

namespace lanvik {

bool TextLineReader::open(const std::filesystem::path& path) {
  file_.reset(std::fopen(path.c_str(), "rb"));
  line_.clear();
  had_end_ = false;
  return file_ != nullptr;
}

bool TextLineReader::read_line() {
  line_.clear();
  had_end_ = false;
  if (!file_)
    return false;
  std::FILE* file = file_.get();
  int c = std::getc(file);
  // Only an end of file before any character counts as no line; text without a line end is still
  // returned.
  if (c == EOF)
    return false;
  while (c != EOF) {
    if (c == '\n') {
      had_end_ = true;
      break;
    }
    if (c == '\r') {
      had_end_ = true;
      // A lone CR needs a look at the next character: an LF belongs to this line end, anything
      // else goes back for the next line.
      const int next = std::getc(file);
      if (next != '\n' && next != EOF)
        std::ungetc(next, file);
      break;
    }
    line_.push_back(static_cast<char>(c));
    c = std::getc(file);
  }
  return true;
}

void TextLineReader::rewind() {
  if (file_)
    std::rewind(file_.get());
  line_.clear();
  had_end_ = false;
}

bool FreeFormatReader::next_double(double& value) {
  for (;;) {
    if (has_line_) {
      while (position_ < line_.size() && is_blank(line_[position_]))
        ++position_;
      if (position_ < line_.size()) {
        const std::size_t used = parse_double(line_.c_str() + position_, value);
        // On failure the position stays put, so further calls fail on the same item until the rest
        // of the line is skipped.
        if (used == 0)
          return false;
        position_ += used;
        return true;
      }
    }
    if (!lines_.read_line())
      return false;
    line_ = lines_.line();
    position_ = 0;
    has_line_ = true;
  }
}

} // namespace lanvik
