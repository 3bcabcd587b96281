// The waypoint grid's in-place editor: a key on a cell opens txtData over it, Enter commits
// through the entry conversions and moves on, a click on the grid commits the text as it
// stands; Ctrl+C copies the current cell and Ctrl+V pastes tab-separated rows.
#include <QLabel>
#include <QLineEdit>

#include "common/platform_hooks.h"
#include "common/shared_state.h"
#include "common/system_text.h"
#include "navaid/frmUserParms.h"
#include "navaid/point_grid_entry.h"
#include "platform/flex_grid.h"
#include "platform/text_1252.h"

namespace tessaly {
namespace {

// Cell text is held as Windows-1252 bytes, so it is decoded on its way into the editor and encoded
// again when it goes back to the grid.
QString Text(const std::string& bytes) { return platform::FromWindows1252(bytes); }

} // namespace

// Remembers the cell the key arrived on. Commit, click and paste work on this remembered cell,
// since the grid's current cell may have moved by then.
void frmUserParms::grdPoints_KeyPress(int key_ascii) {
  intEditRow = grdPoints->Row();
  intEditCol = grdPoints->Col();
  if (txtData->isVisible()) {
    // A key that still reaches the grid while the editor is open is added to the editor's text;
    // Enter adds nothing.
    if (key_ascii != kKeyEnter)
      txtData->setText(txtData->text() + QChar(key_ascii));
    return;
  }
  if (key_ascii == kKeyCtrlC) {
    CopyCurrentCell();
    return;
  }
  if (key_ascii == kKeyCtrlV) {
    PasteIntoPointGrid();
    return;
  }
  OpenCellEditor(key_ascii);
}

void frmUserParms::OpenCellEditor(int key_ascii) {
  // The cell's corner is relative to the grid's viewport, while the editor is placed in window
  // coordinates.
  const QPoint corner =
      grdPoints->viewport()->mapTo(this, QPoint(grdPoints->CellLeft(), grdPoints->CellTop()));
  txtData->setGeometry(corner.x(), corner.y(), grdPoints->CellWidth(), grdPoints->CellHeight());
  txtData->show();
  txtData->raise();
  txtData->setFocus();
  const std::string cell = grdPoints->TextMatrix(intEditRow, intEditCol);
  // Enter carries no character of its own: it opens the cell's present text for editing, where
  // another key replaces that text.
  const QString typed = key_ascii == kKeyEnter ? QString() : QString(QChar(key_ascii));
  if (cell.empty()) {
    if (txtData->text().isEmpty())
      txtData->setText(typed);
    txtData->setCursorPosition(1);
  } else if (key_ascii == kKeyEnter) {
    txtData->setText(Text(cell));
    // With all of it selected, the next typed key replaces the old text.
    txtData->selectAll();
  } else {
    txtData->setText(typed);
    txtData->end(false);
  }
}

void frmUserParms::HideCellEditor() {
  // The text is cleared as well as hidden, because OpenCellEditor fills an empty cell's editor
  // only when it holds nothing; leftover text would turn up in the next empty cell.
  txtData->hide();
  txtData->clear();
}

void frmUserParms::grdPoints_Click() {
  if (!txtData->isVisible())
    return;
  // The grid already stands on the clicked cell, so the text goes to the remembered one and the
  // clicked cell is made current again afterwards.
  const int clicked_row = grdPoints->Row();
  const int clicked_col = grdPoints->Col();
  grdPoints->SetTextMatrix(intEditRow, intEditCol, platform::ToWindows1252(txtData->text()));
  HideCellEditor();
  grdPoints->SetCurrentCell(clicked_row, clicked_col);
  grdPoints->viewport()->update();
}

void frmUserParms::txtData_KeyPress(int key_ascii) {
  if (key_ascii == kKeyEnter) {
    CommitCellEditor();
    return;
  }
  if (key_ascii == kKeyEscape)
    return;
  bytGenerated = 0;
  ShowFileStatus();
}

void frmUserParms::CommitCellEditor() {
  const CellCommit commit = CommitCellText(platform::ToWindows1252(txtData->text()), intEditCol,
                                           shared_.udtScenario, shared_.udtRunSettings);
  if (!commit.editor_text.empty())
    txtData->setText(Text(commit.editor_text));
  HideCellEditor();
  grdPoints->SetTextMatrix(intEditRow, intEditCol, commit.cell);
  grdPoints->viewport()->update();
  if (!commit.stay) {
    // From (1, 1) the next cell is (1, 2), and from (3, 3) it is (4, 1). On the last row, column 3
    // leads back to column 2 of the same row.
    const GridCell next = NextCellAfterCommit({intEditRow, intEditCol}, grdPoints->Rows() - 1);
    grdPoints->SetCurrentCell(next.row, next.col);
  } else {
    grdPoints->SetCurrentCell(intEditRow, intEditCol);
  }
  grdPoints->setFocus();
}

void frmUserParms::CopyCurrentCell() {
  WritePlatformClipboardText(grdPoints->TextMatrix(grdPoints->Row(), grdPoints->Col()));
}

void frmUserParms::PasteIntoPointGrid() {
  grdPoints->SetRedraw(false);
  const GridCell start{intEditRow, intEditCol};
  // The last row and column bound the paste. The text "1\t2\n3\t4" pasted at (5, 1) fills (5, 1),
  // (5, 2), (6, 1) and (6, 2).
  for (const PastedCell& cell :
       PlanPaste(ClipboardText(), start, grdPoints->Rows() - 1, grdPoints->Cols() - 1))
    grdPoints->SetTextMatrix(cell.at.row, cell.at.col, cell.text);
  grdPoints->SetCurrentCell(intEditRow, intEditCol);
  grdPoints->SetRedraw(true);
}

} // namespace tessaly
