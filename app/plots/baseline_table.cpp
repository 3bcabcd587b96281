/*
 * Turns the editor's rows of cell text into a baseline file and such a file back into points.
 * Saving takes the rows up to the first incomplete one, reads each cell with a point or the
 * locale's separator and writes it with a point, so the file does not depend on the locale.
 * Loading splits the bytes at commas and line ends, then pairs the values. Both directions stop at
 * the first text that is no number, and both keep to the table's row limit.
 */
#include "plots/baseline_table.h"

#include <charconv>
#include <cmath>

#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"

namespace tessaly {

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos)
    return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// A number written with a point, as the file holds it.
std::optional<float> ReadPointValue(std::string_view text) {
  text = Trimmed(text);
  if (!text.empty() && text.front() == '+')
    text.remove_prefix(1);
  if (text.empty())
    return std::nullopt;
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up, so "5x" fails although from_chars reads the 5; infinity and
  // NaN are refused as well.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

} // namespace

std::size_t CompleteBaselineRows(const std::vector<BaselineRow>& rows) {
  std::size_t count = 0;
  while (count < rows.size() && count < static_cast<std::size_t>(kBaselineTableRows) &&
         !Trimmed(rows[count].first).empty() && !Trimmed(rows[count].second).empty())
    ++count;
  return count;
}

float ReadBaselineCell(std::string_view text) {
  std::string local(Trimmed(text));
  NormalizeDecimal(local);
  return ReadLocaleSingle(local);
}

std::string BaselineCellText(float value) {
  std::string text = WritePointSingle(value);
  if (!text.empty() && text.front() == ' ')
    text.erase(0, 1);
  return text;
}

BaselineFileText ComposeBaselineFile(const std::vector<BaselineRow>& rows) {
  BaselineFileText file;
  const std::size_t count = CompleteBaselineRows(rows);
  for (std::size_t row = 0; row < count; ++row) {
    for (const std::string* cell : {&rows[row].first, &rows[row].second}) {
      try {
        file.bytes.append(BaselineCellText(ReadBaselineCell(*cell)));
      } catch (const RunTimeError&) {
        // The bytes gathered so far are dropped, so the caller gets no half file; row index 0 is
        // reported as 1.
        return {{}, static_cast<int>(row) + 1, std::string(Trimmed(*cell))};
      }
      file.bytes.append(cell == &rows[row].first ? "," : "\r\n");
    }
  }
  return file;
}

BaselineFilePoints ReadBaselineFile(std::string_view bytes) {
  std::vector<std::string_view> values;
  std::size_t start = 0;
  bool after_comma = false;
  // Runs one step past the last byte, so a final value without a line end is still taken.
  for (std::size_t at = 0; at <= bytes.size(); ++at) {
    const bool comma = at < bytes.size() && bytes[at] == ',';
    if (at < bytes.size() && !comma && bytes[at] != '\r' && bytes[at] != '\n')
      continue;
    const std::string_view field = bytes.substr(start, at - start);
    // Empty lines (and the gap inside CR LF) hold no value; an empty field at a comma does.
    if (comma || after_comma || !Trimmed(field).empty())
      values.push_back(field);
    // Remembered so that "1000," at a line end yields an empty Y, which then fails, instead of
    // pairing 1000 with the next line's value.
    after_comma = comma;
    start = at + 1;
  }
  BaselineFilePoints result;
  for (std::size_t k = 0; k < values.size(); k += 2) {
    if (result.points.size() == static_cast<std::size_t>(kBaselineTableRows) ||
        k + 1 >= values.size()) {
      result.failed = true;
      break;
    }
    const std::optional<float> x = ReadPointValue(values[k]);
    const std::optional<float> y = ReadPointValue(values[k + 1]);
    if (!x || !y) {
      result.failed = true;
      break;
    }
    result.points.emplace_back(*x, *y);
  }
  return result;
}

} // namespace tessaly
