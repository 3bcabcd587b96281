// The editor's table held in memory for its Qt-free routines: any row and column, every
// cell empty until written.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "services/grid_calculator.h"

namespace tessaly::testing {

class EditorTable {
public:
  GridCellAccess Access() {
    return {[this](int row, int col) {
              return cells_[{row, col}];
            },
            [this](int row, int col, const std::string& text) {
              cells_[{row, col}] = text;
            }};
  }
  // Columns 1 to `columns` numbered by place: row 2 column 3 holds "23".
  void Fill(int row, int columns) {
    for (int col = 1; col <= columns; ++col)
      cells_[{row, col}] = std::to_string(row * 10 + col);
  }
  void Row(int row, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
      cells_[{row, static_cast<int>(i) + 1}] = texts[i];
  }
  std::string& Cell(int row, int col) { return cells_[{row, col}]; }

private:
  std::map<std::pair<int, int>, std::string> cells_;
};

} // namespace tessaly::testing
