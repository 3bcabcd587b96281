#include "panel/box_values.h"

#include <cmath>

#include "common/locale_seam.h"
#include "common/number_text.h"
#include "common/run_time_error.h"

namespace tessaly {
namespace {

std::optional<double> LocaleNumber(const std::string& text) {
  if (text.empty())
    return std::nullopt;
  try {
    return ReadLocaleNumber(text);
  } catch (const RunTimeError&) {
    ProgramError().Clear();
    return std::nullopt;
  }
}

// The digits after the locale's decimal separator (0 without one); nothing for a text in
// exponent form, whose digits say nothing of the rounding.
std::optional<int> ShownDecimals(const std::string& text) {
  if (text.find_first_of("eEdD") != std::string::npos)
    return std::nullopt;
  const std::string separator = UserNumericLocale().DecimalSeparator;
  const std::size_t at = separator.empty() ? std::string::npos : text.find(separator);
  if (at == std::string::npos)
    return 0;
  int digits = 0;
  for (std::size_t i = at + separator.size(); i < text.size() && text[i] >= '0' && text[i] <= '9';
       ++i)
    ++digits;
  return digits;
}

} // namespace

std::optional<double> KeptOrTypedNumber(const std::string& text, double held) {
  const std::optional<double> typed = LocaleNumber(text);
  if (!typed || !std::isfinite(held))
    return typed;
  if (*typed == held)
    return held;
  // The panel shows every length and angle with decimals; a whole number is typed.
  const std::optional<int> decimals = ShownDecimals(text);
  if (!decimals || *decimals == 0)
    return typed;
  const std::string mask = "0." + std::string(static_cast<std::size_t>(*decimals), '0');
  // Rounded as the panel rounds it when it shows the value.
  const std::optional<double> shown = LocaleNumber(FormatWithPattern(held, mask));
  return shown && *shown == *typed ? held : *typed;
}

} // namespace tessaly
