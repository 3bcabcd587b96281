// The critical-area tables of VOR scatterer studies boiled down for a spreadsheet: per table
// and per scatterer the smallest and largest alignment, roughness/scalloping and bends
// percentages and where they occurred (results.txt), and the rows of all tables regrouped into
// one table per scatterer name and rotation (<name>x<NN>.cas).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tessaly {

// What a command did: the rows it passed over (the model block after "END" is no row; a row
// of another layout or with a value that is not a number is), the tables Tabulate took no
// rows from because they are not VOR study tables, and where its output went; or why it
// stopped or wrote nothing, the results file then left as it was.
struct CasTabulationResult {
  int skipped_rows = 0;
  std::vector<std::string> other_tables;
  std::string written; // results.txt, or the folder of the combined tables
  std::string error;
};

// Told after each table: the share of the list done, in percent.
using CasProgress = std::function<void(int percent)>;

// lblStatus: "###% complete" ("100% complete"), with the rows passed over when there were any.
std::string CasStatusText(int percent, int skipped_rows);

// lblStatus when a command has written its output: "100% complete", the rows passed over, the
// tables that are not VOR study tables and where the output is.
std::string CasDoneText(const CasTabulationResult& result);

// The 30 titles of results.txt.
std::string TabulatedResultsTitles();

// Writes results.txt: the titles, then per table its quoted name and one line per scatterer
// met so far, in the order the names first appeared. Rows are read in both layouts: the 14
// fields the evaluation writes (maximum range in field 5, the name unquoted) and the older 13
// fields without the maximum range (the name quoted). Tables whose line 1 does not name "VOR"
// contribute no rows. Numbers are read with a point, or the locale's separator where the row
// has as many fields as the title line. When no row of the tables can be tabulated, nothing is
// written and the error says why.
CasTabulationResult TabulateCasResults(const std::vector<std::string>& tables,
                                       const std::string& results_file, const std::string& delim,
                                       const CasProgress& progress = {});

// Adds every row of the tables, followed by the table's quoted name, to
// `<folder>/<name>x<rotation as "00">.cas`; a new file starts with the title lines of the
// table its first row came from, an existing one is extended. A row whose name holds a folder
// separator or a NUL byte is passed over. When no row is combined the error says so.
CasTabulationResult CombineCasResults(const std::vector<std::string>& tables,
                                      const std::string& folder, const std::string& delim,
                                      const CasProgress& progress = {});

} // namespace tessaly
