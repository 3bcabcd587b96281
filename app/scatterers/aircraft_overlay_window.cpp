/*
 * Fills the scatterer table with aircraft rows worked out from two files: a list that matches
 * aircraft numbers to scatterer files, and the plate file named in the current table row. The
 * current row gives the plate name and is also the point the new rows are placed from. The files
 * are read and checked before the first write, so a stop on either of them leaves the table as it
 * was.
 */
#include <filesystem>

#include "common/file_resolver.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "common/units.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "scatterers/aircraft_overlay.h"
#include "scatterers/scat_grid.h"
#include "scatterers/scat_row_transforms_window.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/scatterer_row.h"

namespace tessaly {
namespace {

constexpr const char* kTitle = "AC Ovrly";

constexpr const char* kOverlayNeeds =
    "This feature requires a plate file with the aircraft locations and orientations and the "
    "number of the aircraft in the comment. It also requires an 'ACOverlay.txt' file with the "
    "comment numbers from the plates matched to their respective scatterer files [Ex: 1,747]";

void Tell(const std::string& text) {
  platform::ShowMessageBox(text, kTitle, platform::MessageBoxIcon::Exclamation);
}

} // namespace

void AddAircraftOverlayRows() {
  const SharedState& shared = Shared();
  platform::FlexGrid& grid = *TableFrame().grdSelect;
  const int current_row = grid.Row();
  // The list is looked for beside the current data file, while the plate file further down comes
  // from the scatterer folder.
  const std::filesystem::path list_path = ResolveInFolder(
      std::filesystem::path(shared.strCurrentDatFile).parent_path(), kAircraftOverlayListName);
  std::error_code error;
  // The empty name is tested apart because its parent folder is empty too and says nothing about
  // where the list lies. With the error code a failed lookup counts as false instead of throwing.
  if (shared.strCurrentDatFile.empty() || !std::filesystem::is_regular_file(list_path, error)) {
    platform::ShowMessageBox(kOverlayNeeds, "");
    return;
  }
  const std::optional<std::vector<std::string>> list_lines = ReadTextLines(list_path);
  if (!list_lines) {
    Tell("The aircraft list\n" + list_path.string() +
         "\ncould not be read. Check that the file may be read and try again.");
    return;
  }
  const std::vector<AircraftOverlayEntry> entries = ReadAircraftOverlayList(*list_lines);
  const GridCellAccess cells = CellsOf(grid);
  // Row 0 or a row with a blank kind cell names no plate, and an empty list matches no aircraft;
  // control then goes straight to the redraw.
  if (!entries.empty() && current_row >= 1 &&
      !TrimBlanks(cells.read(current_row, kScatColKind)).empty()) {
    const std::string plate_name = TrimBlanks(cells.read(current_row, kScatColName)) + ".PSC";
    const std::filesystem::path plate_path = ResolveInFolder(shared.strScatDir, plate_name);
    const std::optional<std::vector<std::string>> plate_lines =
        std::filesystem::is_regular_file(plate_path, error) ? ReadTextLines(plate_path)
                                                            : std::nullopt;
    if (!plate_lines) {
      Tell("The plate file " + plate_name + " of row " + std::to_string(current_row) +
           " was not found in the scatterer folder\n" + shared.strScatDir +
           "\nNo aircraft were added. Choose the row of the plate file that marks the aircraft.");
      return;
    }
    // A display unit without a factor counts as 1, which amounts to feet.
    const double feet_per_unit = FeetPerDisplayUnit(shared.udtRunSettings.bytDistUnits).value_or(1);
    const AircraftPlateReading reading = ReadAircraftPlates(*plate_lines, entries, feet_per_unit,
                                                            shared.udtScenario.NavaidFrequencyMHz);
    if (!reading.error.empty()) {
      Tell("In the plate file " + plate_path.string() + " " + reading.error +
           ".\nNo aircraft were added. Correct the file and try again.");
      return;
    }
    const AircraftRowsOutcome outcome =
        WriteAircraftRows(cells, grid.Rows(), current_row, reading.aircraft);
    // A partial result is not undone: aircraft that found a row stay, and the redraw below still
    // runs for them.
    if (outcome.not_placed > 0)
      Tell("The table has no free row left below row " + std::to_string(current_row) + ": " +
           std::to_string(outcome.not_placed) + " of " + std::to_string(reading.aircraft.size()) +
           " aircraft were not placed. To place them, remove the rows just added, free rows "
           "below the plate row and press \"AC Ovrly\" again.");
  }
  RedrawAfterRowChange();
}

} // namespace tessaly
