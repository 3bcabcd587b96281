/*
 * Translates between the seven rows of cell texts and the lines of a .tdu file, without touching
 * the disk or converting the cells to numbers. Both directions stop at the first problem and
 * report its position counted from 1.
 */
#include "navaid/tdu_file.h"

#include <cmath>

#include "common/text_basics.h"
#include "common/text_fields.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

constexpr int kTduFieldWidth = 15;

} // namespace

std::variant<std::vector<std::string>, TduCellFault>
FormatTduFile(const std::string& name, const std::array<TacanElementCells, kTacanElements>& rows) {
  std::vector<std::string> lines{
      "CM  " + TrimBlanks(name) + ".tdu", "AR  TACAN Array",
      FormatArrayCountLine(kTacanElements, kAmpMagnitude, kPhaseDegrees)};
  for (std::size_t row = 0; row < rows.size(); ++row) {
    std::string line;
    for (std::size_t col = 0; col < rows[row].size(); ++col) {
      const std::string cell = TrimBlanks(rows[row][col]);
      // A cell of exactly 15 characters is refused too, since at least one blank must be left for
      // ParseTduFile to split the fields at; 14 is the longest that fits.
      if (cell.size() >= static_cast<std::size_t>(kTduFieldWidth))
        return TduCellFault{static_cast<int>(row) + 1, static_cast<int>(col) + 1,
                            "\"" + cell + "\" is too wide for its 15-character field"};
      line += PadToWidth(cell, kTduFieldWidth);
    }
    lines.push_back(line);
  }
  return lines;
}

TduRead ParseTduFile(const std::vector<std::string>& lines) {
  TduRead read;
  if (lines.size() < 3) {
    read.fault = ArrayFileFault{lines.size() + 1, "the file ends before its count line"};
    return read;
  }
  const std::vector<std::string> count_fields = SplitAtBlankRuns(lines[2]);
  const std::optional<double> count =
      count_fields.empty() ? std::nullopt : TryReadLocaleNumber(count_fields[0]);
  if (!count || *count != std::floor(*count) || *count < 0 || *count > kTacanElements) {
    read.fault = ArrayFileFault{3, "the element count is not a whole number from 0 to 7"};
    return read;
  }
  for (std::size_t j = 0; j < static_cast<std::size_t>(*count); ++j) {
    const std::size_t index = 3 + j;
    if (index >= lines.size()) {
      read.fault =
          ArrayFileFault{index + 1, "the file ends before element " + std::to_string(j + 1)};
      return read;
    }
    const std::vector<std::string> fields = SplitAtBlankRuns(lines[index]);
    TacanElementCells cells;
    // A short line leaves its remaining cells empty, and fields past the sixth are dropped.
    for (std::size_t col = 0; col < cells.size() && col < fields.size(); ++col)
      cells[col] = fields[col];
    read.rows.push_back(cells);
  }
  return read;
}

} // namespace tessaly
