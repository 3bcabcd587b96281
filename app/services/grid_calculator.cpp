/*
 * Does the grid calculator's arithmetic: the expression typed in the value box, the new text of
 * one cell and the pass over a selected block. ApplyCalculatorOperator reads the box once, then
 * takes each cell through the caller's read, CalculatorCellText and write. It evaluates no
 * expressions: "2*3" has to go through EvaluateCalculatorEntry first, or nothing is written.
 */
#include "services/grid_calculator.h"

#include <algorithm>
#include <optional>

#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/value_expressions.h"
#include "services/entry_numbers.h"

namespace tessaly {

std::string EvaluateCalculatorEntry(const std::string& text) {
  const std::string trimmed = TrimBlanks(text);
  const bool has_sum = trimmed.find_first_of("-+") != std::string::npos;
  const bool has_product = trimmed.size() > 1 && trimmed.find('*', 1) != std::string::npos;
  // A number alone stays, a negative one too: its sign is no operator.
  if ((!has_sum && !has_product) || TryReadLocaleNumber(trimmed))
    return text;
  std::string result;
  ParseValueExpression(trimmed, result);
  return result;
}

std::string CalculatorCellText(CalculatorOperator op, float value, double cell) {
  // A float holds 999999 exactly, so Set with that number still meets the "Undefined" test below.
  const double v = value;
  double result = v;
  switch (op) {
  case CalculatorOperator::Add:
    result = v + cell;
    break;
  // Subtract and Divide take the cell as the left operand: 4 applied to a cell of 10 divides to
  // 2.50.
  case CalculatorOperator::Subtract:
    result = cell - v;
    break;
  case CalculatorOperator::Multiply:
    result = v * cell;
    break;
  case CalculatorOperator::Divide:
    result = cell / v;
    break;
  case CalculatorOperator::Set:
    break;
  }
  // 999999 is the program's mark of a value that cannot be given (a vertical slope).
  return result == 999999 ? "Undefined" : FormatWithPattern(result, "######0.00");
}

int ApplyCalculatorOperator(CalculatorOperator op, std::string_view box_text,
                            const GridSelection& selection, const GridCellAccess& grid) {
  const std::string text = TrimBlanks(box_text);
  if (text.empty())
    return 0;
  const std::optional<double> typed = TryReadLocaleNumber(text);
  if (!typed)
    return 0;
  // Narrowed before the zero test, so a divisor too small for a float is refused as 0 too.
  const float value = static_cast<float>(*typed);
  if (op == CalculatorOperator::Divide && value == 0)
    return 0;

  int written = 0;
  // Minimum and maximum let the far corner lie on either side: {3, 3, 2, 2} covers rows 2 to 3 and
  // columns 2 to 3, four cells.
  for (int row = std::min(selection.row, selection.row_sel);
       row <= std::max(selection.row, selection.row_sel); ++row) {
    for (int col = std::min(selection.col, selection.col_sel);
         col <= std::max(selection.col, selection.col_sel); ++col) {
      const std::string cell_text = TrimBlanks(grid.read(row, col));
      const std::optional<double> cell =
          cell_text.empty() ? std::optional<double>(0.0) : TryReadLocaleNumber(cell_text);
      if (!cell)
        continue;
      grid.write(row, col, CalculatorCellText(op, value, *cell));
      ++written;
    }
  }
  return written;
}

} // namespace tessaly
