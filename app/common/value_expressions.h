// Values typed as feet and inches or as a small sum, difference or product.
#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// Decimal feet from a feet-and-inches text (12'6", 5'3 1/2", 5'3/4"), pattern
// "######0.000000#"; "0" when the feet or inch mark is missing. A part that is not a
// number raises the type-mismatch error, bounds that run backwards the invalid-argument
// error, a zero denominator the division-by-zero error.
std::string FeetInchesToFeet(std::string_view text);

// Evaluates one "*", "-" or "+" between two numbers ("2*3", "<10-2.5", "4+1u") and
// writes the value with the pattern "######0.000#" into `result`, keeping a leading "<"
// and a trailing "u". Any failure gives "0.0" in the locale's form.
void ParseValueExpression(std::string_view text, std::string& result);

} // namespace tessaly
