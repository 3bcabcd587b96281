// One data row of the main scatterer table and the kind code of its "ST" column, read and
// written through a pair of cell functions so that the scenario files, the run checks and
// the iteration studies work on the table without a window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/grid_calculator.h"

namespace tessaly {

// The table's columns: 0 the row number, then the eight cells of a scatterer row.
enum ScatColumn : int {
  kScatColNumber = 0,
  kScatColUse = 1,
  kScatColKind = 2,
  kScatColName = 3,
  kScatColDescription = 4,
  kScatColFirstOffset = 5,  // localizer kinds: setback from the threshold; VOR kinds: north
  kScatColSecondOffset = 6, // localizer kinds: offset from the centreline; VOR kinds: east
  kScatColZOffset = 7,
  kScatColAngle = 8,
};

enum class ScatFamily { Ils, Vor };
enum class ScatShape { Plate, Wire, Cylinder };

// A kind code of the "ST" column with the file it names and the code the scatterer
// editor takes for it.
struct ScatKindCode {
  std::string_view code;
  ScatFamily family;
  ScatShape shape;
  std::string_view extension; // ".psc", ".wsc", ".csc"
  std::string_view editor_code;
};

// The kind of a cell's code, trimmed and upper-cased ("W " is "W"); nothing for a code
// that names no file.
std::optional<ScatKindCode> KindOfCode(std::string_view kind_cell);

// The eight cells of a data row as the table holds them (untrimmed). Offsets, height and
// angle are text in the display length unit with the locale's decimal separator.
struct ScattererRow {
  std::string use_flag{};
  std::string kind{};
  std::string name{};
  std::string description{};
  std::string first_offset{};
  std::string second_offset{};
  std::string z_offset{};
  std::string angle{};

  // Readers compare the untrimmed flag upper-cased: "x" is used, " X" is not.
  bool Used() const;
  bool operator==(const ScattererRow&) const = default;
};

ScattererRow ReadScattererRow(const GridCellAccess& cells, int row);
void WriteScattererRow(const GridCellAccess& cells, int row, const ScattererRow& scatterer);

// The row's scatterer file: the trimmed name with its kind's extension inside the
// scatterer folder, found ignoring case. Nothing when the kind names no file or the name
// is empty.
std::optional<std::filesystem::path> ScattererRowFile(const std::filesystem::path& strScatDir,
                                                      const ScattererRow& scatterer);

// Use flags by row (index 0 unused, `rows` elements): 1 for a used row of the list,
// which runs from row 1 to the first empty Scatterer cell; 0 everywhere else.
std::vector<uint8_t> ScatUseFlags(const GridCellAccess& cells, int rows);

// Consecutive rows from row 1 whose kind and Scatterer cells are both filled.
int CountListedScatterers(const GridCellAccess& cells, int rows);

// Units code of a scatterer file from the last character of its trimmed first line:
// "f" 0, "m" 1, "n" 2, case-sensitive; 0 for anything else or a missing file.
int GetScatFileUnits(const std::filesystem::path& path);

// Characters 5 to 40 of the file's second line, trimmed; "(none)" when that is empty or
// the file cannot be read.
std::string GetScatFileComment(const std::filesystem::path& path);

} // namespace tessaly
