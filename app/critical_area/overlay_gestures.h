// What drawing with the mouse writes into a row of the overlay editor: the line started by a
// press and ended by a release, the chained line from the pending point, and the flyout,
// fill and aircraft items chosen from the Draw menu. Positions here are plot-window points;
// the plot window converts the mouse to them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "critical_area/overlay_rows.h"

namespace tessaly {

struct OverlayPoint {
  double x = 0;
  double y = 0;
};

// A coordinate as the grid shows it ("#####0.00"); a value that rounds to zero shows "0.00".
std::string OverlayCoordinateText(double value);

// Ctrl snap: the end of a line row nearest to `at` (strictly nearer than any before it, from
// row 1 on). The search stops at the first row of another kind without X1; an end that is
// blank or no number is passed over. Nothing when no line row has an end.
std::optional<OverlayPoint> NearestLineEnd(const OverlayRows& rows, OverlayPoint at);

// Shift: (x, y) pressed onto the vertical through `from` when it lies at least as far from it
// up or down as across, else onto the horizontal.
void ConstrainToAxis(float fromX, float fromY, float& x, float& y);

// What the preview line does after a press on a row.
enum class PreviewAfterPress {
  StartAtPress, // an empty row: the preview starts at the press and is shown
  Hidden,       // a fill row: the press is the fill point, no line follows
  RestartAtPress, // a row of another kind: a new line from the press
};
// A press on `row`: an empty row becomes a line from the press; a fill row takes the press
// as its point; any other row keeps its kind, starts at the press and loses its end.
PreviewAfterPress WriteOverlayPress(OverlayGridRow& row, OverlayPoint press);

// Ctrl with a pending point: a whole line from the pending point to the press.
void WriteChainedLine(OverlayGridRow& row, OverlayPoint pending, OverlayPoint press);

// A release of the left or middle button ends the row's line there.
void WriteLineEnd(OverlayGridRow& row, OverlayPoint release);

// The items of the Draw menu.
enum class DrawChoice {
  None = 0,
  Flyout = 1,
  Aircraft727 = 2,
  Aircraft747 = 3,
  Aircraft767 = 4,
  Fill = 5,
};

// The row for a choice of the Draw menu after a right release: a flyout points to the
// release, a fill sits at the press, an aircraft ends at the release after a drag (after a
// click the angle and size dialog sets its end). Every item is drawn "Normal" and "Black".
void WriteDrawChoice(OverlayGridRow& row, DrawChoice choice, OverlayPoint press,
                     OverlayPoint release, bool click);

// The typed flyout text, trimmed, as the row's note.
void WriteFlyoutText(OverlayGridRow& row, std::string_view typed);

// Chained lines stop advancing at this row, every other item at the last row of the grid.
constexpr int kChainedLineLastRow = 50;

// The current row after an item: the next one while below `last`, else the same row, which
// the next item overwrites.
int AdvanceOverlayRow(int row, int last);
// The grid's top row that keeps the current row in view: two rows above it once it has
// moved further down than that.
int TopRowShowing(int topRow, int row);

} // namespace tessaly
