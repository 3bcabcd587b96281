/*
 * Drops a list of scatterer files over the table and turns a pick into file loads. Show scans the
 * files, fills the list and hands it the focus; from then on eventFilter receives the list's
 * events and passes them to the lstScat_ handlers, which end in OpenEntry or in a close without a
 * choice. The list's rows, entries_ and the ListFile tables describe the same scan and must stay
 * in step. The editor's EditorMode is shared state: hiding the list resets it, so a handler hides
 * first and opens files afterwards.
 */
#include "scatterers/scat_pick_list.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

#include "common/list_keys.h"
#include "common/shared_state.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/padded_file_list.h"
#include "scatterers/scat_editor_modes.h"
#include "scatterers/scat_file_list_rules.h"

namespace tessaly {
namespace {

// 100 twips at 15 twips a pixel: the list is that much wider than the first eight columns.
constexpr int kExtraWidthPx = 7;
constexpr int kWidthColumns = 8;
// Type-ahead runs from '0' to '~' in ASCII; a space, code 32, falls below it and stays with the
// list.
constexpr int kFirstTypeAheadCode = 48;
constexpr int kLastTypeAheadCode = 126;
constexpr int kKindOfCurrentMode = 99;

} // namespace

ListedFileKind KindOfListedFile(const std::string& kind_code) {
  // The scan marks a card-form wire "W " and names positional files "V" and their letter;
  // every other code is a plate of its family.
  if (kind_code == "W ")
    return {".WSC", kEditorIlsWire};
  if (kind_code == "VW")
    return {".WSC", kEditorVorWire};
  if (kind_code == "VC")
    return {".CSC", kEditorVorCylinder};
  // The two exact V codes have to be tested before this prefix: "VW" would otherwise open as a
  // .PSC plate instead of a .WSC wire.
  if (kind_code.starts_with('V') || kind_code == "P ")
    return {".PSC", kEditorVorPlate};
  return {".PSC", kEditorIlsPlate};
}

ScatPickList::ScatPickList(frmPlateScatCreate& editor) : QObject(&editor), editor_(editor) {
  // ScatPickListOf finds the object by this name, so the two strings must match.
  setObjectName("ScatPickList");
  QListWidget& list = *editor_.lstScat;
  SetUpPaddedFileList(list);
  list.installEventFilter(this);
  // Qt delivers an item view's mouse events to its viewport and its keys and focus changes to the
  // view itself, so both need the filter.
  list.viewport()->installEventFilter(this);
  editor_.installEventFilter(this);
}

void ScatPickList::Show(uint8_t mode) {
  if (mode == kKindOfCurrentMode)
    mode = editor_.EditorMode;
  if (editor_.txtData->isVisible())
    return;
  platform::FlexGrid& grid = *editor_.grdScat;
  int width = kExtraWidthPx;
  for (int col = 1; col <= kWidthColumns; ++col)
    width += grid.columnWidth(col);
  // The list is placed from the current cell, so column 1 must be current before CellLeft and
  // CellTop are read.
  grid.SetCurrentCell(grid.Row(), 1);

  ScanScatFiles(entries_, ListFileNames, ListFileDescs, ListFileCount, mode, 0, Shared());
  // The list has not been shown on this path, so no Hide event puts the mode back; it is done by
  // hand.
  if (ListFileCount == 0) {
    platform::ShowMessageBox("No scatterers found of this type", "");
    editor_.EditorMode = editor_.OpenedEditorMode;
    return;
  }
  QListWidget& list = *editor_.lstScat;
  list.clear();
  for (const std::string& entry : entries_)
    list.addItem(platform::FromWindows1252(entry));
  const QPoint top_left = grid.viewport()->mapTo(&editor_, QPoint(grid.CellLeft(), grid.CellTop()));
  list.setGeometry(top_left.x(), top_left.y(), width,
                   grid.CellHeight() * ListHeightInRows(ListFileCount));
  list.show();
  list.raise();
  editor_.DataChanged = 1;
  editor_.FileSaved = 0;
  list.setFocus();
}

// Takes a zero-based row, which the callers have checked against ListFileCount. The name table
// counts from 1: row 0 reads ListFileNames[1] but entries_[0], whose first two characters are the
// kind code.
void ScatPickList::OpenEntry(int entry) {
  const std::string name = ListFileNames[entry + 1].Trimmed();
  const ListedFileKind kind =
      KindOfListedFile(entries_[static_cast<std::size_t>(entry)].substr(0, 2));
  editor_.EditorMode = kind.read_mode;
  TheScatEditorFiles().LoadScatFile(editor_, Shared().strScatDir + "/" + name + kind.extension);
}

void ScatPickList::CloseWithoutChoice() {
  editor_.lstScat->hide();
  editor_.EditorMode = editor_.OpenedEditorMode;
}

void ScatPickList::lstScat_DblClick() {
  QListWidget& list = *editor_.lstScat;
  list.hide();
  int entry = -1;
  // The current row and the selection can differ: a double click on blank space clears the
  // selection but leaves a current row. Such a row does not count, entry stays -1 and nothing is
  // opened.
  if (list.currentItem() != nullptr && list.currentItem()->isSelected())
    entry = list.currentRow();
  else if (!list.selectedItems().isEmpty())
    entry = list.row(list.selectedItems().front());
  if (entry < 0 || entry >= ListFileCount) {
    editor_.EditorMode = editor_.OpenedEditorMode;
    return;
  }
  OpenEntry(entry);
}

bool ScatPickList::lstScat_KeyDown(int qt_key, bool keypad) {
  switch (qt_key) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    lstScat_DblClick();
    return true;
  case Qt::Key_Escape:
    CloseWithoutChoice();
    return true;
  case Qt::Key_1:
  case Qt::Key_Exclam:
    // The keypad's 1 goes on to type-ahead, while the main row's 1, shifted or not, closes the
    // list and returns to the table.
    if (keypad)
      return false;
    CloseWithoutChoice();
    editor_.grdScat->setFocus();
    return true;
  default:
    return false;
  }
}

bool ScatPickList::lstScat_KeyPress(int character_code) {
  if (character_code < kFirstTypeAheadCode || character_code > kLastTypeAheadCode)
    return false;
  QListWidget& list = *editor_.lstScat;
  const int16_t found =
      ListFindNext(entries_, list.currentRow(), std::string(1, static_cast<char>(character_code)));
  if (found >= 0) {
    // Scrolling comes first: the row is then already in view when it becomes current, so it stays
    // at the top.
    list.scrollToItem(list.item(found), QAbstractItemView::PositionAtTop);
    list.setCurrentRow(found);
  }
  // The key counts as taken even without a match, which keeps the list's own keyboard search from
  // acting on it.
  return true;
}

void ScatPickList::lstScat_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  // The test is for Shift alone; Ctrl+Shift does not open the selection.
  if (button == Qt::RightButton || modifiers != Qt::ShiftModifier)
    return;
  QListWidget& list = *editor_.lstScat;
  list.hide();
  std::vector<int> chosen;
  for (int entry = 0; entry < ListFileCount && entry < list.count(); ++entry)
    if (list.item(entry)->isSelected())
      chosen.push_back(entry);
  editor_.grdScat->SetRedraw(false);
  for (const int entry : chosen)
    OpenEntry(entry);
  editor_.grdScat->SetRedraw(true);
  // Each OpenEntry left the mode of the file it read.
  editor_.EditorMode = editor_.OpenedEditorMode;
}

void ScatPickList::lstScat_GotFocus() { key_preview_ = false; }
void ScatPickList::lstScat_LostFocus() { key_preview_ = true; }

bool ScatPickList::eventFilter(QObject* watched, QEvent* event) {
  QListWidget& list = *editor_.lstScat;
  if (watched == &list) {
    switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (lstScat_KeyDown(key->key(), key->modifiers().testFlag(Qt::KeypadModifier)))
        return true;
      // Keys without text, such as the arrows, give an empty string and pass on to the list. The
      // unsigned cast keeps codes above 127 positive, so they fail the upper limit.
      const std::string typed = platform::ToWindows1252(key->text());
      return typed.size() == 1 && lstScat_KeyPress(static_cast<unsigned char>(typed[0]));
    }
    case QEvent::FocusIn:
      lstScat_GotFocus();
      break;
    case QEvent::FocusOut:
      lstScat_LostFocus();
      break;
    case QEvent::Hide:
      // However the list goes (the editor's own Escape too), the table keeps its mode; a
      // chosen file sets the mode it is read in after the list is hidden.
      editor_.EditorMode = editor_.OpenedEditorMode;
      break;
    default:
      break;
    }
  } else if (watched == list.viewport()) {
    if (event->type() == QEvent::MouseButtonDblClick) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (QListWidgetItem* item = list.itemAt(mouse->position().toPoint()))
        list.setCurrentItem(item);
      else
        list.clearSelection();
      lstScat_DblClick();
      return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      lstScat_MouseUp(mouse->button(), mouse->modifiers());
    }
  } else if (watched == &editor_ && !key_preview_ &&
             (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    return true; // a key the list did not take goes no further while it has the focus
  }
  return QObject::eventFilter(watched, event);
}

// The new object is a child of the editor, which deletes it; a second call finds the first one's
// object.
ScatPickList& ScatPickListOf(frmPlateScatCreate& editor) {
  if (auto* list = editor.findChild<ScatPickList*>("ScatPickList", Qt::FindDirectChildrenOnly))
    return *list;
  return *new ScatPickList(editor);
}

} // namespace tessaly
