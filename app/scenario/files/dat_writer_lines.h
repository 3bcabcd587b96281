// The text conventions of the scenario file: the items of a line follow each other with
// nothing between them, every blank comes from a literal or from right-aligning an item,
// and every line ends with CR LF.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/number_text.h"
#include "common/text_fields.h"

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

} // namespace tessaly
