/*
 * Reads items from a line with a cursor that passes an item only once it has been accepted, so a
 * refused number is still there for the next read or for rest(). The number readers also leave the
 * caller's value untouched on refusal. The free functions take a view of the text and return
 * copies, so their results outlive the line.
 */
#include "line_scan.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace lanvik {

std::size_t parse_double(const char* text, double& value) {
  char* end = nullptr;
  const double parsed = std::strtod(text, &end);
  // An overflow such as "1e999" comes back from strtod as infinity, so this one test refuses it
  // together with "nan" and "inf".
  if (end == text || !std::isfinite(parsed))
    return 0;
  value = parsed;
  return static_cast<std::size_t>(end - text);
}

void LineScanner::skip_blanks() {
  while (position_ < line_.size() && is_blank(line_[position_]))
    ++position_;
}

bool LineScanner::next(std::string& word) {
  skip_blanks();
  const std::size_t start = position_;
  while (position_ < line_.size() && !is_blank(line_[position_]))
    ++position_;
  if (position_ == start)
    return false;
  word = line_.substr(start, position_ - start);
  return true;
}

bool LineScanner::next(int& value) {
  skip_blanks();
  if (position_ >= line_.size())
    return false;
  const char* start = line_.c_str() + position_;
  char* end = nullptr;
  // strtol sets errno only on failure, so an ERANGE left by an earlier call would refuse a good
  // number.
  errno = 0;
  const long parsed = std::strtol(start, &end, 10);
  // Where long is wider than int, the limits catch what ERANGE does not.
  if (end == start || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX)
    return false;
  value = static_cast<int>(parsed);
  position_ += static_cast<std::size_t>(end - start);
  return true;
}

bool LineScanner::next(double& value) {
  skip_blanks();
  if (position_ >= line_.size())
    return false;
  const std::size_t used = parse_double(line_.c_str() + position_, value);
  position_ += used;
  return used != 0;
}

std::string first_non_finite_number(std::string_view line) {
  LineScanner scanner(line);
  std::string item;
  while (scanner.next(item)) {
    char* end = nullptr;
    const double parsed = std::strtod(item.c_str(), &end);
    // The whole item must be used up: "info" starts with "inf" but leaves "o", so it counts as a
    // word.
    if (end == item.c_str() + item.size() && !std::isfinite(parsed))
      return item;
  }
  return {};
}

std::string command_word(std::string_view line) {
  std::size_t start = 0;
  while (start < line.size() && is_blank(line[start]))
    ++start;
  std::size_t end = start;
  while (end < line.size() && end - start < 2 && !is_blank(line[end]))
    ++end;
  return std::string(line.substr(start, end - start));
}

bool is_command(std::string_view word, std::string_view command) {
  if (word.size() != command.size())
    return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(word[i])) != command[i])
      return false;
  return true;
}

char first_letter(std::string_view word) {
  return word.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
}

std::string trim(std::string_view text) {
  std::size_t start = 0;
  std::size_t end = text.size();
  // Without the cast, bytes above 127 would be negative where char is signed and would be trimmed
  // too.
  while (start < end && static_cast<unsigned char>(text[start]) <= 32)
    ++start;
  while (end > start && static_cast<unsigned char>(text[end - 1]) <= 32)
    --end;
  return std::string(text.substr(start, end - start));
}

} // namespace lanvik
