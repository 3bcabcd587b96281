/*
 * Runs the record reader on the shared scenario state and carries its outcome into the window. The
 * reader gives back box texts, disabled boxes, grid cells and labels as data, and these are shown
 * before the failure text is looked at, so a file that breaks off can still leave its first part
 * on screen. After a failure message the outcome decides whether the navaid panel is set up anew.
 */
#include "scenario/files/dat_reader_window.h"

#include <QLabel>

#include "common/shared_state.h"
#include "panel/panel_link.h"
#include "platform/flex_grid.h"
#include "platform/loaded_windows.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"
#include "scatterers/scat_grid.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "scenario/files/dat_reader.h"
#include "views/plan_view_area.h"

namespace tessaly {
namespace {

void ShowWhatWasRead(const DatReadOutcome& outcome) {
  if (outcome.grid_header_kind)
    SetScatGridHeader(*TheScatterTable().Frame().grdSelect, *outcome.grid_header_kind);
  for (const BoxWrite& write : outcome.boxes)
    ThePanel().SetField(write.box, write.text);
  for (Box box : outcome.disabled_boxes)
    ThePanel().EnableField(box, false);
  for (const GridCellWrite& cell : outcome.cells)
    TheScatterTable().Frame().grdSelect->SetTextMatrix(cell.row, cell.col, cell.text);
  if (outcome.scat_dir_label)
    TheScatterTable().Frame().lblScatDir->setText(
        platform::FromWindows1252(*outcome.scat_dir_label));
}

// A VOR or TACAN file that failed leaves that navaid's defaults and a redrawn plan view.
void ResetNavaidPanel(uint8_t navaid_type) {
  // Any type but VOR takes the TACAN branch, so the caller must first make sure the scenario is
  // one of the two.
  if (navaid_type == kNavaidVor)
    PanelInitVOR(0);
  else
    PanelInitTACAN();
  PanelMainScreenSetup(navaid_type);
  PanelShowFacilityValues(0, 0);
  ThePlanView().DrawAllCloseUp();
}

} // namespace

void ReadDatFile(std::string& strFile) {
  SharedState& shared = Shared();
  DatReaderContext context;
  context.validation_loaded = platform::IsFormLoaded("frmValidate");
  context.GetLELandLDU = [] { ThePanel().GetLELandLDU(); };
  const DatReadOutcome outcome = ReadDatFileRecords(shared, strFile, context);

  ShowWhatWasRead(outcome);
  if (!context.validation_loaded)
    SetRefPointLabel(*TheScatterTable().Frame().lblScatRefPoint,
                     shared.udtIterSettings.intScatRefBits);
  if (outcome.failure.empty())
    return;
  platform::ShowMessageBox(outcome.failure, "");
  if (!outcome.reset_navaid_panel)
    return;
  // Cleared even when the validation window is loaded; in that case only the panel reset is left
  // out.
  shared.udtSession.bytFileBeingOpened = 0;
  if (!context.validation_loaded)
    ResetNavaidPanel(shared.udtScenario.NavaidType);
}

} // namespace tessaly
