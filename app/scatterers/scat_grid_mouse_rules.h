// What the scatterer editor's table does with the pointer, apart from the window: the
// value tip that shows a cell's number as a length in feet, metres and nautical miles,
// and the test by which a mouse release counts as a click on a single cell.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly {

// The tip over a cell: its number read in the table's length unit (feet for a feet
// display, metres otherwise, as the table and its files hold it) and shown as
// "ft ft;m m;nmi nmi"; empty for a cell that holds no number.
std::string ValueTipText(std::string_view cell_text, uint8_t dist_units);

// A release counts as a single-cell click when the two corners of the selection have
// equal coordinate sums, so a drag between two such cells counts too.
bool IsSingleCellRelease(int row, int col, int row_sel, int col_sel);

} // namespace tessaly
