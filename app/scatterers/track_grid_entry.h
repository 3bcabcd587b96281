// What the track editor's node grid does with typed values, its speed units and its rows,
// apart from the widgets: rows 1 to 50 hold one node each, columns 1 to 5 X, Y, Z (display
// length unit), angle (degrees) and speed (the grid's speed unit).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "scatterers/track_file.h"

namespace tessaly {

constexpr int kTrackGridRows = 50;
constexpr int kTrackGridCols = 5;

// Node cells, [row - 1][col - 1].
using TrackGridCells = std::array<std::array<std::string, kTrackGridCols>, kTrackGridRows>;

// A typed X, Y or Z: a sum, difference or product is worked out and a unit suffix
// converted into the display length unit.
std::string TrackLengthEntry(std::string text, int length_unit);
// A typed angle or speed as "#####0.00"; a text that is no number stays as typed.
std::string TrackAngleOrSpeedEntry(const std::string& text);

// Commits a typed text into `col` of the current row; a length goes into every row from
// the current one to `row_sel`. Returns the row that becomes current (the lower one).
int CommitTrackEntry(TrackGridCells& cells, const std::string& text, int row, int row_sel, int col,
                     int length_unit);

enum class TrackCommitKey { EnterOrRight, Up, Down };
struct TrackCell {
  int row = 1, col = 1;
  bool operator==(const TrackCell&) const = default;
};
// Where the current cell moves after a commit.
TrackCell CellAfterTrackCommit(TrackCell cell, TrackCommitKey key);

// The two speed units offered with a display length unit: ft/s and knots with feet or
// nautical miles, m/s and km/h with metres.
std::array<int, 2> TrackSpeedUnitPair(int length_unit);
// The option that starts on: the main program's speed unit when it belongs to the pair,
// else the first one.
int TrackInitialSpeedOption(int length_unit, int main_speed_unit);
// Rewrites every non-empty speed cell from one speed unit into the other.
void ConvertTrackSpeeds(TrackGridCells& cells, int from_unit, int to_unit);

// The grid's header format: "Num" and the five captions, padded to their column widths;
// knots are "kts" there.
std::string TrackGridHeaderFormat(int length_unit, int speed_unit);
// The speed column's caption after the option changed the unit: knots are "knots".
std::string TrackSpeedCaption(int speed_unit);

// The nodes of rows 1 to M (M the number of rows with an X) in the file's units, or the
// message lines naming the first row that cannot be saved.
struct TrackGridNodes {
  std::vector<TrackNode> nodes;
  std::vector<std::string> error;
};
TrackGridNodes TrackNodesFromGrid(const TrackGridCells& cells, int length_unit, int speed_unit);

// The message lines for an applied row whose scatterer is no longer the one in the main
// list, or nothing when the names agree.
std::optional<std::vector<std::string>> AppliedRowMismatch(const TrackAppliedRow& row,
                                                           const std::string& current_name);

} // namespace tessaly
