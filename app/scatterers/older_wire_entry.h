// The older wire editor's table rules, apart from any window: its small entry language,
// the chaining of wire ends, the unit cycle of a row, the wire count of the sketch and the
// three row tools. Cells hold texts; a number is read in the locale's form, and a cell
// that holds no number (a latitude still marked with "'") counts as not set: a rule that
// needs it leaves the row as it is rather than work with a guessed value.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/shared_state.h"

namespace tessaly::older_wire {

// Row 0 is the header, rows 1 to 30 the wires.
using WireTable = std::array<std::array<std::string, 10>, 31>;

enum WireColumn : int {
  kUnits = 1,
  kX1 = 2,
  kY1 = 3,
  kZ1 = 4,
  kX2 = 5,
  kY2 = 6,
  kZ2 = 7,
  kRadius = 8,
  kComment = 9,
};
inline constexpr int kLastRow = 30;

// The site reference boxes 0 to 11 of the window (name, description, threshold, stop end,
// reference location, runway heading, magnetic variation, picture scale).
using SiteBoxes = std::array<std::string, 12>;

// The number of a cell or box; nothing for an empty text or one that is no number.
std::optional<double> CellNumber(std::string_view text);

// Degrees, minutes and seconds separated by "'" to decimal degrees (cut to 10
// characters); a negative degree carries its sign onto the minutes and seconds. A text
// without "'" comes back cut to 10 characters, four to six parts come back unchanged,
// more parts or a part that is empty or no number give "".
std::string ConvertCell(const std::string& strdat);
// Drops the hemisphere letter from `strdat` (it gives no sign) and converts the rest as
// ConvertCell does with "-" between the parts.
std::string ConvertCell2(std::string& strdat);

// What an Enter in the cell editor did.
enum class EntryEnd {
  Moves,    // the cursor moves on from `cursor_col`
  Stays,    // nothing more to do: the cursor stays in the cell
  KeepOpen, // the entry cannot be taken: the editor stays open with its text
};
struct EntryOutcome {
  EntryEnd end = EntryEnd::Moves;
  int cursor_col = 0; // the column the cursor is on when the rule ends
  bool written = false;
};

// Enter in the cell editor over (row, col) with the typed text. `grid_clicked` is false
// until the table was first clicked; nothing is written then, nor in the Units and
// Comment columns. Reads the site boxes and writes the shared site values the rules name.
EntryOutcome CommitWireEntry(WireTable& table, int row, int col, std::string text,
                             bool grid_clicked, const SiteBoxes& boxes, SharedState& shared);

// Ctrl+C in X1 or Y1 below row 1: end 1 of the row takes end 2 of the row above. True when
// the row changed.
bool CopyPreviousWireEnd(WireTable& table, int col, int row);

// The unit after `units` in the cycle "ft", "m", "in", "wvl"; any other text gives "ft".
std::string NextWireUnit(std::string_view units);
// Turns the row's Units cell to the next unit and rescales its lengths from the unit
// before it in the cycle. False, and the row unchanged, when a length is no number or the
// wavelength is unknown (no navaid frequency).
bool CycleWireRowUnit(WireTable& table, int row, float navaid_frequency_mhz);

// Leading rows whose X1, Y1, X2 and Y2 cells are all filled.
int CountWires(const WireTable& table);

// The row tools over rows first..last (rows without a unit are skipped, and so is a row
// whose cells the tool reads hold no number).
void ReverseRows(WireTable& table, int first, int last);
void FlipRows(WireTable& table, int first, int last);
void SysFlipRows(WireTable& table, int first, int last, double runway_length);

} // namespace tessaly::older_wire
