// What the keys, clicks and clipboard of the main scatterer table do to its cells, over
// cell functions: pasting tab-separated text, deleting rows, toggling the use flag,
// moving on with Tab, the three-unit tooltip of a length, turning a surveyed latitude and
// longitude into offsets from the site's reference, and reading the distance the user
// answered.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/grid_calculator.h"

namespace tessaly {

// The table's survey reference for turning positions into offsets: degrees, east positive.
inline constexpr double kSurveyReferenceLatitudeDeg = 27.90376667;
inline constexpr double kSurveyReferenceLongitudeDeg = -97.44488056;

struct TableCell {
  int row = 0;
  int col = 0;
  bool operator==(const TableCell&) const = default;
};

// A number in the user's locale; nothing for an empty cell or one that is no number.
std::optional<double> CellNumber(std::string_view text);

// Pastes `text` from `start`: Tab starts the next cell to the right, CR LF the next line
// at the start column (a CR alone only waits for its LF, a lone LF is ignored). A cell
// that receives characters is replaced by them; characters outside the table (rows 1 to
// rows - 1, columns 1 to cols - 1) are dropped. Numbers landing in the offset, height and
// angle columns take the locale's decimal separator.
void PasteIntoCells(std::string_view text, TableCell start, int rows, int cols,
                    const GridCellAccess& cells);

// Removes rows first_row to last_row: the rows below move up, the freed rows at the end are
// emptied (columns 1 to 8).
void DeleteTableRows(int first_row, int last_row, int rows, const GridCellAccess& cells);

// "X" unless the trimmed flag already is "X"; then an empty cell.
std::string ToggledUseFlag(std::string_view flag);

// Where Tab goes: the next column, from the angle column to column 1 of the next row; on
// the last row (rows - 1) the angle column stays.
TableCell CellAfterTab(TableCell cell, int rows);

// "100.00 ft;30.48 m;0.02 nmi" for a cell holding a length in the display unit; empty for
// a cell that holds no number or a unit without a length in feet.
std::string LengthTooltip(std::string_view cell, uint8_t dist_units);

// Turns the latitude in column `col` and the longitude in `col` + 1 (degrees) into the
// north and east offsets from the survey reference, in display units of `feet_per_unit`,
// and marks the row as the used plate "WM_CRP". False, and the row unchanged, when the two
// cells are not a latitude and a longitude.
bool ConvertSurveyedRow(int row, int col, double feet_per_unit, const GridCellAccess& cells);

// The limit from the distance dialog's answer ("24304.00," or, under a comma locale,
// "24304,00,"); nothing for an unanswered dialog, an empty box or 0.
std::optional<double> DistanceAnswer(std::string_view answer);

} // namespace tessaly
