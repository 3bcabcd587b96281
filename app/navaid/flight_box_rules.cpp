/*
 * Holds the box rules as functions from text to text, with no widgets and no stored state. While
 * an entry ends, a text passes through UnitLetterText if a letter was typed, then EndOfEntryText,
 * then MinimumAltitudeText where that rule applies; on leaving it passes through
 * LocaleSeparatorText and FocusOutText. Text that cannot be read as a number is handed back
 * unchanged by the number-rewriting steps, so the user's typing is not lost.
 */
#include "navaid/flight_box_rules.h"

#include <algorithm>

#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

constexpr int kBackspace = 8;
constexpr uint8_t kFeet = 0;
constexpr uint8_t kFeetPerSecond = 0;
constexpr uint8_t kMetresPerSecond = 1;
constexpr uint8_t kKnots = 2;
constexpr float kMetresPerSecondPerKnot = 0.514444444f;
constexpr double kAzimuthCeilingDeg = 270;
constexpr double kAzimuthBelowCeilingDeg = 269.9;
constexpr double kAzimuthFloorDeg = -89.99;
constexpr double kAzimuthAboveFloorDeg = -89.9;

} // namespace

// This judges one character, not the whole text: "1/2" gets through here and is found to be no
// number when it is parsed.
bool BoxAcceptsCharacter(int code) { return code == kBackspace || (code >= 44 && code <= 57); }

bool UnitLetterActs(char letter, FlightBoxKind kind, const FlightEntryRules& rules) {
  if (letter == 'K')
    return rules.k_letter_acts || kind == FlightBoxKind::Velocity;
  return letter == 'F' || letter == 'M' || letter == 'N';
}

std::string UnitLetterText(const std::string& text, char letter, FlightBoxKind kind,
                           uint8_t dist_units, uint8_t speed_units) {
  // A letter alone is no number to convert; the empty box ends its entry as 0.
  if (TrimBlanks(text).empty())
    return text;
  // The converters take the unit from the letter at the end of the text and rewrite the string in
  // place, so they work on a copy.
  std::string typed = text;
  typed.push_back(letter);
  switch (kind) {
  case FlightBoxKind::Length:
    // Returning the original text rather than the copy keeps the K out of the box.
    if (letter == 'K')
      return text;
    ConvertLengthText(typed, dist_units);
    return typed;
  case FlightBoxKind::Height:
    if (letter == 'K')
      return text;
    ConvertLengthText(typed, kFeet);
    return typed;
  case FlightBoxKind::Velocity:
    ConvertSpeedText(typed, speed_units);
    return typed;
  case FlightBoxKind::Angle:
    break;
  }
  return text;
}

std::optional<double> BoxNumber(const std::string& text) {
  if (TrimBlanks(text).empty())
    return 0.0;
  return TryReadLocaleNumber(text);
}

std::string EndOfEntryText(const std::string& text, bool clamp_azimuth) {
  std::optional<double> value = BoxNumber(text);
  if (!value)
    return text;
  // The ceiling itself is replaced but the floor is kept: 270 becomes 269.9, while -89.99 stays
  // and -90 becomes -89.9.
  if (clamp_azimuth && *value >= kAzimuthCeilingDeg)
    value = kAzimuthBelowCeilingDeg;
  else if (clamp_azimuth && *value < kAzimuthFloorDeg)
    value = kAzimuthAboveFloorDeg;
  return FormatWithPattern(*value, kEndOfEntryPattern);
}

std::string MinimumAltitudeText(const std::string& threshold_text,
                                const std::string& minimum_text) {
  // An empty threshold sets no limit. Counting it as 0, as BoxNumber does, would pull each
  // positive minimum down to 0.
  if (threshold_text.empty() || minimum_text.empty())
    return minimum_text;
  const std::optional<double> threshold = TryReadLocaleNumber(threshold_text);
  const std::optional<double> minimum = TryReadLocaleNumber(minimum_text);
  if (threshold && minimum && *minimum > *threshold)
    return threshold_text;
  return minimum_text;
}

std::string LocaleSeparatorText(std::string text, bool decimal_is_point) {
  const char foreign = decimal_is_point ? ',' : '.';
  std::replace(text.begin(), text.end(), foreign, decimal_is_point ? '.' : ',');
  return text;
}

std::string FocusOutText(const std::string& text, const FlightEntryRules& rules) {
  std::string result = text;
  // The zero is filled in before the pattern is applied, so an empty box can end as "0.00" where
  // the rules have a two-decimal pattern.
  if (result.empty()) {
    if (!rules.empty_becomes_zero)
      return result;
    result.assign(1, '0');
  }
  if (rules.focus_out_pattern == nullptr)
    return result;
  const std::optional<double> value = TryReadLocaleNumber(result);
  return value ? FormatWithPattern(*value, rules.focus_out_pattern) : result;
}

std::string VelocityHintText(const std::string& text, uint8_t speed_units) {
  if (TrimBlanks(text).empty())
    return "";
  const std::optional<double> value = TryReadLocaleNumber(text);
  if (!value)
    return "";
  const float speed = static_cast<float>(*value);
  float metres_per_second = 0;
  // For example, 200 ft/s divided by the feet per metre gives 60.96, and 100 knots times the
  // factor gives 51.44.
  if (speed_units == kFeetPerSecond)
    metres_per_second = speed / static_cast<float>(kFeetPerMetre);
  else if (speed_units == kMetresPerSecond)
    metres_per_second = speed;
  else if (speed_units == kKnots)
    metres_per_second = speed * kMetresPerSecondPerKnot;
  else
    return "";
  std::string hint(1, '(');
  hint.append(FormatSingleWithPattern(metres_per_second, "####0.00"));
  hint.append(" m/sec)");
  return hint;
}

std::string NotANumberBoxesMessage(const std::vector<std::string>& labels) {
  std::string names;
  for (const std::string& label : labels) {
    if (!names.empty())
      names.append(", ");
    names.append(label);
  }
  return "Not a number in " + names + " - nothing was stored. Type a number there.";
}

} // namespace tessaly
