/*
 * Turns typed text and computed values into numbers, reporting failure as an empty optional
 * instead of an error.
 */
#include "services/entry_numbers.h"

#include <cmath>
#include <limits>

#include "common/number_text.h"
#include "common/run_time_error.h"

namespace tessaly {
namespace {

template <typename Int> std::optional<Int> RoundHalfEven(double value) {
  // NaN would pass both range comparisons below, so it has to be stopped here.
  if (!std::isfinite(value))
    return std::nullopt;
  // Rounding to nearest in the default mode takes halves to the even neighbour.
  const double whole = std::nearbyint(value);
  // The rounded value is tested, before the cast: for int16_t, 32767.4 fits but 32767.5 rounds to
  // 32768 and is refused.
  if (whole < static_cast<double>(std::numeric_limits<Int>::min()) ||
      whole > static_cast<double>(std::numeric_limits<Int>::max()))
    return std::nullopt;
  return static_cast<Int>(whole);
}

} // namespace

std::optional<double> TryReadLocaleNumber(std::string_view text) {
  try {
    return ReadLocaleNumber(text);
  } catch (const RunTimeError&) {
    ProgramError().Clear();
    return std::nullopt;
  }
}

std::optional<int16_t> RoundToInteger(double value) { return RoundHalfEven<int16_t>(value); }
std::optional<int32_t> RoundToLong(double value) { return RoundHalfEven<int32_t>(value); }

} // namespace tessaly
