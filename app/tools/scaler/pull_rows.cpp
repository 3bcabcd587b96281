/*
 * Turns two measured points or a typed coordinate text into lists of column and text pairs, and
 * puts such a list into one row of the editor's grid. WritePullRow builds the cells first, then
 * looks for a free row, and writes only when it has both. The row it answers lets a caller add the
 * cells from HeightCells to that same row through WriteCells. The pull target picks the column
 * layout in both steps, so both need the same target.
 */
#include "tools/scaler/pull_rows.h"

#include "common/number_text.h"
#include "common/text_fields.h"
#include "services/entry_numbers.h"

namespace tessaly::scaler {

namespace {

constexpr const char* kCellNumber = "#####0.000";
constexpr int kKeyColumns = 4;

std::string Cell(float value) { return FormatSingleWithPattern(value, kCellNumber); }

} // namespace

std::vector<PullCell> PullRowCells(std::uint8_t pullTarget, std::uint8_t bytDistUnits, float ax,
                                   float ay, float bx, float by) {
  switch (pullTarget) {
  case 1:
    return {{1, "add"},    {2, bytDistUnits == 0 ? "ft" : "m"},
            {3, "steel"},  {4, Cell(ax)},
            {5, Cell(ay)}, {6, Cell(bx)},
            {7, Cell(by)}};
  case 2: // column 3 is the first height, left to the user
    return {{1, Cell(ax)}, {2, Cell(ay)}, {4, Cell(bx)}, {5, Cell(by)}};
  case 3:
    return {{1, "add"}, {2, "steel"}, {3, Cell(ax)}, {4, Cell(ay)}, {5, Cell(bx)}, {6, Cell(by)}};
  case 4:
    return {{1, Cell(ax)}, {2, Cell(ay)}, {3, Cell(bx)}, {4, Cell(by)}};
  default:
    return {};
  }
}

std::optional<int> FirstFreePullRow(PullGrid& grid) {
  grid.SetRedraw(false);
  std::optional<int> found;
  // The search ends through the loop condition, not a return, so the repaint is switched on again
  // whether or not a row was found.
  for (int row = 1; row < grid.Rows() && !found; ++row) {
    bool empty = true;
    // Text from column 5 on does not make a row used; a later write replaces it where the layout
    // has a cell for that column.
    for (int col = 1; col <= kKeyColumns && empty; ++col)
      empty = grid.TextMatrix(row, col).empty();
    if (empty)
      found = row;
  }
  grid.SetRedraw(true);
  return found;
}

std::optional<int> WritePullRow(PullGrid& grid, std::uint8_t pullTarget, std::uint8_t bytDistUnits,
                                float ax, float ay, float bx, float by) {
  const std::vector<PullCell> cells = PullRowCells(pullTarget, bytDistUnits, ax, ay, bx, by);
  // An unknown target ends here, before the search, so the grid's repaint is not even switched.
  if (cells.empty())
    return std::nullopt;
  const std::optional<int> row = FirstFreePullRow(grid);
  if (row)
    WriteCells(grid, *row, cells);
  return row;
}

std::vector<PullCell> HeightCells(std::uint8_t pullTarget, std::string text) {
  const int n = CountFields(text, ",");
  if (n < 3 || n > 5)
    return {};
  // Fields count from 1 and the first two are the coordinates, so the heights start at field 3.
  auto field = [&](int index) { return GetField(text, index, ","); };
  switch (pullTarget) {
  case 1:
    if (n == 3)
      return {{8, "0.0"}, {9, field(3)}};
    if (n == 4)
      return {{8, field(3)}, {9, field(4)}};
    return {};
  case 2:
    if (n == 3)
      return {{3, field(3)}, {6, field(3)}};
    if (n == 4)
      return {{3, field(3)}, {6, field(4)}};
    return {};
  case 3:
    if (n == 3)
      return {{7, "Yes"}, {8, "0.0"}, {9, "0.0"}, {10, field(3)}};
    if (n == 4)
      return {{7, "Yes"}, {8, "0.0"}, {9, field(3)}, {10, field(4)}};
    return {{7, "Yes"}, {8, field(3)}, {9, field(4)}, {10, field(5)}};
  case 4:
    if (n == 5)
      return {{5, field(3)}, {6, field(4)}, {7, field(5)}};
    // Three or four fields get here. A single height fills both columns: "1,2,7" gives 7 in
    // columns 6 and 7, while "1,2,7,8" gives 7 and 8.
    return {{5, "0.0"}, {6, field(3)}, {7, field(n == 3 ? 3 : 4)}};
  default:
    return {};
  }
}

void WriteCells(PullGrid& grid, int row, const std::vector<PullCell>& cells) {
  for (const PullCell& cell : cells)
    grid.SetTextMatrix(row, cell.column, cell.text);
}

std::optional<std::pair<float, float>> TypedCoordinate(std::string text) {
  if (CountFields(text, ",") != 2)
    return std::nullopt;
  const std::optional<double> x = TryReadLocaleNumber(GetField(text, 1, ","));
  const std::optional<double> y = TryReadLocaleNumber(GetField(text, 2, ","));
  if (!x || !y)
    return std::nullopt;
  return std::pair{static_cast<float>(*x), static_cast<float>(*y)};
}

float CoordinateBoxLeft(float sngLastPickX, float boxWidth, float scaleWidth) {
  // With a box 160 wide in a width of 800, a press at 639 keeps 639, but 640 gives 480.
  return sngLastPickX + boxWidth >= scaleWidth ? sngLastPickX - boxWidth : sngLastPickX;
}

} // namespace tessaly::scaler
