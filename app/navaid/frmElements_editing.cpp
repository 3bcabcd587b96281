// The element pattern editor's table editing: the edit box over the current cell, the check
// of an entry against its neighbours, moving on with Enter and the arrows, Delete and Insert
// of rows, and pasting a block from the clipboard.
#include <optional>

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

#include "common/number_helpers.h"
#include "common/system_text.h"
#include "navaid/element_pattern_cells.h"
#include "navaid/frmElements.h"
#include "navaid/grid_cell_editing.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"

namespace tessaly {
namespace {

// The control character that Ctrl+V types. It is a character code, unlike the key codes that
// follow.
constexpr int kCtrlV = 22;
// The four arrows must stay consecutive from Left to Down, because txtData_KeyDown and
// FilterCellEditorEvent test for an arrow by that range.
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyInsert = 45;
constexpr int kKeyDelete = 46;

std::optional<PatternMoveKey> MoveKeyOf(int key_code) {
  switch (key_code) {
  case kKeyAsciiEnter:
    return PatternMoveKey::Enter;
  case kKeyLeft:
    return PatternMoveKey::Left;
  case kKeyUp:
    return PatternMoveKey::Up;
  case kKeyRight:
    return PatternMoveKey::Right;
  case kKeyDown:
    return PatternMoveKey::Down;
  default:
    return std::nullopt;
  }
}

// Gives 0 for other keys, which lies outside the arrow range and matches neither Insert nor
// Delete.
int KeyCodeOf(const QKeyEvent& key) {
  switch (key.key()) {
  case Qt::Key_Left:
    return kKeyLeft;
  case Qt::Key_Up:
    return kKeyUp;
  case Qt::Key_Right:
    return kKeyRight;
  case Qt::Key_Down:
    return kKeyDown;
  case Qt::Key_Insert:
    return kKeyInsert;
  case Qt::Key_Delete:
    return kKeyDelete;
  default:
    return 0;
  }
}

} // namespace

bool frmElements::CellEditorOpen() const { return !txtData->isHidden(); }

void frmElements::grdScat_KeyPress(int key_ascii) {
  // While the box is open, a character that still reaches the grid is added to the box's text, and
  // Enter is swallowed.
  if (CellEditorOpen()) {
    if (key_ascii != kKeyAsciiEnter)
      txtData->setText(txtData->text() + QString(QChar(key_ascii)));
    return;
  }
  // The heading row holds no point.
  if (grdScat->Row() < 1 || grdScat->Col() < 0)
    return;
  // The edited cell is remembered apart from the grid's current cell, since a click can move the
  // latter before the text is stored.
  intEditRow = grdScat->Row();
  intEditCol = grdScat->Col();
  if (key_ascii == kCtrlV) {
    PastePatternCells(intEditRow, intEditCol);
    grdScat->setFocus();
    return;
  }
  OpenCellEditBox(*txtData, *grdScat, *this, grdScat->TextMatrix(intEditRow, intEditCol),
                  key_ascii);
}

void frmElements::txtData_KeyPress(int key_ascii) {
  if (key_ascii == kKeyAsciiEscape) {
    CloseCellEditBox(*txtData);
    grdScat->setFocus();
  } else if (key_ascii == kKeyAsciiEnter) {
    EndCellEdit(kKeyAsciiEnter);
  }
}

void frmElements::txtData_KeyDown(int key_code) {
  if (key_code >= kKeyLeft && key_code <= kKeyDown)
    EndCellEdit(key_code);
}

// Ends an edit with Enter or an arrow. A refused entry is dropped after its message: the cell
// keeps its old text and stays current. An accepted one is stored and the key decides the next
// cell; Enter in the azimuth column of row 7 goes to its amplitude, and from there to the azimuth
// of row 8.
void frmElements::EndCellEdit(int key_code) {
  const std::optional<PatternMoveKey> key = MoveKeyOf(key_code);
  if (!key || !CellEditorOpen())
    return;
  const std::string typed = platform::ToWindows1252(txtData->text());
  const int code = CheckCellValue(intEditRow, intEditCol, typed);
  if (code != kCellAccepted) {
    platform::ShowMessageBox(PatternCellMessage(code), "");
  } else {
    std::string stored = typed;
    NormalizeDecimal(stored);
    grdScat->SetTextMatrix(intEditRow, intEditCol, stored);
    const auto [row, col] = PatternCellAfterCommit(*key, intEditRow, intEditCol);
    grdScat->SetCurrentCell(row, col);
  }
  CloseCellEditBox(*txtData);
  grdScat->setFocus();
  DrawPattern();
}

// Passes on the azimuths above and below, whichever column is edited. Row 1 gets none above,
// because the heading's caption is no number, and the last row none below.
int frmElements::CheckCellValue(long lngRow, long lngCol, const std::string& strText) const {
  const int row = static_cast<int>(lngRow);
  PatternNeighbours neighbours;
  if (row > 1)
    neighbours.azimuth_above = grdScat->TextMatrix(row - 1, kPatternAzimuthCol);
  if (row < kPatternLastRow)
    neighbours.azimuth_below = grdScat->TextMatrix(row + 1, kPatternAzimuthCol);
  // The namespace has to be spelled out: the bare name would find this member and not the free
  // function.
  return tessaly::CheckCellValue(row, static_cast<int>(lngCol), strText, neighbours,
                                 AmplitudesInDb());
}

void frmElements::grdScat_Click() {
  if (!CellEditorOpen())
    return;
  // Stored without CheckCellValue, and into the edited cell rather than the clicked one, which may
  // already be current.
  grdScat->SetTextMatrix(intEditRow, intEditCol, platform::ToWindows1252(txtData->text()));
  CloseCellEditBox(*txtData);
  DrawPattern();
}

void frmElements::grdScat_KeyDown(int key_code) {
  if (key_code != kKeyDelete && key_code != kKeyInsert)
    return;
  GridTexts texts = GridTextsOf(*grdScat);
  // First and last row are the same, so one row is affected. Delete moves the rows below up and
  // blanks row 360; Insert pushes them down and row 360 is lost.
  if (key_code == kKeyDelete)
    DeleteGridRows(texts, grdScat->Row(), grdScat->Row());
  else
    InsertGridRows(texts, grdScat->Row(), grdScat->Row());
  ShowGridTexts(*grdScat, texts);
  DrawPattern();
}

// The texts go in without CheckCellValue, and the cell where the paste began is current
// afterwards.
void frmElements::PastePatternCells(int intRow, int intCol) {
  GridTexts texts = GridTextsOf(*grdScat);
  PastePatternText(texts, intRow, intCol, ClipboardText());
  ShowGridTexts(*grdScat, texts);
  grdScat->SetCurrentCell(intRow, intCol);
}

bool frmElements::FilterCellEditorEvent(QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const int typed = TypedCharacter(*key);
  if (typed == kKeyAsciiEnter || typed == kKeyAsciiEscape) {
    txtData_KeyPress(typed);
    return true;
  }
  const int code = KeyCodeOf(*key);
  // Other keys go on to the box itself. Left and Right are taken here, so they end the edit
  // instead of moving the caret.
  if (code < kKeyLeft || code > kKeyDown)
    return false;
  txtData_KeyDown(code);
  return true;
}

bool frmElements::FilterGridEvent(QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
      grdScat_Click();
    // The release is passed on, so the grid still handles the click in its own way.
    return false;
  }
  if (event->type() != QEvent::KeyPress)
    return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // Escape with no edit open is left for others to handle; inside the box it is taken by
  // FilterCellEditorEvent.
  if (key->key() == Qt::Key_Escape)
    return false;
  const int code = KeyCodeOf(*key);
  if (code == kKeyDelete || code == kKeyInsert) {
    grdScat_KeyDown(code);
    return true;
  }
  // Control characters other than Enter and Ctrl+V (Tab, Ctrl+C) keep their usual meaning.
  const int typed = TypedCharacter(*key);
  if (typed == 0 || (typed < ' ' && typed != kKeyAsciiEnter && typed != kCtrlV))
    return false;
  grdScat_KeyPress(typed);
  return true;
}

} // namespace tessaly
