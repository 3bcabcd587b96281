// The preset generator's ellipse shapes: a plain elliptic arc, two circles joined by their
// outer tangents, and a horizontal cylinder, each cut into flat plates and written as plate
// rows of the scatterer editor's table from a start row on.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "services/grid_calculator.h"

namespace tessaly {

// The last row a plate can take; rows beyond it are dropped.
inline constexpr int kLastPresetRow = 100;

// The row a preset starts on: the table's current row, or the first plate row when no row
// is current (a freshly opened editor) or the header is, so the header is never written over.
inline int FirstPresetRow(int current_row) { return current_row < 1 ? 1 : current_row; }

enum class PlateNumberForm { TwoDecimal, General };

// The table a preset writes into: the navaid type picks the ILS or the VOR plate layout,
// the display unit the ILS unit cell.
struct PresetTable {
  GridCellAccess cells;
  int navaid_type = 0;
  int dist_units = 0;
};

struct PresetPlate {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  float base = 0, height = 0, tilt = 0;
  std::optional<std::string> name;
};

// The row a preset of `rows_needed` plates starts on: FirstPresetRow(`current_row`) when the
// rows from there on hold nothing, else the row after the last filled one, so the preset never
// writes over rows, nor between rows, it did not write. A row is filled when a cell of its
// plate (every cell but the name) holds text; a name alone is kept under the new plate.
int PresetStartRow(const PresetTable& table, int current_row, int rows_needed);

// Writes one plate row; cells it does not own (the comment without a name) keep their text.
// A row beyond kLastPresetRow writes nothing and answers false (the plate is dropped).
bool AppendPlateRow(const PresetTable& table, int row, const PresetPlate& plate,
                    PlateNumberForm form);

// The generator's boxes 0 to 18 as typed, and the two check boxes the ellipse reads.
struct EllipseRequest {
  std::array<std::string, 19> boxes;
  bool horizontal_cylinder = false;
  bool illuminate_outside = false;
};

struct PresetRun {
  // Why nothing was written, for a message; empty when the run went ahead.
  std::string refusal;
  int written = 0;
  int dropped = 0;
};

// Checks the boxes, then writes the shape's plates from FirstPresetRow(`start_row`) on.
PresetRun RunEllipsePreset(const EllipseRequest& request, const PresetTable& table, int start_row);

} // namespace tessaly
