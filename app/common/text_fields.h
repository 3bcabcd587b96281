// Field access and small text routines for the program's line-oriented files. Several
// routines trim or rewrite their text argument in place, and several keep character
// positions in 8-bit values; their results on texts of 255 characters or more (an empty
// field, or the overflow error) are part of what callers rely on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly {

// Field `index` (1-based) of `text`, split at `delimiter`. The text is trimmed in place
// first. Runs of a one-character delimiter count as one; a text without the delimiter is
// returned whole for any index; an index beyond the last field starts again at field 2.
// Positions are 8-bit: a field that lies beyond character 255 gives "". Traps every error
// and then returns "".
std::string GetField(std::string& text, int index, std::string_view delimiter);

// GetField with 32-bit positions, for texts of any length (line n of a multi-line text
// split at CR LF). An index of 0 or below, with the delimiter present, raises the
// invalid-argument error. Returns "" (and clears the state) when the program-wide error
// state is set as it finishes.
std::string GetFieldLong(std::string& text, int32_t index, std::string_view delimiter);

// Number of fields as GetField counts them on its first pass: 1 without the delimiter, a
// trailing delimiter adds an empty field, a delimiter in character 1 is not seen. Trims
// the text in place; returns 1 on any error inside.
int16_t CountFields(std::string& text, std::string_view delimiter);

// The text inside the n-th pair of double quotes, "" when there is no such pair.
std::string GetQuotedField(std::string_view text, int32_t n);

// Occurrences of `part` in `text`, overlapping ones included; `exact` false ignores case.
int32_t CountOccurrences(std::string_view text, std::string_view part, bool exact);

// Every blank becomes "_" in place. Raises the overflow error for a text of 255
// characters (after converting it) or more (leaving it unchanged).
void SpacesToUnderscores(std::string& text);

// Removes one leading and then one trailing double quote from the variable and returns
// the result trimmed (the variable itself stays untrimmed).
std::string StripQuotes(std::string& text);

// The text followed by blanks up to `width` (the text stands left in its column).
std::string PadLeftToWidth(std::string_view text, int width);
// Blanks up to `width`, then the text (the text stands right in its column).
std::string PadToWidth(std::string_view text, int width);

// "0" when the text is empty or holds a character other than digits, "+", "-", ".",
// ","; otherwise the text's last character.
std::string CheckNumericChars(std::string_view text);

// Splits a typed value into its number prefix and the rest: `position` receives the
// 1-based position of the first character that is not a digit, "-", "." or "+", and
// `rest` the text from there; both 0 and "" when there is none.
void SplitNumberPrefix(std::string_view text, uint8_t& position, std::string& rest);

} // namespace tessaly
