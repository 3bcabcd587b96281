/*
 * Cuts a scenario file's bytes into lines, hands them out through a cursor and turns their items
 * into numbers. DatLines moves only forward in Next, while the item functions hold no state.
 * Values pass from text to double first and are then narrowed, with a range check at each
 * narrowing.
 */
#include "scenario/files/dat_reader_lines.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_fields.h"
#include "common/text_lines.h"

namespace tessaly {

std::vector<std::string> SplitScenarioLines(std::string_view bytes) {
  return SplitTextLines(bytes);
}

std::vector<std::string> SplitAtCarriageReturns(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r') {
      line.push_back(bytes[i]);
      continue;
    }
    lines.push_back(std::move(line));
    // A moved-from string has unspecified contents, so it is emptied before the next line is
    // collected.
    line.clear();
    if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
      ++i;
  }
  // A closing CR adds no empty last line: "a\r\nb\nc\r" gives "a" and "b\nc".
  if (!line.empty())
    lines.push_back(std::move(line));
  return lines;
}

std::string DatLines::Next() {
  if (AtEnd())
    throw ReaderFailure("Input past end of file");
  // Stepping past the returned line leaves next_ equal to its 1-based number, which LastLineNumber
  // relies on.
  return lines_[next_++];
}

double ItemDouble(std::string_view item) { return ReadScenarioItem(item); }

float ItemSingle(std::string_view item) {
  const std::optional<double> value = ReadScenarioNumber(item);
  if (!value)
    return ReadLocaleSingle(item);
  if (std::fabs(*value) > std::numeric_limits<float>::max())
    RaiseRunTimeError(kErrOverflow);
  return static_cast<float>(*value);
}

double ItemLeading(std::string_view item) { return ReadLeadingScenarioNumber(item); }

int16_t WholeInteger(double value) {
  // Rejecting NaN, infinities and huge values first keeps the cast to int64_t defined;
  // CheckedInteger then applies the 16-bit range.
  if (!std::isfinite(value) || std::fabs(value) > 1e9)
    RaiseRunTimeError(kErrOverflow);
  return CheckedInteger(static_cast<int64_t>(std::nearbyint(value)));
}

uint8_t WholeByte(double value) {
  if (!std::isfinite(value) || std::fabs(value) > 1e9)
    RaiseRunTimeError(kErrOverflow);
  // Rounding comes before the range check, so 255.4 gives 255 but 255.5 becomes 256 and overflows.
  return CheckedByte(static_cast<int64_t>(std::nearbyint(value)));
}

double FeetToDisplay(double value_ft, double feet_per_unit) {
  if (feet_per_unit == 0)
    RaiseRunTimeError(kErrDivisionByZero);
  return value_ft / feet_per_unit;
}

std::string Item(std::string& line, int index) { return GetField(line, index, " "); }

int ItemCount(std::string& line) { return CountFields(line, " "); }

bool BeginsWith(std::string_view text, std::string_view word) {
  return text.substr(0, word.size()) == word;
}

} // namespace tessaly
