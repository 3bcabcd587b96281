// The segment grid's in-place editor: a key on a cell of columns 1 to 7 opens txtData over
// it, Enter commits through the entry conversions and moves on, a click on the grid commits
// the text with only its unit letter converted; in column 0 a key steps the flight type.
#include <QLabel>
#include <QLineEdit>

#include "common/shared_state.h"
#include "common/system_text.h"
#include "navaid/frmVORFlight.h"
#include "navaid/grid_cell_editing.h"
#include "navaid/vor_segment_entry.h"
#include "navaid/vor_segment_file.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"

namespace tessaly {
namespace {

// Pasted text stands selected from its second character, so the next key keeps its first.
void ShowPasted(QLineEdit& box, const QString& text) {
  box.setText(text);
  box.setSelection(1, static_cast<int>(text.size()) - 1);
}

} // namespace

void frmVORFlight::ShowColumnTip(int col) {
  // A column without a tip text leaves the label as it stands.
  if (const std::optional<std::string> tip = SegmentColumnTip(col, RangesInKm()))
    lblTip->setText(platform::FromWindows1252(*tip));
}

void frmVORFlight::grdPoints_KeyPress(int key_ascii) {
  // The cell is remembered because the grid's current cell can move while the editor is open;
  // Enter and click both store into this remembered cell.
  intEditRow = grdPoints->Row();
  intEditCol = grdPoints->Col();
  ShowColumnTip(intEditCol);
  if (intEditCol == 0) {
    if (key_ascii == kKeyEnter) {
      intEditCol = 1;
      grdPoints->SetCurrentCell(intEditRow, 1);
      return;
    }
    // ToggleFlightType works on a copy of the row and may change more than the type, so the whole
    // row is written back.
    VorSegmentRow row = GridRow(intEditRow);
    shared_.udtRunSettings.bytRunType = ToggleFlightType(row);
    SetGridRow(intEditRow, row);
    return;
  }
  // With the editor already open, a key that still reaches the grid is appended to its text, and
  // Enter is ignored here.
  if (!txtData->isHidden()) {
    if (key_ascii == kKeyCtrlV)
      ShowPasted(*txtData, txtData->text() + platform::FromWindows1252(ClipboardText()));
    else if (key_ascii != kKeyEnter)
      txtData->setText(txtData->text() + QChar(key_ascii));
    return;
  }
  OpenCellEditor(key_ascii);
}

void frmVORFlight::OpenCellEditor(int key_ascii) {
  OpenCellEditBox(*txtData, *grdPoints, *this, grdPoints->TextMatrix(intEditRow, intEditCol),
                  key_ascii);
  if (key_ascii == kKeyCtrlV)
    ShowPasted(*txtData, platform::FromWindows1252(ClipboardText()));
}

void frmVORFlight::HideCellEditor() { CloseCellEditBox(*txtData); }

// Esc drops the typed text and is swallowed, so it does not go on to close the dialog. Enter is
// swallowed unless the text was refused.
bool frmVORFlight::txtData_KeyPress(int key_ascii) {
  if (key_ascii == kKeyEscape) {
    HideCellEditor();
    grdPoints->setFocus();
    return true;
  }
  return key_ascii == kKeyEnter && CommitCellEditor();
}

bool frmVORFlight::CommitCellEditor() {
  const SegmentCommit commit = CommitSegmentText(platform::ToWindows1252(txtData->text()),
                                                 intEditCol, shared_.udtRunSettings.bytDistUnits);
  if (commit.end == SegmentCommitEnd::Refused)
    return false;
  // A refused text has returned above, so there is a cell to store. A rejected step is stored too:
  // "0" in column 7 leaves "0.000" in the grid while the editor stays open.
  grdPoints->SetTextMatrix(intEditRow, intEditCol, *commit.cell);
  if (commit.end == SegmentCommitEnd::StepRejected) {
    txtData->setText(platform::FromWindows1252(commit.editor_text));
    platform::ShowMessageBox(commit.message, "Error");
    txtData->setFocus();
    txtData->selectAll();
  } else {
    HideCellEditor();
  }
  // The row rules run after the store because they derive other cells from the committed one; they
  // take int16_t references, hence the copies.
  int16_t row = static_cast<int16_t>(intEditRow);
  int16_t col = static_cast<int16_t>(intEditCol);
  LinkSegmentCells(row, col);
  if (commit.end == SegmentCommitEnd::Next) {
    // From (3,7) this leads to (4,0), but from (20,7) to (20,0), as row 20 is the last one
    // written.
    const SegmentCell next = NextSegmentCell({intEditRow, intEditCol}, kVorFileSegmentRows);
    grdPoints->SetCurrentCell(next.row, next.col);
    grdPoints->setFocus();
  }
  return true;
}

void frmVORFlight::grdPoints_Click() {
  if (txtData->isHidden()) {
    ShowColumnTip(grdPoints->Col());
    return;
  }
  // The grid already stands on the clicked cell, while intEditRow and intEditCol still name the
  // edited one. The clicked cell is kept so that it can be made current again after the store.
  const int clicked_row = grdPoints->Row();
  const int clicked_col = grdPoints->Col();
  grdPoints->SetTextMatrix(intEditRow, intEditCol,
                           ClickSegmentText(platform::ToWindows1252(txtData->text()), intEditCol,
                                            shared_.udtRunSettings.bytDistUnits));
  HideCellEditor();
  grdPoints->SetCurrentCell(clicked_row, clicked_col);
  grdPoints->viewport()->update();
  int16_t row = static_cast<int16_t>(intEditRow);
  int16_t col = static_cast<int16_t>(intEditCol);
  LinkSegmentCells(row, col);
}

void frmVORFlight::ClearSegmentGrid() {
  grdPoints->SetRedraw(false);
  // Row 0 is emptied as well, so the headers are gone until SetupSegmentGrid writes them again.
  for (int row = 0; row < grdPoints->Rows(); ++row)
    for (int col = 0; col < grdPoints->Cols(); ++col)
      grdPoints->SetTextMatrix(row, col, "");
  grdPoints->SetRedraw(true);
}

void frmVORFlight::cmdNew_Click() {
  ClearSegmentGrid();
  SetupSegmentGrid();
}

} // namespace tessaly
