// The multi-scatterer list file (.msf): one line per row of the scatterer list, eight
// fields joined by the list delimiter ("," beside a decimal point, "/\" beside a decimal
// comma), no header, CR LF line ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/grid_calculator.h"

namespace tessaly {

// The lines of the list: rows from row 1 down to the first row whose trimmed Scatterer
// cell is empty, at most `rows` - 1. Empty cells are written as "_" (use flag, kind,
// description) or as a zero in the locale ("0.0", "0.00" for the angle).
std::vector<std::string> ComposeMsfLines(const GridCellAccess& cells, int rows,
                                         std::string_view strListDelimiter);

// The first cell of the rows ComposeMsfLines writes that the list cannot hold, as a message
// naming its row, column and text: a cell other than the description that holds the
// delimiter, a description that holds both the delimiter and a double quote, or any cell
// holding "/\" in a list of another delimiter would split into other fields when read;
// a row whose line would pass 254 characters reads as empty fields. Nothing when every
// row fits.
std::optional<std::string> MsfUnwritableCell(const GridCellAccess& cells, int rows,
                                             std::string_view strListDelimiter);

// Fills rows 1, 2, ... from the lines, stopping at the last line or the table's last
// row; the cells of rows without a line are left alone. Lines written under either
// locale are read: a line holding "/\" is split there, any other at ",", and numbers
// get the user's decimal separator. A quoted description that holds the delimiter is
// read whole.
void FillRowsFromMsf(const std::vector<std::string>& lines, const GridCellAccess& cells, int rows);

} // namespace tessaly
