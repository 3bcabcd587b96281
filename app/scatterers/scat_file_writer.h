// The editor's table written as one scatterer file, in the form and kind of the editor
// mode: ILS plate and wire cards in feet, VOR plates, cylinders and wires. Every row is
// checked before a line is composed, so a table that cannot be written gives no lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// One table row: the texts of data columns 1, 2, ... (index 0 holds column 1).
using ScatTableRow = std::vector<std::string>;

// ".PSC" for modes 1 and 3, ".CSC" for 4, ".WSC" for 2 and 5; empty for other modes.
std::string ScatExtensionOfMode(uint8_t mode);

// A VOR record as a load read it: the table cells it filled and the numbers of its value
// line (feet and degrees). The two-decimal cells cannot carry the file's four decimals back
// (a long plate's length and rotation, a range and azimuth), so a save writes a value as
// read while the cells it is made of still hold what the load put there: a file read and
// saved again keeps its bytes, save after save.
struct ScatRecordAsRead {
  uint8_t mode = 0;
  uint8_t dist_units = 0;
  ScatTableRow cells;
  std::vector<double> values;
};

struct ScatFileWriteRequest {
  uint8_t mode = 0;
  std::string name;        // the name box, trimmed
  std::string description; // the description box, trimmed
  uint8_t dist_units = 0;  // the table's length unit (bytDistUnits)
  // Rows from row 1; writing stops at the first row whose column 1 is blank and after 100.
  std::vector<ScatTableRow> rows;
  std::vector<ScatRecordAsRead> as_read{}; // the VOR records the table's loads read
};

struct ScatFileWriteResult {
  std::vector<std::string> lines; // without line ends; empty when `error` is set
  std::string error;              // names the row and the column that cannot be written
  std::string cylinder_caption;   // the last cylinder's written sector, " 0 360"
};

ScatFileWriteResult ComposeScatFile(const ScatFileWriteRequest& request);

// The rows a save leaves out although they hold something: the list ends at its first row
// whose column 1 is blank (an inserted row, a pasted row without a type), and that row and
// every row below it stay out of the file.
struct RowsLeftOut {
  int list_end = 0;           // the row that ends the list, from 1
  bool list_end_blank = true; // it holds nothing at all
  int last = 0;               // the last row that holds anything
};
// `rows` are the table's rows from row 1. Nothing when every row the list leaves out is
// blank.
std::optional<RowsLeftOut> FindRowsLeftOut(const std::vector<ScatTableRow>& rows);

// The Yes/No question before such a save: Yes saves the rows above the list's end.
// `first_column` is the heading of column 1 ("Type", "X1(ft)", ...).
std::string RowsLeftOutQuestion(const RowsLeftOut& rows, std::string_view first_column);

} // namespace tessaly
