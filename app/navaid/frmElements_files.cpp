// The element pattern editor's file operations: reading a file in any form into the grid,
// writing the point list in the count form, and emptying and counting the grid.
#include <filesystem>

#include <QLineEdit>
#include <QRadioButton>

#include "common/atomic_file.h"
#include "common/file_resolver.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "navaid/array_file_access.h"
#include "navaid/frmElements.h"
#include "platform/file_dialog.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// The name a user knows a file by: no folder, cut before its first dot.
std::string BaseName(const std::string& path) {
  // Both separators count, so "C:\nav\LPD.old.lel" and "nav/LPD.lel" both give "LPD". A name
  // without a dot is kept whole, because substr accepts npos as a length.
  const std::size_t slash = path.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return name.substr(0, name.find('.'));
}

// Row 0 marks a fault of the pattern as a whole, such as too many points, and then no row is
// named.
std::string WriteFaultText(const PatternWriteFault& fault) {
  const std::string where = fault.row == 0 ? "" : "row " + std::to_string(fault.row) + ": ";
  return "The element file was not saved; " + where + fault.reason +
         ". Correct the table and save again.";
}

// The point list ends at the first blank amplitude; points below such a gap would be
// left out of the file without a word.
std::optional<PatternWriteFault> GapInPointList(const platform::FlexGrid& grid) {
  // The counted points fill rows 1 to count, and row count + 1 is the blank one, so the search
  // starts at count + 2. With row 4 blank and row 5 filled, count is 3, the search meets row 5 at
  // once and the fault names row 4.
  const long count = frmElements::CountPatternPoints(grid);
  for (int row = static_cast<int>(count) + 2; row < frmElements::kPatternGridRows; ++row)
    if (!TrimBlanks(grid.TextMatrix(row, 1)).empty())
      return PatternWriteFault{static_cast<std::size_t>(count) + 1,
                               "the amplitude is blank while row " + std::to_string(row) +
                                   " below it holds one"};
  return std::nullopt;
}

} // namespace

// Blanks the cells of the heading row too, so the headings have to be written again afterwards.
// The number of rows stays as it is.
void frmElements::ClearPatternGrid() {
  grdScat->SetRedraw(false);
  for (int row = 0; row < grdScat->Rows(); ++row)
    for (int col = 0; col < grdScat->Cols(); ++col)
      grdScat->SetTextMatrix(row, col, "");
  grdScat->SetTextMatrix(0, 0, "Azimuth (deg)");
  grdScat->SetTextMatrix(0, 1, "Amplitude (norm)");
  grdScat->SetCellFont("Arial", 8, true);
  grdScat->SetRedraw(true);
}

// Only the amplitude column decides: rows that hold an azimuth alone are not points. Both row
// limits are tested before the cell is read, so a full grid ends the count without reading past
// it.
long frmElements::CountPatternPoints(const platform::FlexGrid& grid) {
  long count = 0;
  while (count + 1 < grid.Rows() && count + 1 < kPatternGridRows &&
         !TrimBlanks(grid.TextMatrix(static_cast<int>(count) + 1, 1)).empty())
    ++count;
  return count;
}

// The grid is emptied and the name shown before the file is looked for, so a missing file leaves
// an empty grid under the requested name.
void frmElements::ReadElementFile(const std::string& strPath) {
  ClearPatternGrid();
  txtInData[0]->setText(platform::FromWindows1252(BaseName(strPath)));
  if (strPath.empty())
    return;
  const fs::path path = ResolveCaseInsensitive(strPath);
  std::error_code error;
  // The error_code overload reports failure through its result instead of throwing. A missing file
  // or a folder ends the read without a message.
  if (!fs::is_regular_file(path, error))
    return;
  const std::optional<std::vector<std::string>> lines = ReadTextLines(path);
  if (!lines) {
    platform::ShowMessageBox("The element file " + path.string() + " could not be opened.", "");
    return;
  }
  const PatternRead read = ParseElementPattern(*lines);
  WritePatternRows(read.rows);
  // The rows up to the fault are already in the grid here. Returning before DrawPattern leaves
  // them unsorted and the plot as it was.
  if (read.fault) {
    platform::ShowMessageBox("The element file " + path.string() + " could not be read at line " +
                                 std::to_string(read.fault->line) + ": " + read.fault->reason +
                                 ". The rows read before it are shown; check the file before "
                                 "saving over it.",
                             "");
    return;
  }
  DrawPattern();
}

// Returns true only once the file is written. A cancelled dialog, an empty name, a read-only file,
// a pattern fault and a failed write all return false.
bool frmElements::SaveElementFile() {
  const uint8_t navaid = shared_.udtScenario.NavaidType;
  const std::string name = TrimBlanks(platform::ToWindows1252(txtInData[0]->text()));
  platform::FileDialogRequest request;
  request.title = "Save Element Pattern";
  request.initial_folder = ParaFolder();
  request.file_name = (fs::path(ParaFolder()) / (name + Extension())).string();
  request.filter = ElementFilter(navaid);
  request.save = true;
  const std::optional<std::string> chosen = platform::AskFileName(this, request);
  if (!chosen)
    return false;
  strSavedFile = *chosen;
  shared_.strDataDir = fs::path(*chosen).parent_path().string();
  if (chosen->empty())
    return false;
  const fs::path path = ResolveCaseInsensitive(*chosen);
  intReadOnly = IsReadOnlyForUser(path) ? 1 : 0;
  if (intReadOnly == 1) {
    platform::ShowMessageBox("Element file is read only. Must save under a different name.", "");
    return false;
  }
  auto formatted = FormatElementPattern(PatternRows(), AmplitudesInDb());
  // A gap replaces whatever the formatter returned, text or fault, so nothing is written while an
  // amplitude stands below a blank one.
  if (const std::optional<PatternWriteFault> gap = GapInPointList(*grdScat))
    formatted = *gap;
  if (const auto* fault = std::get_if<PatternWriteFault>(&formatted)) {
    platform::ShowMessageBox(WriteFaultText(*fault), "");
    return false;
  }
  std::string error;
  if (!WriteFileAtomically(path, std::get<std::string>(formatted), error)) {
    platform::ShowMessageBox("The element file " + path.string() + " was not saved: " + error, "");
    return false;
  }
  // The shown name changes only after the write succeeded; a refused save keeps the old one.
  txtInData[0]->setText(platform::FromWindows1252(BaseName(path.string())));
  return true;
}

} // namespace tessaly
