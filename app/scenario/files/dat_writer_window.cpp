/*
 * Connects the scenario file writer to the windows: it collects the panel fields, the scatterer
 * table and the shared state into one DatWriterInput and starts the write. The clearance texts are
 * read before the write and put back after it. The writer gets its questions and messages as
 * functions, so the dialogs stay on this side.
 */
#include "scenario/files/dat_writer_window.h"

#include <QLabel>

#include "panel/panel_link.h"
#include "platform/flex_grid.h"
#include "platform/loaded_windows.h"
#include "platform/text_1252.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "scenario/files/capture_effect_window.h"
#include "services/main_frame.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

// The table's rows from row 1 to its last; every form stops at its first row without a
// scatterer name.
std::vector<ScatGridRow> ReadScatterTable([[maybe_unused]] const QWidget& main) {
  const platform::FlexGrid& grid = *TheScatterTable().Frame().grdSelect;
  const auto cell = [&grid](int r, int column) {
    // A column the grid does not have reads as empty text, so a narrower table still gives
    // complete rows.
    return column < grid.Cols() ? grid.TextMatrix(r, column) : std::string();
  };
  std::vector<ScatGridRow> rows;
  // Grid row 0 is left out, so rows[i] is table row i + 1, as the writers expect. Columns 1 to 8
  // fill ScatGridRow in its member order.
  for (int r = 1; r < grid.Rows(); ++r)
    rows.push_back({cell(r, 1), cell(r, 2), cell(r, 3), cell(r, 4), cell(r, 5), cell(r, 6),
                    cell(r, 7), cell(r, 8)});
  return rows;
}

// The plot-parameter file's unit line: 2 when the panel shows relative signal strength.
uint8_t SignalUnitOfPanel() { return PanelUnitsOption(2) ? 2 : 1; }

// True, for answer 1, means going on without the track.
bool AskContinueWithoutTrack() {
  return AskYesNo(1, "but no .DS file exists", "Continue without Dynamic Scats?",
                  "Dynamic Scattering is selected,") == 1;
}

} // namespace

ClearancePanelTexts ReadClearancePanel() {
  const PanelLink& panel = ThePanel();
  return {panel.FieldText(Box::ClearanceWidth), panel.FieldText(Box::ClearanceSeparation),
          platform::ToWindows1252(TheScatterTable().Frame().lblScatDir->text())};
}

void WriteClearancePanel(const ClearancePanelTexts& panel) {
  // While frmValidate is loaded the two clearance boxes are left alone; the folder label is set in
  // either case.
  if (!platform::IsFormLoaded("frmValidate")) {
    ThePanel().SetField(Box::ClearanceWidth, panel.clearance_width);
    ThePanel().SetField(Box::ClearanceSeparation, panel.clearance_separation);
  }
  TheScatterTable().Frame().lblScatDir->setText(platform::FromWindows1252(panel.scatter_folder));
}

bool WriteDatFile(QWidget& main, const std::filesystem::path& strdatFile,
                  const DatFileSteps& steps) {
  ClearancePanelTexts panel = ReadClearancePanel();
  DatWriterInput input{Shared(),
                       ThePanel().FieldText(Box::Facility2),
                       panel,
                       TheMainFrame().ProgramFolder(),
                       steps,
                       ThePanel().Filling(),
                       platform::IsFormLoaded("frmValidate"),
                       &ShowCaptureEffectMessage,
                       ReadScatterTable(main),
                       &AskContinueWithoutTrack,
                       false,
                       SignalUnitOfPanel(),
                       ChosenSegmentNumbers(PanelSegmentChoice())};
  const bool written = WriteDatFile(strdatFile, input);
  // The texts go back whether or not the file was written.
  WriteClearancePanel(panel);
  return written;
}

} // namespace tessaly
