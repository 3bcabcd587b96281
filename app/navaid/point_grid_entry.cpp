/*
 * Turns typed or pasted text into cell contents without touching the grid itself. A committed
 * entry gets its decimal separator repaired, then takes one of three ways (compass form,
 * apostrophe form, or plain text with an optional expression), and the result passes through the
 * unit conversion. Pasting only plans which cell receives which text.
 */
#include "navaid/point_grid_entry.h"

#include "common/number_helpers.h"
#include "common/run_time_error.h"
#include "common/units.h"
#include "common/value_expressions.h"
#include "navaid/degree_cells.h"

namespace tessaly {
namespace {

constexpr int kDimensionFeet = 1;

// The dimension code of ParseLengthWithUnit for the display length unit; 0 when the unit
// has none (kilometres), which leaves the text alone.
int DisplayDimensionUnit(uint8_t dist_units) {
  switch (dist_units) {
  case 0:
    return 1;
  case 1:
    return 2;
  case 2:
    return 5;
  default:
    return 0;
  }
}

bool StartsWithCompassLetter(const std::string& text) {
  return !text.empty() && std::string_view("WESN").find(text.front()) != std::string_view::npos;
}

bool HoldsOperatorAfterFirst(const std::string& text) {
  return text.size() > 1 && text.find_first_of("+-*", 1) != std::string::npos;
}

void ApplyUnitLetter(std::string& cell, int col, const ScenarioRecord& scenario,
                     const RunSettings& run) {
  const int target = col == 3 ? kDimensionFeet : DisplayDimensionUnit(run.bytDistUnits);
  if (target == 0)
    return;
  try {
    ParseLengthWithUnit(cell, target, scenario, run);
  } catch (const RunTimeError&) {
    // A number the locale cannot read before the letter: the entry stays as typed.
    ProgramError().Clear();
  }
}

} // namespace

CellCommit CommitCellText(const std::string& typed, int col, const ScenarioRecord& scenario,
                          const RunSettings& run) {
  CellCommit commit;
  std::string text = typed;
  // Comes first, because the steps below read numbers in the locale's form.
  NormalizeDecimal(text);
  // Tested before the apostrophe, so a text with both goes the compass way.
  if (StartsWithCompassLetter(text)) {
    commit.cell = ConvertCell2(text) + "'";
  } else if (text.find('\'') != std::string::npos) {
    commit.cell = ConvertCell(text) + "'";
  } else {
    if (HoldsOperatorAfterFirst(text)) {
      std::string value;
      ParseValueExpression(text, value);
      text = value;
      commit.editor_text = value;
    }
    commit.cell = text;
  }
  // Reads what the conversion left in text: "N" is used up and keeps the cell current, while an
  // empty entry has already become "0" and moves on.
  commit.stay = text.empty();
  ApplyUnitLetter(commit.cell, col, scenario, run);
  return commit;
}

GridCell NextCellAfterCommit(GridCell current, int last_row) {
  if (current.col < 3)
    return {current.row, current.col + 1};
  if (current.row >= last_row)
    return {current.row, 2};
  return {current.row + 1, 1};
}

std::vector<PastedCell> PlanPaste(std::string_view text, GridCell start, int last_row,
                                  int last_col) {
  std::vector<PastedCell> cells;
  GridCell at = start;
  bool fresh = true; // the next character written opens a new cell
  for (const char c : text) {
    if (c == '\t') {
      ++at.col;
      fresh = true;
    } else if (c == '\n') {
      ++at.row;
      at.col = start.col;
      fresh = true;
    } else if (c != '\r' && at.row <= last_row && at.col <= last_col) {
      // A cell is opened by its first character, so in "9", tab, tab, "10" from column 2 the empty
      // column 3 yields no entry and "10" falls on column 4.
      if (fresh)
        cells.push_back({at, ""});
      fresh = false;
      cells.back().text.push_back(c);
    }
  }
  return cells;
}

} // namespace tessaly
