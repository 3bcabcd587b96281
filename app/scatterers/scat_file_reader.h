// A scatterer file read into rows of the editor's table: the header for the name and
// description boxes and one row per record, converted into the table's length unit and
// columns. A record that cannot be read ends the load there and leaves no partial row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "scatterers/scat_file_format.h"
#include "scatterers/scat_file_writer.h"

namespace tessaly {

struct ScatFileReadRequest {
  uint8_t mode = 0;        // the kind of file to read (EditorMode)
  uint8_t opened_mode = 0; // the kind of table it goes into (OpenedEditorMode)
  uint8_t navaid_type = 0; // 2 VOR and 3 TACAN read the VOR form; others the card form
  float navaid_frequency_mhz = 0;
  uint8_t dist_units = 0; // the table's length unit (bytDistUnits)
  int free_rows = 0;      // rows left after the table's last filled row
  std::string file_name;  // for messages
  std::vector<std::string> lines;
};

struct ScatFileReadResult {
  std::optional<ScatFileHeader> header;  // set once the header line was read
  std::vector<ScatTableRow> rows;        // complete rows, data columns from 1
  std::vector<ScatRecordAsRead> as_read; // VOR form: each row's record, as read
  std::string error;                     // names the file and the line that stopped the load
  bool finished = false; // every record read: the table's current cell and views follow
};

ScatFileReadResult ReadScatFile(const ScatFileReadRequest& request);

} // namespace tessaly
