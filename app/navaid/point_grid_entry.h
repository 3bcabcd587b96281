// Typing and pasting into the waypoint grid of the flight editor, as plain functions: what
// a committed entry becomes (degree forms, a small sum, difference or product, a trailing
// unit letter), which cell is current after it, and where pasted text lands.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/records_scenario.h"
#include "common/records_settings.h"

namespace tessaly {

struct CellCommit {
  std::string cell;        // the text the cell receives
  std::string editor_text; // what the editor shows before it hides
  bool stay = false;       // a lone compass letter: the same cell stays current
};

// The entry of the cell editor committed with Enter in grid column `col` (1 to 3): decimal
// separator made the locale's ("" becomes "0"); a leading capital W, E, S or N reads
// degrees-minutes-seconds separated by "-", an apostrophe degrees separated by
// apostrophes, both stored followed by "'" so the row no longer counts as a waypoint; a
// "+", "-" or "*" after the first character evaluates the expression. Then a trailing
// unit letter converts the value: column 3 into feet, columns 1 and 2 into the display
// length unit.
CellCommit CommitCellText(const std::string& typed, int col, const ScenarioRecord& scenario,
                          const RunSettings& run);

struct GridCell {
  int row = 1;
  int col = 1;
  bool operator==(const GridCell&) const = default;
};

// After a commit: columns 1 and 2 move right, column 3 to column 1 of the next row; in the
// last row column 3 moves back to column 2.
GridCell NextCellAfterCommit(GridCell current, int last_row);

struct PastedCell {
  GridCell at;
  std::string text; // replaces the cell's text
};

// Clipboard text laid into the grid from `start`: a tab moves one column right, a line end
// (LF, with or without CR before it) moves to the start column of the next row. Characters
// beyond `last_row` or `last_col` are dropped; cells that receive no character keep theirs.
std::vector<PastedCell> PlanPaste(std::string_view text, GridCell start, int last_row,
                                  int last_col);

} // namespace tessaly
