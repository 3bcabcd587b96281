/*
 * Carries out the edits of the scatterer table through a pair of cell read and write functions, so
 * the rules need no grid widget. Paste, row deletion and survey conversion write cells; the flag
 * toggle, the Tab step, the tooltip and the dialog answer compute a value that the caller applies.
 * Text becomes a number through CellNumber, whose empty result makes the tooltip, the conversion
 * and the answer stop early. No state is kept between calls.
 */
#include "scatterers/scat_table_edits.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "common/geodesy.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "scatterers/scatterer_row.h"

namespace tessaly {
namespace {

constexpr int kFirstDataRow = 1;
constexpr int kLastTableColumn = kScatColAngle;

bool IsNumberColumn(int col) { return col >= kScatColFirstOffset && col <= kScatColAngle; }

// Offsets are written to eight places; a rounding residue must not show as "-0.00000000".
std::string OffsetText(double value) {
  // The limit is half of the eighth decimal place: -0.000000004 would print as a signed zero and
  // becomes 0.0, while -0.000000006 rounds to -0.00000001 and keeps its sign.
  return FormatWithPattern(std::abs(value) < 5e-9 ? 0.0 : value, "###0.00000000");
}

} // namespace

std::optional<double> CellNumber(std::string_view text) {
  if (TrimBlanks(text).empty())
    return std::nullopt;
  try {
    return ReadLocaleNumber(text);
  } catch (const RunTimeError&) {
    return std::nullopt;
  }
}

void PasteIntoCells(std::string_view text, TableCell start, int rows, int cols,
                    const GridCellAccess& cells) {
  // Cells are collected first so that a pasted number is normalised once it is whole.
  std::map<std::pair<int, int>, std::string> pasted;
  TableCell at = start;
  bool line_end_pending = false;
  for (const char c : text) {
    if (c == '\t') {
      ++at.col;
      line_end_pending = false;
    } else if (c == '\r') {
      line_end_pending = true;
    } else if (c == '\n') {
      // Any character between CR and LF clears the flag: in "1\r2\n3" the LF finds it false, and
      // "123" gathers in one cell.
      if (line_end_pending) {
        at.col = start.col;
        ++at.row;
      }
      line_end_pending = false;
    } else {
      line_end_pending = false;
      if (at.row >= kFirstDataRow && at.row < rows && at.col >= 1 && at.col < cols)
        pasted[{at.row, at.col}] += c;
    }
  }
  // The map holds just the cells that received a character, so an empty field between two tabs
  // leaves its cell as it was.
  for (auto& [cell, value] : pasted) {
    if (IsNumberColumn(cell.second))
      NormalizeDecimal(value);
    cells.write(cell.first, cell.second, value);
  }
}

void DeleteTableRows(int first_row, int last_row, int rows, const GridCellAccess& cells) {
  if (first_row > last_row)
    std::swap(first_row, last_row);
  first_row = std::max(first_row, kFirstDataRow);
  // A selection of the header alone, rows 0 to 0, is clamped to first 1 and last 0, which makes
  // the count 0 and ends the call.
  const int removed = last_row - first_row + 1;
  if (removed <= 0)
    return;
  // Going downwards reads each source row before it is overwritten. With 8 rows and 2 to 4
  // removed, row 2 takes row 5 and row 4 takes row 7; row 5 would need row 8 and is emptied.
  for (int row = first_row; row < rows; ++row) {
    const int source = row + removed;
    for (int col = kScatColUse; col <= kLastTableColumn; ++col)
      cells.write(row, col, source < rows ? cells.read(source, col) : std::string());
  }
}

std::string ToggledUseFlag(std::string_view flag) {
  return TrimBlanks(flag) == "X" ? std::string() : std::string("X");
}

TableCell CellAfterTab(TableCell cell, int rows) {
  if (cell.col < kLastTableColumn)
    return {cell.row, cell.col + 1};
  if (cell.row < rows - 1)
    return {cell.row + 1, kScatColUse};
  return cell;
}

std::string LengthTooltip(std::string_view cell, uint8_t dist_units) {
  const std::optional<double> value = CellNumber(cell);
  const std::optional<double> feet_per_unit = FeetPerDisplayUnit(dist_units);
  if (!value || !feet_per_unit)
    return {};
  // The tooltip's metre is the scenario files' 3.28083989501 ft.
  const double feet = *value * *feet_per_unit;
  // A value already in metres is shown as typed, without the rounding of a trip through feet; the
  // same holds for nautical miles below.
  const double metres = dist_units == 1 ? *value : feet / 3.28083989501;
  const double nautical_miles = dist_units == 2 ? *value : feet / kFeetPerNauticalMile;
  return FormatWithPattern(feet, "#####0.00") + " ft;" + FormatWithPattern(metres, "#####0.00") +
         " m;" + FormatWithPattern(nautical_miles, "#####0.00") + " nmi";
}

bool ConvertSurveyedRow(int row, int col, double feet_per_unit, const GridCellAccess& cells) {
  const std::optional<double> latitude = CellNumber(cells.read(row, col));
  const std::optional<double> longitude = CellNumber(cells.read(row, col + 1));
  if (!latitude || !longitude || std::abs(*latitude) > 90 || std::abs(*longitude) > 180 ||
      feet_per_unit <= 0)
    return false;
  udtScatGeometry reference;
  reference.Latitude = kSurveyReferenceLatitudeDeg;
  reference.Longitude = kSurveyReferenceLongitudeDeg;
  udtScatGeometry point;
  point.Latitude = *latitude;
  point.Longitude = *longitude;
  if (!LatLongToLocal(reference, point))
    return false; // the geodesic did not settle: nothing trustworthy to write
  // Y is the north offset and X the east one, so they replace latitude and longitude in that
  // order. Both are in feet until divided.
  cells.write(row, col, OffsetText(point.End1Y / feet_per_unit));
  cells.write(row, col + 1, OffsetText(point.End1X / feet_per_unit));
  cells.write(row, kScatColUse, "X");
  cells.write(row, kScatColKind, "VP");
  cells.write(row, kScatColName, "WM_CRP");
  return true;
}

std::optional<double> DistanceAnswer(std::string_view answer) {
  if (answer.empty() || answer.back() != ',')
    return std::nullopt;
  // Exactly one comma is cut off, so "24304,00," keeps its decimal comma and reads as 24304 under
  // a comma locale.
  const std::optional<double> limit = CellNumber(answer.substr(0, answer.size() - 1));
  if (!limit || *limit == 0)
    return std::nullopt;
  return limit;
}

} // namespace tessaly
