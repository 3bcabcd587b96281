/*
 * Moves, flips and turns the placement of the selected scatterer rows directly in the grid's cell
 * texts. The three operations share one loop that reads the cells they need, hands the numbers to
 * the operation and collects the rows that could not be read. Those row numbers go back to the
 * caller, and UnchangedRowsNotice turns them into a message. The remaining functions prepare
 * input: the row range of a selection, the runway length for a flip and an iteration box with its
 * sign reversed.
 */
#include "scatterers/scat_row_transforms.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "common/geometry.h"
#include "common/number_text.h"
#include "common/text_basics.h"
#include "scatterers/scatterer_row.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

// Results are stored rounded to two decimals, and the next operation starts from the rounded text,
// so small differences can add up over repeated turns.
constexpr const char* kCellPattern = "####0.00";

// A flipped zero offset is written "0.00", never "-0.00".
std::string CellText(double value) { return FormatWithPattern(value + 0.0, kCellPattern); }

// A placement cell's value; an empty cell is 0, a text that is no number nothing.
std::optional<double> CellValue(const std::string& cell) {
  const std::string text = TrimBlanks(cell);
  if (text.empty())
    return 0.0;
  return TryReadLocaleNumber(text);
}

// Takes off one turn at most: 270 + 180 = 450 becomes 90, but 800 becomes 440, and a negative
// angle stays as it is.
double LessOneTurn(double angle_deg) { return angle_deg >= 360 ? angle_deg - 360 : angle_deg; }

// The placement cells an operation reads, by table column.
using PlacementColumns = std::vector<int>;
using PlacementValues = std::array<double, 9>;

// Calls `change` with the values of every selected row that has a kind; collects the rows
// whose cells do not read.
std::vector<int>
ForEachPlacedRow(const GridCellAccess& cells, ScatRowRange range, const PlacementColumns& columns,
                 const std::function<void(int row, const PlacementValues&)>& change) {
  std::vector<int> unchanged;
  for (int row = range.first; row <= range.last; ++row) {
    if (TrimBlanks(cells.read(row, kScatColKind)).empty())
      continue;
    // Indexed by table column, so a listed column must be below 9. Columns not listed stay 0.
    PlacementValues values{};
    bool readable = true;
    for (int column : columns) {
      const auto value = CellValue(cells.read(row, column));
      readable = readable && value.has_value();
      values[static_cast<std::size_t>(column)] = value.value_or(0);
    }
    // The change runs after the listed cells have all been read, so a row with one bad cell is
    // left whole and the 0 put in for that cell is never used.
    if (readable)
      change(row, values);
    else
      unchanged.push_back(row);
  }
  return unchanged;
}

} // namespace

ScatRowRange SelectedScatRows(const GridSelection& selection) {
  // A selection whose second end is 0, 0 means row 1, wherever its first end lies.
  if (selection.row_sel == 0 && selection.col_sel == 0)
    return {1, 1};
  // The header row is never a scatterer, whatever the selection reaches.
  return {std::max(1, std::min(selection.row, selection.row_sel)),
          std::max(1, std::max(selection.row, selection.row_sel))};
}

std::vector<int> MoveScatRows(const GridCellAccess& cells, ScatRowRange range,
                              const ReferenceShift& shift) {
  return ForEachPlacedRow(
      cells, range, {kScatColFirstOffset, kScatColSecondOffset, kScatColZOffset},
      [&](int row, const PlacementValues& v) {
        // The shift is subtracted: with dx = 10 an offset of 25 becomes 15, and an empty cell,
        // read as 0, becomes -10.
        cells.write(row, kScatColFirstOffset, CellText(v[kScatColFirstOffset] - shift.dx));
        cells.write(row, kScatColSecondOffset, CellText(v[kScatColSecondOffset] - shift.dy));
        cells.write(row, kScatColZOffset, CellText(v[kScatColZOffset] - shift.dz));
      });
}

std::vector<int> FlipScatRows(const GridCellAccess& cells, ScatRowRange range,
                              double runway_length) {
  return ForEachPlacedRow(
      cells, range, {kScatColFirstOffset, kScatColSecondOffset, kScatColZOffset, kScatColAngle},
      [&](int row, const PlacementValues& v) {
        // A half turn about (-L/2, 0): with L = 10000, -1000 becomes -9000, and a second flip
        // brings it back. Z keeps its value and is just written in the common form.
        cells.write(row, kScatColFirstOffset, CellText(-(runway_length + v[kScatColFirstOffset])));
        cells.write(row, kScatColSecondOffset, CellText(-v[kScatColSecondOffset]));
        cells.write(row, kScatColZOffset, CellText(v[kScatColZOffset]));
        cells.write(row, kScatColAngle, CellText(LessOneTurn(v[kScatColAngle] + 180)));
      });
}

std::vector<int> TurnScatRows(const GridCellAccess& cells, ScatRowRange range, double angle_deg) {
  return ForEachPlacedRow(cells, range, {kScatColFirstOffset, kScatColSecondOffset, kScatColAngle},
                          [&](int row, const PlacementValues& v) {
                            double x = v[kScatColFirstOffset];
                            double y = v[kScatColSecondOffset];
                            // RotateSegment turns a segment, so the single point is passed as both
                            // ends and the second end is dropped.
                            double x2 = x;
                            double y2 = y;
                            RotateSegment(x, y, x2, y2, kTurnCentreX, kTurnCentreY, angle_deg);
                            cells.write(row, kScatColFirstOffset, CellText(x));
                            cells.write(row, kScatColSecondOffset, CellText(y));
                            cells.write(row, kScatColAngle,
                                        CellText(angle_deg + LessOneTurn(v[kScatColAngle])));
                          });
}

std::optional<double> FlipRunwayLength(const std::string& box_text) {
  const std::string text = TrimBlanks(box_text);
  if (text.empty())
    return std::nullopt;
  const auto length = TryReadLocaleNumber(text);
  // A length of 0 counts as none, like an empty or unreadable box; a negative one loses its sign.
  if (!length || *length == 0)
    return std::nullopt;
  return std::fabs(*length);
}

std::string ReversedIterationBox(const std::string& box_text) {
  const std::string text = TrimBlanks(box_text);
  if (text.empty())
    return "0.00";
  // Works on the text, so the user's digits are kept: "12.50" becomes "-12.50" and back again.
  return text.front() == '-' ? text.substr(1) : "-" + text;
}

std::string UnchangedRowsNotice(const std::vector<int>& rows) {
  // An empty text tells the caller that there is nothing to report.
  if (rows.empty())
    return {};
  std::string list;
  for (int row : rows)
    list += (list.empty() ? "" : ", ") + std::to_string(row);
  return "These rows were left unchanged because an offset or angle cell is not a number: " + list +
         ". Correct those cells and repeat the operation for these rows.";
}

} // namespace tessaly
