/*
 * Reads and writes the editor grid's selected row for code that knows only OverlayRow; each call
 * looks the row up afresh and first checks the guarded pointer, which turns null when the form is
 * destroyed.
 */
#include "critical_area/overlay_editor_row.h"

#include "critical_area/frmDrawOverlayCA.h"
#include "platform/flex_grid.h"

namespace tessaly {

OverlayEditorRow::OverlayEditorRow(frmDrawOverlayCA& editor) : editor_(&editor) {}

std::string OverlayEditorRow::Cell(int column) const {
  if (editor_.isNull()) {
    return {};
  }
  const platform::FlexGrid& grid = *editor_->grdSelect;
  return grid.TextMatrix(grid.Row(), column);
}

void OverlayEditorRow::SetCell(int column, const std::string& text) {
  if (editor_.isNull()) {
    return;
  }
  platform::FlexGrid& grid = *editor_->grdSelect;
  grid.SetTextMatrix(grid.Row(), column, text);
}

} // namespace tessaly
