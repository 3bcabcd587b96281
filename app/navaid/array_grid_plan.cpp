/*
 * Builds the column titles of the array grid for a length unit, and the Num and Side texts for the
 * rows of a new array. The titles are padded to fixed widths and joined into one format string per
 * unit.
 */
#include "navaid/array_grid_plan.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "common/number_text.h"

namespace tessaly {
namespace {

const char* UnitSuffix(uint8_t unit) {
  switch (unit) {
  case 2:
    return "(wvl)";
  case 3:
    return "(m)";
  default:
    return "(ft)";
  }
}

std::string Column(const std::string& title, std::size_t width) {
  std::string part = "|<" + title;
  // The width leaves out the two leading marks, and a title longer than it would be cut.
  part.resize(2 + width, ' ');
  return part;
}

std::string BuildFormat(uint8_t unit) {
  std::string format = Column("Num", 5) + Column("Side", 5);
  for (int column = 3; column <= 5; ++column)
    format += Column(CoordinateTitle(column, unit), 17);
  format += Column("CSB Amplitude(norm)", 23) + Column("CSB Phase(deg)", 20) +
            Column("SBO Amplitude(norm)", 23) + Column("SBO Phase(deg)", 20);
  return format;
}

} // namespace

const std::string& ArrayGridFormat(uint8_t unit) {
  // Built once, on the first call, so the returned reference stays valid until the program ends.
  static const std::array<std::string, 3> formats{BuildFormat(1), BuildFormat(2), BuildFormat(3)};
  // A unit outside 1 to 3 gets the feet format.
  return formats[unit >= 1 && unit <= 3 ? unit - 1 : 0];
}

std::string CoordinateTitle(int column, uint8_t unit) {
  static constexpr char kAxes[] = {'X', 'Y', 'Z'};
  return std::string(1, kAxes[(column - 3) % 3]) + UnitSuffix(unit);
}

std::vector<std::pair<std::string, std::string>> NewArrayRows(bool glide_slope, int count) {
  std::vector<std::pair<std::string, std::string>> rows;
  const int magnitude = std::abs(count);
  if (glide_slope) {
    for (int n = 1; n <= magnitude; ++n)
      rows.emplace_back(FormatWithPattern(n, "##0"), "U");
    return rows;
  }
  // In the default rounding mode halves go to the even number: 7 gives 3.5 and so 4 pairs, 5 gives
  // 2.5 and so 2.
  const auto pairs = static_cast<int>(std::nearbyint(magnitude / 2.0));
  // Counts from the outer left element to the outer right one; 0 is skipped, as new arrays have no
  // centre element.
  for (int i = -pairs; i <= pairs; ++i)
    if (i != 0)
      rows.emplace_back(FormatWithPattern(std::abs(i), "##0"), i < 0 ? "L" : "R");
  return rows;
}

} // namespace tessaly
