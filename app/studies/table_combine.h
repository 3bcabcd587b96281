// The critical-area tables a study leaves behind, joined into one answer: the type of a
// chosen table, the composite of two tables (.cmb) that the critical-area plotter draws, the
// appended table, the kind of run a table holds and the study plot's parameter count. Plain
// functions over files, so the Iteration Processing window only wires its controls to them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tessaly {

// What Find shows for a table's first line: "Cat I ", "Cat II " or "Cat III " by the fourth
// character of field 1, else the trimmed line itself; then "LLZ" or "GS" by the first letter
// of field 2 ("Cat2,Localizer," gives "Cat II LLZ").
std::string TableTypeText(const std::string& first_line, const std::string& delim);

// A table command's outcome: the file it wrote, or what the user is told instead (nothing is
// written then).
struct TableFileResult {
  std::string written;
  std::string error;
};

// Everything Combine takes from the window and the current scenario.
struct CombineRequest {
  std::string path1, path2;   // the tables
  std::string label1, label2; // their labels, as typed
  bool opposite_system = false;
  double runway_length = 0; // in the tables' length unit
  float threshold = 0;      // 0 when the filter is off
  uint8_t category = 0;     // the scenario's bytAnalysisCat
  uint8_t NavaidType = 0;
  std::string delim;
  // Told the number (1 or 2) of the table about to be read, for the progress display.
  std::function<void(int)> reading_table;
};

// One position of the composite: the largest percentage of each table there (0 where the
// table has no row). A table whose row there carries the not-computed mark has no figure:
// the composite writes the mark for it, and for the larger value, never 0.
struct CompositeRow {
  float x = 0, y = 0, first = 0, second = 0;
  bool first_not_computed = false, second_not_computed = false;
};

// Composites hold at most this many rows.
constexpr std::size_t kMaxCompositeRows = 50000;

// The rows of both tables, matched position by position, table 2 turned into table 1's system
// first when it belongs to the opposite one, sorted by x and then y (equal positions keep
// their order). Each table is read up to a line beginning "END"; a row's value is the largest
// zone percentage its category gives (glide-slope tables: zones 2 and 3). Refuses a missing
// table, a field that is not a number and more than kMaxCompositeRows rows, naming file and
// line.
struct CompositeRows {
  std::vector<CompositeRow> rows;
  std::string error;
};
CompositeRows ReadCompositeRows(const CombineRequest& request);

// The composite file: "<folder of table 1>/<label 1>-<label 2>.cmb", blanks of the labels
// turned into "_".
std::string CompositeFilePath(const CombineRequest& request);

// The lines of the composite: category and navaid, labels and threshold, one row of x, y,
// both values and the larger one (values not above the threshold written 0), "END". Numbers
// carry a point and no zero before it in every locale.
std::vector<std::string> CompositeTableLines(const CombineRequest& request,
                                             const std::vector<CompositeRow>& rows);

// Reads, combines and writes the composite through a temporary file, replacing an earlier one.
// A label holding a folder separator is refused, naming it: the composite stays beside
// table 1.
TableFileResult CombineTables(const CombineRequest& request);

// Table 1 up to its first "END" line, table 2's rows (from its third line) up to its "END",
// and then table 1's "END" line and the block after it, so every reader sees both tables'
// rows. Written through a temporary file; a missing table writes nothing.
TableFileResult AppendTables(const std::string& path1, const std::string& path2,
                             const std::string& output);

// The kind of run by the table's title line (line 2, upper-cased): 2 "STRUCTURE" (level
// runs), 0 "WIDTH" (orbits), 3 "BEND" (VOR), else 1 (approach zones); 0 for a missing table.
uint8_t GetTableRunKind(const std::string& strTableFile);

// The plot parameters chosen among chkItParam(1) to (15) (index 0 is box 1): 2 when a VOR
// preset (13 or 14) is ticked, else the ticked boxes among 1 to 12 and 15.
int CountPlotParams(const std::array<bool, 15>& chkItParam);

} // namespace tessaly
