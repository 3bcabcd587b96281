// The custom grid file (.sci): the case table's columns in use, one line per case, lengths in
// feet. Written with a point in every locale so the "," between fields stays a delimiter.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "services/grid_calculator.h"

namespace tessaly {

struct CustomGridFileText {
  std::string refusal; // why nothing can be written; empty when `bytes` holds the file
  std::string bytes;
};

// The file for columns 1 to 7 of the grid, rows from 1 to the first with an empty cell.
CustomGridFileText ComposeCustomGridFile(const GridCellAccess& cells, double feet_per_unit);

struct CustomGridFile {
  std::string refusal;
  std::array<bool, 7> checked{}; // the parameters the header names
  // The grid values by parameter, in the display unit, formatted for the cells.
  std::vector<std::array<std::string, 7>> rows;
};

CustomGridFile ParseCustomGridFile(const std::string& bytes, double feet_per_unit);

// Writes the file's rows, from row 1, into the columns whose headers (row 0 of `cells`, already
// laid out) name their parameters; a parameter without a column is left out.
void WriteCustomGridRows(const CustomGridFile& file, const GridCellAccess& cells);

} // namespace tessaly
