// What the keys typed into the scatterer editor's table do to its cells, without the
// window: paste and copy of TAB / CR LF blocks, inserting and deleting rows, the choice
// cells' cycles and the cursor steps of Enter and Tab.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "services/grid_calculator.h"

namespace tessaly {

// Writes clipboard text from (row, col) on: TAB to the next column, CR LF to the next
// row at `col`; a lone LF is dropped; a cell is emptied only when a character arrives
// for it; characters beyond the last row or `last_col` are dropped.
void PasteBlockText(std::string_view text, int row, int col, int last_col,
                    const GridCellAccess& cells);

// The block between the two corners (either order), TAB between cells, CR LF between
// rows, no line end after the last row.
std::string CopyBlockText(int row, int col, int row_sel, int col_sel, const GridCellAccess& cells);

// Opens an empty row at `row`, moving the rows down to the first empty one. False, with
// the table unchanged, when no row below `row` is free to take the last one.
bool InsertEmptyRow(int row, int last_col, const GridCellAccess& cells);
// Removes `row`, moving the rows below it up to the end of the list.
void DeleteTableRow(int row, int last_col, const GridCellAccess& cells);
// Removes the rows from `first_row` to `last_row` (either order) together; the rows of the
// list below the block move up into their place.
void DeleteRowBlock(int first_row, int last_row, int last_col, const GridCellAccess& cells);

// The next value of a choice cell.
std::string NextTypeChoice(std::string_view cell); // "add" <-> "sub", else "add"
std::string NextMaterialChoice(std::string_view cell);
std::string NextGroundPlaneChoice(std::string_view cell); // "yes" <-> "no", else "yes"

// The cell Enter or Tab moves to, forward or back through the data columns 1 to last_col.
std::pair<int, int> StepForward(int row, int col, int last_col);
std::pair<int, int> StepBack(int row, int col, int last_col);

} // namespace tessaly
