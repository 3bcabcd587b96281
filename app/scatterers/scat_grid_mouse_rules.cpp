/*
 * Reads a cell's number as feet or metres according to the distance setting to make its tip, and
 * compares the coordinate sums of a selection's two corners.
 */
#include "scatterers/scat_grid_mouse_rules.h"

#include "scatterers/cell_entry.h"
#include "scatterers/scat_table_edits.h"

namespace tessaly {

std::string ValueTipText(std::string_view cell_text, uint8_t dist_units) {
  constexpr uint8_t kFeetDisplay = 0;
  constexpr uint8_t kMetreDisplay = 1;
  const bool feet_table = TableDimensionUnit(dist_units) == 1;
  return LengthTooltip(cell_text, feet_table ? kFeetDisplay : kMetreDisplay);
}

bool IsSingleCellRelease(int row, int col, int row_sel, int col_sel) {
  return row + col == row_sel + col_sel;
}

} // namespace tessaly
