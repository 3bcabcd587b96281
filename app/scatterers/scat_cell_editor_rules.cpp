/*
 * Decides what a typed entry writes into the scatterer table and where the current cell goes next.
 * CommitCellEntry picks one rule, first by column and then by the marks in the text; rules that
 * take numbers check them before writing, and the chosen rule reports the cell to make current.
 * ShowTableNumbers is meant to follow with the same selection and gives plain numbers a common
 * format. MoveAfterCommit then turns the reported cell and the key into the next position. Nothing
 * is kept between calls, and row 0 is the heading row.
 */
#include "scatterers/scat_cell_editor_rules.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include <fnmatch.h>

#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/scat_file_scan.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/units.h"
#include "common/value_expressions.h"

namespace tessaly {
namespace {

// Pi / 180, because std::sin and std::cos in PolarRule take radians.
constexpr double kRadiansPerDegree = 0.017453292519943278;

// Inclusive bounds with r1 <= r2 and c1 <= c2, which the row and column loops rely on.
struct Block {
  int r1, r2, c1, c2;
};

// The anchor may lie below or right of the far corner: row 6 with row_sel 3 gives r1 = 3 and r2 =
// 6.
Block BlockOf(const GridSelection& s) {
  return {std::min(s.row, s.row_sel), std::max(s.row, s.row_sel), std::min(s.col, s.col_sel),
          std::max(s.col, s.col_sel)};
}

// Turns the run-time error of an unreadable number into an empty result, so a rule can refuse an
// entry or skip a cell without a try block of its own.
std::optional<double> NumberIn(std::string_view text) {
  try {
    return ReadLocaleNumber(text);
  } catch (const RunTimeError&) {
    return std::nullopt;
  }
}

// The text promises an unchanged table, so a rule must return this before its first write. The
// entry is quoted as the rule holds it, already in capitals: "#abc" is reported as "#ABC".
std::string NotANumber(std::string_view entry) {
  return "The entry \"" + std::string(entry) +
         "\" is not a number; the table was left unchanged. Type a number, with a unit letter "
         "(f, m, n, k) if it is a length.";
}

// The first file of the folder named `stem` followed by anything, with a three-character
// extension ending in "sc" (plate .PSC, wire .WSC, cylinder .CSC), by name.
std::optional<std::string> FindScatFile(const std::string& folder, const std::string& stem) {
  const std::string pattern = stem + "*.?sc";
  std::vector<std::string> found;
  std::error_code error;
  // With the error code passed in, a folder that cannot be opened yields no entries instead of
  // throwing, and the entry counts as unmatched. The match ignores case because the stem arrives
  // in capitals, and FNM_PERIOD keeps an empty stem from matching hidden files.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(error) &&
        fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD) == 0)
      found.push_back(name);
  }
  if (found.empty())
    return std::nullopt;
  // Directory order is unspecified, so taking the smallest name makes the choice repeatable when
  // several files match.
  return *std::min_element(found.begin(), found.end());
}

CellCommitOutcome FileNameRule(std::string entry, const GridSelection& sel,
                               const GridCellAccess& cells, const SharedState& state) {
  // Anything from the first dot on is dropped, so "BLDG1.X" searches for "BLDG1" whatever
  // extension was typed.
  if (const std::size_t dot = entry.find('.'); dot != std::string::npos)
    entry.resize(dot);
  const std::optional<std::string> file = FindScatFile(state.strScatDir, entry);
  // No matching file is not reported as a problem: the row simply stays as it was.
  if (!file)
    return {sel.row, sel.col, std::nullopt};
  const std::string name = UpperCase1252(std::filesystem::path(*file).stem().string());
  cells.write(sel.row, kScatColName, name);
  std::vector<std::string> lines;
  ScatNameTable names;
  ScatDescriptionTable descriptions;
  int16_t count = 0;
  const bool station =
      state.udtScenario.NavaidType == kNavaidVor || state.udtScenario.NavaidType == kNavaidTacan;
  const uint8_t all = (state.lngStateBits & kStateShowAllScatterers) != 0 ? 1 : 0;
  ScanScatFiles(lines, names, descriptions, count, station ? 7 : 6, all, state);
  // Names and descriptions count from 1 but lines from 0, hence lines[k - 1] below. The first
  // scanned file of that name fills the row; if there is none, only the name cell has been
  // written.
  for (int k = 1; k <= count && k <= static_cast<int>(lines.size()); ++k) {
    if (UpperCase1252(names[k].Trimmed()) != name)
      continue;
    cells.write(sel.row, kScatColUse, "X");
    cells.write(sel.row, kScatColDescription, descriptions[k].Trimmed());
    cells.write(sel.row, kScatColKind, lines[static_cast<std::size_t>(k - 1)].substr(0, 2));
    break;
  }
  return {sel.row, kScatColName, std::nullopt};
}

// A ramp from a on the first selected row to b on the last; one row takes b.
CellCommitOutcome RampRule(std::string entry, const Block& b, const GridSelection& sel,
                           const GridCellAccess& cells) {
  std::string from = GetField(entry, 1, "->");
  std::string to = GetField(entry, 2, "->");
  // A ramp with one end missing, such as "->5", writes nothing and raises no message.
  if (from.empty() || to.empty())
    return {0, sel.col, std::nullopt};
  // If the second field still carries the arrow's '>', as in ">20", its first character is dropped
  // so that the rest can be read as a number.
  if (to.find('>') != std::string::npos)
    to.erase(0, 1);
  const std::optional<double> a = NumberIn(from);
  const std::optional<double> z = NumberIn(to);
  if (!a || !z)
    return {sel.row, sel.col, NotANumber(entry)};
  for (int r = b.r1; r <= b.r2; ++r) {
    // The weight runs from 0 on the first row to 1 on the last: "0->20" over rows 1 to 5 gives 0,
    // 5, 10, 15, 20. A single row takes weight 1, which also avoids dividing by zero.
    const double w = b.r2 == b.r1 ? 1.0 : double(r - b.r1) / double(b.r2 - b.r1);
    cells.write(r, sel.col, WriteGeneralSingle(static_cast<float>(*a + (*z - *a) * w)));
  }
  // Row 0 makes the heading row current after a ramp, so MoveAfterCommit starts from there.
  return {0, sel.col, std::nullopt};
}

// Reads the first offset as a distance and replaces it with the two components: distance 100 with
// "<30" becomes 86.60 in the first offset and 50.00 in the second. The distance is gone
// afterwards, so a second "<30" would start from 86.60. Only the anchor row changes, and in other
// columns the entry does nothing.
CellCommitOutcome PolarRule(const std::string& entry, const GridSelection& sel,
                            const GridCellAccess& cells) {
  if (sel.col != kScatColSecondOffset)
    return {sel.row, sel.col, std::nullopt};
  const std::string distance_text = TrimBlanks(cells.read(sel.row, kScatColFirstOffset));
  const std::optional<double> angle_deg = NumberIn(entry.substr(1));
  // A blank distance counts as 0, whereas text that is not a number refuses the entry.
  const std::optional<double> distance = distance_text.empty() ? 0.0 : NumberIn(distance_text);
  if (!angle_deg || !distance)
    return {sel.row, sel.col, NotANumber(entry)};
  const double angle_rad = *angle_deg * kRadiansPerDegree;
  cells.write(sel.row, kScatColSecondOffset,
              FormatWithPattern(*distance * std::sin(angle_rad), "####0.00"));
  cells.write(sel.row, kScatColFirstOffset,
              FormatWithPattern(*distance * std::cos(angle_rad), "####0.00"));
  return {sel.row, sel.col, std::nullopt};
}

// Fills one column over the block's rows; the block's own column range is ignored.
void WriteDown(const Block& b, int col, const std::string& text, const GridCellAccess& cells) {
  for (int r = b.r1; r <= b.r2; ++r)
    cells.write(r, col, TrimBlanks(text));
}

CellCommitOutcome IncrementRule(const std::string& entry, const Block& b, const GridSelection& sel,
                                const GridCellAccess& cells) {
  const std::string step_text = entry.substr(1);
  const std::optional<double> step = NumberIn(step_text);
  if (!step)
    return {sel.row, sel.col, NotANumber(entry)};
  // A zero step does not add: "#0" sets the anchor column of the selected rows to the typed zero.
  // Other steps go to each cell of the whole block, passing over blanks and text, so "#10" turns
  // "-2.5" into "7.5000".
  if (*step == 0) {
    WriteDown(b, sel.col, step_text, cells);
  } else {
    for (int r = b.r1; r <= b.r2; ++r)
      for (int c = b.c1; c <= b.c2; ++c)
        if (const std::optional<double> value = NumberIn(TrimBlanks(cells.read(r, c))))
          cells.write(r, c, FormatWithPattern(*value + *step, "######0.0000"));
  }
  return {b.r1, sel.col, std::nullopt};
}

// A number, optionally followed by a length unit.
bool IsLengthEntry(const std::string& entry) {
  if (NumberIn(entry))
    return true;
  uint8_t position = 0;
  std::string unit;
  SplitNumberPrefix(entry, position, unit);
  // The number ends just before the 1-based position, so "100M" splits into "100" and "M". A
  // position of 0 or 1 means no number in front, and the subtraction below needs at least 1.
  if (position <= 1)
    return false;
  unit = LowerCase1252(TrimBlanks(unit));
  static const char* const kUnits[] = {"f", "ft", "m", "n", "nmi", "k", "km"};
  return NumberIn(TrimBlanks(entry.substr(0, position - 1))).has_value() &&
         std::find(std::begin(kUnits), std::end(kUnits), unit) != std::end(kUnits);
}

CellCommitOutcome ValueRule(std::string entry, const Block& b, const GridSelection& sel,
                            const GridCellAccess& cells, uint8_t dist_units) {
  // The search starts at the second character so that a leading sign is not taken for an operator:
  // "-2.5" stays a number while "10-4" is worked out to "6.000".
  if (entry.find_first_of("+-*", 1) != std::string::npos) {
    std::string value;
    ParseValueExpression(entry, value);
    entry = value;
  }
  if (!IsLengthEntry(entry))
    return {sel.row, sel.col, NotANumber(entry)};
  ConvertLengthText(entry, dist_units);
  WriteDown(b, sel.col, entry, cells);
  return {b.r1, sel.col, std::nullopt};
}

} // namespace

// The order of the tests matters. Text columns come first so that a description like "a->b" is
// stored as it is, and the ramp test comes before ValueRule, which would take the arrow's '-' for
// a subtraction.
CellCommitOutcome CommitCellEntry(std::string_view typed, const GridSelection& selection,
                                  const GridCellAccess& cells, const SharedState& state) {
  const Block block = BlockOf(selection);
  const std::string as_typed = TrimBlanks(typed);
  // Names and codes stay text: the use flag and kind code in capitals, the description as
  // typed.
  if (selection.col == kScatColDescription) {
    WriteDown(block, selection.col, as_typed, cells);
    return {block.r1, selection.col, std::nullopt};
  }
  std::string entry = UpperCase1252(as_typed);
  if (selection.col == kScatColUse || selection.col == kScatColKind) {
    WriteDown(block, selection.col, entry, cells);
    return {block.r1, selection.col, std::nullopt};
  }
  NormalizeDecimal(entry);
  if (selection.col == kScatColName)
    return FileNameRule(entry, selection, cells, state);
  if (entry.find("->") != std::string::npos)
    return RampRule(entry, block, selection, cells);
  if (entry.starts_with("<"))
    return PolarRule(entry, selection, cells);
  if (entry.starts_with("#"))
    return IncrementRule(entry, block, selection, cells);
  return ValueRule(entry, block, selection, cells, state.udtRunSettings.bytDistUnits);
}

// Needs the selection as it was before the commit, because it revisits the rows the entry went
// into. The typed text itself must be a plain number: "7" ends as "7.00", but "5*3" keeps its
// "15.000".
void ShowTableNumbers(std::string_view typed, const GridSelection& selection,
                      const GridCellAccess& cells) {
  std::string entry = TrimBlanks(typed);
  NormalizeDecimal(entry);
  if (selection.col < kScatColFirstOffset || selection.col > kScatColAngle || !NumberIn(entry))
    return;
  const Block block = BlockOf(selection);
  for (int r = block.r1; r <= block.r2; ++r) {
    const std::string text = cells.read(r, selection.col);
    const std::optional<double> number = NumberIn(text);
    if (!number)
      continue;
    const std::string shown = FormatWithPattern(*number, "#####0.00####");
    // Rewrites only when the shorter text reads back as the same number; a value with more than
    // six decimals would be rounded, so it keeps its text.
    if (shown != text && NumberIn(shown) == number)
      cells.write(r, selection.col, shown);
  }
}

// Starts from the cell the rule reported, which for a filled block is its top row and not the
// anchor. The new selection is a single cell except in the last-cell case, where the old corner
// row is kept.
CellMove MoveAfterCommit(CommitKey key, int row, int col, int row_sel, int rows) {
  const int last_row = rows - 1;
  CellMove move;
  GridSelection& s = move.selection;
  s = {row, col, row, col};
  switch (key) {
  case CommitKey::Tab:
  case CommitKey::Enter:
  case CommitKey::Right:
    if (col < kScatColAngle) {
      s.col = s.col_sel = col + 1;
    } else if (row < last_row) {
      s.row = s.row_sel = row + 1;
      s.col = s.col_sel = kScatColUse;
    } else {
      // The last cell of the table: step back, and leave the focus in the box's place.
      s.col = s.col_sel = col - 1;
      s.row_sel = row_sel;
      move.focus_table = false;
    }
    break;
  case CommitKey::Up:
    // Stops at row 1, below the heading; from heading row 0, where a ramp ends, Up therefore goes
    // down to row 1.
    s.row = s.row_sel = std::max(row - 1, 1);
    break;
  case CommitKey::Down:
    s.row = s.row_sel = std::min(row + 1, last_row);
    break;
  }
  return move;
}

} // namespace tessaly
