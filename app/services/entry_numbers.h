// Numbers the user types into the shell's small windows: read in the locale's form, and
// converted to whole numbers the way the program's 16- and 32-bit values take them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tessaly {

// The number of a typed text in the locale's form; nothing when it is no number. Leaves
// the program-wide error state clear.
std::optional<double> TryReadLocaleNumber(std::string_view text);

// The nearest whole number, halves to the even neighbour; nothing beyond the range.
std::optional<int16_t> RoundToInteger(double value);
std::optional<int32_t> RoundToLong(double value);

} // namespace tessaly
