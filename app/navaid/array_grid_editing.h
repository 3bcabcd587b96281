// Hand editing of an array grid as plain operations on its cell texts: the side letters,
// the chain a typed entry goes through before it lands in a cell, where the current cell
// goes next, inserting and deleting rows, pasting spreadsheet text with one level of undo,
// and numbering a block of elements symmetrically about the centre line.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/records_scenario.h"
#include "common/records_settings.h"

namespace tessaly {

// The texts of one grid by row and column, both from 0 (row 0 the titles, column 0 the
// hidden column).
class GridTexts {
public:
  GridTexts(int rows, int cols);
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  const std::string& At(int row, int col) const;
  void Set(int row, int col, std::string text);

private:
  int rows_;
  int cols_;
  std::vector<std::string> cells_;
};

// A block of cells, first row and column not beyond the last.
struct CellRange {
  int row1 = 0;
  int row2 = 0;
  int col1 = 0;
  int col2 = 0;
};

// The block between the current cell and the far corner of the selection, in order.
CellRange OrderedRange(int row, int row_sel, int col, int col_sel);

// Space on a Side cell: a glide slope's antennas are upper, middle or lower on the mast
// (U, M, L, U, ...), a localizer's elements left or right of the centre line (L, R, L, ...).
std::string NextSideLetter(const std::string& side, bool glide_slope);

// A typed Side entry: its first character, upper-cased; empty stays empty.
std::string SideFromEntry(const std::string& typed);

// A typed entry of any other column: the decimal separator of the other convention made
// the locale's (empty gives "0"), then a trailing unit letter f, m, i, w or n converted to
// the working unit (1 feet, 2 wavelengths, 3 metres). An entry the conversion cannot take
// (wavelengths at frequency 0, no number before the letter) stays as normalised.
std::string CommitCellEntry(std::string typed, uint8_t working_unit, const ScenarioRecord& scenario,
                            const RunSettings& run_settings);

// Where the current cell goes after a committed entry: along the row, from column 9 to
// the next row's Num; row 21 steps back to column 8 instead. The last row stays last.
std::pair<int, int> CellAfterCommit(int row, int col, int last_row);

// Insert: the rows from the first selected one down move down by the number selected,
// those pushed past the last row are lost, and the selected rows are emptied. Delete: the
// rows below the selection move up over it and as many rows at the bottom are emptied.
// Nothing happens when the selection starts on the title row.
void InsertGridRows(GridTexts& grid, int row, int row_sel);
void DeleteGridRows(GridTexts& grid, int row, int row_sel);

// The lines of pasted text split into tab-separated fields. A line ends at CR LF, a lone
// LF or a lone CR; text after the last line end is not a line. Runs of tabs count as one
// separator, as spreadsheets put them between values.
std::vector<std::vector<std::string>> SplitPastedText(const std::string& text);

// The texts of a block as they stood before a paste.
struct SavedCells {
  CellRange range;
  std::vector<std::vector<std::string>> texts; // by row, then column
};

SavedCells SaveCells(const GridTexts& grid, const CellRange& range);
void RestoreCells(GridTexts& grid, const SavedCells& saved);

// Writes line k into row row1 + k, field i into column col1 + i, inside the range only;
// cells the text does not reach keep their text.
void PasteIntoRange(GridTexts& grid, const CellRange& range,
                    const std::vector<std::vector<std::string>>& lines);

// (Num, Side) of `count` elements numbered from the outside in: h = ceiling of count / 2
// with L on the left half and R on the right; an odd count has one centre element "1 C".
// A single row gets nothing.
std::vector<std::pair<std::string, std::string>> AutoNumbers(int count);

// Numbers the selected rows (Num and Side only); false when there was nothing to number.
bool AutoNumberRows(GridTexts& grid, int row, int row_sel);

} // namespace tessaly
