// The scenario reader's view of an open scenario file: its lines taken one by one in
// file order, and the conversions of an item (a blank-separated field) into the record
// types. A failure carries the description the user sees and the line it happened on.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// A reading failure that is no numbered run-time error (the end of the file, a file that
// cannot be opened); numbered errors travel as RunTimeError.
class ReaderFailure : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Lines end at CR LF, LF or a lone CR.
std::vector<std::string> SplitScenarioLines(std::string_view bytes);
// Lines end at CR or CR LF only; a line feed alone stays inside the line, as in a file
// whose line ends a mail program has damaged and whose repair the user declined.
std::vector<std::string> SplitAtCarriageReturns(std::string_view bytes);

class DatLines {
public:
  DatLines(std::string path, std::vector<std::string> lines)
      : path_(std::move(path)), lines_(std::move(lines)) {}

  // The next line; reading past the last line fails with "Input past end of file".
  std::string Next();
  bool AtEnd() const { return next_ >= lines_.size(); }
  // Index of the next line to read; a reader may look ahead and come back. A position past
  // the last line stands at the end, so the next read fails and the error names the last
  // line the file has.
  std::size_t Position() const { return next_; }
  void Seek(std::size_t position) { next_ = std::min(position, lines_.size()); }
  const std::string& LineAt(std::size_t index) const { return lines_.at(index); }
  const std::vector<std::string>& Lines() const { return lines_; }
  std::size_t LineCount() const { return lines_.size(); }

  const std::string& Path() const { return path_; }
  // 1-based number and text of the line read last; 0 before the first.
  std::size_t LastLineNumber() const { return next_; }
  std::string LastLine() const { return next_ == 0 ? std::string() : lines_[next_ - 1]; }

private:
  std::string path_;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

// Number with a point, a comma or the user locale's separator as its decimal sign, so a file
// saved under either locale reads the same; anything else that is no number in the user
// locale's form raises the type-mismatch error.
double ItemDouble(std::string_view item);
// The same held in single precision; the overflow error beyond its range.
float ItemSingle(std::string_view item);
// The leading number of the text with any of those decimal signs, 0 when the text starts
// with no number; never an error. Writers put the locale's separator in the texts that
// older readers took with a point only.
double ItemLeading(std::string_view item);
// A number rounded half-to-even into 16 or 8 bits; overflow error outside the range.
int16_t WholeInteger(double value);
uint8_t WholeByte(double value);

// `value` divided by feet per display unit; division-by-zero error for a factor of 0 (a
// display unit the unit table does not know).
double FeetToDisplay(double value_ft, double feet_per_unit);

// Item `index` (1-based) of `line` as the program's field reader gives it, the line
// trimmed in place.
std::string Item(std::string& line, int index);
// Number of blank-separated items.
int ItemCount(std::string& line);
// Whether the text begins with the record word, case counting.
bool BeginsWith(std::string_view text, std::string_view word);

} // namespace tessaly
