#include "common/units.h"

#include <array>
#include <string_view>

#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"

namespace tessaly {
namespace {

constexpr const char* kUnitTextPattern = "######0.0##";
constexpr const char* kDimensionPattern = "######0.00####";

// A unit written as a word, and the unit letter whose factor it takes.
struct UnitWord {
  std::string_view word;
  char letter;
};

// Longest first, so that "km/h" is not taken for "km" and "kts" not for "kt".
constexpr std::array<UnitWord, 4> kLengthWords = {
    {{"nmi", 'n'}, {"km", 'k'}, {"ft", 'f'}, {"m", 'm'}}};
constexpr std::array<UnitWord, 6> kSpeedWords = {
    {{"km/h", 'k'}, {"kts", 'n'}, {"km", 'k'}, {"kt", 'n'}, {"ft", 'f'}, {"m", 'm'}}};
constexpr std::string_view kLetterOrder = "fnmk";

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Factor from a typed length unit (by its letter) to a length code.
double LengthLetterFactor(char letter, int target) {
  if (target == 255)
    return 1;
  if (target < 0 || target > 3)
    return 0;
  switch (letter) {
  case 'f': {
    const double to[] = {1, kMetresPerFoot, 1 / kFeetPerNauticalMile, 1 / kFeetPerMetre / 1000};
    return to[target];
  }
  case 'n': {
    const double to[] = {kFeetPerNauticalMile, kMetresPerNauticalMile, 1,
                         1 / kFeetPerMetre * kFeetPerNauticalMile / 1000};
    return to[target];
  }
  case 'm': {
    const double to[] = {1 / kMetresPerFoot, 1, 1 / kMetresPerFoot / kFeetPerNauticalMile,
                         1.0 / 1000};
    return to[target];
  }
  default: {
    const double to[] = {kFeetPerKilometre, 1000, kFeetPerKilometre / kFeetPerNauticalMile, 1};
    return to[target];
  }
  }
}

// Speed factors, source row to target column: ft/s, m/s, knots, km/h.
double SpeedFactor(int source, int target) {
  if (source < 0 || source > 3 || target < 0 || target > 3)
    return 0;
  const double table[4][4] = {
      {1, 1 / kFeetPerMetre, 1 / 1.68780986, 1 / 0.911344415},
      {kFeetPerMetre, 1, 1 / 0.514444444, 1 / 0.277777778},
      {1.68780986, 0.514444444, 1, 1 / 0.539956803},
      {0.911344415, 0.277777778, 0.539956803, 1},
  };
  return table[source][target];
}

double SpeedLetterFactor(char letter, int target) {
  const int source = letter == 'f' ? 0 : letter == 'm' ? 1 : letter == 'n' ? 2 : 3;
  if (target >= 0 && target <= 3) {
    // The typed-speed routine forms the metre conversions from the foot's length.
    if (source == 0 && target == 1)
      return 1 / (1 / kMetresPerFoot);
    if (source == 1 && target == 0)
      return 1 / kMetresPerFoot;
  }
  return SpeedFactor(source, target);
}

// The unit letter of a lower-cased typed value and the 1-based position up to which the
// number is read; 0 when the text holds no unit.
std::size_t FindUnit(const std::string& text, const UnitWord* words, std::size_t word_count,
                     char& letter) {
  std::size_t first_letter = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (IsAsciiLetter(text[i])) {
      first_letter = i + 1;
      break;
    }
  if (first_letter == 0)
    return 0;
  const std::string_view token = std::string_view(text).substr(first_letter - 1);
  for (std::size_t w = 0; w < word_count; ++w) {
    const std::string_view word = words[w].word;
    if (token.substr(0, word.size()) == word &&
        (token.size() == word.size() || !IsAsciiLetter(token[word.size()]))) {
      letter = words[w].letter;
      return first_letter;
    }
  }
  for (const char candidate : kLetterOrder) {
    const std::size_t at = text.find(candidate);
    if (at != std::string::npos) {
      letter = candidate;
      return at + 1;
    }
  }
  return 0;
}

template <typename FactorFn>
void ConvertUnitText(std::string& text, int target, const UnitWord* words, std::size_t word_count,
                     FactorFn factor) {
  try {
    if (text.empty()) {
      text = FormatWithPattern(0, "0.00");
      return;
    }
    if (text.size() == 1) {
      text = FormatWithPattern(ReadLocaleSingle(text), kUnitTextPattern);
      return;
    }
    text = LowerCase1252(text);
    // Character positions are 8-bit.
    if (text.size() > 255)
      RaiseRunTimeError(kErrOverflow);
    char letter = 0;
    const std::size_t position = FindUnit(text, words, word_count, letter);
    if (position == 0)
      return;
    const double value = ReadLeadingNumber(std::string_view(text).substr(0, position));
    text = FormatWithPattern(value * factor(letter, target), kUnitTextPattern);
  } catch (const RunTimeError&) {
    ProgramError().Clear();
  }
}

} // namespace

void ConvertLengthText(std::string& text, int target_length_unit) {
  ConvertUnitText(text, target_length_unit, kLengthWords.data(), kLengthWords.size(),
                  LengthLetterFactor);
}

void ConvertSpeedText(std::string& text, int target_speed_unit) {
  ConvertUnitText(text, target_speed_unit, kSpeedWords.data(), kSpeedWords.size(),
                  SpeedLetterFactor);
}

void ParseLengthWithUnit(std::string& text, int target_dimension_unit,
                         const ScenarioRecord& scenario, const RunSettings& run_settings) {
  std::string value_text = TrimBlanks(text);
  if (value_text.empty())
    return;
  const char unit = LowerChar1252(value_text.back());
  if (std::string_view("mfiwn").find(unit) == std::string_view::npos)
    return;
  if (value_text.front() == '.')
    value_text.insert(value_text.begin(), '0');
  if (value_text.size() < 2)
    return;
  const float value =
      ReadLocaleSingle(std::string_view(value_text).substr(0, value_text.size() - 1));
  int source = 0;
  if (scenario.NavaidType == kNavaidVor)
    source = run_settings.bytDistUnits + 1;
  else
    source = unit == 'f' ? 1 : unit == 'm' ? 2 : unit == 'i' ? 3 : unit == 'w' ? 4 : 5;
  double factor = 0;
  std::string pattern;
  UnitFactor(source, target_dimension_unit, factor, pattern, scenario.NavaidFrequencyMHz);
  text = FormatWithPattern(static_cast<double>(value) * factor, pattern);
}

void UnitFactor(int source_unit, int target_unit, double& factor, std::string& pattern,
                float navaid_frequency_mhz) {
  if (source_unit < 1 || source_unit > 5 || target_unit < 1 || target_unit > 5)
    return;
  double lambda_m = 0;
  if (source_unit == 4 || target_unit == 4) {
    if (navaid_frequency_mhz == 0)
      RaiseRunTimeError(kErrDivisionByZero);
    lambda_m = kSpeedOfLightMetresPerSecond / (1e6 * static_cast<double>(navaid_frequency_mhz));
  }
  const double f = kFeetPerMetre;
  const double table[5][5] = {
      {1, 1 / f, 12, 1 / (lambda_m * f), 1 / kFeetPerNauticalMile},
      {f, 1, 39.370078740157474, 1 / lambda_m, f / kFeetPerNauticalMile},
      {1.0 / 12, 1.0 / 12 / f, 1, 1 / (lambda_m * f * 12), 1 / kInchesPerNauticalMile},
      {lambda_m * f, lambda_m, lambda_m * f * 12, 1, lambda_m * f / kFeetPerNauticalMile},
      {kFeetPerNauticalMile, kFeetPerNauticalMile / f, kInchesPerNauticalMile,
       kFeetPerNauticalMile / (f * lambda_m), 1},
  };
  factor = table[source_unit - 1][target_unit - 1];
  if (!(target_unit == 4 && source_unit != 4))
    pattern = kDimensionPattern;
}

double ConvertSpeedValue(double& value, int source_unit, int target_unit) {
  value *= SpeedFactor(source_unit, target_unit);
  return value;
}

double ConvertLengthValue(double& value, int source_unit, int target_unit) {
  if (source_unit < 0 || source_unit > 3 || target_unit < 0 || target_unit > 3) {
    value = 0;
    return value;
  }
  const double table[4][4] = {
      {1, 1 / kFeetPerMetre, 1 / kFeetPerNauticalMile, 1 / kFeetPerKilometre},
      {kFeetPerMetre, 1, kFeetPerMetre / kFeetPerNauticalMile, 1.0 / 1000},
      {kFeetPerNauticalMile, kFeetPerNauticalMile / kFeetPerMetre, 1,
       kFeetPerNauticalMile / kFeetPerKilometre},
      {kFeetPerKilometre, 1000, kFeetPerKilometre / kFeetPerNauticalMile, 1},
  };
  value *= table[source_unit][target_unit];
  return value;
}

double LengthUnitFactorFor(uint8_t dist_units) {
  switch (dist_units) {
  case 0:
    return 1.0;
  case 2:
    return 1 / kFeetPerNauticalMile;
  case 4:
    return 1 / kFeetPerKilometre;
  default:
    return 1 / kFeetPerMetre;
  }
}

uint8_t DefaultPlotXUnits(uint8_t dist_units) { return dist_units == 0 || dist_units == 2 ? 2 : 4; }

std::optional<double> FeetPerDisplayUnit(uint8_t dist_units) {
  switch (dist_units) {
  case 0:
    return 1.0;
  case 1:
    return 3.28083989501;
  case 2:
    return kFeetPerNauticalMile;
  case 4:
    return 3280.83989501;
  default:
    return std::nullopt;
  }
}

namespace {

// The words of each display length unit by its code (3 is no length unit).
struct DistanceWords {
  const char* text;
  const char* abbreviation;
};
constexpr std::array<DistanceWords, 5> kDistanceWords{
    {{"feet", "ft"}, {"meters", "m"}, {"nmi", "nmi"}, {"", ""}, {"km", "km"}}};

} // namespace

std::string DistanceUnitText(uint8_t dist_units) {
  return dist_units < kDistanceWords.size() ? kDistanceWords[dist_units].text : "";
}

std::string DistanceUnitAbbreviation(int dist_units) {
  return dist_units >= 0 && dist_units < static_cast<int>(kDistanceWords.size())
             ? kDistanceWords[static_cast<std::size_t>(dist_units)].abbreviation
             : "";
}

std::optional<std::string> SpeedUnitText(uint8_t speed_units) {
  constexpr const char* kTexts[] = {"ft/s", "m/s", "knots", "km/h"};
  if (speed_units >= 4)
    return std::nullopt;
  return kTexts[speed_units];
}

} // namespace tessaly
