/*
 * Turns the editor's table into quoted, tab-separated lines and back, and keeps a one-line marker
 * file in the same scratch folder. Saving reads the cells through the callbacks and writes the
 * file chosen by the navaid kind; loading reads that file and puts its fields back by position. A
 * save and the load that follows must use kinds of the same family to meet on one file.
 */
#include "scatterers/scat_grid_backup.h"

#include <algorithm>
#include <system_error>

#include "common/file_resolver.h"
#include "common/records_scenario.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "scatterers/scat_editor_modes.h"

namespace tessaly {
std::filesystem::path ScatGridBackupPath(const std::filesystem::path& scratch, uint8_t NavaidType) {
  const bool vor_layouts = NavaidType == kNavaidVor || NavaidType == kNavaidTacan;
  return ResolveInFolder(scratch, vor_layouts ? "VScatGridBak.txt" : "ScatGridBak.txt");
}

std::vector<std::string> ComposeScatGridBackup(const GridCellAccess& cells, int data_columns) {
  std::vector<std::string> lines;
  // The row limit is tested first, so no cell past row kScatEditorMaxScatterers is read.
  for (int row = 1; row <= kScatEditorMaxScatterers && !cells.read(row, 1).empty(); ++row) {
    std::string line;
    for (int col = 1; col <= data_columns; ++col) {
      if (col > 1)
        line += '\t';
      // An empty cell still writes its two quotes, which keeps the later fields at their column's
      // position.
      line += '"' + cells.read(row, col) + '"';
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string SaveScatGridBackup(const std::filesystem::path& scratch, uint8_t NavaidType,
                               const GridCellAccess& cells, int data_columns) {
  const std::vector<std::string> lines = ComposeScatGridBackup(cells, data_columns);
  if (lines.empty())
    return {};
  return WriteTextLines(ScatGridBackupPath(scratch, NavaidType), lines);
}

void RestoreScatGridBackup(const std::vector<std::string>& lines, const GridCellAccess& cells,
                           int data_columns) {
  const int rows = std::min<int>(static_cast<int>(lines.size()), kScatEditorMaxScatterers);
  for (int row = 1; row <= rows; ++row) {
    const std::string& line = lines[row - 1];
    // One field more than there are tabs: a line with two tabs fills columns 1 to 3 at most.
    const int fields = static_cast<int>(std::count(line.begin(), line.end(), '\t')) + 1;
    for (int col = 1; col <= std::min(data_columns, fields); ++col) {
      std::string text = line;
      std::string field = GetFieldLong(text, col, "\t");
      const std::string value = StripQuotes(field);
      if (!value.empty())
        cells.write(row, col, value);
    }
  }
}

void LoadScatGridBackup(const std::filesystem::path& scratch, uint8_t NavaidType,
                        const GridCellAccess& cells, int data_columns) {
  const auto lines = ReadTextLines(ScatGridBackupPath(scratch, NavaidType));
  if (lines)
    RestoreScatGridBackup(*lines, cells, data_columns);
}

std::filesystem::path CrashMarkerPath(const std::filesystem::path& scratch) {
  return ResolveInFolder(scratch, "CrashCheck.txt");
}

bool CreateCrashMarker(const std::filesystem::path& scratch) {
  // The writer returns an error text, so empty means success.
  return WriteTextLines(CrashMarkerPath(scratch), {"CrashCheck"}).empty();
}

void RemoveCrashMarker(const std::filesystem::path& scratch) {
  // The error code keeps a file system failure from throwing; an absent marker is no error.
  std::error_code ignored;
  std::filesystem::remove(CrashMarkerPath(scratch), ignored);
}

} // namespace tessaly
