// Break Out: the plates of a range of table rows written as scatterer files of their own,
// for iteration studies that move or drop one building at a time. The ILS card form gives
// one file per plate with the row's own units and the cells as typed; the VOR form gives
// one file per short name (the comment's first six characters), every length in feet.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "scatterers/scat_file_writer.h"

namespace tessaly {

enum class BreakOutForm { IlsCard, Vor };

// A selected table row: its number in the table, its position within the selection (from
// 1, the counter of the file names) and its data columns from column 1.
struct BreakOutRow {
  int table_row = 0;
  int position = 0;
  ScatTableRow cells;
};

struct BreakOutRequest {
  BreakOutForm form = BreakOutForm::IlsCard;
  // ILS card: the scenario file's folder; VOR: the scatterer folder. Empty: no folder.
  std::filesystem::path folder;
  std::string name;        // the name box, trimmed
  std::string description; // the description box, trimmed
  // The table's length unit in feet; the VOR form holds feet.
  double feet_per_table_unit = 1;
  std::vector<BreakOutRow> rows;
};

struct BreakOutFile {
  std::filesystem::path path;
  std::vector<std::string> lines; // without line ends
};

struct BreakOutPlan {
  std::vector<BreakOutFile> files;
  // One text per row or file that is not written, naming the row and what to correct.
  std::vector<std::string> problems;
};

// The files of the rows, in the order of their first row. A row whose column 1 is empty
// is passed over; a row whose name part, material, units or value cannot be written is
// reported and left out, the other rows still written. VOR rows of one short name (ignoring
// case) share one file.
BreakOutPlan ComposeBreakOut(const BreakOutRequest& request);

// Writes each file whole, replacing a file of that name; the texts of the files that could
// not be written, each with its path and the reason.
std::vector<std::string> WriteBreakOutFiles(const std::vector<BreakOutFile>& files);

} // namespace tessaly
