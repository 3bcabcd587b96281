// Typing into the VOR and TACAN segment grid, as plain functions: what Enter makes of the
// editor's text in a column (degree forms, a unit letter converted into the column's unit,
// the column's number format, the step's bounds), what a click on the grid makes of it, the
// flight-type key of column 0, the cell that is current after a commit, and the quick help.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "navaid/vor_segment_cells.h"

namespace tessaly {

// The unit code ConvertLengthText converts a column's unit letter into: 255 (number kept,
// letter dropped) for the start radial, the range unit (2 nmi, 3 km) for the ranges and
// the step, 0 (feet) for the altitudes; nothing for the end radial, which converts none.
std::optional<int> SegmentUnitTarget(int col, uint8_t dist_units);

enum class SegmentCommitEnd {
  Next,         // editor hidden, the next cell becomes current
  Stay,         // editor hidden, the cell stays current (a lone compass letter)
  StepRejected, // message shown, editor open with all of its text selected
  Refused,      // nothing stored, editor open with its text
};

struct SegmentCommit {
  SegmentCommitEnd end = SegmentCommitEnd::Refused;
  std::optional<std::string> cell; // the text the cell receives, when it receives one
  std::string editor_text;         // what the editor holds afterwards
  std::string message;             // the step error, for StepRejected
};

// The editor's text committed with Enter in segment column `col` (1 to 7).
SegmentCommit CommitSegmentText(const std::string& typed, int col, uint8_t dist_units);

// The editor's text committed by a click on the grid: the unit letter converted, nothing else.
std::string ClickSegmentText(const std::string& typed, int col, uint8_t dist_units);

// The flight-type key of column 0: the exact word steps orbital, radial, RNAV, fix, and
// anything else becomes orbital. A fix fills the row: end radial a full turn after the
// start radial, end range and altitude the start's, step 10 degrees. Returns the run type
// code (0 orbital, 1 radial, 2 RNAV, 3 fix).
uint8_t ToggleFlightType(VorSegmentRow& row);

struct SegmentCell {
  int row = 1;
  int col = 0;
  bool operator==(const SegmentCell&) const = default;
};

// The current cell after a commit that moves on: the next column, and from the step
// column 0 of the next row, down to `last_row` at most (the last row the flight file takes).
SegmentCell NextSegmentCell(SegmentCell current, int last_row);

// The quick help of a column; nothing for a column that has none.
std::optional<std::string> SegmentColumnTip(int col, bool km);

} // namespace tessaly
