/*
 * Holds the overlay list as rows of cell text and does the work on the whole list: saving and
 * loading, importing plates, drawing a runway, mirroring, shifting, and the grid's keyboard and
 * clipboard edits. Cells stay text throughout; coordinates become numbers only for arithmetic and
 * are then formatted back in the current locale. Row arguments count from 1 while the vector
 * counts from 0, and functions that write at a given row drop what falls outside 1 to 500. They
 * index without asking for the vector's size, so callers must pass the full list from
 * EmptyOverlayRows.
 */
#include "critical_area/overlay_rows.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "common/value_expressions.h"

namespace tessaly {
namespace {

constexpr const char* kCoordinatePattern = "#####0.00";
// Used for shifts only: the last decimal is optional, so a shift by thousandths is not rounded
// away while 70 still reads "70.00".
constexpr const char* kShiftedPattern = "####0.00#";
constexpr const char* kLineKind = "  L  ";

// Lines split at LF with a CR before it dropped; a final line end adds no empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // Without a further LF, end is npos and substr takes the whole rest. The views point into the
    // caller's text, which must outlive them.
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    lines.push_back(line);
    if (end == std::string_view::npos) {
      break;
    }
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Splits at most maxFields - 1 times; the last field keeps the rest, delimiters included. With ';'
// and 8, the tail "Blue;A;B; C" of an item ends as colour "Blue" and note "A;B; C". An empty text
// still gives one empty field, so fields[0] exists for a blank line.
std::vector<std::string_view> SplitAt(std::string_view text, char delimiter,
                                      std::size_t maxFields) {
  std::vector<std::string_view> fields;
  while (fields.size() + 1 < maxFields) {
    const std::size_t end = text.find(delimiter);
    if (end == std::string_view::npos) {
      break;
    }
    fields.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  fields.push_back(text);
  return fields;
}

// Runs of spaces and tabs count as one separator and blanks at either end add no field, unlike
// SplitAt, where two delimiters in a row enclose an empty field.
std::vector<std::string_view> SplitAtBlankRuns(std::string_view text) {
  std::vector<std::string_view> fields;
  std::size_t pos = 0;
  while (pos < text.size()) {
    pos = text.find_first_not_of(" \t", pos);
    if (pos == std::string_view::npos) {
      break;
    }
    // At the last word find_first_of returns npos; min turns that into the end of the text, which
    // also ends the loop.
    const std::size_t end = std::min(text.find_first_of(" \t", pos), text.size());
    fields.push_back(text.substr(pos, end - pos));
    pos = end;
  }
  return fields;
}

std::optional<int> ReadCount(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: from_chars stops quietly at the first other character, so
  // "3x" is caught by comparing end. Blanks in front and values too large for an int fail as well,
  // which is why callers trim first.
  if (error != std::errc{} || end != text.data() + text.size() || value < 0) {
    return std::nullopt;
  }
  return value;
}

std::string FirstCommaField(std::string_view line) {
  return TrimBlanks(line.substr(0, line.find(',')));
}

bool InGrid(int row) { return row >= 1 && row <= kOverlayRowCount; }

// The code is the position in the list plus one, so the order is part of the file format and must
// match KindFromCode. Text that is none of the five, such as "CF" or an empty cell, becomes "0",
// which reads back as an empty kind.
std::string KindCode(std::string_view kind) {
  static constexpr std::array<const char*, 5> kinds{"L", "F", "T", "A", "C"};
  const std::string trimmed = TrimBlanks(kind);
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    if (trimmed == kinds[k]) {
      return std::to_string(k + 1);
    }
  }
  return "0";
}

std::string KindFromCode(std::string_view code) {
  static constexpr std::array<const char*, 5> kinds{"  L", "  F", "  T", "  A", "  C"};
  const std::optional<int> number = ReadCount(TrimBlanks(code));
  if (number && *number >= 1 && *number <= 5) {
    return kinds[static_cast<std::size_t>(*number - 1)];
  }
  return "";
}

void WriteCoordinates(OverlayGridRow& row, double x1, double y1, double x2, double y2,
                      const char* pattern) {
  // Adding zero turns a negated zero into 0, so a flipped threshold shows "0.00", not "-0.00".
  x1 += 0.0;
  y1 += 0.0;
  x2 += 0.0;
  y2 += 0.0;
  row.Cells[1] = FormatWithPattern(x1, pattern);
  row.Cells[2] = FormatWithPattern(y1, pattern);
  row.Cells[3] = FormatWithPattern(x2, pattern);
  row.Cells[4] = FormatWithPattern(y2, pattern);
}

// All four or nothing, so that callers never write back a row that was only partly computed.
std::optional<std::array<double, 4>> ReadCoordinates(const OverlayGridRow& row) {
  std::array<double, 4> values{};
  for (std::size_t k = 0; k < values.size(); ++k) {
    const std::optional<double> value = ReadOverlayNumber(row.Cells[k + 1]);
    if (!value) {
      return std::nullopt;
    }
    values[k] = *value;
  }
  return values;
}

// The word after `current` in a cycle (matched trimmed and upper-cased); the first word for
// any text not in it.
std::string NextInCycle(std::string_view current, const std::vector<std::string>& cycle) {
  const std::string key = UpperCase1252(TrimBlanks(current));
  for (std::size_t k = 0; k < cycle.size(); ++k) {
    if (UpperCase1252(TrimBlanks(cycle[k])) == key) {
      // The modulo leads from the last word back to the first: with six kinds, (5 + 1) % 6 = 0, so
      // the blank kind is followed by "  L  ".
      return cycle[(k + 1) % cycle.size()];
    }
  }
  return cycle.front();
}

// A kind of five blanks, as the Space cycle leaves it, counts as empty here.
bool KindEmpty(const OverlayGridRow& row) { return TrimBlanks(row.Kind()).empty(); }

} // namespace

std::optional<double> ReadOverlayNumber(std::string_view cell) {
  std::string text = TrimBlanks(cell);
  if (text.empty()) {
    return std::nullopt;
  }
  NormalizeDecimal(text);
  try {
    return ReadLocaleNumber(text);
  } catch (const RunTimeError&) {
    // An unreadable cell is an ordinary answer here, so the program-wide error record is cleared
    // along with swallowing the exception.
    ProgramError().Clear();
    return std::nullopt;
  }
}

void ClearOverlayRow(OverlayGridRow& row) {
  for (std::string& cell : row.Cells) {
    cell.clear();
  }
}

OverlayRows EmptyOverlayRows() {
  OverlayRows rows(kOverlayRowCount);
  for (OverlayGridRow& row : rows) {
    // The column constants count from 1 because grid column 0 shows the row number, hence the - 1
    // for the array.
    row.Cells[kOverlayStyleColumn - 1] = "Normal";
    row.Cells[kOverlayColorColumn - 1] = "Black";
  }
  return rows;
}

int LastOverlayRowWithX1(const OverlayRows& rows) {
  for (int r = static_cast<int>(rows.size()); r >= 1; --r) {
    if (!TrimBlanks(rows[static_cast<std::size_t>(r - 1)].X1()).empty()) {
      return r;
    }
  }
  return 0;
}

std::string WriteOverlayFile(const OverlayRows& rows) {
  // The last X1 decides how much is saved. Rows above it are written even when empty, so gaps
  // survive a reload; rows below it are not written, whatever their other cells hold.
  const int count = LastOverlayRowWithX1(rows);
  if (count == 0) {
    return {};
  }
  std::string text(1, ' ');
  text += std::to_string(count);
  text += " \r\n";
  for (int r = 0; r < count; ++r) {
    const OverlayGridRow& row = rows[static_cast<std::size_t>(r)];
    text += KindCode(row.Kind());
    // Each of the seven cells gets a ';' in front even when empty, so an untouched row becomes
    // "0;;;;;Normal;Black;" and the reader finds its columns by counting.
    for (std::size_t k = 1; k < row.Cells.size(); ++k) {
      text += ';';
      text += TrimBlanks(row.Cells[k]);
    }
    text += "\r\n";
  }
  return text;
}

std::optional<UnwritableOverlayCell> FirstOverlayCellThatCannotBeWritten(const OverlayRows& rows) {
  static constexpr std::array<const char*, 8> headers{"Use", "X1",    "Y1",    "X2",
                                                      "Y2",  "Style", "Color", "Note"};
  const int count = LastOverlayRowWithX1(rows);
  for (int r = 1; r <= count; ++r) {
    const OverlayGridRow& row = rows[static_cast<std::size_t>(r - 1)];
    // The kind is written as its code; the other cells as they stand.
    for (std::size_t c = 1; c < row.Cells.size(); ++c) {
      const std::string text = TrimBlanks(row.Cells[c]);
      const bool last = c + 1 == row.Cells.size();
      // The trimmed text is tested because that is what gets written. A ';' is allowed in the
      // note, since the reader stops splitting after the seventh.
      if (text.find_first_of(last ? "\r\n" : ";\r\n") != std::string::npos) {
        return UnwritableOverlayCell{r, headers[c], text};
      }
    }
  }
  return std::nullopt;
}

OverlayLoadResult ReadOverlayFile(std::string_view text, OverlayRows& rows, int startRow) {
  const std::vector<std::string_view> lines = SplitLines(text);
  const std::string first = lines.empty() ? std::string{} : FirstCommaField(lines.front());
  // These three checks come before any row is touched, so a file with a bad count line leaves the
  // grid as it was.
  if (first.empty()) {
    return {OverlayLoadStatus::Corrupted, startRow};
  }
  const std::optional<int> count = ReadCount(first);
  if (!count) {
    return {OverlayLoadStatus::ReadError, startRow};
  }
  if (*count == 0) {
    return {OverlayLoadStatus::NoData, startRow};
  }
  int row = startRow;
  for (int k = 0; k < *count; ++k) {
    // Tested before the grid limit, so a file that is cut short reports ReadError even when the
    // grid is already full. With count 3, one item line and startRow 500, the item fills row 500
    // and the second pass returns ReadError with NextRow 500.
    if (static_cast<std::size_t>(k) + 1 >= lines.size()) {
      return {OverlayLoadStatus::ReadError, std::min(row, kOverlayRowCount)};
    }
    if (!InGrid(row)) {
      // Items 0 to k - 1 have been placed, so count - k remain: 3 items from row 500 on leave out
      // 3 - 1 = 2.
      return {OverlayLoadStatus::Loaded, kOverlayRowCount, *count - k};
    }
    const std::vector<std::string_view> fields =
        SplitAt(lines[static_cast<std::size_t>(k) + 1], ';', 8);
    OverlayGridRow& target = rows[static_cast<std::size_t>(row - 1)];
    target.Kind() = KindFromCode(fields[0]);
    for (std::size_t c = 1; c < target.Cells.size(); ++c) {
      // Fields missing from a short line become empty cells, so nothing of the row's earlier
      // content shows through.
      target.Cells[c] = c < fields.size() ? TrimBlanks(fields[c]) : std::string{};
    }
    ++row;
  }
  return {OverlayLoadStatus::Loaded, std::min(row, kOverlayRowCount)};
}

OverlayLoadResult ReadScattererPlates(std::string_view text, std::string_view baseName,
                                      double feetPerUnit, OverlayRows& rows, int lastRow) {
  const std::vector<std::string_view> lines = SplitLines(text);
  if (lines.empty() || FirstCommaField(lines.front()).empty()) {
    return {OverlayLoadStatus::Corrupted, lastRow + 1};
  }
  int row = lastRow;
  int plate = 0;
  int leftOut = 0;
  for (std::size_t k = 1; k < lines.size(); ++k) {
    // A plate takes three lines: one starting with "SP" in either case, one that is skipped, and
    // one with the values. Other lines between plates are passed over.
    if (UpperCase1252(lines[k].substr(0, 2)) != "SP") {
      continue;
    }
    if (k + 2 >= lines.size()) {
      break;
    }
    const std::vector<std::string_view> fields = SplitAtBlankRuns(lines[k + 2]);
    std::array<double, 4> values{};
    for (std::size_t v = 0; v < values.size(); ++v) {
      // Only the first four fields are read and further ones are ignored. A missing field fails
      // like an unreadable one and ends the import, keeping the rows written so far.
      const std::optional<double> value =
          v < fields.size() ? ReadOverlayNumber(fields[v]) : std::nullopt;
      if (!value) {
        return {OverlayLoadStatus::ReadError, std::min(row + 1, kOverlayRowCount), leftOut};
      }
      // The divisor must not be zero. At about 3.2808 feet per metre, -32.8084 becomes -10.00.
      values[v] = *value / feetPerUnit;
    }
    // Steps onto the values line, and the loop's ++k then moves past it, so a plate's own lines
    // are not examined for "SP".
    k += 2;
    ++plate;
    // Plates beyond the grid are still parsed and numbered: the count must be complete, and a bad
    // value in one of them still gives ReadError.
    if (!InGrid(row + 1)) {
      ++leftOut;
      continue;
    }
    ++row;
    OverlayGridRow& target = rows[static_cast<std::size_t>(row - 1)];
    target.Kind() = "  L";
    WriteCoordinates(target, values[0], values[1], values[2], values[3], kCoordinatePattern);
    target.Cells[5] = "Normal";
    target.Cells[6] = "Black";
    target.Cells[7] = std::string(baseName) + "_" + FormatWithPattern(plate, "##0");
  }
  return {OverlayLoadStatus::Loaded, std::min(row + 1, kOverlayRowCount), leftOut};
}

int AddRunwayRows(OverlayRows& rows, int currentRow, double length, float width,
                  const OverlayWindow& window, bool fill) {
  const double halfWidth = static_cast<double>(width) / 2;
  // The runway lies along the x axis from -length to 0, centred on y = 0. The edges run round it
  // in order: top side, end at 0, bottom side, far end.
  const std::array<std::array<double, 4>, 4> edges{{
      {-length, halfWidth, 0, halfWidth},
      {0, halfWidth, 0, -halfWidth},
      {0, -halfWidth, -length, -halfWidth},
      {-length, -halfWidth, -length, halfWidth},
  }};
  int row = currentRow;
  const auto put = [&](const char* kind, double x1, double y1, double x2, double y2) {
    if (InGrid(row)) {
      OverlayGridRow& target = rows[static_cast<std::size_t>(row - 1)];
      target.Kind() = kind;
      WriteCoordinates(target, x1, y1, x2, y2, kCoordinatePattern);
      target.Cells[5] = "Normal";
      target.Cells[6] = "Dk Gray";
    }
    // Counts on even when the row was dropped, so that later edges do not land in an earlier row;
    // the return value is held to 500 at the end.
    ++row;
  };
  // The edges run along the axes, so pressing each end into the window cuts an edge at the
  // window and lays an edge beyond one side onto that side. Clipping along the edge's line
  // instead turned the bottom edge of a runway seen from above into a slant.
  for (auto [x1, y1, x2, y2] : edges) {
    // std::clamp needs its lower bound not to exceed the upper one, so the window must have XLeft
    // <= XRight and YBottom <= YTop.
    put(kLineKind, std::clamp(x1, window.XLeft, window.XRight),
        std::clamp(y1, window.YBottom, window.YTop), std::clamp(x2, window.XLeft, window.XRight),
        std::clamp(y2, window.YBottom, window.YTop));
  }
  if (fill) {
    // The fill point must lie inside the part of the runway that is in view, or the fill
    // spreads over the plot; the usual point (the middle of its length, 0.4 of the width to
    // the side the window shows) is kept whenever it does.
    const double left = std::max(-length, window.XLeft), right = std::min(0.0, window.XRight);
    const double bottom = std::max(-halfWidth, window.YBottom);
    const double top = std::min(halfWidth, window.YTop);
    // Strict comparison: a window that misses the runway or only touches its edge leaves no area
    // to fill, so no fill row is written.
    if (left < right && bottom < top) {
      const double usualX = -length / 2;
      const double usualY = (window.YBottom >= 0 ? 0.4 : -0.4) * static_cast<double>(width);
      // Each axis falls back on its own. With length 10000, width 150 and a window of x
      // -3000..1000, y 0..200, the view is x -3000..0, y 0..75. The usual x of -5000 lies outside,
      // so x becomes -1500, while the usual y of 60 stays.
      const double x = usualX > left && usualX < right ? usualX : (left + right) / 2;
      const double y = usualY > bottom && usualY < top ? usualY : (bottom + top) / 2;
      put("  F  ", x, y, x, y);
    }
  }
  return std::min(row, kOverlayRowCount);
}

void FlipOverlayRows(OverlayRows& rows, double length) {
  for (OverlayGridRow& row : rows) {
    if (TrimBlanks(row.X1()).empty()) {
      continue;
    }
    if (const auto values = ReadCoordinates(row)) {
      const auto [x1, y1, x2, y2] = *values;
      // A half turn about the middle of the runway: with length 10000, (0, 75) becomes (-10000,
      // -75). Doing it twice gives the first point back, as -(length - (length + x)) = x.
      WriteCoordinates(row, -(length + x1), -y1, -(length + x2), -y2, kCoordinatePattern);
    }
  }
}

int TranslateOverlayRows(OverlayRows& rows, double dx, double dy) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    OverlayGridRow& row = rows[r];
    if (row.Kind().empty()) {
      continue;
    }
    const auto values = ReadCoordinates(row);
    if (!values) {
      // Converts the index to a grid row. Rows already moved are not moved back, so repeating the
      // call after correcting the cell would shift them twice.
      return static_cast<int>(r) + 1;
    }
    const auto [x1, y1, x2, y2] = *values;
    WriteCoordinates(row, x1 + dx, y1 + dy, x2 + dx, y2 + dy, kShiftedPattern);
  }
  return 0;
}

std::string NextOverlayCellValue(int column, std::string_view cell) {
  static const std::vector<std::string> kinds{kLineKind, "  F  ", "  T  ",
                                              "  A  ",   "  C  ", "     "};
  static const std::vector<std::string> styles{"Normal", "Thick", "Dashed", "Dotted", "Crt Area"};
  static const std::vector<std::string> colors{"Black",   "Blue",    "Red",     "Green",
                                               "Lt Gray", "Dk Gray", "Crit Yel"};
  switch (column) {
  case kOverlayKindColumn:
    return NextInCycle(cell, kinds);
  case kOverlayStyleColumn:
    return NextInCycle(cell, styles);
  case kOverlayColorColumn:
    return NextInCycle(cell, colors);
  default:
    return std::string(cell);
  }
}

std::string CommitOverlayEditorText(std::string_view typed, int column, int distUnits,
                                    std::string* shown) {
  std::string text = UpperCase1252(TrimBlanks(typed));
  // A note is free text: a hyphen or comma in "RWY 09-27, EAST" is no sum and no decimal sign,
  // and an emptied cell stays empty rather than turning into "0".
  if (column == kOverlayNoteColumn || text.empty()) {
    return text;
  }
  NormalizeDecimal(text);
  // The search starts at the second character, so the sign of "-12" does not make it a difference,
  // while "10+5" is evaluated. The shown text is set before unit conversion.
  if (text.find_first_of("+-*", 1) != std::string::npos) {
    std::string value;
    ParseValueExpression(text, value);
    text = value;
    if (shown != nullptr) {
      *shown = text;
    }
  }
  ConvertLengthText(text, distUnits);
  return TrimBlanks(text);
}

void InsertOverlayRow(OverlayRows& rows, int currentRow) {
  if (!InGrid(currentRow)) {
    return;
  }
  int end = currentRow;
  // Looks for the first row with an empty kind, from the current row on. That row takes up the
  // shift, so rows after it stay put. If the current row is itself empty, nothing moves.
  while (end < kOverlayRowCount && !KindEmpty(rows[static_cast<std::size_t>(end - 1)])) {
    ++end;
  }
  // Runs from the bottom up so that each row is copied before it is overwritten. With rows 1 to 3
  // used, inserting at 2 gives end = 4: row 3 goes to 4, row 2 to 3, and row 2 is cleared.
  for (int r = end; r > currentRow; --r) {
    rows[static_cast<std::size_t>(r - 1)] = rows[static_cast<std::size_t>(r - 2)];
  }
  ClearOverlayRow(rows[static_cast<std::size_t>(currentRow - 1)]);
}

void DeleteOverlayRow(OverlayRows& rows, int currentRow) {
  if (!InGrid(currentRow)) {
    return;
  }
  int last = currentRow;
  // Index last is the row after row last, so this asks whether the next row is used. The limit
  // must be tested first, or a block reaching row 500 would read past the vector.
  while (last < kOverlayRowCount && !KindEmpty(rows[static_cast<std::size_t>(last)])) {
    ++last;
  }
  for (int r = currentRow; r < last; ++r) {
    rows[static_cast<std::size_t>(r - 1)] = rows[static_cast<std::size_t>(r)];
  }
  ClearOverlayRow(rows[static_cast<std::size_t>(last - 1)]);
}

void PasteOverlayText(OverlayRows& rows, std::string_view text, int row, int column,
                      bool continuous) {
  const auto cell = [&](int r, int c) -> std::string* {
    if (!InGrid(r) || c < 1 || c > 8) {
      return nullptr;
    }
    return &rows[static_cast<std::size_t>(r - 1)].Cells[static_cast<std::size_t>(c - 1)];
  };
  // The end point of row r - 1 is the point of row r; `clearSource` empties that point.
  const auto joinToPrevious = [&](int r, bool clearSource) {
    for (int d = 0; d < 2; ++d) {
      std::string* source = cell(r, column + d);
      std::string* target = cell(r - 1, column + 2 + d);
      if (source != nullptr && target != nullptr) {
        *target = *source;
      }
      if (source != nullptr && clearSource) {
        source->clear();
      }
    }
    if (std::string* kind = cell(r - 1, kOverlayKindColumn)) {
      *kind = kLineKind;
    }
  };
  // A clipboard text copied from a table ends with a line end: that end opens no new row.
  if (text.ends_with("\r\n")) {
    text.remove_suffix(2);
  }
  int i = column;
  int j = row;
  int k = 0;
  // Set at the start of each field: the old cell text is cleared when the first character arrives,
  // so an empty field in the clipboard leaves its cell unchanged.
  bool fresh = true;
  bool sawCR = false;
  for (const char c : text) {
    if (c == '\n') {
      // Only an LF directly after a CR starts a new row; a lone LF is dropped and the text goes on
      // in the same cell.
      if (sawCR) {
        i = column;
        // The first row has no point before it to join. The join must come before ++j, while j
        // still names the row just completed.
        if (continuous && k > 0) {
          joinToPrevious(j, false);
        }
        ++j;
        ++k;
        fresh = true;
      }
      sawCR = false;
      continue;
    }
    sawCR = c == '\r';
    if (c == '\r') {
      continue;
    }
    if (c == '\t') {
      ++i;
      fresh = true;
      continue;
    }
    if (std::string* target = cell(j, i)) {
      if (fresh) {
        target->clear();
        fresh = false;
      }
      *target += c;
    }
  }
  if (continuous && k > 0) {
    joinToPrevious(j, true);
  }
}

} // namespace tessaly
