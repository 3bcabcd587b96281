/*
 * Edits the cell texts of a grid in place and prepares typed or pasted text for it. Row operations
 * take the two ends of a selection in either order and work from the smaller row with a count of
 * the difference plus one. The grid keeps no history: undoing a paste needs SaveCells before
 * PasteIntoRange and RestoreCells with the result afterwards. Those three skip cells outside the
 * grid.
 */
#include "navaid/array_grid_editing.h"

#include <algorithm>

#include "common/number_helpers.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/units.h"

namespace tessaly {
namespace {

// The dimension unit codes of typed lengths for the working units 1 feet, 2 wavelengths,
// 3 metres.
int DimensionUnitOf(uint8_t working_unit) {
  switch (working_unit) {
  case 2:
    return 4;
  case 3:
    return 2;
  // Feet for 1 and for any value not listed.
  default:
    return 1;
  }
}

// Takes column 0 along, so the hidden column stays with its row.
void CopyRow(GridTexts& grid, int from, int to) {
  for (int col = 0; col < grid.Cols(); ++col)
    grid.Set(to, col, grid.At(from, col));
}

void EmptyRow(GridTexts& grid, int row) {
  for (int col = 0; col < grid.Cols(); ++col)
    grid.Set(row, col, "");
}

bool InGrid(const GridTexts& grid, int row, int col) {
  return row >= 0 && row < grid.Rows() && col >= 0 && col < grid.Cols();
}

} // namespace

GridTexts::GridTexts(int rows, int cols)
    : rows_(rows), cols_(cols), cells_(static_cast<std::size_t>(rows * cols)) {}

// The bounds check is on the flat index, so the caller must keep col inside the row: with 10
// columns, (2, 10) would read cell (3, 0).
const std::string& GridTexts::At(int row, int col) const {
  return cells_.at(static_cast<std::size_t>(row * cols_ + col));
}

void GridTexts::Set(int row, int col, std::string text) {
  cells_.at(static_cast<std::size_t>(row * cols_ + col)) = std::move(text);
}

CellRange OrderedRange(int row, int row_sel, int col, int col_sel) {
  return {std::min(row, row_sel), std::max(row, row_sel), std::min(col, col_sel),
          std::max(col, col_sel)};
}

std::string NextSideLetter(const std::string& side, bool glide_slope) {
  // Whatever is neither U nor M, an empty cell included, leads to U.
  if (glide_slope)
    return side == "U" ? "M" : side == "M" ? "L" : "U";
  return side == "L" ? "R" : "L";
}

std::string SideFromEntry(const std::string& typed) {
  return typed.empty() ? std::string() : UpperCase1252(typed.substr(0, 1));
}

std::string CommitCellEntry(std::string typed, uint8_t working_unit, const ScenarioRecord& scenario,
                            const RunSettings& run_settings) {
  NormalizeDecimal(typed);
  // The conversion works on a copy, so a throw part way through still leaves the normalised text
  // to return.
  std::string converted = typed;
  try {
    ParseLengthWithUnit(converted, DimensionUnitOf(working_unit), scenario, run_settings);
  } catch (const RunTimeError&) {
    // The exception ends here, so the program's error state is cleared with it and the entry
    // passes as plain text.
    ProgramError().Clear();
    return typed;
  }
  return converted;
}

std::pair<int, int> CellAfterCommit(int row, int col, int last_row) {
  if (col < 9)
    return {row, col + 1};
  // Reached only from column 9 on, so (21, 8) still moves to (21, 9) before row 21 steps back.
  if (row == 21)
    return {row, 8};
  return {std::min(row + 1, last_row), 1};
}

void InsertGridRows(GridTexts& grid, int row, int row_sel) {
  const int first = std::min(row, row_sel);
  const int count = std::abs(row - row_sel) + 1;
  // Row 0 holds the titles; a selection that touches it is refused whole, not trimmed.
  if (first <= 0)
    return;
  // Runs from the bottom up so that each row is copied before it is overwritten. Inserting one row
  // at 2 in a grid of 100 copies 98 to 99 first and 2 to 3 last.
  for (int target = grid.Rows() - 1; target >= first + count; --target)
    CopyRow(grid, target - count, target);
  for (int emptied = first; emptied < first + count && emptied < grid.Rows(); ++emptied)
    EmptyRow(grid, emptied);
}

void DeleteGridRows(GridTexts& grid, int row, int row_sel) {
  const int first = std::min(row, row_sel);
  const int count = std::abs(row - row_sel) + 1;
  if (first <= 0)
    return;
  // Runs from the top down, the reverse of inserting, because here the source lies below the
  // target.
  for (int target = first; target + count < grid.Rows(); ++target)
    CopyRow(grid, target + count, target);
  // The maximum matters when the selection reaches past the grid: rows 98 to 105 of 100 give a
  // count of 8, and without it rows 92 to 97 would be emptied too.
  for (int emptied = std::max(first, grid.Rows() - count); emptied < grid.Rows(); ++emptied)
    EmptyRow(grid, emptied);
}

std::vector<std::vector<std::string>> SplitPastedText(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos)
      break;
    std::string line = text.substr(start, end - start);
    std::vector<std::string> fields;
    const int count = CountFields(line, "\t");
    for (int index = 1; index <= count; ++index) {
      std::string whole = line;
      std::string field = GetField(whole, index, "\t");
      if (!field.empty() && (field.back() == '\r' || field.back() == '\t'))
        field.pop_back();
      fields.push_back(std::move(field));
    }
    lines.push_back(std::move(fields));
    // CR LF is stepped over as one line end; otherwise its LF would yield an extra empty line.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

SavedCells SaveCells(const GridTexts& grid, const CellRange& range) {
  SavedCells saved{range, {}};
  for (int row = range.row1; row <= range.row2; ++row) {
    std::vector<std::string> texts;
    // A cell outside the grid is saved as an empty text to keep the positions aligned, and
    // RestoreCells skips it.
    for (int col = range.col1; col <= range.col2; ++col)
      texts.push_back(InGrid(grid, row, col) ? grid.At(row, col) : std::string());
    saved.texts.push_back(std::move(texts));
  }
  return saved;
}

void RestoreCells(GridTexts& grid, const SavedCells& saved) {
  for (std::size_t r = 0; r < saved.texts.size(); ++r)
    for (std::size_t c = 0; c < saved.texts[r].size(); ++c) {
      const int row = saved.range.row1 + static_cast<int>(r);
      const int col = saved.range.col1 + static_cast<int>(c);
      if (InGrid(grid, row, col))
        grid.Set(row, col, saved.texts[r][c]);
    }
}

void PasteIntoRange(GridTexts& grid, const CellRange& range,
                    const std::vector<std::vector<std::string>>& lines) {
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const int row = range.row1 + static_cast<int>(k);
    // Text beyond the range is dropped, here by row and below by column, so a copy saved over the
    // same range covers whatever the paste can change.
    if (row > range.row2)
      break;
    for (std::size_t i = 0; i < lines[k].size(); ++i) {
      const int col = range.col1 + static_cast<int>(i);
      if (col > range.col2)
        break;
      if (InGrid(grid, row, col))
        grid.Set(row, col, lines[k][i]);
    }
  }
}

std::vector<std::pair<std::string, std::string>> AutoNumbers(int count) {
  std::vector<std::pair<std::string, std::string>> rows;
  if (count <= 1)
    return rows;
  // For 5 this is 3, and the rows are 3 L, 2 L, 1 C, 2 R, 3 R. With an odd count number 1 belongs
  // to the centre, so both halves stop at 2.
  const int half = CeilInt(count / 2.0);
  const bool odd = count % 2 == 1;
  for (int number = half; number >= (odd ? 2 : 1); --number)
    rows.emplace_back(std::to_string(number), "L");
  if (odd)
    rows.emplace_back("1", "C");
  for (int number = odd ? 2 : 1; number <= half; ++number)
    rows.emplace_back(std::to_string(number), "R");
  return rows;
}

bool AutoNumberRows(GridTexts& grid, int row, int row_sel) {
  const int first = std::min(row, row_sel);
  const auto numbers = AutoNumbers(std::abs(row - row_sel) + 1);
  if (numbers.empty() || first < 0)
    return false;
  // Numbers that would fall past the last row are dropped.
  for (std::size_t i = 0; i < numbers.size() && first + static_cast<int>(i) < grid.Rows(); ++i) {
    grid.Set(first + static_cast<int>(i), 1, numbers[i].first);
    grid.Set(first + static_cast<int>(i), 2, numbers[i].second);
  }
  return true;
}

} // namespace tessaly
