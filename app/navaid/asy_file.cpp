#include "navaid/asy_file.h"

#include <cmath>
#include <optional>

#include "common/text_fields.h"
#include "navaid/array_file.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

constexpr std::size_t kHeadingLines = 9;
constexpr int kCourseFields = 6;
constexpr int kClearanceFields = 10;

int FieldCount(const std::string& line) {
  std::string text = line;
  return CountFields(text, " ");
}

std::string Field(const std::string& line, int index) {
  std::string text = line;
  return GetField(text, index, " ");
}

// A heading number: the whole line when it is one field, else its first field, which
// `round_first_field` makes whole.
std::optional<double> HeadingNumber(const std::string& line, bool round_first_field) {
  if (FieldCount(line) <= 1)
    return TryReadLocaleNumber(line);
  const std::optional<double> first = TryReadLocaleNumber(Field(line, 1));
  if (!first || !round_first_field)
    return first;
  // "2.5 deg" gives 2, while "2.5" alone has already returned above as 2.5. A value that has no
  // int16_t result counts as no number.
  const std::optional<int16_t> whole = RoundToInteger(*first);
  return whole ? std::optional<double>(*whole) : std::nullopt;
}

AsyFault NotANumber(std::size_t line, const std::string& text) {
  return {line, "\"" + text + "\" is not a number"};
}

} // namespace

std::variant<AsyFile, AsyFault> ParseAsyFile(const std::vector<std::string>& lines) {
  if (lines.size() < kHeadingLines)
    return AsyFault{lines.size() + 1, "the file ends within its nine heading lines"};
  AsyFile file;
  file.description = lines[1];

  const std::string& count_line = lines[2];
  const std::string count_text = FieldCount(count_line) <= 1 ? count_line : Field(count_line, 1);
  const std::optional<double> count = TryReadLocaleNumber(count_text);
  if (!count)
    return NotANumber(3, count_text);
  const std::optional<int16_t> elements = RoundToInteger(*count);
  // A count of 0 passes and gives an empty element list.
  if (!elements || *elements < 0 || static_cast<std::size_t>(*elements) > kMaxArrayElements)
    return AsyFault{3, "the element count " + count_text + " is not from 0 to " +
                           std::to_string(kMaxArrayElements) + ", the rows of a grid"};

  for (std::size_t index : {5u, 6u, 7u}) {
    const std::optional<double> value = HeadingNumber(lines[index], index == 6);
    if (!value)
      return AsyFault{index + 1, "the line does not begin with a number"};
    if (index == 6)
      file.clearance_width_deg = *value;
  }
  // Seven fields are enough to announce the clearance block, and each element line then needs all
  // ten.
  file.has_clearance = FieldCount(lines[8]) > kCourseFields;

  const int needed = file.has_clearance ? kClearanceFields : kCourseFields;
  for (int j = 1; j <= *elements; ++j) {
    const std::size_t index = kHeadingLines + static_cast<std::size_t>(j) - 1;
    if (index >= lines.size())
      return AsyFault{index + 1, "the file ends before element " + std::to_string(j) + " of " +
                                     std::to_string(*elements)};
    const std::string& line = lines[index];
    if (FieldCount(line) < needed)
      return AsyFault{index + 1,
                      "the element line has fewer than " + std::to_string(needed) + " fields"};
    // Without clearance columns the last four places stay 0, which gives that feed zero amplitudes
    // and phases.
    double values[kClearanceFields] = {};
    for (int k = 1; k <= needed; ++k) {
      const std::string text = Field(line, k);
      const std::optional<double> value = TryReadLocaleNumber(text);
      if (!value)
        return NotANumber(index + 1, text);
      values[k - 1] = *value;
    }
    // The order follows AsyFeed: SBO amplitude and phase, then CSB amplitude and phase.
    file.elements.push_back({values[0],
                             values[1],
                             {values[2], values[3], values[4], values[5]},
                             {values[6], values[7], values[8], values[9]}});
  }
  return file;
}

} // namespace tessaly
