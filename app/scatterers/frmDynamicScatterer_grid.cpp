// The node grid's keys and its in-place editor: a character key opens txtData over the
// current cell with that character, Enter, Right, Up and Down commit it through the entry
// rules of the column and move on; Ctrl+C and Ctrl+V copy and paste one cell.
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include "common/platform_hooks.h"
#include "common/shared_state.h"
#include "common/system_text.h"
#include "platform/flex_grid.h"
#include "platform/text_1252.h"
#include "scatterers/frmDynamicScatterer.h"

namespace tessaly {

void frmDynamicScatterer::grdPoints_KeyPress(int key_ascii) {
  bytTrackChanged = 1;
  edit_row_ = grdPoints->Row();
  edit_col_ = grdPoints->Col();
  if (txtData->isVisible()) {
    if (key_ascii != kKeyEnter && key_ascii >= 32)
      txtData->setText(txtData->text() + QChar(key_ascii));
    return;
  }
  switch (key_ascii) {
  case kKeyTab:
    return;
  case kKeyCtrlC:
    WritePlatformClipboardText(grdPoints->TextMatrix(edit_row_, edit_col_));
    return;
  case kKeyCtrlV:
    grdPoints->SetTextMatrix(edit_row_, edit_col_, ClipboardText());
    return;
  case kKeyEnter:
    if (edit_col_ < kTrackGridCols) {
      grdPoints->SetCurrentCell(edit_row_, std::max(edit_col_ + 1, 1));
    } else {
      grdPoints->SetCurrentCell(std::min(edit_row_ + 1, kTrackGridRows), 1);
      grdPoints->horizontalScrollBar()->setValue(0);
    }
    return;
  default:
    OpenCellEditor(key_ascii);
  }
}

void frmDynamicScatterer::OpenCellEditor(int key_ascii) {
  const QPoint corner =
      grdPoints->viewport()->mapTo(this, QPoint(grdPoints->CellLeft(), grdPoints->CellTop()));
  txtData->setGeometry(corner.x(), corner.y(), grdPoints->CellWidth(), grdPoints->CellHeight());
  // The typed character starts a new value; the cell's old one is not offered.
  txtData->setText(platform::FromWindows1252(std::string(1, static_cast<char>(key_ascii))));
  txtData->show();
  txtData->raise();
  txtData->setFocus();
  txtData->end(false);
}

void frmDynamicScatterer::HideCellEditor() {
  txtData->hide();
  txtData->clear();
}

bool frmDynamicScatterer::txtData_KeyDown(int key) {
  switch (key) {
  case Qt::Key_Escape:
    HideCellEditor();
    grdPoints->setFocus();
    return true;
  case Qt::Key_Return:
  case Qt::Key_Enter:
  case Qt::Key_Right:
    CommitCellEditor(TrackCommitKey::EnterOrRight);
    return true;
  case Qt::Key_Up:
    CommitCellEditor(TrackCommitKey::Up);
    return true;
  case Qt::Key_Down:
    CommitCellEditor(TrackCommitKey::Down);
    return true;
  default:
    return false;
  }
}

void frmDynamicScatterer::CommitCellEditor(TrackCommitKey key) {
  if (edit_row_ < 1 || edit_col_ < 1) {
    HideCellEditor();
    return;
  }
  TrackGridCells cells = GridCells();
  const int row =
      CommitTrackEntry(cells, platform::ToWindows1252(txtData->text()), edit_row_,
                       grdPoints->RowSel(), edit_col_, shared_.udtRunSettings.bytDistUnits);
  SetGridCells(cells);
  HideCellEditor();
  const TrackCell next = CellAfterTrackCommit({row, edit_col_}, key);
  grdPoints->SetCurrentCell(next.row, next.col);
  grdPoints->setFocus();
}

} // namespace tessaly
