/*
 * Takes a snapshot of the scenario held in memory and on screen, and puts it back later. It covers
 * the shared records, the scatterer table and its labels, the panel's boxes and options, and the
 * stored VOR flight file. Restoring goes from the records to the panel layout and then to the kept
 * widget values, since laying out can overwrite what was set before it. The panel and the
 * scatterer table must be installed for both directions; the main frame and the plan view are
 * optional.
 */
#include "scenario/files/kept_scenario.h"

#include <filesystem>
#include <system_error>

#include <QLabel>

#include "common/atomic_file.h"
#include "common/text_lines.h"
#include "navaid/vor_segment_file.h"
#include "panel/panel_link.h"
#include "platform/flex_grid.h"
#include "scatterers/scat_grid.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "scenario/files/scenario_save.h"
#include "services/main_frame.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

std::vector<std::vector<std::string>> TableCells(const platform::FlexGrid& grid) {
  std::vector<std::vector<std::string>> cells(static_cast<std::size_t>(grid.Rows()));
  for (int row = 0; row < grid.Rows(); ++row)
    for (int col = 0; col < grid.Cols(); ++col)
      cells[static_cast<std::size_t>(row)].push_back(grid.TextMatrix(row, col));
  return cells;
}

// The grid is cleared and given the headings of the kept navaid kind before the cells go in.
// Copying stops at the smaller of the kept and the present size: 20 kept rows put into a 15-row
// grid fill 15, and the rest are dropped.
void PutTableBack(platform::FlexGrid& grid, uint8_t navaid_type,
                  const std::vector<std::vector<std::string>>& cells) {
  ClearScatGrid(grid, navaid_type);
  SetScatGridHeader(grid, navaid_type);
  for (std::size_t row = 0; row < cells.size() && static_cast<int>(row) < grid.Rows(); ++row)
    for (std::size_t col = 0; col < cells[row].size() && static_cast<int>(col) < grid.Cols(); ++col)
      grid.SetTextMatrix(static_cast<int>(row), static_cast<int>(col), cells[row][col]);
}

} // namespace

KeptScenario KeepScenario() {
  const PanelLink& panel = ThePanel();
  ScatterTableFrame& table = TheScatterTable().Frame();
  KeptScenario kept;
  kept.records = Shared();
  kept.scatterer_folder = table.lblScatDir->text();
  kept.reference_point = table.lblScatRefPoint->text();
  kept.table = TableCells(*table.grdSelect);
  for (int i = 0; i < kBoxCount; ++i) {
    kept.boxes[static_cast<std::size_t>(i)] = panel.FieldText(static_cast<Box>(i));
    kept.boxes_enabled[static_cast<std::size_t>(i)] = panel.FieldEnabled(static_cast<Box>(i));
  }
  for (int i = 0; i < 4; ++i)
    kept.flight_types[static_cast<std::size_t>(i)] = panel.FlightTypeOption(i);
  // Unit options are numbered 1 and 2, so slot 0 of the array is not filled here and not read when
  // restoring.
  for (int i = 1; i <= 2; ++i)
    kept.units[static_cast<std::size_t>(i)] = panel.UnitsOption(i);
  // If the flight file yields no content, the value stays empty, and restoring takes that as a
  // file to be removed.
  if (TheMainFrame.Installed())
    kept.vor_flight = ReadWholeFile(VorFlightFilePath(TheMainFrame().ProgramFolder().string()));
  return kept;
}

void RestoreScenario(const KeptScenario& kept) {
  SharedState& shared = Shared();
  // The records go back first, so the navaid kind read next, which picks the layout and the table
  // headings, is that of the kept scenario.
  shared = kept.records;
  const uint8_t navaid = shared.udtScenario.NavaidType;
  if (TheMainFrame.Installed()) {
    const std::filesystem::path flight = VorFlightFilePath(TheMainFrame().ProgramFolder().string());
    std::error_code ignored;
    if (kept.vor_flight) {
      std::string error;
      WriteFileAtomically(flight, *kept.vor_flight, error);
    } else {
      // Called with an error code so that it does not throw; a file that is already gone is the
      // wanted state anyway.
      std::filesystem::remove(flight, ignored);
    }
  }
  PanelLink& panel = ThePanel();
  panel.GetLELandLDU();
  // The layout for the navaid kind comes before the options and boxes below, so that the kept
  // values have the last word over anything it fills in.
  panel.MainScreenSetup(navaid);
  if (IsVorKind(navaid))
    panel.FillVORFlightTypeList("");
  for (int i = 0; i < 4; ++i)
    panel.SetFlightTypeOption(i, kept.flight_types[static_cast<std::size_t>(i)]);
  for (int i = 1; i <= 2; ++i)
    panel.SetUnitsOption(i, kept.units[static_cast<std::size_t>(i)]);
  // Text and enabled state are kept separately, so a disabled box gets its old text back as well.
  for (int i = 0; i < kBoxCount; ++i) {
    panel.SetField(static_cast<Box>(i), kept.boxes[static_cast<std::size_t>(i)]);
    panel.EnableField(static_cast<Box>(i), kept.boxes_enabled[static_cast<std::size_t>(i)]);
  }
  ScatterTableFrame& table = TheScatterTable().Frame();
  PutTableBack(*table.grdSelect, navaid, kept.table);
  table.lblScatDir->setText(kept.scatterer_folder);
  table.lblScatRefPoint->setText(kept.reference_point);
  shared = kept.records; // laying the panel out may touch the records
  if (TheMainFrame.Installed())
    TheMainFrame().ShowScenarioPath(shared.strCurrentDatFile);
  if (ThePlanView.Installed()) {
    // The mark is cleared before drawing, so the redraw does not count outlines from the scenario
    // being replaced as loaded.
    ThePlanView().Frame().udtPlanView.bytOutlinesLoaded = 0;
    ThePlanView().DrawAllCloseUp();
  }
}

} // namespace tessaly
