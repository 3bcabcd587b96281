// The editor's table written as one scatterer file, in the form and kind of the editor
// mode: ILS plate and wire cards in feet, VOR plates, cylinders and wires. Every row is
// checked before a line is composed, so a table that cannot be written gives no lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessaly {

// One table row: the texts of data columns 1, 2, ... (index 0 holds column 1).
using ScatTableRow = std::vector<std::string>;

// ".PSC" for modes 1 and 3, ".CSC" for 4, ".WSC" for 2 and 5; empty for other modes.
std::string ScatExtensionOfMode(uint8_t mode);

struct ScatFileWriteRequest {
  uint8_t mode = 0;
  std::string name;        // the name box, trimmed
  std::string description; // the description box, trimmed
  uint8_t dist_units = 0;  // the table's length unit (bytDistUnits)
  // Rows from row 1; writing stops at the first row whose column 1 is blank and after 100.
  std::vector<ScatTableRow> rows;
};

struct ScatFileWriteResult {
  std::vector<std::string> lines; // without line ends; empty when `error` is set
  std::string error;              // names the row and the column that cannot be written
  std::string cylinder_caption;   // the last cylinder's written sector, " 0 360"
};

ScatFileWriteResult ComposeScatFile(const ScatFileWriteRequest& request);

} // namespace tessaly
