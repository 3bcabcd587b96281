// The text conventions of the scenario file: the items of a line follow each other with
// nothing between them, every blank comes from a literal or from right-aligning an item,
// and every line ends with CR LF.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/number_text.h"
#include "common/text_fields.h"
#include "scenario/files/dat_writer_input.h"

namespace tessaly {

inline void AppendLine(std::string& out, std::string_view line) {
  out += line;
  out += "\r\n";
}

// The items of a line joined as they stand.
inline std::string JoinItems(std::initializer_list<std::string_view> items) {
  std::string line;
  for (const std::string_view item : items)
    line += item;
  return line;
}

// A number under its mask, right-aligned in `width` (cut to `width` when longer).
inline std::string NumberIn(double value, std::string_view mask, int width) {
  return PadToWidth(FormatWithPattern(value, mask), width);
}

// A number the file cannot hold in its field: the save is refused, naming the number, the
// line and the field's width, and the old file stays.
[[noreturn]] inline void RefuseValue(const std::string& text, int width, std::string_view what,
                                     std::string_view line_name) {
  throw UserMessageFailure("The " + std::string(what) + " " + text +
                           " does not fit its field of the scenario file's " +
                           std::string(line_name) + " (" + std::to_string(width) +
                           " characters). Enter a smaller value, then save again.");
}

// A number after the first on a line: the readers split at blanks, so a number that fills
// its field would join the one before it and the file would not read back. Such a number
// is refused.
inline std::string ValueAfterBlank(double value, std::string_view mask, int width,
                                   std::string_view what, std::string_view line_name) {
  const std::string text = FormatWithPattern(value, mask);
  if (text.size() >= static_cast<std::size_t>(width))
    RefuseValue(text, width, what, line_name);
  return PadToWidth(text, width);
}

// The first number of a line, after a literal that ends in a blank: it may fill its field,
// but a longer one would be cut and is refused.
inline std::string FirstValueIn(double value, std::string_view mask, int width,
                                std::string_view what, std::string_view line_name) {
  const std::string text = FormatWithPattern(value, mask);
  if (text.size() > static_cast<std::size_t>(width))
    RefuseValue(text, width, what, line_name);
  return PadToWidth(text, width);
}

} // namespace tessaly
