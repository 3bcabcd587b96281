/*
 * Validates typed pattern cells, picks the next cell after an entry and pastes text into the grid.
 * The check works on a normalized copy of the typed text and returns a code, which
 * `PatternCellMessage` turns into words. Checking and moving keep no state and do not touch the
 * grid; pasting writes straight into it and runs no checks.
 */
#include "navaid/element_pattern_cells.h"

#include "common/locale_seam.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/text_basics.h"

namespace tessaly {

// In a comma locale "1,5" becomes "1.5" and reads as 1.5, while "1.5" becomes "1;5" and reads as
// 1, because the semicolon ends the number.
float ReadLocaleLeadingNumber(const std::string& text) {
  const std::string separator = UserNumericLocale().DecimalSeparator;
  std::string point_form = text;
  if (separator != ".") {
    for (char& ch : point_form) {
      if (ch == '.')
        ch = ';';
      else if (separator.size() == 1 && ch == separator[0])
        ch = '.';
    }
  }
  return static_cast<float>(ReadLeadingNumber(point_form));
}

namespace {

float NeighbourAzimuth(const std::string& text, float when_blank) {
  return TrimBlanks(text).empty() ? when_blank : ReadLocaleLeadingNumber(text);
}

// Row 1 looks only downwards, since the headings stand above it, and the last row only upwards.
// Equal azimuths are refused in either direction.
int CheckAzimuth(int row, float value, const PatternNeighbours& neighbours) {
  const bool above_blank = TrimBlanks(neighbours.azimuth_above).empty();
  const bool below_blank = TrimBlanks(neighbours.azimuth_below).empty();
  if (row == 1)
    return below_blank || value < ReadLocaleLeadingNumber(neighbours.azimuth_below)
               ? kCellAccepted
               : kCellNotBelowNext;
  if (row == kPatternLastRow)
    return above_blank || value > ReadLocaleLeadingNumber(neighbours.azimuth_above)
               ? kCellAccepted
               : kCellNotAboveLast;
  // A blank neighbour is replaced by a bound far outside normal azimuths, so it sets no practical
  // limit.
  if (!(value > NeighbourAzimuth(neighbours.azimuth_above, -999999.0f)))
    return kCellNotAboveLast;
  if (!(value < NeighbourAzimuth(neighbours.azimuth_below, 999999.0f)))
    return kCellNotBelowNext;
  return kCellAccepted;
}

} // namespace

std::string PatternCellMessage(int code) {
  switch (code) {
  case kCellNotBelowNext:
    return "Value must be less than number in row below!";
  case kCellNotAboveLast:
    return "Value must be greater than number in row above!";
  case kCellOutsideUnitRange:
    return "Value must be between 0 and 1!";
  default:
    return "";
  }
}

int CheckCellValue(int row, int col, const std::string& typed, const PatternNeighbours& neighbours,
                   bool amplitudes_in_db) {
  std::string stored = typed;
  // Without this step "1.5" typed in a comma locale would read as 1 and pass the 0 to 1 check,
  // although 1.5 is what gets stored.
  NormalizeDecimal(stored);
  const float value = ReadLocaleLeadingNumber(stored);
  if (col == kPatternAzimuthCol)
    return CheckAzimuth(row, value, neighbours);
  if (amplitudes_in_db)
    return kCellAccepted;
  return value > 1 || value < 0 ? kCellOutsideUnitRange : kCellAccepted;
}

// Right from (5, 1) leads to (6, 0), and Left from (6, 0) back to (5, 1). In the last row's
// amplitude cell Enter and Right stay put.
std::pair<int, int> PatternCellAfterCommit(PatternMoveKey key, int row, int col) {
  const bool azimuth = col == kPatternAzimuthCol;
  switch (key) {
  case PatternMoveKey::Enter:
  case PatternMoveKey::Right:
    if (azimuth)
      return {row, kPatternAmplitudeCol};
    return row < kPatternLastRow ? std::pair{row + 1, kPatternAzimuthCol} : std::pair{row, col};
  case PatternMoveKey::Left:
    if (!azimuth)
      return {row, kPatternAzimuthCol};
    return row > 1 ? std::pair{row - 1, kPatternAmplitudeCol} : std::pair{row, col};
  case PatternMoveKey::Up:
    return row > 1 ? std::pair{row - 1, col} : std::pair{row, kPatternAzimuthCol};
  case PatternMoveKey::Down:
    return row < kPatternLastRow ? std::pair{row + 1, col} : std::pair{row, col};
  }
  return {row, col};
}

void PastePatternText(GridTexts& grid, int row, int col, const std::string& text) {
  const int start_col = col;
  bool new_cell = true;
  // Stays set until an LF arrives, even with characters in between: "1\rx\n2" puts "1x" in one
  // cell and "2" in the row below.
  bool line_ended = false;
  for (const char ch : text) {
    if (ch == '\t') {
      ++col;
      new_cell = true;
    } else if (ch == '\r') {
      line_ended = true;
    } else if (ch == '\n') {
      if (line_ended) {
        ++row;
        col = start_col;
        new_cell = true;
        line_ended = false;
      }
    } else if (row < grid.Rows() && col < grid.Cols()) {
      // The first character replaces the old text and later ones are appended. A cell that
      // receives no character keeps what it had.
      grid.Set(row, col, new_cell ? std::string(1, ch) : grid.At(row, col) + ch);
      new_cell = false;
    }
  }
}

} // namespace tessaly
