/*
 * Converts between numbers and text without touching the process locale. Writers turn a value into
 * decimal digits and an exponent, round and lay out those digits, and put in the separator last.
 * The strict and leading-number readers go the other way: they copy the accepted characters into a
 * plain point-form text and hand it to ParseCanonical. The user's separators come from
 * UserNumericLocale, asked at each use. Readers differ in how they fail: some raise a run-time
 * error, some return an empty optional, and the leading-number readers give 0 when no digit is
 * found.
 */
#include "common/number_text.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "common/locale_seam.h"
#include "common/number_helpers.h"
#include "common/run_time_error.h"

namespace tessaly {
namespace {

// |value| as decimal digits d1 d2 ... with value = d1.d2... x 10^exponent, rounded to
// `significant` digits, trailing zeros removed.
struct DecimalDigits {
  // The pair "0" and 0 is the form of zero, which the rounding and formatting code recognises by
  // comparing digits with "0". 1234.5 is held as "12345" with exponent 3.
  std::string digits = "0";
  int exponent = 0;
};

DecimalDigits ToDigits(double value, int significant) {
  DecimalDigits result;
  // Infinities and NaN come out as zero digits here, so a caller that must tell them apart has to
  // test the value first.
  if (value == 0 || !std::isfinite(value))
    return result;
  // to_chars, unlike printf, never takes the process locale's decimal separator.
  char buffer[64];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                  std::chars_format::scientific, significant - 1)
                        .ptr;
  std::string digits;
  const char* p = buffer;
  for (; p != end && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9')
      digits.push_back(*p);
  int exponent = 0;
  // from_chars rejects a leading plus, so "e+03" is read from the digits on, while the minus of
  // "e-03" is kept.
  if (p != end)
    std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
  result.exponent = exponent;
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();
  result.digits = digits;
  return result;
}

// Rounds to `decimals` places after the point, halves away from zero (on the digits).
DecimalDigits RoundToDecimals(DecimalDigits value, int decimals) {
  // Zero is returned early because its single digit carries no magnitude to round.
  if (value.digits == "0")
    return value;
  // The number of leading digits that survive. 1.25 at one decimal has exponent 0 and keeps 2 of
  // "125"; the dropped 5 turns "12" into "13", giving 1.3.
  const long keep = static_cast<long>(value.exponent) + 1 + decimals;
  if (keep >= static_cast<long>(value.digits.size()))
    return value;
  // The first digit lies more than one place beyond the last kept decimal, so the value cannot
  // round up: 0.004 at one decimal has keep -1 and becomes zero. With keep 0 it still can: 0.05 at
  // one decimal gives 0.1.
  if (keep < 0)
    return DecimalDigits{};
  const bool round_up = value.digits[static_cast<std::size_t>(keep)] >= '5';
  std::string digits = value.digits.substr(0, static_cast<std::size_t>(keep));
  if (round_up) {
    // The carry runs left through nines. When it passes the first digit, a new 1 goes in front and
    // the exponent grows: 9.96 at one decimal goes from "99" to "100" with exponent 1, which is
    // 10.
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
      digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++digits[static_cast<std::size_t>(i)];
    } else {
      digits.insert(digits.begin(), '1');
      ++value.exponent;
    }
  }
  while (!digits.empty() && digits.back() == '0')
    digits.pop_back();
  // No digit was kept and the first dropped one was below 5, so the result takes the zero form.
  if (digits.empty())
    return DecimalDigits{};
  value.digits = digits;
  return value;
}

// Integer and fraction digits of a positional form.
void SplitPositional(const DecimalDigits& value, std::string& integer, std::string& fraction) {
  // Digits that end before the point are filled with zeros: "12" with exponent 3 becomes "1200". A
  // negative exponent puts -exponent - 1 zeros ahead of the digits: "5" with exponent -2 gives "0"
  // and "05".
  if (value.exponent >= 0) {
    const auto int_count = static_cast<std::size_t>(value.exponent) + 1;
    integer = value.digits.substr(0, std::min(int_count, value.digits.size()));
    if (integer.size() < int_count)
      integer.append(int_count - integer.size(), '0');
    fraction = value.digits.size() > int_count ? value.digits.substr(int_count) : "";
  } else {
    integer.assign(1, '0');
    fraction = std::string(static_cast<std::size_t>(-value.exponent - 1), '0') + value.digits;
  }
}

// Point writing and the general form share the layout; they differ in the separator,
// the zero before it and the sign of a non-negative number.
std::string WriteShortest(double value, int significant, const std::string& separator,
                          bool zero_before_point, bool blank_for_positive) {
  const DecimalDigits digits = ToDigits(value, significant);
  std::string text = value < 0 ? "-" : (blank_for_positive ? " " : "");
  // Positional form serves exponents from -4 up to significant - 1. With 15 digits, 0.0001 stays
  // positional, while 0.00001 becomes 1E-05 and 1e15 becomes 1E+15.
  if (digits.exponent >= significant || digits.exponent < -4) {
    text += digits.digits.substr(0, 1);
    if (digits.digits.size() > 1)
      text += separator + digits.digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", digits.exponent < 0 ? '-' : '+',
                  std::abs(digits.exponent));
    return text + exponent;
  }
  std::string integer, fraction;
  SplitPositional(digits, integer, fraction);
  // Dropping the zero needs a fraction to follow, otherwise the value 0 would be written as
  // nothing.
  if (integer == "0" && !fraction.empty() && !zero_before_point)
    integer.clear();
  text += integer;
  if (!fraction.empty())
    text += separator + fraction;
  return text;
}

// The exponent digits from `at` on, held within +-1e9: any exponent past that is as far out
// of a double's range as it can be, and the mantissa's digits added to it cannot overflow.
long BoundedExponent(const std::string& canonical, std::size_t at) {
  const bool negative = at < canonical.size() && canonical[at] == '-';
  if (at < canonical.size() && (canonical[at] == '-' || canonical[at] == '+'))
    ++at;
  long exponent = 0;
  for (; at < canonical.size() && canonical[at] >= '0' && canonical[at] <= '9'; ++at)
    exponent = std::min(exponent * 10 + (canonical[at] - '0'), 1000000000L);
  return negative ? -exponent : exponent;
}

// A finite double from a plain "[-]digits[.digits][e[-]digits]" text.
double ParseCanonical(const std::string& canonical, bool raise_on_overflow) {
  double result = 0;
  const auto [end, error] =
      std::from_chars(canonical.data(), canonical.data() + canonical.size(), result);
  (void)end;
  // from_chars leaves result unchanged on a range error and does not say which end was passed, so
  // the text itself is examined.
  if (error == std::errc::result_out_of_range) {
    // Tell overflow from underflow by the magnitude's decimal exponent.
    const auto e_pos = canonical.find('e');
    const std::string mantissa = canonical.substr(0, e_pos);
    const long exponent = e_pos == std::string::npos ? 0 : BoundedExponent(canonical, e_pos + 1);
    const auto point = mantissa.find('.');
    const std::string int_part = mantissa.substr(0, point);
    long magnitude = exponent;
    const auto first_nonzero = int_part.find_first_not_of("-0");
    // Integer digits from the first nonzero one add to the exponent: "1e400" gives 401 and counts
    // as overflow, "1e-400" gives -399 and yields 0.
    if (first_nonzero != std::string::npos)
      magnitude += static_cast<long>(int_part.size() - first_nonzero);
    if (magnitude > 0) {
      // Without raise_on_overflow a number that is too large also yields 0.
      if (raise_on_overflow)
        RaiseRunTimeError(kErrOverflow);
      return 0;
    }
    return 0;
  }
  return result;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWith(std::string_view text, std::size_t at, const std::string& part) {
  // An empty separator must not match, or the grouping loop would take it at a position without
  // moving on.
  return !part.empty() && text.substr(at, part.size()) == part;
}

bool IsTextPattern(std::string_view pattern) {
  return !pattern.empty() && pattern.find_first_not_of('@') == std::string_view::npos;
}

// The pattern's digits applied to the value's decimal digits.
std::string FormatDigits(const DecimalDigits& digits, bool negative, std::string_view pattern) {
  // The mask is reduced to counts, and characters other than the point, '0' and '#' are ignored.
  // "0.0#" needs one integer digit, allows two decimals and requires one of them.
  int int_required = 0;
  int dec_required = 0;
  int dec_total = 0;
  bool has_point = false;
  for (const char c : pattern) {
    if (c == '.') {
      has_point = true;
    } else if (c == '0' || c == '#') {
      if (has_point) {
        ++dec_total;
        // The position of the last '0' counts, so a '#' before it becomes required as well: "0.#0"
        // asks for two decimals.
        if (c == '0')
          dec_required = dec_total;
      } else if (c == '0') {
        ++int_required;
      }
    }
  }
  const DecimalDigits rounded = RoundToDecimals(digits, dec_total);
  std::string integer, fraction;
  SplitPositional(rounded, integer, fraction);
  if (static_cast<int>(fraction.size()) < dec_required)
    fraction.append(static_cast<std::size_t>(dec_required) - fraction.size(), '0');
  // The lone zero is removed first and put back just where the mask asks for it: 0.5 is ".5" under
  // "#.##" and "0.50" under "0.00".
  if (integer == "0")
    integer.clear();
  if (static_cast<int>(integer.size()) < int_required)
    integer.insert(0, static_cast<std::size_t>(int_required) - integer.size(), '0');
  // The sign is judged after rounding, so -0.001 under "0.00" gives "0.00".
  std::string text = negative && rounded.digits != "0" ? "-" : "";
  text += integer;
  // The separator follows from the mask's point, even when no decimals remain: 2 under "0.#" is
  // written "2" and the separator.
  if (has_point)
    text += UserNumericLocale().DecimalSeparator + fraction;
  return text;
}

// A negated zero (the sign bit set on 0) is written with its minus; a negative value
// that rounds to zero is not.
std::string FormatSigned(double value, const DecimalDigits& digits, std::string_view pattern) {
  // A comparison with 0 cannot see the sign of a negative zero, so signbit is asked; FormatDigits
  // adds no minus in this case, so there is no double sign.
  const bool negated_zero = value == 0 && std::signbit(value);
  std::string text(negated_zero ? 1 : 0, '-');
  text += FormatDigits(digits, value < 0, pattern);
  return text;
}

// An exponent mask such as "0.000E+00": one mantissa digit and the mask's decimals, then
// the mask's letter, the exponent's sign ("+" masks show it always, "-" masks only when
// negative) and at least as many exponent digits as the mask has. Nothing for another mask.
std::optional<std::string> FormatWithExponentMask(double value, std::string_view pattern) {
  const std::size_t letter = pattern.find_first_of("Ee");
  if (letter == std::string_view::npos || letter + 1 >= pattern.size() ||
      (pattern[letter + 1] != '+' && pattern[letter + 1] != '-'))
    return std::nullopt;
  // For "0.000E+00" the letter stands at 5 of 9 characters, which gives 3 decimals and 2 exponent
  // digits; 12345.678 becomes "1.235E+04".
  const std::string_view mantissa_mask = pattern.substr(0, letter);
  const std::size_t point = mantissa_mask.find('.');
  const int decimals =
      point == std::string_view::npos ? 0 : static_cast<int>(mantissa_mask.size() - point - 1);
  const int exponent_digits = static_cast<int>(pattern.size() - letter - 2);
  // to_chars never looks at the process locale; the separator is put in afterwards.
  char digits[48];
  const auto written =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::scientific, decimals);
  std::string text(digits, written.ptr);
  const std::size_t e = text.find('e');
  if (e == std::string::npos)
    return text; // not a finite number
  std::string mantissa = text.substr(0, e);
  const std::size_t mantissa_point = mantissa.find('.');
  if (mantissa_point != std::string::npos)
    mantissa.replace(mantissa_point, 1, UserNumericLocale().DecimalSeparator);
  const bool negative_exponent = text[e + 1] == '-';
  std::string exponent = text.substr(e + 2);
  // Leading zeros go but one digit stays: for "00" the search finds nothing and the erase is
  // capped at size - 1. The padding below then follows the mask's own width.
  exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
  if (static_cast<int>(exponent.size()) < exponent_digits)
    exponent.insert(0, static_cast<std::size_t>(exponent_digits) - exponent.size(), '0');
  const std::string sign = negative_exponent ? "-" : pattern[letter + 1] == '+' ? "+" : "";
  return mantissa + pattern[letter] + sign + exponent;
}

} // namespace

// Strict reading: the whole text must be one number, or the type-mismatch error is raised. Under a
// point locale " 1,234.5d2 " is copied as "1234.5e2" and gives 123450.
double ReadLocaleNumber(std::string_view text) {
  const NumericLocale locale = UserNumericLocale();
  std::size_t i = 0;
  std::size_t end = text.size();
  while (i < end && (text[i] == ' ' || text[i] == '\t'))
    ++i;
  while (end > i && (text[end - 1] == ' ' || text[end - 1] == '\t'))
    --end;
  const std::string_view body = text.substr(i, end - i);

  std::string canonical;
  std::size_t k = 0;
  if (k < body.size() && (body[k] == '+' || body[k] == '-')) {
    if (body[k] == '-')
      canonical.push_back('-');
    ++k;
  }
  // Integer part: plain digits, or groups of three after the first 1 to 3 digits.
  std::size_t digits_seen = 0;
  // Digits since the last grouping separator. The first group may have 1 to 3 and later ones need
  // exactly 3, tested when the next separator arrives and, for the last group, after the loop:
  // "1,234" passes and "1,23" fails. In "1234,567" the comma ends the loop and is refused as
  // leftover text.
  std::size_t group_digits = 0;
  bool grouped = false;
  for (;;) {
    if (k < body.size() && IsDigit(body[k])) {
      canonical.push_back(body[k]);
      ++k;
      ++digits_seen;
      ++group_digits;
    } else if (StartsWith(body, k, locale.GroupSeparator) && digits_seen > 0 &&
               (grouped ? group_digits == 3 : group_digits <= 3)) {
      grouped = true;
      group_digits = 0;
      k += locale.GroupSeparator.size();
    } else {
      break;
    }
  }
  if (grouped && group_digits != 3)
    RaiseRunTimeError(kErrTypeMismatch);
  if (StartsWith(body, k, locale.DecimalSeparator)) {
    k += locale.DecimalSeparator.size();
    canonical.push_back('.');
    while (k < body.size() && IsDigit(body[k])) {
      canonical.push_back(body[k]);
      ++k;
      ++digits_seen;
    }
  }
  // Digits on either side of the separator will do, so ".5" and "5." are read under a point
  // locale, while blank text or a lone sign raises the error.
  if (digits_seen == 0)
    RaiseRunTimeError(kErrTypeMismatch);
  if (k < body.size() && (body[k] == 'e' || body[k] == 'E' || body[k] == 'd' || body[k] == 'D')) {
    ++k;
    canonical.push_back('e');
    if (k < body.size() && (body[k] == '+' || body[k] == '-')) {
      canonical.push_back(body[k]);
      ++k;
    }
    std::size_t exponent_digits = 0;
    while (k < body.size() && IsDigit(body[k])) {
      canonical.push_back(body[k]);
      ++k;
      ++exponent_digits;
    }
    // An exponent letter without digits is an error here, whereas ReadLeadingNumber drops it.
    if (exponent_digits == 0)
      RaiseRunTimeError(kErrTypeMismatch);
  }
  if (k != body.size())
    RaiseRunTimeError(kErrTypeMismatch);
  return ParseCanonical(canonical, true);
}

float ReadLocaleSingle(std::string_view text) {
  const double value = ReadLocaleNumber(text);
  // Tested before the cast, because converting a double beyond the range of float is undefined
  // behaviour.
  if (std::fabs(value) > FLT_MAX)
    RaiseRunTimeError(kErrOverflow);
  return static_cast<float>(value);
}

// Lenient reading: it takes the longest number at the start, with a point whatever the locale, and
// ignores what follows, so "12 34abc" gives 1234.
double ReadLeadingNumber(std::string_view text) {
  // Blanks, tabs and line feeds are skipped wherever they stand.
  std::string chars;
  for (const char c : text)
    if (c != ' ' && c != '\t' && c != '\n')
      chars.push_back(c);
  std::string canonical;
  std::size_t k = 0;
  if (k < chars.size() && (chars[k] == '+' || chars[k] == '-')) {
    if (chars[k] == '-')
      canonical.push_back('-');
    ++k;
  }
  std::size_t digits = 0;
  while (k < chars.size() && IsDigit(chars[k])) {
    canonical.push_back(chars[k++]);
    ++digits;
  }
  if (k < chars.size() && chars[k] == '.') {
    ++k;
    canonical.push_back('.');
    while (k < chars.size() && IsDigit(chars[k])) {
      canonical.push_back(chars[k++]);
      ++digits;
    }
  }
  if (digits == 0)
    return 0;
  // Requiring a character after the letter keeps the sign test below inside the string.
  if (k + 1 < chars.size() &&
      (chars[k] == 'e' || chars[k] == 'E' || chars[k] == 'd' || chars[k] == 'D')) {
    std::size_t e = k + 1;
    // The exponent is collected apart and joined only if it has digits, so "5e+" still reads as 5.
    std::string exponent = "e";
    if (chars[e] == '+' || chars[e] == '-')
      exponent.push_back(chars[e++]);
    std::size_t exponent_digits = 0;
    while (e < chars.size() && IsDigit(chars[e])) {
      exponent.push_back(chars[e++]);
      ++exponent_digits;
    }
    if (exponent_digits > 0)
      canonical += exponent;
  }
  return ParseCanonical(canonical, false);
}

// The order of the tests matters: '@' masks work on the written text, exponent masks have their
// own layout, and what remains is read as a digit mask.
std::string FormatWithPattern(double value, std::string_view pattern) {
  if (pattern.empty())
    return WriteGeneralNumber(value);
  if (IsTextPattern(pattern))
    return FormatTextWithPattern(WriteGeneralNumber(value), pattern);
  if (const std::optional<std::string> text = FormatWithExponentMask(value, pattern))
    return *text;
  return FormatSigned(value, ToDigits(value, 15), pattern);
}

std::string FormatSingleWithPattern(float value, std::string_view pattern) {
  if (pattern.empty())
    return WriteGeneralSingle(value);
  if (IsTextPattern(pattern))
    return FormatTextWithPattern(WriteGeneralSingle(value), pattern);
  if (const std::optional<std::string> text = FormatWithExponentMask(value, pattern))
    return *text;
  // Seven digits hide the tail that widening to double exposes: 0.1f is about 0.100000001490 as a
  // double, yet gives the digits "1".
  return FormatSigned(value, ToDigits(value, 7), pattern);
}

std::string FormatTextWithPattern(std::string_view text, std::string_view pattern) {
  const std::size_t places = pattern.size();
  // Right-aligns the text to the pattern's length and does not cut a longer one: "12" under "@@@@"
  // gets two blanks in front.
  std::string aligned(text.size() < places ? places - text.size() : 0, ' ');
  aligned += text;
  return aligned;
}

std::string WriteGeneralNumber(double value) {
  return WriteShortest(value, 15, UserNumericLocale().DecimalSeparator, true, false);
}

std::string WriteGeneralSingle(float value) {
  return WriteShortest(value, 7, UserNumericLocale().DecimalSeparator, true, false);
}

// A non-negative number gets a blank where the minus would stand, and a zero before the point is
// dropped: 0.5 gives " .5".
std::string WritePointNumber(double value) { return WriteShortest(value, 15, ".", false, true); }

std::string WritePointSingle(float value) { return WriteShortest(value, 7, ".", false, true); }

// The trailing blank sets the number off from whatever is printed after it.
std::string WritePrintNumber(double value) {
  return WriteShortest(value, 15, UserNumericLocale().DecimalSeparator, false, true) + " ";
}

void AppendPrintZone(std::string& line, std::string_view item) {
  constexpr std::size_t kPrintZone = 14;
  // Pads to the next multiple of 14 by at least one blank: a line of 5 characters gets 9, one of
  // 14 gets 14 more.
  line.append(kPrintZone - line.size() % kPrintZone, ' ');
  line += item;
}

std::optional<double> ReadPointNumber(const std::string& text) {
  std::string_view digits = text;
  while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t'))
    digits.remove_prefix(1);
  while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t'))
    digits.remove_suffix(1);
  // from_chars does not take a leading plus.
  if (!digits.empty() && digits.front() == '+')
    digits.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end check refuses trailing text, so "1.5x" gives nothing instead of 1.5.
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
    return std::nullopt;
  return value;
}

std::optional<double> ReadPointOrLocaleNumber(std::string_view text) {
  const std::string separator = UserNumericLocale().DecimalSeparator;
  std::string point_form(text);
  // Just the first locale separator is replaced, and a point is left alone: under a comma locale
  // "1,5" and "1.5" both read as 1.5, while "1.234,5" becomes "1.234.5" and is refused.
  if (!separator.empty() && separator != ".")
    if (const std::size_t at = text.find(separator); at != std::string_view::npos)
      point_form =
          std::string(text.substr(0, at)) + "." + std::string(text.substr(at + separator.size()));
  const std::optional<double> value = ReadPointNumber(point_form);
  // from_chars also accepts "inf" and "nan", which must not pass as numbers here.
  if (!value || !std::isfinite(*value))
    return std::nullopt;
  return value;
}

namespace {

// The text with a point for each decimal sign a scenario file may hold.
std::string WithPointDecimal(std::string_view text) {
  // A comma counts as a decimal sign under any locale, so "1,234" becomes "1.234" and grouping is
  // not understood here.
  const std::string separator = UserNumericLocale().DecimalSeparator;
  std::string point_form;
  for (std::size_t i = 0; i < text.size();) {
    if (!separator.empty() && text.substr(i, separator.size()) == separator) {
      point_form += '.';
      i += separator.size();
    } else {
      point_form += text[i] == ',' ? '.' : text[i];
      ++i;
    }
  }
  return point_form;
}

} // namespace

std::optional<double> ReadScenarioNumber(std::string_view text) {
  const std::optional<double> value = ReadPointNumber(WithPointDecimal(text));
  if (!value || !std::isfinite(*value))
    return std::nullopt;
  return value;
}

double ReadScenarioItem(std::string_view text) {
  // The scenario reading goes first, so "1,234" is 1.234 even under a point locale. "1,234.5"
  // fails it with two points and falls to the locale reader, which gives 1234.5 there and raises
  // an error for text it cannot read either.
  if (const std::optional<double> value = ReadScenarioNumber(text))
    return *value;
  return ReadLocaleNumber(text);
}

double ReadLeadingScenarioNumber(std::string_view text) {
  return ReadLeadingNumber(WithPointDecimal(text));
}

std::string FormatPointPattern(double value, const char* pattern) {
  // The patterns hold no grouping, so the only separator in the text is the decimal one.
  std::string text = FormatWithPattern(value, pattern);
  const std::string separator = DecimalSymbol();
  // FormatWithPattern has put in the user's separator, which is turned back into a point here.
  if (separator.size() == 1)
    std::replace(text.begin(), text.end(), separator[0], '.');
  return text;
}

std::optional<float> TryReadLocaleSingle(std::string_view text) {
  try {
    return ReadLocaleSingle(text);
  } catch (const RunTimeError&) {
    // The error is cleared as well as caught, so that a failed trial leaves nothing behind in the
    // shared error object.
    ProgramError().Clear();
    return std::nullopt;
  }
}

std::string WritePositional(double value, int significant, const std::string& separator) {
  std::string integer;
  std::string fraction;
  // Skips the exponent form that WriteShortest would choose, so 1e20 is written as 1 and twenty
  // zeros.
  SplitPositional(ToDigits(value, significant), integer, fraction);
  std::string text = value < 0 ? "-" + integer : integer;
  if (!fraction.empty())
    text += separator + fraction;
  return text;
}

} // namespace tessaly
