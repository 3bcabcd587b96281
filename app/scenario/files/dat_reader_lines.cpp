#include "scenario/files/dat_reader_lines.h"

#include <cmath>
#include <utility>

#include "common/locale_seam.h"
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
    line.clear();
    if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
      ++i;
  }
  if (!line.empty())
    lines.push_back(std::move(line));
  return lines;
}

std::string DatLines::Next() {
  if (AtEnd())
    throw ReaderFailure("Input past end of file");
  return lines_[next_++];
}

double ItemDouble(std::string_view item) { return ReadLocaleNumber(item); }

float ItemSingle(std::string_view item) { return ReadLocaleSingle(item); }

double ItemLeading(std::string_view item) {
  const std::string separator = UserNumericLocale().DecimalSeparator;
  std::string text;
  for (std::size_t i = 0; i < item.size();) {
    if (separator.size() == 1 && separator != "." && item[i] == separator[0]) {
      text.push_back('.');
      ++i;
    } else {
      text.push_back(item[i++]);
    }
  }
  return ReadLeadingNumber(text);
}

int16_t WholeInteger(double value) {
  if (!std::isfinite(value) || std::fabs(value) > 1e9)
    RaiseRunTimeError(kErrOverflow);
  return CheckedInteger(static_cast<int64_t>(std::nearbyint(value)));
}

uint8_t WholeByte(double value) {
  if (!std::isfinite(value) || std::fabs(value) > 1e9)
    RaiseRunTimeError(kErrOverflow);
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
