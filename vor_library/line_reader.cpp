/*
 * Splits text held in memory into lines and converts the items of one line to numbers. LineReader
 * moves its position only after a successful read, and ItemScanner advances past each converted
 * item until the first failure, after which its later reads fail too.
 */
#include "line_reader.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace orvest {

LineStatus LineReader::read_line(std::string& line) {
  if (stop_requested_ != nullptr && stop_requested_->load(std::memory_order_relaxed))
    return LineStatus::Stopped;
  if (position_ >= text_.size())
    return LineStatus::EndOfFile;
  std::size_t end = position_;
  while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r')
    ++end;
  if (end - position_ > kMaxLineLength)
    return LineStatus::TooLong;
  line.assign(text_, position_, end - position_);
  if (end < text_.size()) {
    const bool carriage_return = text_[end] == '\r';
    ++end;
    // CR LF counts as one line end, whereas two LFs in a row leave an empty line between them.
    if (carriage_return && end < text_.size() && text_[end] == '\n')
      ++end;
  }
  position_ = end;
  return LineStatus::Read;
}

const char* ItemScanner::next_item() {
  if (stopped_)
    return nullptr;
  // The cast matters because isspace is undefined for negative char values.
  while (position_ < line_.size() && std::isspace(static_cast<unsigned char>(line_[position_])))
    ++position_;
  if (position_ >= line_.size()) {
    stopped_ = true;
    return nullptr;
  }
  return line_.c_str() + position_;
}

bool ItemScanner::read(int& value) {
  const char* start = next_item();
  if (start == nullptr)
    return false;
  char* end = nullptr;
  // strtol sets errno but never clears it. ERANGE catches overflow where long is no wider than
  // int.
  errno = 0;
  const long converted = std::strtol(start, &end, 10);
  // A number outside the int range is not an int: the conversion fails there.
  if (end == start || errno == ERANGE || converted < INT_MIN || converted > INT_MAX) {
    stopped_ = true;
    return false;
  }
  value = static_cast<int>(converted);
  position_ += static_cast<std::size_t>(end - start);
  ++converted_;
  return true;
}

bool ItemScanner::read(double& value) {
  const char* start = next_item();
  if (start == nullptr)
    return false;
  char* end = nullptr;
  // strtod also accepts inf and nan, so callers must check for finite values themselves.
  const double converted = std::strtod(start, &end);
  if (end == start) {
    stopped_ = true;
    return false;
  }
  value = converted;
  position_ += static_cast<std::size_t>(end - start);
  ++converted_;
  return true;
}

} // namespace orvest
