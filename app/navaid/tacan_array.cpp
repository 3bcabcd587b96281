/*
 * Turns edited cell texts into the fixed number formats of the TACAN grid and moves that grid to
 * and from disk. Typed and clicked cells are prepared differently but end in the same FormatCell,
 * where text that is no number yields nothing. File reading and writing leave the layout to
 * ParseTduFile and FormatTduFile and add the file handling and the messages. No state is kept
 * between calls, so the caller holds the grid and stores each result.
 */
#include "navaid/tacan_array.h"

#include <variant>

#include "common/atomic_file.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/text_lines.h"
#include "common/units.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

constexpr int kLastRow = static_cast<int>(kTacanElements);

std::optional<std::string> FormatCell(const std::string& text, int column) {
  const std::optional<double> value = TryReadLocaleNumber(text);
  if (!value)
    return std::nullopt;
  // Cells hold single-precision values, as the array's currents and positions are kept.
  return FormatSingleWithPattern(static_cast<float>(*value),
                                 column == kTacanMagnitudeColumn ? "###0.0000" : "###0.000");
}

std::string FileLabel(const std::filesystem::path& path) { return path.filename().string(); }

} // namespace

std::optional<std::string> CommitTypedCell(std::string text, int column) {
  // The separator is settled before the number is read, so under a point locale "1,5" becomes 1.5
  // and is stored as "1.500" in column 1.
  NormalizeDecimal(text);
  const char first = text.empty() ? '\0' : text[0];
  if (first == 'W' || first == 'E' || first == 'S' || first == 'N' ||
      text.find('\'') != std::string::npos)
    return std::nullopt;
  return FormatCell(text, column);
}

std::optional<std::string> CommitClickedCell(std::string text, int column, int dist_units) {
  ConvertLengthText(text, dist_units);
  return FormatCell(text, column);
}

TacanMove MoveAfterCommit(TacanCell from, TacanEditKey key) {
  TacanMove move{from, false};
  switch (key) {
  case TacanEditKey::Enter:
  case TacanEditKey::Right:
  case TacanEditKey::Tab:
    // Row 3, column 6 goes on to row 4, column 1, while row 7, column 6 has no next row and ends
    // the edit.
    if (from.column < kTacanPhaseColumn) {
      ++move.cell.column;
    } else if (from.row < kLastRow) {
      move.cell = {from.row + 1, 1};
    } else {
      move.cell.column = kTacanMagnitudeColumn;
      move.ends = true;
    }
    break;
  case TacanEditKey::Up:
    move.cell.row = std::max(1, from.row - 1);
    break;
  case TacanEditKey::Down:
    move.cell.row = std::min(kLastRow, from.row + 1);
    break;
  }
  return move;
}

std::optional<std::array<std::string, kTacanElements>>
NormalizeMagnitudes(const std::array<std::string, kTacanElements>& magnitudes) {
  std::array<double, kTacanElements> values{};
  double largest = -999999;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Text that does not read as a number counts as 0 here instead of stopping the whole
    // operation.
    values[i] = magnitudes[i].empty() ? 0 : TryReadLocaleNumber(magnitudes[i]).value_or(0);
    largest = std::max(largest, values[i]);
  }
  // Checked before the division, since a largest value of 0 would divide by zero and a negative
  // one would turn signs around.
  if (largest <= 0)
    return std::nullopt;
  std::array<std::string, kTacanElements> normalized;
  for (std::size_t i = 0; i < values.size(); ++i)
    normalized[i] = FormatSingleWithPattern(static_cast<float>(values[i] / largest), "#####0.0000");
  return normalized;
}

TacanFileRead ReadTacanArrayFile(const std::filesystem::path& path) {
  TacanFileRead result;
  const std::optional<std::vector<std::string>> lines = ReadTextLines(path);
  if (!lines) {
    result.error = "The TACAN array file " + FileLabel(path) + " could not be opened.";
    return result;
  }
  TduRead read = ParseTduFile(*lines);
  result.rows = std::move(read.rows);
  if (read.fault)
    result.error = "The TACAN array file " + FileLabel(path) + " could not be read: line " +
                   std::to_string(read.fault->line) + ", " + read.fault->reason + ".";
  return result;
}

std::optional<std::string> WriteTacanArrayFile(const std::filesystem::path& path,
                                               const TacanGrid& grid) {
  // The cells are checked before the disk is touched, so a refused cell leaves a file already at
  // this path as it was.
  const auto formatted = FormatTduFile(path.stem().string(), grid);
  if (const auto* fault = std::get_if<TduCellFault>(&formatted))
    return "Element " + std::to_string(fault->row) + ", column " + std::to_string(fault->column) +
           ": " + fault->reason + ". Nothing was saved.";
  std::string bytes;
  for (const std::string& line : std::get<std::vector<std::string>>(formatted))
    bytes += line + "\r\n";
  std::string error;
  if (!WriteFileAtomically(path, bytes, error))
    return "The TACAN array file " + FileLabel(path) + " could not be saved: " + error;
  return std::nullopt;
}

} // namespace tessaly
