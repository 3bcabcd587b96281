// The editor's table as the preset tests hand it to the generator: 101 rows of 13 cells in
// memory, row 0 the header row as in the grid.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "scatterers/ellipse_preset.h"

namespace tessaly::testing {

struct PlainTable {
  std::vector<std::vector<std::string>> cells =
      std::vector<std::vector<std::string>>(101, std::vector<std::string>(13));
  PresetTable Target(int navaid = 0, int units = 0) {
    return {{[this](int r, int c) { return cells.at(r).at(c); },
             [this](int r, int c, const std::string& t) { cells.at(r).at(c) = t; }},
            navaid,
            units};
  }
  // X1, Y1, X2, Y2, base, height, tilt of an ILS plate row.
  std::vector<std::string> Plate(int row) const {
    return {cells[row].begin() + 4, cells[row].begin() + 11};
  }
  float Number(int row, int col) const { return std::strtof(cells[row][col].c_str(), nullptr); }
  // Rows 1 to 100 with a kind written.
  int FilledRows() const {
    return static_cast<int>(std::count_if(cells.begin() + 1, cells.end(),
                                          [](const auto& row) { return !row[1].empty(); }));
  }
};

} // namespace tessaly::testing
