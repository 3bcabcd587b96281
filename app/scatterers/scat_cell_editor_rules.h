// What an entry typed into a cell of the scatterer table writes: a file name completed
// from the scatterer folder, a length with its unit, a small sum, difference or product,
// an increment over the selected block, a linear ramp down a column, or a polar
// placement (distance in the X/N column, angle typed in the Y/E column). Then where the
// current cell moves with the key that committed the entry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/shared_state.h"
#include "scatterers/scatterer_row.h"
#include "services/grid_calculator.h"

namespace tessaly {

struct CellCommitOutcome {
  int row = 0; // the current cell once the entry is written
  int col = 0;
  // A message naming an entry whose number part is not a number; the table is unchanged.
  std::optional<std::string> problem;
};

// Writes `typed` into the table for the selection (anchor Row, Col). The scatterer folder,
// navaid kind, display length unit and "list all files" bit come from `state`.
CellCommitOutcome CommitCellEntry(std::string_view typed, const GridSelection& selection,
                                  const GridCellAccess& cells, const SharedState& state);

// A plain number typed into an offset or angle column reads, once the entry has ended, as
// the scenario reader writes the column ("-9000" becomes "-9000.00"), in every row of the
// selection it went into; digits beyond the second decimal are kept. Other entries (units,
// sums, ramps, increments) keep the text their rule wrote.
void ShowTableNumbers(std::string_view typed, const GridSelection& selection,
                      const GridCellAccess& cells);

enum class CommitKey { Tab, Enter, Up, Right, Down };

struct CellMove {
  GridSelection selection;
  bool focus_table = true;
};

// The current cell after a commit key, from the cell the commit left current; `rows` is the
// table's row count (the last row is rows - 1).
CellMove MoveAfterCommit(CommitKey key, int row, int col, int row_sel, int rows);

} // namespace tessaly
