/*
 * Copies the chosen columns of a block's elements over a grid's text cells, working on its own
 * copy of the grid, which it returns.
 */
#include "navaid/array_import.h"

#include "navaid/array_units.h"

namespace tessaly {

GridTexts TakeBlockIntoRows(const ArrayBlock& block, uint8_t parts, double coordinate_factor,
                            GridTexts rows) {
  // Row 0 holds the titles; the test keeps a grid without rows from casting -1 to a huge unsigned
  // value.
  const std::size_t last_row = rows.Rows() > 0 ? static_cast<std::size_t>(rows.Rows() - 1) : 0;
  for (std::size_t j = 1; j <= block.elements.size() && j <= last_row; ++j) {
    const ArrayElementFields& fields = block.elements[j - 1];
    for (std::size_t column = 1; column <= fields.size(); ++column) {
      const bool position = column >= 3 && column <= 5;
      const bool taken = column <= 2 || (position && (parts & kTakeSpacing) != 0) ||
                         (column >= 6 && (parts & kTakeDistribution) != 0);
      if (!taken || static_cast<int>(column) >= rows.Cols())
        continue;
      const std::string& field = fields[column - 1];
      // A position that is no number goes in as it was written.
      rows.Set(static_cast<int>(j), static_cast<int>(column),
               position ? ScaleCoordinateText(field, coordinate_factor).value_or(field) : field);
    }
  }
  return rows;
}

} // namespace tessaly
