/*
 * Turns two kinds of typed value into formatted text: feet and inches, and one operation on two
 * numbers. Both routines trim the input, find marks or operators by 1-based position, cut out the
 * parts and read them in the current locale. The first lets a run-time error reach its caller; the
 * second catches it and writes a zero.
 */
#include "common/value_expressions.h"

#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"

namespace tessaly {
namespace {

// The characters from 1-based position `first` up to `last`, both inclusive.
std::string Between(std::string_view text, long long first, long long last) {
  // With `last` one below `first` the length is 0; lower still, it is negative and raises the
  // invalid-argument error.
  return MidText(text, first, last - first + 1);
}

double Divide(double numerator, double denominator) {
  // Floating-point division would give an infinity or NaN here instead of an error.
  if (denominator == 0)
    RaiseRunTimeError(kErrDivisionByZero);
  return numerator / denominator;
}

} // namespace

std::string FeetInchesToFeet(std::string_view input) {
  std::string text = TrimBlanks(input);
  // Starting at 2 spares a leading sign. The dash goes before the marks are located, because
  // erasing it shifts the later positions.
  if (const std::size_t dash = FindText(2, text, "-", false); dash != 0)
    text.erase(dash - 1, 1);
  const auto feet_mark = static_cast<long long>(FindText(2, text, "'", false));
  const auto inch_mark = static_cast<long long>(FindText(2, text, "\"", false));
  const auto blank = static_cast<long long>(FindText(2, text, " ", false));
  const auto slash = static_cast<long long>(FindText(2, text, "/", false));
  if (feet_mark == 0 || inch_mark == 0)
    return "0";
  // The parts are cut out before any is read, so bounds that run backwards are found
  // before a part that is no number.
  const std::string feet_text = Between(text, 1, feet_mark - 1);
  double inches = 0;
  if (slash == 0) {
    const std::string inch_text = Between(text, feet_mark + 1, inch_mark - 1);
    inches = ReadLocaleNumber(inch_text);
  } else if (blank != 0) {
    // In 5'3 1/2" the foot mark is at 2, blank 4, slash 6, inch mark 8: 5 + (3 + 1/2) / 12 =
    // 5.2916667.
    const std::string whole_text = Between(text, feet_mark + 1, blank - 1);
    const std::string numerator_text = Between(text, blank + 1, slash - 1);
    const std::string denominator_text = Between(text, slash + 1, inch_mark - 1);
    inches = ReadLocaleNumber(whole_text) +
             Divide(ReadLocaleNumber(numerator_text), ReadLocaleNumber(denominator_text));
  } else {
    const std::string numerator_text = Between(text, feet_mark + 1, slash - 1);
    const std::string denominator_text = Between(text, slash + 1, inch_mark - 1);
    inches = Divide(ReadLocaleNumber(numerator_text), ReadLocaleNumber(denominator_text));
  }
  const double feet = ReadLocaleNumber(feet_text);
  return FormatWithPattern(feet + inches / 12, "######0.000000#");
}

void ParseValueExpression(std::string_view input, std::string& result) {
  std::string text(input);
  // Tested before trimming, so `<` counts only as the very first character.
  const bool less_than = !text.empty() && text.front() == '<';
  if (less_than)
    text.erase(0, 1);
  text = TrimBlanks(text);
  const bool user_unit = !text.empty() && text.back() == 'u';
  if (user_unit)
    text.pop_back();
  try {
    double value = 0;
    // The search order picks the split: "5+3-1" is cut at the minus, and its left part "5+3" is no
    // number.
    if (const std::size_t star = FindText(2, text, "*", false); star != 0) {
      value = ReadLocaleNumber(text.substr(0, star - 1)) * ReadLocaleNumber(text.substr(star));
    } else if (const std::size_t minus = FindText(2, text, "-", false); minus != 0) {
      value = ReadLocaleNumber(text.substr(0, minus - 1)) - ReadLocaleNumber(text.substr(minus));
    } else if (const std::size_t plus = FindText(2, text, "+", false); plus != 0) {
      value = ReadLocaleNumber(text.substr(0, plus - 1)) + ReadLocaleNumber(text.substr(plus));
    } else {
      RaiseRunTimeError(kErrTypeMismatch);
    }
    result = FormatWithPattern(value, "######0.000#") + (user_unit ? "u" : "");
  } catch (const RunTimeError&) {
    // The failure is handled here, so no error stays recorded; the result loses its `u` but gets
    // `<` back below.
    ProgramError().Clear();
    result = FormatWithPattern(0, "0.0");
  }
  if (less_than)
    result.insert(result.begin(), '<');
}

} // namespace tessaly
