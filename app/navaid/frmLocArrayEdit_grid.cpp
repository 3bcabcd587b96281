// The array editor's hand editing of its grids: the cell editor floating over the current
// cell, side letters, row insertion and deletion, and the popup's Paste, Undo and Auto
// Number.
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include "common/platform_hooks.h"
#include "common/shared_state.h"
#include "navaid/frmLocArrayEdit.h"
#include "platform/flex_grid.h"
#include "platform/text_1252.h"

namespace tessaly {
namespace {

constexpr int kCtrlC = 3;
constexpr int kSideColumn = 2;

// The character a key event types, or 0 for a key that types none (arrows, F keys).
int TypedCharacter(const QKeyEvent& key) {
  // Both Enter keys give the same code, whatever text the event carries.
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
    return frmLocArrayEdit::kKeyEnter;
  if (key.text().isEmpty())
    return 0;
  const int code = key.text().at(0).unicode();
  return code == 127 ? 0 : code;
}

QString CharacterText(int key_ascii) { return QString(QChar(key_ascii)); }

} // namespace

// isHidden tells whether the editor itself was hidden, so the answer holds even while the window
// is not on screen, where isVisible would be false.
bool frmLocArrayEdit::CellEditorOpen() const { return !txtData->isHidden(); }

// Copies the titles and column 0 too, so positions in the copy equal grid positions. Row
// operations and Paste change such a copy and hand it to ShowGridContents.
GridTexts frmLocArrayEdit::GridContents(int intGrid) const {
  const platform::FlexGrid& grid = *grdArray[static_cast<std::size_t>(intGrid)];
  GridTexts texts(grid.Rows(), grid.Cols());
  for (int row = 0; row < grid.Rows(); ++row)
    for (int col = 0; col < grid.Cols(); ++col)
      texts.Set(row, col, grid.TextMatrix(row, col));
  return texts;
}

void frmLocArrayEdit::ShowGridContents(int intGrid, const GridTexts& texts) {
  platform::FlexGrid& grid = *grdArray[static_cast<std::size_t>(intGrid)];
  grid.SetRedraw(false);
  // Only cells that differ are written, with redrawing off meanwhile. The texts must not be larger
  // than the grid.
  for (int row = 0; row < texts.Rows(); ++row)
    for (int col = 0; col < texts.Cols(); ++col)
      if (grid.TextMatrix(row, col) != texts.At(row, col))
        grid.SetTextMatrix(row, col, texts.At(row, col));
  grid.SetRedraw(true);
}

void frmLocArrayEdit::grdArray_KeyPress(int index, int key_ascii) {
  platform::FlexGrid& grid = *grdArray[static_cast<std::size_t>(index)];
  // While an edit is open the stored row and column must stay as they are, because the commit
  // writes to them; so this branch returns before they are set again. Characters sent to the grid
  // are added to the end of the text.
  if (CellEditorOpen()) {
    if (key_ascii == kKeyEnter)
      CommitCellEditor();
    else
      txtData->setText(txtData->text() + CharacterText(key_ascii));
    bytModified = 1;
    return;
  }
  intEditRow = grid.Row();
  intEditCol = grid.Col();
  bytCurGrid = static_cast<uint8_t>(index);
  // The title row and the hidden column hold no element values.
  if (intEditRow < 1 || intEditCol < 1)
    return;
  // The side column needs no editor for these two keys: Enter steps on to X and Space puts in the
  // next letter for this kind of navaid. A typed letter opens the editor as in other columns.
  if (intEditCol == kSideColumn && (key_ascii == kKeyEnter || key_ascii == kKeySpace)) {
    if (key_ascii == kKeyEnter)
      grid.SetCurrentCell(intEditRow, kSideColumn + 1);
    else
      grid.SetTextMatrix(intEditRow, kSideColumn,
                         NextSideLetter(grid.TextMatrix(intEditRow, kSideColumn), GlideSlope()));
    return;
  }
  // Ctrl+C arrives as character 3 and would otherwise replace the cell's text.
  if (key_ascii == kCtrlC)
    return;
  OpenCellEditor(grid, key_ascii);
}

void frmLocArrayEdit::OpenCellEditor(platform::FlexGrid& grid, int key_ascii) {
  edit_grid_ = bytCurGrid;
  // The cell position is relative to the grid's viewport, while the editor is placed in the
  // window's coordinates, so it has to be mapped.
  txtData->setGeometry(QRect(grid.viewport()->mapTo(this, QPoint(grid.CellLeft(), grid.CellTop())),
                             QSize(grid.CellWidth(), grid.CellHeight())));
  const std::string cell = grid.TextMatrix(intEditRow, intEditCol);
  if (cell.empty())
    txtData->setText(key_ascii == kKeyEnter ? QString() : CharacterText(key_ascii));
  else
    txtData->setText(key_ascii == kKeyEnter ? platform::FromWindows1252(cell)
                                            : CharacterText(key_ascii));
  txtData->show();
  txtData->raise();
  txtData->setFocus();
  // After Enter the old value is selected, so the next character replaces it. After a typed
  // character the cursor stands behind it, so the next one follows on.
  if (key_ascii == kKeyEnter && !cell.empty())
    txtData->selectAll();
  else
    txtData->end(false);
}

void frmLocArrayEdit::CloseCellEditor() {
  // Hidden while it has the focus, the editor would pass it on in tab order to the File box,
  // and the values typed next would overwrite the array's name and settings.
  if (focusWidget() == txtData)
    grdArray[edit_grid_]->setFocus();
  txtData->clear();
  txtData->hide();
}

// Takes the text first, because CloseCellEditor clears it. A side entry is reduced to its letter;
// other entries are converted by CommitCellEntry to the working unit and the locale, after which
// the next cell becomes current.
void frmLocArrayEdit::CommitCellEditor() {
  platform::FlexGrid& grid = *grdArray[edit_grid_];
  const std::string typed = platform::ToWindows1252(txtData->text());
  const bool side = intEditCol == kSideColumn;
  grid.SetTextMatrix(intEditRow, intEditCol,
                     side ? SideFromEntry(typed)
                          : CommitCellEntry(typed, static_cast<uint8_t>(dblUnitCode),
                                            shared_.udtScenario, shared_.udtRunSettings));
  CloseCellEditor();
  // A side letter keeps its cell, so that Space can step it on.
  if (!side) {
    const auto [row, col] = CellAfterCommit(intEditRow, intEditCol, grid.Rows() - 1);
    grid.SetCurrentCell(row, col);
  }
  grid.setFocus();
}

void frmLocArrayEdit::txtData_KeyPress(int key_ascii) {
  bytModified = 1;
  if (key_ascii == kKeyEnter)
    CommitCellEditor();
  else if (key_ascii == kKeyEscape)
    CloseCellEditor();
  else
    txtData->insert(CharacterText(key_ascii));
}

// Writes the text as typed, without the conversion of CommitCellEditor. The click may be on the
// other grid, so bytCurGrid follows it while edit_grid_ still names the grid being edited.
void frmLocArrayEdit::grdArray_Click(int index) {
  bytCurGrid = static_cast<uint8_t>(index);
  if (!CellEditorOpen())
    return;
  grdArray[edit_grid_]->SetTextMatrix(intEditRow, intEditCol,
                                      platform::ToWindows1252(txtData->text()));
  CloseCellEditor();
}

void frmLocArrayEdit::grdArray_KeyDown(int index, int key_code) {
  bytModified = 1;
  if (key_code != kKeyInsert && key_code != kKeyDelete)
    return;
  const platform::FlexGrid& grid = *grdArray[static_cast<std::size_t>(index)];
  GridTexts texts = GridContents(index);
  if (key_code == kKeyInsert)
    InsertGridRows(texts, grid.Row(), grid.RowSel());
  else
    DeleteGridRows(texts, grid.Row(), grid.RowSel());
  ShowGridContents(index, texts);
}

void frmLocArrayEdit::grdArray_MouseMove(int /*index*/, bool left_button_held) {
  if (left_button_held)
    bytUndoReady = 0;
}

void frmLocArrayEdit::grdArray_MouseUp(int index, bool right_button, int x, int y) {
  const platform::FlexGrid& grid = *grdArray[static_cast<std::size_t>(index)];
  // The selection may have been dragged in any direction, so the corners are put in order: from
  // row 4 up to row 3 is stored as 3 to 4. The range is kept for either button, since the popup's
  // Paste uses it later.
  const CellRange range = OrderedRange(grid.Row(), grid.RowSel(), grid.Col(), grid.ColSel());
  intSelRow1 = range.row1;
  intSelRow2 = range.row2;
  intSelCol1 = range.col1;
  intSelCol2 = range.col2;
  if (!right_button || intSelRow1 == 0)
    return;
  shared_.bytArrayGridIndex = static_cast<uint8_t>(index);
  mnuUndo->setEnabled(bytUndoReady == 1);
  mnuEdit->popup(grid.viewport()->mapToGlobal(QPoint(x, y)));
}

void frmLocArrayEdit::mnuPaste_Click() {
  const int index = shared_.bytArrayGridIndex;
  bytModified = 1;
  // The raw clipboard: the line end after the last line decides whether it is pasted.
  const std::string text = ReadPlatformClipboardText();
  if (text.empty() || index < 1 || index > 2)
    return;
  GridTexts texts = GridContents(index);
  const CellRange range{intSelRow1, intSelRow2, intSelCol1, intSelCol2};
  // The old cells must be saved before the paste changes the copy. Each paste replaces the saved
  // set, so one level can be undone, and undo_grid_ remembers its grid in case the popup is next
  // opened on the other one.
  undo_cells_ = SaveCells(texts, range);
  undo_grid_ = index;
  bytUndoReady = 1;
  PasteIntoRange(texts, range, SplitPastedText(text));
  ShowGridContents(index, texts);
}

void frmLocArrayEdit::mnuUndo_Click() {
  if (bytUndoReady != 1)
    return;
  GridTexts texts = GridContents(undo_grid_);
  RestoreCells(texts, undo_cells_);
  ShowGridContents(undo_grid_, texts);
  // With the flag cleared, a second Undo does nothing until the next paste.
  bytUndoReady = 0;
  bytModified = 1;
}

void frmLocArrayEdit::mnuAutoNumber_Click() {
  const int index = shared_.bytArrayGridIndex;
  if (index < 1 || index > 2)
    return;
  const platform::FlexGrid& grid = *grdArray[static_cast<std::size_t>(index)];
  GridTexts texts = GridContents(index);
  // When AutoNumberRows reports false the grid is not rewritten and the array is not marked as
  // modified.
  if (!AutoNumberRows(texts, grid.Row(), grid.RowSel()))
    return;
  ShowGridContents(index, texts);
  // The numbers and sides are saved with the array, so closing must offer to save them.
  bytModified = 1;
}

// Swallows Enter and Escape, which end the edit. Other keys are left to the line edit itself, so
// cursor movement and deletion work as usual.
bool frmLocArrayEdit::FilterCellEditorEvent(QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return false;
  const int typed = TypedCharacter(*static_cast<QKeyEvent*>(event));
  if (typed == kKeyEnter || typed == kKeyEscape) {
    txtData_KeyPress(typed);
    return true;
  }
  bytModified = 1;
  return false;
}

bool frmLocArrayEdit::FilterGridEvent(int index, QEvent* event) {
  switch (event->type()) {
  case QEvent::KeyPress: {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape)
      return false;
    const int key_code = key->key() == Qt::Key_Insert   ? kKeyInsert
                         : key->key() == Qt::Key_Delete ? kKeyDelete
                                                        : 0;
    grdArray_KeyDown(index, key_code);
    // Insert and Delete have done their work on whole rows by now and must not go on to open the
    // cell editor.
    if (key_code != 0)
      return true;
    const int typed = TypedCharacter(*key);
    // A key that types nothing, such as an arrow, goes back to the grid, which moves its current
    // cell.
    if (typed == 0)
      return false;
    grdArray_KeyPress(index, typed);
    return true;
  }
  case QEvent::MouseButtonPress:
    // A right click keeps the selection the popup works on.
    return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
  case QEvent::MouseMove:
    grdArray_MouseMove(index, static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton);
    return false;
  case QEvent::MouseButtonRelease: {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const bool right = mouse->button() == Qt::RightButton;
    // A left release first ends an open edit, then records the selection. A right release leaves
    // the edit open and goes straight to the popup.
    if (!right)
      grdArray_Click(index);
    const QPoint at = mouse->position().toPoint();
    grdArray_MouseUp(index, right, at.x(), at.y());
    return false;
  }
  default:
    return false;
  }
}

} // namespace tessaly
