/*
 * Carries out the editor's key actions on the table through cell functions, from block paste and
 * copy to row changes, choice cycling and cursor steps. The row operations take the list to end at
 * the first row whose column 1 is empty, and move rows with CopyRow and EmptyRow. Nothing is kept
 * between calls.
 */
#include "scatterers/cell_entry_table_keys.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/text_basics.h"
#include "scatterers/cell_entry.h"

namespace tessaly {

namespace {

// Column 1 is not trimmed, so a blank there still counts as in use.
bool RowInUse(int row, const GridCellAccess& cells) { return !cells.read(row, 1).empty(); }

void CopyRow(int from, int to, int last_col, const GridCellAccess& cells) {
  for (int col = 1; col <= last_col; ++col)
    cells.write(to, col, cells.read(from, col));
}

void EmptyRow(int row, int last_col, const GridCellAccess& cells) {
  for (int col = 1; col <= last_col; ++col)
    cells.write(row, col, "");
}

} // namespace

void PasteBlockText(std::string_view text, int row, int col, int last_col,
                    const GridCellAccess& cells) {
  int r = row;
  int c = col;
  bool new_cell = true;
  bool cr_pending = false;
  for (const char ch : text) {
    if (ch == '\t') {
      new_cell = true;
      ++c;
    } else if (ch == '\r') {
      // The row changes only when the line feed arrives. "A", TAB, "B", CR LF, "C" pasted at row
      // 5, column 2 fills (5,2), (5,3) and (6,2).
      cr_pending = true;
    } else if (ch == '\n') {
      if (cr_pending) {
        c = col;
        ++r;
        new_cell = true;
        cr_pending = false;
      }
    } else if (r <= kScatTableLastRow && c <= last_col) {
      // The first character replaces the cell's old text; later ones are added to what was just
      // written.
      std::string cell = new_cell ? std::string() : cells.read(r, c);
      new_cell = false;
      cell.push_back(ch);
      cells.write(r, c, cell);
    }
  }
}

std::string CopyBlockText(int row, int col, int row_sel, int col_sel, const GridCellAccess& cells) {
  // std::minmax returns references, which stay valid because they refer to the parameters; a
  // temporary argument would dangle.
  const auto [first_row, last_row] = std::minmax(row, row_sel);
  const auto [first_col, last_col] = std::minmax(col, col_sel);
  std::string text;
  for (int r = first_row; r <= last_row; ++r) {
    if (r > first_row)
      text += "\r\n";
    for (int c = first_col; c <= last_col; ++c) {
      if (c > first_col)
        text += '\t';
      text += cells.read(r, c);
    }
  }
  return text;
}

bool InsertEmptyRow(int row, int last_col, const GridCellAccess& cells) {
  // The search starts below `row`, so inserting at the last row returns false.
  int empty = row + 1;
  while (empty <= kScatTableLastRow && RowInUse(empty, cells))
    ++empty;
  if (empty > kScatTableLastRow)
    return false;
  // The free row itself moves down too, unless it is the table's last.
  for (int r = empty == kScatTableLastRow ? empty - 1 : empty; r >= row; --r)
    CopyRow(r, r + 1, last_col, cells);
  // The copies ran from the bottom up, so each moved row was read before another landed on it.
  // With `row` 98 and row 100 free, 99 went to 100 and 98 to 99.
  EmptyRow(row, last_col, cells);
  return true;
}

void DeleteTableRow(int row, int last_col, const GridCellAccess& cells) {
  DeleteRowBlock(row, row, last_col, cells);
}

void DeleteRowBlock(int first_row, int last_row, int last_col, const GridCellAccess& cells) {
  if (first_row > last_row)
    std::swap(first_row, last_row);
  int to = first_row;
  int from = last_row + 1;
  // Deleting rows 3 and 4 with 5 and 6 in use and 7 free copies 5 to 3 and 6 to 4; `to` ends at 5
  // and `from` at 7, so 5 and 6 are emptied.
  for (; from <= kScatTableLastRow && RowInUse(from, cells); ++from, ++to)
    CopyRow(from, to, last_col, cells);
  // Every row left behind: the block's own rows that nothing moved into, and the rows the
  // list moved up out of.
  for (int r = to; r < from; ++r)
    EmptyRow(r, last_col, cells);
}

std::string NextTypeChoice(std::string_view cell) {
  return TrimBlanks(cell) == "add" ? "sub" : "add";
}

std::string NextMaterialChoice(std::string_view cell) {
  static constexpr std::array<std::string_view, 11> kMaterials = {
      "steel",     "aluminum", "concrete", "brick", "vinyl", "glass",
      "plexiglas", "wood",     "trees",    "rock",  "soil"};
  // The match is exact, without trimming, and the remainder leads from "soil" back to "steel".
  for (std::size_t i = 0; i < kMaterials.size(); ++i)
    if (cell == kMaterials[i])
      return std::string(kMaterials[(i + 1) % kMaterials.size()]);
  return "steel";
}

std::string NextGroundPlaneChoice(std::string_view cell) {
  return TrimBlanks(cell) == "yes" ? "no" : "yes";
}

std::pair<int, int> StepForward(int row, int col, int last_col) {
  if (col < last_col)
    return {row, col + 1};
  if (row < kScatTableLastRow)
    return {row + 1, 1};
  // The last cell of the table returns itself.
  return {row, col};
}

std::pair<int, int> StepBack(int row, int col, int last_col) {
  if (col > 1)
    return {row, col - 1};
  if (row > 1)
    return {row - 1, last_col};
  return {row, col};
}

} // namespace tessaly
