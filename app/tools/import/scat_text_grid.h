// The plate list as the editable grid of the "Load Scatterer Text File" window sees it: the
// list read into rows of nine cells, the rows written back as ILS card files (.PSC), and the
// moves of the grid's floating cell editor. The window only moves cells.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/import/scat_list_import.h"

namespace tessaly {

inline constexpr int kTextGridRows = 100;  // data rows under the title row
inline constexpr int kTextGridColumns = 9; // Name, X1, Y1, X2, Y2, Gnd Elev, Height, Tilt, Comment
inline constexpr int kTextGridListLines = 500;

using TextGridRow = std::array<std::string, kTextGridColumns>;

struct TextGridRead {
  std::vector<TextGridRow> rows;
  int lines_not_taken = 0; // list lines from the start row on beyond the 500 lines or 100 rows
};

// The start row as typed: a whole number, else 1.
int TextGridStartRow(const std::string& text);

// The list's lines from `start_row` on as grid rows. Each line fills as many columns as it
// has fields, the comment taking the rest of a longer line; an empty field is "0"; fields 2
// to 8 are numbers written "#####0.00", or kept as read when they are not numbers.
TextGridRead ReadTextGridRows(const std::vector<std::string>& lines, int start_row,
                              const std::string& delimiter);

// The three or four lines of one row's card file part; `header` adds the CM line.
std::string TextGridCard(const TextGridRow& row, char unit_letter, bool header);

struct TextGridWrite {
  bool complete = false;                // "Import Complete" is shown
  std::string error;                    // what stopped the command, for one message
  std::vector<WrittenScatFile> written; // the files written, in order
};

// Why the rows up to the first empty name cannot be written, naming the first row that makes
// no plate that can scatter: an empty X1, Y1, X2, Y2 or Height cell, a value cell that holds
// no number, two ends at one point, a height not above 0, or a name that cannot be a file
// name. Empty when every row makes a plate; an empty Gnd Elev or Tilt cell counts 0.
std::string TextGridRowsProblem(const std::vector<TextGridRow>& rows);

// Writes the rows up to the first empty name into `folder`: one file per name, the rows of a
// name in grid order (a later run of the name appends to its first run's file). Each file is
// replaced through a temporary file. A name that is no plain file name writes nothing.
TextGridWrite WriteTextGridFiles(const std::filesystem::path& folder,
                                 const std::vector<TextGridRow>& rows, char unit_letter);

// The names of the files WriteTextGridFiles would replace: those of the rows' names that
// exist in `folder` already (found ignoring case), in the order of the rows.
std::vector<std::string> ExistingTextGridFiles(const std::filesystem::path& folder,
                                               const std::vector<TextGridRow>& rows);
// The question asked before they are replaced.
std::string ReplaceFilesQuestion(const std::filesystem::path& folder,
                                 const std::vector<std::string>& files);

// The cell the floating editor moves to after Enter in (row, column): one column to the
// right up to Tilt; from Tilt and Comment to the next row's Name, never past row 100.
std::pair<int, int> TextGridCellAfterEnter(int row, int column);

} // namespace tessaly
