// Splitting one input line into items the way the computation input is written: words
// and numbers separated by blanks, read from the left until the first item that does
// not fit, extra items ignored.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lanvik {

inline bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Parses a finite number at the start of `text` in the user's decimal notation (the
// calling thread's locale). Returns the number of characters used, 0 when none.
std::size_t parse_double(const char* text, double& value);

class LineScanner {
public:
  explicit LineScanner(std::string_view line) : line_(line) {}

  bool next(std::string& word);
  bool next(int& value);
  bool next(double& value);

  // What follows the items read so far.
  std::string_view rest() const { return std::string_view(line_).substr(position_); }

private:
  void skip_blanks();

  std::string line_;
  std::size_t position_ = 0;
};

// Reads the items in order until one does not fit; returns how many were read (the later
// ones keep their values).
template <typename... Items> int scan_items(std::string_view line, Items&... items) {
  LineScanner scanner(line);
  int count = 0;
  bool reading = true;
  ((reading = reading && scanner.next(items), count += reading ? 1 : 0), ...);
  return count;
}

// The first blank-delimited item of `line` that is a number but not a finite one ("nan",
// "inf", "1e999"); empty when every item is a finite number or a word.
std::string first_non_finite_number(std::string_view line);

// The first blank-delimited word of a line cut to two characters ("SYSTEM" gives "SY");
// empty for a line without a word.
std::string command_word(std::string_view line);

// Case-insensitive comparison of a command word with an upper-case command.
bool is_command(std::string_view word, std::string_view command);

// The first character of a word, upper-cased; 0 for an empty word.
char first_letter(std::string_view word);

// Removes the leading and trailing characters whose codes are 0 to 32.
std::string trim(std::string_view text);

} // namespace lanvik
