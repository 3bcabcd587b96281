// The TACAN array editor's rules as plain functions: the grid of seven elements as cell
// texts, committing a typed cell, where Enter and the arrows move the edit, normalising the
// magnitudes to 1, and the .tdu file read into and written from the grid.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "navaid/tdu_file.h"

namespace tessaly {

// Rows 1 to 7 of the grid (index 0 is element 1), columns 1 to 6 (index 0 is X).
using TacanGrid = std::array<TacanElementCells, kTacanElements>;
constexpr int kTacanMagnitudeColumn = 5;
constexpr int kTacanPhaseColumn = 6;

// The text a typed cell is stored as in `column`, or nothing when it is kept out: a text
// beginning with "W", "E", "S" or "N" or holding "'" (a bearing or coordinate typed by
// mistake), or one that does not read as a number. A foreign decimal separator is taken as
// the locale's; an empty text stores 0.
std::optional<std::string> CommitTypedCell(std::string text, int column);
// The same for a cell committed by a click elsewhere in the grid: a length unit letter
// converts the number into the display length unit `dist_units` first.
std::optional<std::string> CommitClickedCell(std::string text, int column, int dist_units);

enum class TacanEditKey { Down, Up, Enter, Right, Tab };
struct TacanCell {
  int row = 1;
  int column = 1;
  bool operator==(const TacanCell&) const = default;
};
// Where the edit goes after a commit. Enter, Right and Tab move right and wrap to the next
// row; the last cell steps back to column 5 and `ends` says that the grid keeps no single
// selection and no focus move follows.
struct TacanMove {
  TacanCell cell;
  bool ends = false;
};
TacanMove MoveAfterCommit(TacanCell from, TacanEditKey key);

// Each magnitude divided by the largest, "#####0.0000" (an empty cell becomes 0.0000);
// nothing when the largest is not above 0, as no division can keep the pattern's shape.
std::optional<std::array<std::string, kTacanElements>>
NormalizeMagnitudes(const std::array<std::string, kTacanElements>& magnitudes);

// Reads a .tdu file. `rows` holds what was read before any failure; `error` names the
// file and says what stopped the reading.
struct TacanFileRead {
  std::vector<TacanElementCells> rows;
  std::optional<std::string> error;
};
TacanFileRead ReadTacanArrayFile(const std::filesystem::path& path);
// Writes the grid as `path` (through a temporary file); the error text when nothing was
// written.
std::optional<std::string> WriteTacanArrayFile(const std::filesystem::path& path,
                                               const TacanGrid& grid);

} // namespace tessaly
