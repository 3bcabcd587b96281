/*
 * Turns mouse presses, releases and Draw menu choices into the text cells of an overlay row, and
 * finds line ends to snap to. A press writes the first point and a later release or menu choice
 * completes the row, so most writers change only their own cells and rely on the earlier ones.
 * Nothing is kept between calls; the rows hold all the state.
 */
#include "critical_area/overlay_gestures.h"

#include <cmath>

#include "common/number_text.h"
#include "common/text_basics.h"

namespace tessaly {
namespace {

// Columns count from 1 and Cells from 0, so column 2, X1, is Cells[1].
std::string& Cell(OverlayGridRow& row, int column) {
  return row.Cells[static_cast<std::size_t>(column - 1)];
}

constexpr int kX1 = 2, kX2 = 4, kY2 = 5;

void WritePoint(OverlayGridRow& row, int xColumn, OverlayPoint p) {
  Cell(row, xColumn) = OverlayCoordinateText(p.x);
  Cell(row, xColumn + 1) = OverlayCoordinateText(p.y);
}

void WriteNormalBlack(OverlayGridRow& row) {
  Cell(row, kOverlayStyleColumn) = "Normal";
  Cell(row, kOverlayColorColumn) = "Black";
}

std::string KindCode(char kind) { return std::string("  ") + kind + "  "; }

} // namespace

std::string OverlayCoordinateText(double value) {
  // A pointer a hair left of zero must not write "-0.00".
  const double hundredths = std::round(value * 100);
  // For -0.004 the hundredths round to zero, so a plain 0.0 is formatted and the sign is lost.
  return FormatWithPattern(hundredths == 0 ? 0.0 : value, "#####0.00");
}

std::optional<OverlayPoint> NearestLineEnd(const OverlayRows& rows, OverlayPoint at) {
  std::optional<OverlayPoint> nearest;
  // Also the limit of the search: an end this far away or farther is never returned.
  double best = 99999;
  for (const OverlayGridRow& row : rows) {
    if (UpperCase1252(TrimBlanks(row.Kind())) != "L") {
      if (TrimBlanks(row.X1()).empty()) {
        break;
      }
      continue;
    }
    for (const int column : {kX1, kX2}) {
      const auto index = static_cast<std::size_t>(column - 1);
      const std::optional<double> x = ReadOverlayNumber(row.Cells[index]);
      const std::optional<double> y = ReadOverlayNumber(row.Cells[index + 1]);
      if (!x || !y) {
        continue;
      }
      // The strict comparison lets the earlier row win when two ends are equally near.
      const double d = std::hypot(*x - at.x, *y - at.y);
      if (d < best) {
        best = d;
        nearest = OverlayPoint{*x, *y};
      }
    }
  }
  return nearest;
}

void ConstrainToAxis(float fromX, float fromY, float& x, float& y) {
  if (std::fabs(y - fromY) >= std::fabs(x - fromX)) {
    x = fromX;
  } else {
    y = fromY;
  }
}

PreviewAfterPress WriteOverlayPress(OverlayGridRow& row, OverlayPoint press) {
  const std::string kind = UpperCase1252(TrimBlanks(row.Kind()));
  if (kind.empty()) {
    row.Kind() = KindCode('L');
    WritePoint(row, kX1, press);
    return PreviewAfterPress::StartAtPress;
  }
  WritePoint(row, kX1, press);
  if (kind == "F") {
    WritePoint(row, kX2, press);
    return PreviewAfterPress::Hidden;
  }
  // With its end blank the row is incomplete, and DrawOverlayItems stops at it until a new end is
  // written.
  Cell(row, kX2).clear();
  Cell(row, kY2).clear();
  return PreviewAfterPress::RestartAtPress;
}

void WriteChainedLine(OverlayGridRow& row, OverlayPoint pending, OverlayPoint press) {
  row.Kind() = KindCode('L');
  WritePoint(row, kX1, pending);
  WritePoint(row, kX2, press);
}

void WriteLineEnd(OverlayGridRow& row, OverlayPoint release) {
  row.Kind() = KindCode('L');
  WritePoint(row, kX2, release);
}

void WriteDrawChoice(OverlayGridRow& row, DrawChoice choice, OverlayPoint press,
                     OverlayPoint release, bool click) {
  switch (choice) {
  case DrawChoice::None:
    return;
  // The leader's start is the first point already in the row.
  case DrawChoice::Flyout:
    row.Kind() = KindCode('T');
    WritePoint(row, kX2, release);
    break;
  case DrawChoice::Fill:
    row.Kind() = KindCode('F');
    WritePoint(row, kX1, press);
    // The drawing needs four readable numbers even for a fill, so the press fills both points.
    WritePoint(row, kX2, press);
    break;
  case DrawChoice::Aircraft727:
  case DrawChoice::Aircraft747:
  case DrawChoice::Aircraft767: {
    static constexpr const char* kTypes[] = {"727", "747", "767"};
    row.Kind() = KindCode('A');
    // The table follows the order of the enum: Aircraft747 is 3, less 2 gives index 1, "747".
    Cell(row, kOverlayNoteColumn) =
        kTypes[static_cast<int>(choice) - static_cast<int>(DrawChoice::Aircraft727)];
    if (!click) {
      WritePoint(row, kX2, release);
    }
    break;
  }
  }
  WriteNormalBlack(row);
}

void WriteFlyoutText(OverlayGridRow& row, std::string_view typed) {
  Cell(row, kOverlayNoteColumn) = TrimBlanks(typed);
}

int AdvanceOverlayRow(int row, int last) { return row < last ? row + 1 : row; }

// With top row 1, row 3 leaves the grid alone and row 4 scrolls it to 2. It never scrolls back up.
int TopRowShowing(int topRow, int row) { return topRow + 2 < row ? row - 2 : topRow; }

} // namespace tessaly
