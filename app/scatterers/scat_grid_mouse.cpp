// The scatterer editor's table under the mouse: whole-row selection with Shift, the value
// tip, the Tools menu at the pointer, the commit of an open cell box by a click on another
// cell, and the tab stops and backup as the table gains and loses the focus.
#include <exception>

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

#include "common/shared_state.h"
#include "platform/flex_grid.h"
#include "platform/loaded_windows.h"
#include "platform/text_1252.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_grid_mouse_rules.h"

namespace tessaly {

// The table's own handling comes first, as the table moves its current cell before the
// editor looks at it. Only the left button moves it: the right one keeps the selection
// the Tools menu works on.
bool frmPlateScatCreate::HandleTableMouse(QEvent& event) {
  if (in_table_mouse_)
    return false;
  const auto pass_to_table = [&] {
    in_table_mouse_ = true;
    QCoreApplication::sendEvent(grdScat->viewport(), &event);
    in_table_mouse_ = false;
  };
  switch (event.type()) {
  case QEvent::MouseButtonPress: {
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    if (mouse.button() == Qt::LeftButton)
      pass_to_table();
    grdScat_MouseDown(mouse.button(), mouse.modifiers());
    return true;
  }
  case QEvent::MouseButtonRelease: {
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    click_pending_ = false;
    if (mouse.button() == Qt::LeftButton)
      pass_to_table();
    const bool clicked = click_pending_;
    click_pending_ = false;
    grdScat_MouseUp(mouse.button(), mouse.position().toPoint());
    if (clicked)
      grdScat_Click();
    return true;
  }
  case QEvent::MouseMove:
    grdScat_MouseMove(static_cast<const QMouseEvent&>(event).position().toPoint());
    return false;
  case QEvent::ToolTip: {
    const auto& help = static_cast<const QHelpEvent&>(event);
    if (grdScat->toolTip().isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help.globalPos(), grdScat->toolTip(), grdScat->viewport());
    return true;
  }
  default:
    return false;
  }
}

void frmPlateScatCreate::grdScat_MouseDown(Qt::MouseButton button,
                                           Qt::KeyboardModifiers modifiers) {
  const Qt::KeyboardModifiers held =
      modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (button != Qt::LeftButton || held != Qt::ShiftModifier)
    return;
  const int row_sel = grdScat->RowSel();
  grdScat->SetCurrentCell(grdScat->Row(), 0);
  grdScat->SetSelectionCorner(row_sel, grdScat->Cols() - 1);
}

void frmPlateScatCreate::grdScat_MouseMove(QPoint point) {
  try {
    const int row = grdScat->rowAt(point.y());
    if (row < grdScat->FixedRows())
      return; // the header row, or below the last row
    const int col = grdScat->columnAt(point.x());
    const std::string tip =
        col < 0 ? std::string()
                : ValueTipText(grdScat->TextMatrix(row, col), Shared().udtRunSettings.bytDistUnits);
    grdScat->setToolTip(platform::FromWindows1252(tip));
  } catch (const std::exception&) {
  }
}

void frmPlateScatCreate::grdScat_MouseUp(Qt::MouseButton button, QPoint point) {
  try {
    if (button != Qt::LeftButton) {
      mnuTools->popup(grdScat->viewport()->mapToGlobal(point));
      return;
    }
    if (!IsSingleCellRelease(grdScat->Row(), grdScat->Col(), grdScat->RowSel(), grdScat->ColSel()))
      return;
    if (txtData->isVisible() && !CommitCellBoxByMouse())
      return;
    HideCellBox(true);
    if (grdScat->ColSel() < 2 && grdScat->RowSel() < 2)
      RedrawCompleteRows();
  } catch (const std::exception&) {
  }
}

// The rules run on the edited cell as Enter runs them there; the clicked cell is current
// again once they are done. A commit that stops leaves the edited cell current, its box
// open and the typed text in the cell, which the table then counts as changed.
bool frmPlateScatCreate::CommitCellBoxByMouse() {
  const int clicked_row = grdScat->Row();
  const int clicked_col = grdScat->Col();
  grdScat->SetCurrentCell(EditRow, EditCol);
  const bool committed = CommitCellBox(CellCommitKey::Mouse);
  MarkTableChanged();
  if (committed)
    grdScat->SetCurrentCell(clicked_row, clicked_col);
  grdScat->viewport()->update();
  return committed;
}

void frmPlateScatCreate::grdScat_Click() {
  if (IsSingleCellRelease(grdScat->Row(), grdScat->Col(), grdScat->RowSel(), grdScat->ColSel()))
    RedrawCompleteRows();
}

// While the table has the focus Tab moves between its cells, so no other control may
// take it.
void frmPlateScatCreate::grdScat_GotFocus() { platform::WalkTabStops(*this, grdScat, false); }

void frmPlateScatCreate::grdScat_LostFocus() {
  if (!txtData->isVisible())
    platform::WalkTabStops(*this, grdScat, true);
  SaveScatGridBackup();
}

} // namespace tessaly
