// The case table of the Scatterer Iteration dialog: which parameter a column holds, and the
// Fill, Bind, Cycle and row operations over its cells. Plain functions over a cell-access
// pair, so the dialog only wires its grid and boxes to them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "services/grid_calculator.h"

namespace tessaly {

// Rows 1 to 9999 hold cases; row 0 the headers, column 0 the row numbers.
inline constexpr int kCustomGridRows = 10000;
inline constexpr int kCustomGridLastRow = kCustomGridRows - 1;
inline constexpr int kCustomGridCols = 8;

// The seven parameters in the table's order; a parameter is its index 0 to 6.
struct GridParameter {
  int box;         // chkIterate(box)
  int first_entry; // txtInData of its start; stop and increment follow
  const char* header;
  const char* key;
  const char* bind_name;
  bool angle; // the scatterer angle keeps degrees in a file; all others scale
};
extern const std::array<GridParameter, 7> kGridParameters;

// The parameter a header names: its trimmed, upper-cased first two characters equal a key or
// begin a column header ("ZRot" and "ZF..." both name the facility rotation).
std::optional<int> ParameterOfHeader(std::string_view header);

// The headers of columns 1 to 7 for the checked parameters, packed in the table's order.
std::array<std::string, 7> GridHeaders(const std::array<bool, 7>& checked);

// The column (1 to 7) whose header names the parameter.
std::optional<int> ColumnOfParameter(const GridCellAccess& cells, int parameter);

// Start, stop and increment of a parameter as its entry boxes hold them.
struct GridRangeTexts {
  std::string start, stop, step;
};

// A cell or box read as a number in either decimal convention; nothing when empty or not a
// number.
std::optional<float> GridNumber(const std::string& text);

// Each operation returns why it refused (the user is told this) or nothing when it ran or,
// as the dialog has it, quietly did nothing. A refusal writes no cell.
std::optional<std::string> FillColumn(const GridCellAccess& cells, int column,
                                      const GridRangeTexts& range, int row, int row_sel);
std::optional<std::string> BindColumns(const GridCellAccess& cells, int first_parameter,
                                       const GridRangeTexts& first, int second_parameter,
                                       const GridRangeTexts& second);
std::optional<std::string> CycleColumns(const GridCellAccess& cells, int first_parameter,
                                        const GridRangeTexts& first, int second_parameter,
                                        const GridRangeTexts& second);

// Insert opens an empty row at `row`, pushing the filled rows below it down; Shift+Delete
// closes it again.
std::optional<std::string> InsertGridRow(const GridCellAccess& cells, int row);
void DeleteGridRow(const GridCellAccess& cells, int row);

} // namespace tessaly
