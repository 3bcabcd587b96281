/*
 * Fills, binds, cycles and shifts the cells of the case table, and maps column headers to
 * parameters. Nothing is kept between calls: the grid is the state, read and written through
 * GridCellAccess, and the header row decides which column belongs to which parameter. Fill, Bind
 * and Cycle first turn the box texts into ranges, then make their checks, and only then clear and
 * write, so a refusal leaves the grid as it was. Bind works from cells already in the grid, so its
 * first column has to be filled beforehand.
 */
#include "studies/custom_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/number_text.h"
#include "common/text_basics.h"
#include "studies/iteration_set.h"
#include "studies/iteration_setup.h"

namespace tessaly {

// The order fixes both the parameter index and the column order. Keys must be upper case, since
// headers are upper-cased before the comparison. First entries rise by three because start, stop
// and increment are consecutive boxes.
const std::array<GridParameter, 7> kGridParameters = {{
    {1, 1, "XFac", "XF", "XFac", false},
    {2, 4, "YFac", "YF", "YFac", false},
    {3, 7, "ZRot", "ZF", "RFac", false},
    {5, 10, "XScat", "XS", "XScat", false},
    {6, 13, "YScat", "YS", "YScat", false},
    {7, 16, "ZScat", "ZS", "ZScat", false},
    {8, 19, "AScat", "AS", "AScat", true},
}};

namespace {

constexpr const char* kCellPattern = "####0.00";

struct Range {
  float start = 0, stop = 0, step = 0;
};

// Changes ASCII letters only, so the result does not depend on the locale.
std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string Cell(float value) { return FormatSingleWithPattern(value, kCellPattern); }

std::string NotANumber(const std::string& text, const std::string& where) {
  return NotANumberText(text, where);
}

// The three boxes as numbers, the step turned to point from start to stop.
std::optional<std::string> ReadRange(const GridRangeTexts& texts, int parameter, Range& range) {
  // Indexed without a check, so callers must pass 0 to 6: ReadPair tests the range and FillColumn
  // takes the index from ParameterOfHeader.
  const GridParameter& p = kGridParameters[static_cast<std::size_t>(parameter)];
  const std::string name = std::string("the ") + p.header;
  const std::pair<const std::string*, const char*> parts[] = {
      {&texts.start, " start"}, {&texts.stop, " stop"}, {&texts.step, " increment"}};
  float* targets[] = {&range.start, &range.stop, &range.step};
  for (std::size_t k = 0; k < 3; ++k) {
    // An empty box reads 0, as the boxes show it once left.
    const std::optional<double> value = RangeBoxNumber(*parts[k].first);
    if (!value)
      return NotANumber(*parts[k].first, name + parts[k].second);
    *targets[k] = static_cast<float>(*value);
  }
  // 10 to 0 by 2 becomes a step of -2, so users may type the increment without a sign. An equal
  // start and stop also turns a positive step negative.
  if ((range.start >= range.stop && range.step > 0) || (range.start < range.stop && range.step < 0))
    range.step = -range.step;
  return std::nullopt;
}

void EmptyRows(const GridCellAccess& cells, int column, int first, int last) {
  for (int row = first; row <= last; ++row)
    cells.write(row, column, "");
}

std::string ColumnName(const GridCellAccess& cells, int column) {
  return "column " + std::to_string(column) + " (\"" + TrimBlanks(cells.read(0, column)) + "\")";
}

IterationRange AsRange(float start, float stop, float step) { return {start, stop, step}; }

std::string TooManyRows(int64_t rows) {
  return "The grid holds rows 1 to " + std::to_string(kCustomGridLastRow) + "; this needs " +
         std::to_string(rows) + " rows.";
}

// The two parameters of Bind and Cycle with their columns and ranges; nothing when the
// dialog quietly does nothing.
struct Pair {
  int column1 = 0, column2 = 0;
  Range first, second;
};
// An empty result has two meanings: with `refusal` set the user gets a message, without it the
// operation ends quietly. Callers therefore return `refusal` in both cases.
std::optional<Pair> ReadPair(const GridCellAccess& cells, int p1, const GridRangeTexts& t1, int p2,
                             const GridRangeTexts& t2, std::optional<std::string>& refusal) {
  if (p1 < 0 || p1 > 6 || p2 < 0 || p2 > 6)
    return std::nullopt;
  const std::optional<int> c1 = ColumnOfParameter(cells, p1);
  const std::optional<int> c2 = ColumnOfParameter(cells, p2);
  if (!c1 || !c2)
    return std::nullopt;
  Pair pair{*c1, *c2, {}, {}};
  // The assignments are intended. The second range is read only if the first was accepted, so the
  // message names the first bad box.
  if ((refusal = ReadRange(t1, p1, pair.first)) || (refusal = ReadRange(t2, p2, pair.second)))
    return std::nullopt;
  // A range without a step, or from 0 to 0, counts as not entered. 5 to 5 by 1 does pass, which is
  // why BindColumns tests for equal ends itself.
  for (const Range& r : {pair.first, pair.second})
    if (r.step == 0 || (r.start == 0 && r.stop == 0))
      return std::nullopt;
  return pair;
}

} // namespace

std::optional<int> ParameterOfHeader(std::string_view header) {
  // A header of one letter is compared by that letter alone, so "Z" finds the first match in table
  // order, ZRot, and not ZScat.
  const std::string two = Upper(TrimBlanks(std::string(header))).substr(0, 2);
  if (two.empty())
    return std::nullopt;
  for (std::size_t k = 0; k < kGridParameters.size(); ++k) {
    const std::string column = Upper(kGridParameters[k].header);
    if (two == kGridParameters[k].key || column.compare(0, two.size(), two) == 0)
      return static_cast<int>(k);
  }
  return std::nullopt;
}

// Checking only XFac and ZScat puts them in columns 1 and 2; the remaining entries stay empty.
std::array<std::string, 7> GridHeaders(const std::array<bool, 7>& checked) {
  std::array<std::string, 7> headers;
  std::size_t next = 0;
  for (std::size_t k = 0; k < 7; ++k)
    if (checked[k])
      headers[next++] = kGridParameters[k].header;
  return headers;
}

std::optional<int> ColumnOfParameter(const GridCellAccess& cells, int parameter) {
  // An unrecognised header gives an empty optional, which never equals an index, so such columns
  // are passed over. The leftmost match wins.
  for (int column = 1; column < kCustomGridCols; ++column)
    if (ParameterOfHeader(cells.read(0, column)) == parameter)
      return column;
  return std::nullopt;
}

std::optional<float> GridNumber(const std::string& text) {
  // Tested first because RangeBoxNumber reads an empty text as 0, and an empty cell must stay
  // distinct from a zero.
  if (TrimBlanks(text).empty())
    return std::nullopt;
  const std::optional<double> value = RangeBoxNumber(text);
  if (!value)
    return std::nullopt;
  return static_cast<float>(*value);
}

std::optional<std::string> FillColumn(const GridCellAccess& cells, int column,
                                      const GridRangeTexts& texts, int row, int row_sel) {
  const std::optional<int> parameter = ParameterOfHeader(cells.read(0, column));
  if (!parameter)
    return std::nullopt;
  Range range;
  if (std::optional<std::string> refusal = ReadRange(texts, *parameter, range))
    return refusal;
  const float s = range.start, e = range.stop;
  float i = range.step;
  int first = 1;
  int64_t last = 0;
  // A selection of three or more rows sets the rows to fill, in whichever direction it was
  // dragged. Otherwise filling starts at row 1 and the range sets the length: 0 to 10 by 2 gives a
  // span of 5 and a last row of 6.
  if (std::abs(row - row_sel) >= 2) {
    first = std::min(row, row_sel);
    last = std::max(row, row_sel);
  } else {
    const double span = (i == 0 || (s == 0 && e == 0)) ? 99.0 : std::trunc((e - s) / i);
    if (span + 1 > kCustomGridLastRow)
      return TooManyRows(static_cast<int64_t>(span) + 1);
    last = static_cast<int64_t>(span) + 1;
  }
  if (last > kCustomGridLastRow)
    return TooManyRows(last);
  const int n = static_cast<int>(last) - first;
  float step = 0;
  bool derived = false;
  if (i == 0 && n < 2) {
    EmptyRows(cells, column, 1, 99);
    return std::nullopt;
  }
  if (s == 0) {
    if (e == 0) {
      EmptyRows(cells, column, 1, 99);
      return std::nullopt;
    }
    // Happens when the increment exceeds the stop, as in 0 to 5 by 10. It must return before the
    // division by n below and before any cell is cleared.
    if (n == 0)
      return "Fill from 0 to " + Cell(e) + " has only one row to fill: there is no step.";
    // From a start of 0 the step is fitted to the rows and the typed increment only helps set
    // their number. 0 to 10 by 4 gives three rows, n = 2 and a step of 5, so the cells read 0, 5,
    // 10.
    step = e / static_cast<float>(n);
  } else if (i != 0) {
    step = i;
  } else {
    // Without an increment, n rows share n - 1 steps. Rows 3 to 7 give n = 4, so 10 to 40 steps by
    // 10 and writes 10, 20, 30, 40 from row 3. Equal ends give a step of 0 and a constant column.
    step = (e - s) / static_cast<float>(n - 1);
    i = step;
    derived = true;
  }
  EmptyRows(cells, column, 1, 99);
  // Counted, not summed, so a stop reached only through rounding (0 to 1 by 0.1) is kept.
  int64_t rows = static_cast<int64_t>(last) - first + 1;
  if (derived)
    rows = n; // the step was made to reach the stop in n rows
  else if (i != 0)
    rows = std::min(rows,
                    RangePassCount(AsRange(s, e, i > 0 ? std::abs(step) : -std::abs(step)), true));
  for (int64_t k = 0; k < rows; ++k) {
    // Multiplying from the start keeps rounding errors from adding up row by row.
    const float value = s + static_cast<float>(k) * step;
    cells.write(first + static_cast<int>(k), column, Cell(value));
  }
  return std::nullopt;
}

std::optional<std::string> BindColumns(const GridCellAccess& cells, int first_parameter,
                                       const GridRangeTexts& first, int second_parameter,
                                       const GridRangeTexts& second) {
  std::optional<std::string> refusal;
  const std::optional<Pair> pair =
      ReadPair(cells, first_parameter, first, second_parameter, second, refusal);
  if (!pair)
    return refusal;
  const Range& r1 = pair->first;
  const Range& r2 = pair->second;
  if (r1.stop == r1.start)
    return std::string("Bind needs a first parameter whose start and stop differ.");
  // The whole first column is read and checked before anything is cleared. This keeps a refusal
  // free of writes, and also matters when both parameters name the same column. The first blank
  // cell ends the list.
  std::vector<float> values;
  for (int row = 1; row <= kCustomGridLastRow; ++row) {
    const std::string text = cells.read(row, pair->column1);
    if (TrimBlanks(text).empty())
      break;
    const std::optional<float> v = GridNumber(text);
    if (!v)
      return NotANumber(text,
                        "row " + std::to_string(row) + ", " + ColumnName(cells, pair->column1));
    values.push_back(*v);
  }
  EmptyRows(cells, pair->column2, 1, 99);
  for (std::size_t k = 0; k < values.size(); ++k) {
    // Maps each value linearly from the first range to the second. With 0 to 10 bound to 100 to
    // 200, a cell of 2.5 gives 125, and 12, outside the range, gives 220. The increments play no
    // part here.
    const float bound =
        r2.start + (r2.stop - r2.start) * (values[k] - r1.start) / (r1.stop - r1.start);
    cells.write(static_cast<int>(k) + 1, pair->column2, Cell(bound));
  }
  return std::nullopt;
}

std::optional<std::string> CycleColumns(const GridCellAccess& cells, int first_parameter,
                                        const GridRangeTexts& first, int second_parameter,
                                        const GridRangeTexts& second) {
  std::optional<std::string> refusal;
  const std::optional<Pair> pair =
      ReadPair(cells, first_parameter, first, second_parameter, second, refusal);
  if (!pair)
    return refusal;
  const IterationRange r1 = AsRange(pair->first.start, pair->first.stop, pair->first.step);
  const IterationRange r2 = AsRange(pair->second.start, pair->second.stop, pair->second.step);
  const int64_t n1 = RangePassCount(r1, true);
  const int64_t n2 = RangePassCount(r2, true);
  // Checked before clearing, as each value of the first range is paired with each of the second:
  // 200 by 50 values would need 10000 rows, one too many.
  if (n1 * n2 > kCustomGridLastRow)
    return TooManyRows(n1 * n2);
  EmptyRows(cells, pair->column1, 1, 99);
  EmptyRows(cells, pair->column2, 1, 99);
  int row = 1;
  // The second parameter runs fastest: the first holds its value while the second goes through its
  // whole range. `row` advances in the inner loop and is not reset between outer passes.
  for (int64_t a = 0; a < n1; ++a)
    for (int64_t b = 0; b < n2; ++b, ++row) {
      cells.write(row, pair->column1, Cell(static_cast<float>(RangeValue(r1, a, true))));
      cells.write(row, pair->column2, Cell(static_cast<float>(RangeValue(r2, b, true))));
    }
  return std::nullopt;
}

namespace {
// Starts at column 1, so the row numbers in column 0 stay where they are.
void CopyRow(const GridCellAccess& cells, int from, int to) {
  for (int column = 1; column < kCustomGridCols; ++column)
    cells.write(to, column, cells.read(from, column));
}
void EmptyRow(const GridCellAccess& cells, int row) {
  for (int column = 1; column < kCustomGridCols; ++column)
    cells.write(row, column, "");
}
} // namespace

std::optional<std::string> InsertGridRow(const GridCellAccess& cells, int row) {
  if (row < 1 || row > kCustomGridLastRow)
    return std::nullopt;
  // Finds the end of the filled block below `row`; column 1 alone decides whether a row counts as
  // filled.
  int end = row + 1;
  while (end <= kCustomGridLastRow && !TrimBlanks(cells.read(end, 1)).empty())
    ++end;
  // The shift writes to row end + 1, which must still lie in the grid, so `end` may be at most the
  // last row but one.
  if (end >= kCustomGridLastRow)
    return "The grid is full to row " + std::to_string(kCustomGridLastRow) +
           ": no row can be inserted.";
  // Runs from the bottom up, so each row is copied before the one above overwrites it.
  for (int k = end; k >= row; --k)
    CopyRow(cells, k, k + 1);
  EmptyRow(cells, row);
  return std::nullopt;
}

void DeleteGridRow(const GridCellAccess& cells, int row) {
  if (row < 1 || row > kCustomGridLastRow)
    return;
  EmptyRow(cells, row);
  int current = row;
  // Closes the gap from the top down until column 1 of the next row is blank. Deleting row 4 of a
  // block ending at 6 copies 5 to 4 and 6 to 5. Testing `current` first keeps the read of the next
  // row inside the grid.
  while (current < kCustomGridLastRow && !TrimBlanks(cells.read(current + 1, 1)).empty()) {
    CopyRow(cells, current + 1, current);
    ++current;
  }
  // The last row moved still holds its old contents, so it is emptied to avoid a duplicate case;
  // with nothing below, this is `row` itself.
  EmptyRow(cells, current);
}

} // namespace tessaly
