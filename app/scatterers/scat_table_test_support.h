// A scatterer table held in memory, for the table routines that work through cell
// functions.
#pragma once

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "scatterers/scatterer_row.h"
#include "services/grid_calculator.h"

namespace tessaly {

inline void PrintTo(const ScattererRow& row, std::ostream* out) {
  *out << "[" << row.use_flag << "|" << row.kind << "|" << row.name << "|" << row.description << "|"
       << row.first_offset << "|" << row.second_offset << "|" << row.z_offset << "|" << row.angle
       << "]";
}

} // namespace tessaly

namespace tessaly::testing {

// Text with a number inside: Numbered("s", 3) is "s3", Numbered("", 2, ",5") is "2,5".
inline std::string Numbered(std::string_view prefix, int number, std::string_view suffix = {}) {
  std::ostringstream text;
  text << prefix << number << suffix;
  return text.str();
}

class MemoryScatTable {
public:
  explicit MemoryScatTable(int rows) : cells_(static_cast<std::size_t>(rows)) {}

  int Rows() const { return static_cast<int>(cells_.size()); }
  std::string& Cell(int row, int col) {
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  }
  GridCellAccess Access() {
    return {[this](int row, int col) { return Cell(row, col); },
            [this](int row, int col, const std::string& text) { Cell(row, col) = text; }};
  }
  void Fill(int row, const ScattererRow& scatterer) { WriteScattererRow(Access(), row, scatterer); }
  ScattererRow Row(int row) { return ReadScattererRow(Access(), row); }

private:
  std::vector<std::array<std::string, 9>> cells_;
};

} // namespace tessaly::testing
