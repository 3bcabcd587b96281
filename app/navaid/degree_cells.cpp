/*
 * Turns typed degree, minute and second texts into decimal degrees. Both public functions share
 * one parser and differ in the separator, and in that the compass form first shortens the caller's
 * own string.
 */
#include "navaid/degree_cells.h"

#include <optional>
#include <vector>

#include "common/number_text.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

constexpr std::size_t kCellWidth = 10;
constexpr std::size_t kMaxParts = 6;

std::string DegreesFromParts(const std::string& text, char separator) {
  if (text.find(separator) == std::string::npos)
    return text.substr(0, kCellWidth);
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
    parts.push_back(text.substr(start, at - start));
  // Text behind the last separator counts only if there is some: "45'" has the single part "45",
  // while "45''30" keeps its empty middle part and is refused below.
  if (start < text.size())
    parts.push_back(text.substr(start));
  if (parts.size() > kMaxParts)
    return "";
  std::vector<double> values;
  for (const std::string& part : parts) {
    const std::optional<double> value = TryReadLocaleNumber(part);
    if (part.empty() || !value)
      return "";
    values.push_back(*value);
  }
  // Reached only when each part is a number, so "1'2'3'4" comes back whole but "a'2'3'4" gives "".
  if (values.size() > 3)
    return text;
  double degrees = values[0];
  if (values.size() > 1)
    degrees += values[1] / 60;
  if (values.size() > 2)
    degrees += values[2] / 3600;
  return WriteGeneralNumber(degrees).substr(0, kCellWidth);
}

} // namespace

std::string ConvertCell(const std::string& strdat) { return DegreesFromParts(strdat, '\''); }

std::string ConvertCell2(std::string& strdat) {
  if (!strdat.empty())
    strdat.erase(0, 1);
  return DegreesFromParts(strdat, '-');
}

} // namespace tessaly
