// Hand editing of the element pattern table as plain operations on its texts: the check of
// a typed value against its neighbours, where the current cell goes after an accepted
// entry, and the paste of clipboard text cell by cell.
#pragma once

#include <string>
#include <utility>

#include "navaid/array_grid_editing.h"

namespace tessaly {

// The pattern table's columns and its last point row (row 0 holds the headings).
constexpr int kPatternAzimuthCol = 0;
constexpr int kPatternAmplitudeCol = 1;
constexpr int kPatternLastRow = 360;

// The answer of CheckCellValue: 0 accepted, else the refusal's code.
enum PatternCellCheck : int {
  kCellAccepted = 0,
  kCellNotBelowNext = 1,     // an azimuth not less than the one in the row below
  kCellNotAboveLast = 2,     // an azimuth not greater than the one in the row above
  kCellOutsideUnitRange = 3, // a magnitude outside 0 to 1
};

// The leading number of a text in the locale's form, single precision: the locale's
// separator is the decimal point, any other point ends the number, no number reads as 0.
float ReadLocaleLeadingNumber(const std::string& text);

// The message a refusal shows.
std::string PatternCellMessage(int code);

// The azimuth texts of the rows around the cell being checked; blank for none.
struct PatternNeighbours {
  std::string azimuth_above;
  std::string azimuth_below;
};

// Checks a typed text for the cell (row, col) as it will be stored: the text is made to use
// the locale's decimal separator first ("" becomes "0"), so "1,5" and "1.5" are both 1.5 in
// either locale. Values are read as the leading number and held in single precision.
// Azimuths must rise strictly from row to row; magnitudes lie from 0 to 1, decibels are free.
int CheckCellValue(int row, int col, const std::string& typed, const PatternNeighbours& neighbours,
                   bool amplitudes_in_db);

// The keys that end an edit and move on.
enum class PatternMoveKey { Enter, Left, Up, Right, Down };

// Where the current cell goes after an accepted entry in (row, col): Enter and Right go on
// through the table, Left back through it, Up and Down along the column; the first and last
// rows hold the cell (Up on row 1 ends in its azimuth cell).
std::pair<int, int> PatternCellAfterCommit(PatternMoveKey key, int row, int col);

// Pastes text into the grid from (row, col) on, character by character: a tab starts the
// next column, CR then LF the next row at the starting column, a lone LF is ignored. The
// first character for a cell replaces its text; characters for cells beyond the grid's last
// row or column are dropped.
void PastePatternText(GridTexts& grid, int row, int col, const std::string& text);

} // namespace tessaly
