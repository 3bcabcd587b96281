// What the array editor's grids show, as text: the column layout of each working unit and
// the numbering of a new array's rows.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tessaly {

// The grid's format string for working unit 1 feet, 2 wavelengths, 3 metres: a bar opens
// every column (the first the hidden column 0), "<" aligns the title left and the title's
// trailing blanks set the width.
const std::string& ArrayGridFormat(uint8_t unit);

// "X(ft)", "Y(wvl)", "Z(m)": the title of coordinate column 3, 4 or 5 in the unit.
std::string CoordinateTitle(int column, uint8_t unit);

// (Num, Side) of the rows of a new array of `count` elements. A glide slope numbers 1 to
// |count|, all "U". A localizer pairs k = |count| / 2 (halves to even) elements each side:
// k L ... 1 L, then 1 R ... k R.
std::vector<std::pair<std::string, std::string>> NewArrayRows(bool glide_slope, int count);

} // namespace tessaly
