/*
 * Writes one distance as text and reads a joined answer back into three numbers. If the join
 * differs from the locale's decimal symbol, splitting into exactly three pieces is enough. If they
 * are the same, a backtracking search regroups the pieces into values and the answer counts only
 * when exactly one grouping fits.
 */
#include "services/relative_values.h"

#include <cctype>
#include <vector>

#include "common/number_helpers.h"
#include "common/number_text.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

// An empty text gives one empty piece, and a join at the end gives a last empty piece, so the
// number of pieces is always one more than the number of joins.
std::vector<std::string> SplitAt(std::string_view text, char join) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t found = text.find(join, start);
    pieces.emplace_back(text.substr(start, found - start));
    if (found == std::string_view::npos)
      return pieces;
    start = found + 1;
  }
}

bool AllDigits(std::string_view text) {
  if (text.empty())
    return false;
  for (char c : text)
    if (std::isdigit(static_cast<unsigned char>(c)) == 0)
      return false;
  return true;
}

// "-0" passes, which lets "-0,25" keep its sign; a lone "-" fails because AllDigits refuses an
// empty text.
bool IsWholePart(std::string_view text) {
  return AllDigits(text.substr(0, 1) == "-" ? text.substr(1) : text);
}

bool IsDecimals(std::string_view text) {
  return (text.size() == 2 || text.size() == 3) && AllDigits(text);
}

// One value as the dialog writes it (the locale's separator) or as the critical-area
// plotter writes it (a point). Neither writer groups digits, so a point is always the
// decimal sign and "1.000" never reads as a thousand.
std::optional<double> ReadValue(std::string text, const std::string& separator) {
  if (separator != "." && text.find('.') != std::string::npos) {
    // A value holding both signs, such as "1.5,0", has no clear decimal place and is refused.
    if (text.find(separator) != std::string::npos)
      return std::nullopt;
    for (std::size_t at = text.find('.'); at != std::string::npos; at = text.find('.', at))
      text.replace(at, 1, separator);
  }
  return TryReadLocaleNumber(text);
}

// Every way to read pieces[at..] as `wanted` more values; stops looking after two.
void Readings(const std::vector<std::string>& pieces, std::size_t at, int wanted,
              std::vector<double>& so_far, std::vector<std::vector<double>>& found,
              const std::string& separator) {
  if (found.size() > 1)
    return;
  if (wanted == 0) {
    if (at == pieces.size())
      found.push_back(so_far);
    return;
  }
  // A bare "0" may be an empty box or the whole part of a pair, so both are tried. For "0,50,0,0"
  // the empty box leads nowhere, since "50" cannot start a value here, and the pair gives 0.5, 0,
  // 0.
  if (at < pieces.size() && pieces[at] == "0") {
    so_far.push_back(0);
    Readings(pieces, at + 1, wanted - 1, so_far, found, separator);
    // Restores so_far for the next branch, which shares the same vector.
    so_far.pop_back();
  }
  if (at < pieces.size() && pieces[at].find('.') != std::string::npos) {
    if (const auto value = ReadValue(pieces[at], separator)) {
      so_far.push_back(*value);
      Readings(pieces, at + 1, wanted - 1, so_far, found, separator);
      so_far.pop_back();
    }
  }
  if (at + 1 < pieces.size() && IsWholePart(pieces[at]) && IsDecimals(pieces[at + 1])) {
    if (const auto value = TryReadLocaleNumber(pieces[at] + separator + pieces[at + 1])) {
      so_far.push_back(*value);
      Readings(pieces, at + 2, wanted - 1, so_far, found, separator);
      so_far.pop_back();
    }
  }
}

} // namespace

std::string WriteRelativeValue(std::optional<double> value) {
  return value ? FormatWithPattern(*value, "#######0.00#") : "0";
}

std::optional<std::array<double, 3>> ReadRelativeValues(std::string_view answer, char join) {
  const std::string separator = DecimalSymbol();
  const std::vector<std::string> pieces = SplitAt(answer, join);
  if (separator != std::string(1, join)) {
    if (pieces.size() != 3)
      return std::nullopt;
    std::array<double, 3> values{};
    for (std::size_t i = 0; i < 3; ++i) {
      const auto value = ReadValue(pieces[i], separator);
      if (!value)
        return std::nullopt;
      values[i] = *value;
    }
    return values;
  }
  std::vector<double> so_far;
  std::vector<std::vector<double>> found;
  Readings(pieces, 0, 3, so_far, found, separator);
  // None means a damaged answer, two an ambiguous one; neither is guessed at.
  if (found.size() != 1)
    return std::nullopt;
  return std::array<double, 3>{found[0][0], found[0][1], found[0][2]};
}

} // namespace tessaly
