// The grid calculator "MathTool": one arithmetic operation with a typed value applied to
// every selected cell of the scatterer grid in use.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tessaly {

// The operator buttons cmdOper(0) to cmdOper(4).
enum class CalculatorOperator { Add = 0, Subtract = 1, Multiply = 2, Divide = 3, Set = 4 };

// The value box after Enter or "=": a sum, difference or product ("2*3", "10-2.5") is
// replaced by its value; any other text stays.
std::string EvaluateCalculatorEntry(const std::string& text);

// The current cell and the far corner of the selection, in either direction.
struct GridSelection {
  int row = 0;
  int col = 0;
  int row_sel = 0;
  int col_sel = 0;
};

struct GridCellAccess {
  std::function<std::string(int row, int col)> read;
  std::function<void(int row, int col, const std::string& text)> write;
};

// The new text of a cell holding `cell` ("######0.00"; 999999 reads "Undefined").
std::string CalculatorCellText(CalculatorOperator op, float value, double cell);

// Applies the operator with the value box's number to every cell of the block. An empty
// box, or a division by 0, writes nothing; so does a box that holds no number. A cell
// that holds no number (a name, "Undefined") is left as it is. Returns the cells written.
int ApplyCalculatorOperator(CalculatorOperator op, std::string_view box_text,
                            const GridSelection& selection, const GridCellAccess& grid);

} // namespace tessaly
