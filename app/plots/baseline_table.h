// The baseline table of the baseline editor as plain data: its rows read as numbers the one
// way the plot and the file both use, and the baseline file ("X,Y" lines, CR LF, a point as
// decimal sign) written and read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaly {

inline constexpr int kBaselineTableRows = 3000;

// The X and Y cell texts of one grid row.
using BaselineRow = std::pair<std::string, std::string>;

// The rows that form the baseline: those before the first row with an empty (or blank)
// cell, at most kBaselineTableRows.
std::size_t CompleteBaselineRows(const std::vector<BaselineRow>& rows);

// A cell as a number: a point or the locale's separator as decimal sign. A text that is no
// number raises the type-mismatch error.
float ReadBaselineCell(std::string_view text);

// A value as Load shows it in a cell and Save writes it: at most 7 significant digits, a
// point, no blanks, no 0 before the point (.25).
std::string BaselineCellText(float value);

// The file for the complete rows, one "X,Y" line each ended by CR LF; or the 1-based row
// whose cell is no number.
struct BaselineFileText {
  std::string bytes;
  int bad_row = 0; // 0 when every row read
  std::string bad_text;
};
BaselineFileText ComposeBaselineFile(const std::vector<BaselineRow>& rows);

// The points of a baseline file: values separated by commas or line ends (CR LF, LF, CR),
// read in pairs. `failed` when a value is no number, a point lacks its Y or the file holds
// more points than the table; the points read before stay.
struct BaselineFilePoints {
  std::vector<std::pair<float, float>> points;
  bool failed = false;
};
BaselineFilePoints ReadBaselineFile(std::string_view bytes);

} // namespace tessaly
