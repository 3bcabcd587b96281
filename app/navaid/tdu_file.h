// The TACAN array file (.tdu): a comment line, the line "AR  TACAN Array", a count line
// shaped like the other array files' and one line per element of six fields, each
// right-aligned in 15 characters (X, Y, Z, element length in wavelengths, normalized
// magnitude, phase in degrees), written as the cells show them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "navaid/array_file.h"

namespace tessaly {

constexpr std::size_t kTacanElements = 7;
using TacanElementCells = std::array<std::string, 6>;

// A cell that would fill its 15 characters and so run into its neighbour.
struct TduCellFault {
  int row = 0;    // 1 to 7
  int column = 0; // 1 to 6
  std::string reason;
};

// The ten lines of `<name>.tdu`; an empty cell is written as nothing.
std::variant<std::vector<std::string>, TduCellFault>
FormatTduFile(const std::string& name, const std::array<TacanElementCells, kTacanElements>& rows);

// The rows of a .tdu file as far as they could be read, and where reading stopped.
struct TduRead {
  std::vector<TacanElementCells> rows;
  std::optional<ArrayFileFault> fault;
};

// Skips lines 1 and 2, takes the count from field 1 of line 3 (0 to 7) and the six fields
// of each of the next count lines; the words of the count line are not interpreted.
TduRead ParseTduFile(const std::vector<std::string>& lines);

} // namespace tessaly
