/*
 * Joins the main window to the scenario file writer, which itself knows nothing of widgets. The
 * window's texts and scatterer table are gathered into one input, the writer runs on it, and the
 * clearance texts it may have changed go back to the window. Texts become Windows-1252 on the way
 * in and are converted back on the way out.
 */
#include "scenario/dat_writer_window.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/flex_grid.h"
#include "platform/loaded_windows.h"
#include "platform/text_1252.h"
#include "scenario/capture_effect_window.h"
#include "shell/frmMain.h"
#include "shell/message_requests.h"

namespace tessaly {
namespace {

constexpr std::size_t kArrayTypeBox = 2;
constexpr std::size_t kClearanceWidthBox = 38;
constexpr std::size_t kClearanceSeparationBox = 41;

std::string BoxText(const frmMain& main, std::size_t box) {
  return platform::ToWindows1252(main.txtInData[box]->text());
}

// The table's rows from row 1 until the first row without a scatterer name; the writer
// stops at that row anyway.
std::vector<ScatterTableRow> ReadScatterTable(const frmMain& main) {
  std::vector<ScatterTableRow> rows;
  const platform::FlexGrid& grid = *main.grdSelect;
  for (int r = 1; r < grid.Rows(); ++r) {
    ScatterTableRow row;
    // Grid columns keep their numbers as cell numbers, so cell 0 stays empty, as do the cells of
    // columns a narrower grid lacks.
    for (int column = 1; column <= 8 && column < grid.Cols(); ++column)
      row.cell[static_cast<std::size_t>(column)] = grid.TextMatrix(r, column);
    rows.push_back(std::move(row));
  }
  return rows;
}

bool AskContinueWithoutTrack() {
  // The last argument is shown as the first line of the dialog, above the other two.
  return AskYesNo(1, "but no .DS file exists", "Continue without Dynamic Scats?",
                  "Dynamic Scattering is selected,") == 1;
}

} // namespace

ClearancePanelTexts ReadClearancePanel(const frmMain& main) {
  return {BoxText(main, kClearanceWidthBox), BoxText(main, kClearanceSeparationBox),
          platform::ToWindows1252(main.lblScatDir->text())};
}

void WriteClearancePanel(frmMain& main, const ClearancePanelTexts& panel) {
  // While frmValidate is loaded the two clearance boxes keep their text; the scatterer folder
  // label is refreshed either way.
  if (!platform::IsFormLoaded("frmValidate")) {
    main.txtInData[kClearanceWidthBox]->setText(platform::FromWindows1252(panel.clearance_width));
    main.txtInData[kClearanceSeparationBox]->setText(
        platform::FromWindows1252(panel.clearance_separation));
  }
  main.lblScatDir->setText(platform::FromWindows1252(panel.scatter_folder));
}

bool WriteDatFile(frmMain& main, const std::filesystem::path& strdatFile,
                  const DatFileSteps& steps) {
  ClearancePanelTexts panel = ReadClearancePanel(main);
  // The values are positional and must follow the member order of DatWriterInput. The panel is
  // held by reference, which is how the writer's changes reach the local copy.
  DatWriterInput input{Shared(),
                       BoxText(main, kArrayTypeBox),
                       panel,
                       main.ProgramFolder(),
                       steps,
                       main.bytPanelFill == 1,
                       platform::IsFormLoaded("frmValidate"),
                       &ShowCaptureEffectMessage,
                       ReadScatterTable(main),
                       &AskContinueWithoutTrack,
                       false,
                       1}; // the signal-strength unit option joins with the VOR panel
  const bool written = WriteDatFile(strdatFile, input);
  // Runs after a failed write as well, so the window shows whatever the writer had put into the
  // panel by then.
  WriteClearancePanel(main, panel);
  return written;
}

} // namespace tessaly
