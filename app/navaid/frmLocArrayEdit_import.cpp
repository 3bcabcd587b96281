// Taking elements into the array editor from elsewhere: one block of another array file
// into one grid, or an ASY element list into both grids. Each reads and checks its whole
// file before it touches the window, so a file that fails leaves the user's array as it was.
#include <filesystem>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "common/paths.h"
#include "common/shared_state.h"
#include "common/text_lines.h"
#include "navaid/array_import.h"
#include "navaid/array_units.h"
#include "navaid/asy_file.h"
#include "navaid/asy_grid_rows.h"
#include "navaid/frmLocArrayEdit.h"
#include "platform/file_dialog.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"

namespace tessaly {
namespace {

constexpr const char* kAsyFailure = "Error trying to read or decipher .ASY file!";

// The parsed list shaped into cell texts, or why the file cannot be imported.
std::variant<AsyGridRows, std::string> ReadAsyRows(const std::string& path,
                                                   double feet_to_working) {
  const std::optional<std::vector<std::string>> lines = ReadTextLines(path);
  if (!lines)
    return std::string("The file cannot be opened.");
  auto parsed = ParseAsyFile(*lines);
  if (const auto* fault = std::get_if<AsyFault>(&parsed))
    return "Line " + std::to_string(fault->line) + ": " + fault->reason + ".";
  auto rows = AsyToGridRows(std::get<AsyFile>(parsed), feet_to_working);
  if (const auto* fault = std::get_if<std::string>(&rows))
    return "The currents cannot be normalized: " + *fault + ".";
  return std::get<AsyGridRows>(rows);
}

} // namespace

void frmLocArrayEdit::cmdPullFromFile_Click(int /*index*/) { PullFromFile(1); }

void frmLocArrayEdit::Command1_Click() { PullFromFile(2); }

void frmLocArrayEdit::PullFromFile(int intGrid) {
  const std::optional<std::string> chosen = AskArrayFileToOpen("Pull From File");
  if (!chosen)
    return;
  // Each row of options: "CRS", "CLR", then "All", "Spacing", "Distribution".
  const std::size_t crs = intGrid == 1 ? 2 : 0;
  const std::size_t all = intGrid == 1 ? 3 : 0;
  const uint8_t block = optPull[crs]->isChecked() ? 1 : 2;
  const uint8_t parts = optPullAll[all]->isChecked()       ? kTakeAll
                        : optPullAll[all + 1]->isChecked() ? kTakeSpacing
                                                           : kTakeDistribution;
  if (!ReadArrayFile(*chosen, block, static_cast<uint8_t>(intGrid), parts))
    return;
  if (intGrid == 1)
    bytModified = 1;
  else
    chkIncludeCLR->setChecked(true);
}

void frmLocArrayEdit::cmdImportASY_Click() {
  platform::FileDialogRequest request;
  request.title = "Import ASY";
  request.initial_folder = shared_.strAppPath;
  request.filter = "ASY Files|*.asy";
  request.must_exist = true;
  const std::optional<std::string> chosen = platform::AskFileName(this, request);
  if (!chosen)
    return;
  const double feet_to_working =
      ArrayUnitFromFeet(WorkingUnit(), shared_.udtScenario.NavaidFrequencyMHz);
  const auto read = ReadAsyRows(*chosen, feet_to_working);
  if (const auto* reason = std::get_if<std::string>(&read)) {
    platform::ShowMessageBox(std::string(kAsyFailure) + "\n" + *reason, "Error");
    return;
  }
  const AsyGridRows& rows = std::get<AsyGridRows>(read);
  chkIncludeCLR->setChecked(rows.clearance.has_value());
  LayoutArrayGrid(1);
  LayoutArrayGrid(2);
  // The name alone, so the path's length never matters.
  const std::string file_name = std::filesystem::path(*chosen).filename().string();
  txtInData[0]->setText(platform::FromWindows1252(FileNameFromPath(file_name, 0)));
  txtInData[1]->setText(platform::FromWindows1252(rows.description));
  txtInData[2]->setText(platform::FromWindows1252(rows.description));
  txtInData[3]->setText(platform::FromWindows1252(rows.clearance_width));
  const std::pair<int, const std::vector<ArrayElementFields>*> blocks[] = {
      {1, &rows.course}, {2, rows.clearance ? &*rows.clearance : nullptr}};
  for (const auto& [grid_index, elements] : blocks) {
    if (!elements)
      continue;
    platform::FlexGrid& grid = *grdArray[static_cast<std::size_t>(grid_index)];
    grid.SetRedraw(false);
    for (std::size_t row = 0; row < elements->size(); ++row)
      for (std::size_t column = 1; column <= std::tuple_size_v<ArrayElementFields>; ++column)
        grid.SetTextMatrix(static_cast<int>(row) + 1, static_cast<int>(column),
                           (*elements)[row][column - 1]);
    grid.SetRedraw(true);
    amp_units_[static_cast<std::size_t>(grid_index)] = kAmpMagnitude;
    phase_units_[static_cast<std::size_t>(grid_index)] = kPhaseDegrees;
  }
}

} // namespace tessaly
