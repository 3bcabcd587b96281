/*
 * Turns what is typed into the track grid into cell texts, moves the current cell, converts the
 * speed column and reads the rows into track nodes for saving. A commit sends its text through the
 * length or the angle and speed reader, depending on the column. Cells hold texts rather than
 * numbers, so a speed that is no number stays visible until TrackNodesFromGrid refuses its row.
 * Rows and columns count from 1 for callers and are shifted by one when a cell is addressed.
 */
#include "scatterers/track_grid_entry.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/units.h"
#include "common/value_expressions.h"

namespace tessaly {

namespace {

// These numbers are compared with the main program's speed unit, so they must keep the meaning
// they have there.
constexpr int kFeetPerSecond = 0, kMetresPerSecond = 1, kKnots = 2, kKilometresPerHour = 3;

} // namespace

std::string TrackLengthEntry(std::string text, int length_unit) {
  text = UpperCase1252(TrimBlanks(text));
  NormalizeDecimal(text);
  // The search starts at the second character, so a leading sign stays part of the number: "-40"
  // is left alone while "2*50" is worked out to 100.000.
  if (text.size() > 1 && text.find_first_of("+-*", 1) != std::string::npos) {
    std::string value;
    ParseValueExpression(text, value);
    text = value;
  }
  ConvertLengthText(text, length_unit);
  return TrimBlanks(text);
}

// ReadLocaleNumber reports a text that is no number by an exception, which becomes the unchanged
// text here. 12.345 turns into 12.35.
std::string TrackAngleOrSpeedEntry(const std::string& text) {
  try {
    return FormatWithPattern(ReadLocaleNumber(text), "#####0.00");
  } catch (const std::exception&) {
    return text;
  }
}

// The rows are clamped for lengths only: row 49 with row_sel 60 fills rows 49 and 50. The angle
// and speed branch addresses `row` directly, so it must lie in 1 to kTrackGridRows, and `col` in 1
// to kTrackGridCols.
int CommitTrackEntry(TrackGridCells& cells, const std::string& text, int row, int row_sel, int col,
                     int length_unit) {
  const auto cell = [&cells](int r, int c) -> std::string& {
    return cells[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
  };
  if (col >= 4) {
    cell(row, col) = TrackAngleOrSpeedEntry(text);
    return row;
  }
  const std::string value = TrackLengthEntry(text, length_unit);
  const int low = std::clamp(std::min(row, row_sel), 1, kTrackGridRows);
  const int high = std::clamp(std::max(row, row_sel), 1, kTrackGridRows);
  for (int r = low; r <= high; ++r)
    cell(r, col) = value;
  return low;
}

// Up and Down stop at the grid's edges. EnterOrRight goes from column 5 to column 1 of the next
// row, and from (50, 5) back to (50, 4), since no row follows.
TrackCell CellAfterTrackCommit(TrackCell cell, TrackCommitKey key) {
  switch (key) {
  case TrackCommitKey::Up:
    return {std::max(cell.row - 1, 1), cell.col};
  case TrackCommitKey::Down:
    return {std::min(cell.row + 1, kTrackGridRows), cell.col};
  case TrackCommitKey::EnterOrRight:
    if (cell.col < kTrackGridCols)
      return {cell.row, cell.col + 1};
    if (cell.row < kTrackGridRows)
      return {cell.row + 1, 1};
    return {cell.row, 4}; // the last node row: back to the angle
  }
  return cell;
}

std::array<int, 2> TrackSpeedUnitPair(int length_unit) {
  if (length_unit == 1)
    return {kMetresPerSecond, kKilometresPerHour};
  return {kFeetPerSecond, kKnots};
}

// The result is an index into the pair. Testing the second unit is enough, because the first is
// also the fallback.
int TrackInitialSpeedOption(int length_unit, int main_speed_unit) {
  return TrackSpeedUnitPair(length_unit)[1] == main_speed_unit ? 1 : 0;
}

// Speeds are converted through feet per second. Up to seven decimals are written, so switching
// units back and forth does not cut a value down to two. A unit without a factor leaves the cells
// as they are.
void ConvertTrackSpeeds(TrackGridCells& cells, int from_unit, int to_unit) {
  const std::optional<float> to_feet = TrackSpeedToFeetPerSecond(from_unit);
  const std::optional<float> from_feet = TrackSpeedFromFeetPerSecond(to_unit);
  if (!to_feet || !from_feet || from_unit == to_unit)
    return;
  for (auto& row : cells) {
    std::string& speed = row[kTrackGridCols - 1];
    if (TrimBlanks(speed).empty())
      continue;
    try {
      const float value = ReadLocaleSingle(TrimBlanks(speed)) * *to_feet * *from_feet;
      speed = FormatSingleWithPattern(value, "#####0.000####");
    } catch (const std::exception&) {
      // A speed that is no number is left for the save check to name.
    }
  }
}

// A negative unit is caught before the cast, which would turn -1 into 255.
std::string TrackSpeedCaption(int speed_unit) {
  const std::optional<std::string> word =
      speed_unit < 0 ? std::nullopt : SpeedUnitText(static_cast<uint8_t>(speed_unit));
  return word ? "Speed(" + *word + ")" : std::string("Speed");
}

std::string TrackGridHeaderFormat(int length_unit, int speed_unit) {
  const std::string word = DistanceUnitAbbreviation(length_unit);
  // The width does not include the "|<" mark: "X(m)" takes 4 of its 25 characters and 21 blanks
  // follow.
  const auto column = [](const std::string& caption, int width) {
    return "|<" + PadLeftToWidth(caption, width);
  };
  return PadLeftToWidth("Num", 5) + column("X(" + word + ")", 25) + column("Y(" + word + ")", 25) +
         column("Z(" + word + ")", 25) + column("Angle(\xB0)", 18) +
         column(speed_unit == kKnots ? "Speed(kts)" : TrackSpeedCaption(speed_unit), 15);
}

TrackGridNodes TrackNodesFromGrid(const TrackGridCells& cells, int length_unit, int speed_unit) {
  TrackGridNodes result;
  // Rows with an X are counted, so a gap ends up as a refused row: with rows 1, 2 and 4 filled the
  // count is 3, and row 3 fails.
  const auto count = std::count_if(cells.begin(), cells.end(),
                                   [](const auto& row) { return !TrimBlanks(row[0]).empty(); });
  for (int r = 0; r < count; ++r) {
    const std::optional<TrackNode> node =
        TrackNodeFromGridTexts(cells[static_cast<std::size_t>(r)], length_unit, speed_unit);
    if (!node) {
      // The nodes read so far are dropped, so that a refusal cannot be taken for a shorter track.
      result.nodes.clear();
      result.error = {"File Save Error",
                      "Node row " + std::to_string(r + 1) +
                          " is empty or holds a value that is no number.",
                      "Fill it or move the nodes up, then save again."};
      return result;
    }
    result.nodes.push_back(*node);
  }
  return result;
}

std::optional<std::vector<std::string>> AppliedRowMismatch(const TrackAppliedRow& row,
                                                           const std::string& current_name) {
  // Blanks around the current name do not count as a difference, but upper and lower case do.
  if (row.name == TrimBlanks(current_name))
    return std::nullopt;
  return std::vector<std::string>{
      "Scatterer #" + FormatWithPattern(row.row, "##0") + " doesn't match",
      "File Scat = " + row.name, "Current Scat = " + TrimBlanks(current_name)};
}

} // namespace tessaly
