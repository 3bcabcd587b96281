// The array editor's file operations: reading an array file into the grids, writing the
// grids to one, and writing a built-in glide-slope array.
#include <filesystem>

#include <QCheckBox>
#include <QLineEdit>

#include "common/file_resolver.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "navaid/array_file_access.h"
#include "navaid/array_import.h"
#include "navaid/array_units.h"
#include "navaid/builtin_gs_arrays.h"
#include "navaid/frmLocArrayEdit.h"
#include "platform/file_dialog.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

constexpr const char* kReadErrorTitle = "Array Data Error";
constexpr const char* kSaveTitle = "Save Array";
// Looked up with column - 1, so the order must follow grid columns 1 to 9: a fault in column 4 is
// reported as "Y".
constexpr const char* kColumnNames[] = {
    "Num", "Side", "X", "Y", "Z", "CSB Amplitude", "CSB Phase", "SBO Amplitude", "SBO Phase"};

std::string BoxText(const QLineEdit& box) { return platform::ToWindows1252(box.text()); }

// The block and target selectors are bit sets: 1 stands for course, 2 for clearance and 3 for
// both.
bool Includes(uint8_t selector, uint8_t bit) { return (selector & bit) != 0; }

const char* NotFoundText(uint8_t block) {
  return block == 1 ? "Course array data not found in file..."
                    : "Clearance array data not found in file...";
}

// The grid a block goes into under the selectors, 0 for none.
int BlockGrid(bool clearance, uint8_t block, uint8_t target) {
  const uint8_t own = clearance ? 2 : 1;
  if (!Includes(block, own))
    return 0;
  // With target 3 each block goes to its own grid. With a single target the block must be selected
  // alone: clearance with block 2 and target 1 goes into grid 1, but block 3 with target 1 places
  // nothing.
  return target == 3 ? own : (block == own ? target : 0);
}

// A block counts only if it was found, has at least one element and has a grid to go to under the
// selectors.
bool Placeable(const std::optional<ArrayBlock>& found, bool clearance, uint8_t block,
               uint8_t target) {
  return found && !found->elements.empty() && BlockGrid(clearance, block, target) != 0;
}

std::string CellFaultText(const ArrayCellFault& fault) {
  std::string where = fault.block == 1 ? "Course array" : "Clearance array";
  // Row 0 means the fault belongs to the array as a whole, so no cell is named.
  if (fault.row > 0)
    where += ", row " + std::to_string(fault.row) + ", column " + kColumnNames[fault.column - 1];
  return "The array was not saved. " + where + ": " + fault.reason +
         ". Correct the cell and save again.";
}

} // namespace

// Reads and parses the whole file before it touches a grid or a box, so a file that fails outside
// loading leaves them as they were. While bytLoading is 1, a failure lays out the target grids
// afresh instead. Returns true once at least one block has been placed. A selector of 0 means both
// blocks or both grids.
bool frmLocArrayEdit::ReadArrayFile(const std::string& strPath, uint8_t bytBlock, uint8_t bytTarget,
                                    uint8_t bytParts) {
  bytClrFound = 0;
  dblUnitCode = WorkingUnit();
  if (bytBlock == 0)
    bytBlock = 3;
  if (bytTarget == 0)
    bytTarget = 3;
  const fs::path path = strPath.empty() ? fs::path() : ResolveCaseInsensitive(strPath);
  // The error_code overload keeps a file system error from throwing; such a path then counts as
  // not existing.
  std::error_code ignored;
  const bool exists = !strPath.empty() && fs::is_regular_file(path, ignored);
  const std::optional<std::vector<std::string>> lines = exists ? ReadTextLines(path) : std::nullopt;
  if (!lines) {
    ShowReadFailure(strPath, {}, bytBlock, bytTarget, bytLoading == 1);
    return false;
  }
  auto parsed = ParseArrayFile(*lines);
  if (const auto* fault = std::get_if<ArrayFileFault>(&parsed)) {
    ShowReadFailure(path.string(), *fault, bytBlock, bytTarget, bytLoading == 1);
    return false;
  }
  const ArrayFileContents& contents = std::get<ArrayFileContents>(parsed);
  // This check must come before the layout below, or a file with nothing to place would already
  // have cost the user the grids.
  if (!Placeable(contents.course, false, bytBlock, bytTarget) &&
      !Placeable(contents.clearance, true, bytBlock, bytTarget)) {
    if (bytLoading == 1)
      ShowReadFailure(path.string(), {}, bytBlock, bytTarget, true);
    else // the file is sound but holds nothing for these selectors
      platform::ShowMessageBox(std::string(NotFoundText(bytBlock)) + "\n" + path.string(),
                               kReadErrorTitle);
    return false;
  }
  // PlaceBlock hands the grid's current texts to TakeBlockIntoRows, so the layout has to be done
  // before a block is placed.
  for (int grid = 1; grid <= 2; ++grid)
    if (Includes(bytTarget, static_cast<uint8_t>(grid)))
      LayoutArrayGrid(grid);
  // A pull keeps the File name: saving on close must not write the mixed array over the
  // file it was pulled from.
  if (Includes(bytBlock, 1) && bytTarget == 3)
    txtInData[0]->setText(platform::FromWindows1252(contents.name));

  ScenarioRecord& scenario = shared_.udtScenario;
  // The description, units, width and separation are taken over even if the block has no elements
  // to place; only PlaceBlock depends on Placeable.
  if (Includes(bytBlock, 2) && contents.clearance) {
    const ArrayBlock& block = *contents.clearance;
    bytClrFound = 1;
    chkIncludeCLR->setChecked(true);
    txtInData[2]->setText(platform::FromWindows1252(block.description));
    scenario.ClearanceSpacingUnits = block.spacing_unit;
    scenario.ClearanceAmpUnits = block.amp_units;
    scenario.ClearancePhaseUnits = block.phase_units;
    txtInData[3]->setText(platform::FromWindows1252(block.clearance_width_deg));
    txtInData[4]->setText(platform::FromWindows1252(block.separation_db));
    if (Placeable(contents.clearance, true, bytBlock, bytTarget))
      PlaceBlock(block, BlockGrid(true, bytBlock, bytTarget), bytParts);
  }
  if (Includes(bytBlock, 1) && contents.course) {
    const ArrayBlock& block = *contents.course;
    txtInData[1]->setText(platform::FromWindows1252(block.description));
    scenario.CourseSpacingUnits = block.spacing_unit;
    scenario.CourseAmpUnits = block.amp_units;
    scenario.CoursePhaseUnits = block.phase_units;
    if (Placeable(contents.course, false, bytBlock, bytTarget))
      PlaceBlock(block, BlockGrid(false, bytBlock, bytTarget), bytParts);
  }
  // When both grids are targets and no clearance block was taken, grid 2 must not keep an earlier
  // array, and the check box must be off so that WriteArrayFile leaves clearance out.
  if (bytClrFound == 0 && bytTarget == 3) {
    LayoutArrayGrid(2);
    chkIncludeCLR->setChecked(false);
  }
  return true;
}

void frmLocArrayEdit::PlaceBlock(const ArrayBlock& block, int grid, uint8_t parts) {
  const double frequency_mhz = shared_.udtScenario.NavaidFrequencyMHz;
  // Converts by way of feet: the block's unit to feet, then feet to the working unit. The
  // frequency is needed because spacing may be given in wavelengths.
  const double factor = ArrayUnitToFeet(block.spacing_unit, frequency_mhz) *
                        ArrayUnitFromFeet(WorkingUnit(), frequency_mhz);
  ShowGridContents(grid, TakeBlockIntoRows(block, parts, factor, GridContents(grid)));
  // The grid's currents are labelled with the words of the block they came from.
  if (Includes(parts, kTakeDistribution)) {
    amp_units_[static_cast<std::size_t>(grid)] = block.amp_units;
    phase_units_[static_cast<std::size_t>(grid)] = block.phase_units;
  }
}

void frmLocArrayEdit::ShowReadFailure(const std::string& path, const ArrayFileFault& fault,
                                      uint8_t block, uint8_t target, bool as_missing) {
  if (!as_missing) {
    const std::string where =
        fault.line == 0
            ? std::string(" cannot be opened")
            : " cannot be read: line " + std::to_string(fault.line) + ", " + fault.reason;
    platform::ShowMessageBox("The array file " + path + where + ". The grids were left unchanged.",
                             kReadErrorTitle);
    return;
  }
  for (int grid = 1; grid <= 2; ++grid)
    if (Includes(target, static_cast<uint8_t>(grid)))
      LayoutArrayGrid(grid);
  platform::ShowMessageBox(NotFoundText(block), kReadErrorTitle);
  if (target == 3)
    chkIncludeCLR->setChecked(false);
}

// Collects the element rows and the current labels only. The caller adds the description and, for
// clearance, the width and separation. Rows start at 1 because row 0 holds the titles, and grid
// column 1 goes to fields[0].
ArrayBlock frmLocArrayEdit::GridBlock(int intGrid) const {
  ArrayBlock block;
  block.amp_units = amp_units_[static_cast<std::size_t>(intGrid)];
  block.phase_units = phase_units_[static_cast<std::size_t>(intGrid)];
  const platform::FlexGrid& grid = *grdArray[static_cast<std::size_t>(intGrid)];
  const uint8_t count = CountArrayElements(intGrid);
  for (int row = 1; row <= count; ++row) {
    ArrayElementFields fields;
    for (std::size_t column = 1; column <= fields.size(); ++column)
      fields[column - 1] = grid.TextMatrix(row, static_cast<int>(column));
    block.elements.push_back(std::move(fields));
  }
  return block;
}

// Returns true only after the file has been written. Each refusal, cancelled dialog or error
// returns false with bytModified untouched, so the array still counts as unsaved. With bytNoDialog
// other than 0 it writes straight to the default path.
bool frmLocArrayEdit::WriteArrayFile(uint8_t bytNoDialog) {
  const std::string name = TrimBlanks(BoxText(*txtInData[0]));
  if (name.empty()) {
    platform::ShowMessageBox("The array has no File name. Enter one and save again.", kSaveTitle);
    return false;
  }
  const std::string extension = Extension();
  const fs::path default_path = ResolveInFolder(ParaFolder(), name + extension);
  // The question comes up only for a read-only default file. After a No the work goes on, because
  // the dialog may still choose another file; if the path stays the same, the check further down
  // refuses it.
  if (IsReadOnlyForUser(default_path) &&
      platform::ShowYesNoMessageBox("Array file is read only. Remove flag and continue?",
                                    kSaveTitle)) {
    std::string error;
    if (!ClearReadOnly(default_path, error)) {
      platform::ShowMessageBox(error, kSaveTitle);
      return false;
    }
  }
  const double frequency_mhz = shared_.udtScenario.NavaidFrequencyMHz;
  ArrayFileToWrite file;
  file.extension = extension;
  // Coordinates are written in wavelengths whatever the working unit is, so the factor runs from
  // the working unit to feet and on to wavelengths.
  file.coordinate_factor = ArrayUnitToFeet(WorkingUnit(), frequency_mhz) *
                           ArrayUnitFromFeet(kSpacingWavelengths, frequency_mhz);

  fs::path path = default_path;
  if (bytNoDialog == 0) {
    const std::string pattern = "*" + extension;
    platform::FileDialogRequest request;
    request.title = kSaveTitle;
    request.initial_folder = ParaFolder();
    request.file_name = default_path.string();
    request.filter = pattern + "|" + pattern;
    request.save = true;
    const std::optional<std::string> chosen = platform::AskFileName(this, request);
    if (!chosen)
      return false;
    path = *chosen;
    // The extension and the resolved case must be settled before the overwrite question, so that
    // it asks about the very file that will be written.
    if (!path.has_extension())
      path += extension;
    path = ResolveCaseInsensitive(path.string());
    // The program's file dialog leaves the overwrite question to its caller.
    std::error_code ignored;
    if (fs::exists(path, ignored) &&
        !platform::ShowYesNoMessageBox(
            path.filename().string() + " already exists.\nDo you want to replace it?", kSaveTitle))
      return false;
  }
  // Checked again because the dialog may have chosen a different file from the one tested above.
  if (IsReadOnlyForUser(path)) {
    platform::ShowMessageBox("Array file is read only. Must save under a different name.",
                             kSaveTitle);
    return false;
  }
  const std::string file_name = path.filename().string();
  // The stored name ends at the first dot, so "north.v2" followed by an extension becomes "north".
  // The File box takes the same name after the save.
  file.name = file_name.substr(0, file_name.find('.'));
  file.course = GridBlock(1);
  file.course.description = BoxText(*txtInData[1]);
  if (chkIncludeCLR->isChecked()) {
    file.clearance = GridBlock(2);
    file.clearance->description = BoxText(*txtInData[2]);
    file.clearance->clearance_width_deg = BoxText(*txtInData[3]);
    file.clearance->separation_db = BoxText(*txtInData[4]);
  }
  // All cells are formatted before the file is opened for writing, so a faulty cell leaves the
  // file on disk untouched.
  auto formatted = FormatArrayFile(file);
  if (const auto* fault = std::get_if<ArrayCellFault>(&formatted)) {
    platform::ShowMessageBox(CellFaultText(*fault), kSaveTitle);
    return false;
  }
  if (const std::string error = WriteTextLines(path, std::get<std::vector<std::string>>(formatted));
      !error.empty()) {
    platform::ShowMessageBox("The array was not saved: " + error, kSaveTitle);
    return false;
  }
  txtInData[0]->setText(platform::FromWindows1252(file.name));
  bytModified = 0;
  return true;
}

// Returns the path of the written file, or the text "Error". A template number out of range fails
// without a message; a failed write shows one first.
std::string frmLocArrayEdit::WriteBuiltInGsArray(uint8_t bytTemplate) {
  if (bytTemplate >= kBuiltInGsArrayCount)
    return "Error";
  std::string error;
  const fs::path path = WriteBuiltInGsFile(ParaFolder(), bytTemplate, error);
  if (path.empty()) {
    platform::ShowMessageBox("The built-in array was not written: " + error, kSaveTitle);
    return "Error";
  }
  return path.string();
}

} // namespace tessaly
