// The four ways the main program turns numbers into text and back:
// - locale reading: the whole text is a number in the user locale's form (its decimal
//   separator, digit grouping in groups of three, sign, exponent, blanks around);
//   anything else raises the type-mismatch error;
// - leading-number reading: the longest leading number with a point as separator,
//   blanks inside skipped, 0 when there is none; never fails;
// - pattern formatting: "0" a required digit, "#" an optional one, the pattern's point
//   the locale's separator, rounded to the last place with halves away from zero; an
//   empty pattern gives the general form; a negated zero keeps its minus ("-0.00", the
//   written rotation of an unturned scatterer); a pattern of "@" places right-aligns the
//   text in at least that many characters and never cuts it; an exponent mask
//   ("0.000E+00") gives one mantissa digit, the mask's decimals and a signed exponent of
//   at least the mask's digits ("-1.400E+02", "5.290E-04");
// - point writing: a point whatever the locale, the shortest digits (7 significant for
//   single precision, 15 for double), no zero before the point (.99, -.5), exponent form
//   beyond (1.234568E+07), and a leading blank for a number that is not negative.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

double ReadLocaleNumber(std::string_view text);
float ReadLocaleSingle(std::string_view text); // overflow error beyond single range
// The number of a cell or field in the locale's form, as single precision; nothing when the
// text is no such number. Leaves the program-wide error state clear.
std::optional<float> TryReadLocaleSingle(std::string_view text);

double ReadLeadingNumber(std::string_view text);

std::string FormatWithPattern(double value, std::string_view pattern);
// A single-precision value as the program holds it: rounded from its own 7 significant
// digits, so 0.0045f with "0.000" gives 0.005 (the double nearest it lies below the half).
std::string FormatSingleWithPattern(float value, std::string_view pattern);
// A text under an "@" pattern ("@@@" puts "mag" as it is, "dB" as " dB").
std::string FormatTextWithPattern(std::string_view text, std::string_view pattern);

// The general form: the digits the value needs (15 significant for double, 7 for
// single), the locale's decimal separator, a zero before it, no leading blank.
std::string WriteGeneralNumber(double value);
std::string WriteGeneralSingle(float value);

std::string WritePointNumber(double value);
std::string WritePointSingle(float value);

// The print form of the text files written item by item: the general form's digits with the
// locale's separator, no zero before it (.25, -.5), a blank before a number that is not
// negative and a blank after every number (" .25 ", "-3 ").
std::string WritePrintNumber(double value);
// Appends `item` at the start of the next 14-character print zone after the line's end, as
// an item after a comma does: " 1  2 " then " 3 " gives " 1  2 ", eight blanks, " 3 ".
void AppendPrintZone(std::string& line, std::string_view item);

// Numbers of the files users exchange between locales (iteration lists, recording caches):
// always with a point, so "12,5" can never arise inside a comma-separated record.
// Nothing when the text is empty or not wholly a number.
std::optional<double> ReadPointNumber(const std::string& text);
// Numbers of the files written with the user locale's separator (run listings, result and
// plot-point files, scenario and scatterer files): a point or the locale's separator is the
// decimal sign, and there is no digit grouping, so 109,70 and 109.70 both read 109.7 and
// neither 10970 nor 109. Nothing when the text is empty or not wholly one finite number.
std::optional<double> ReadPointOrLocaleNumber(std::string_view text);
// `value` to `significant` digits written out in full, never in exponent form, with
// `separator` as decimal sign and no trailing zeros: (0.0000123456789, 7, ",") gives
// "0,00001234568", (12345678, 7, ".") "12345680". Independent of the process locale.
std::string WritePositional(double value, int significant, const std::string& separator);
// Numbers of the scenario files and of the plot-parameter (.ppp) and iteration (.itp) files
// beside them, which a colleague may have saved under the other decimal separator: a point, a
// comma or the locale's separator is the decimal sign, and there is no digit grouping, so
// 109,70 and 109.70 both read 109.7 under either locale. Nothing when the text is empty or not
// wholly one finite number.
std::optional<double> ReadScenarioNumber(std::string_view text);
// The same where a number is required: a text that is no such number is read as
// ReadLocaleNumber reads it (with its digit grouping, or the type-mismatch error).
double ReadScenarioItem(std::string_view text);
// The leading number of such a text, 0 when it starts with none; never fails.
double ReadLeadingScenarioNumber(std::string_view text);
// FormatWithPattern with a point as decimal separator whatever the locale.
std::string FormatPointPattern(double value, const char* pattern);

} // namespace tessaly
