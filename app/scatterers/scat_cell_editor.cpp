/*
 * Runs in-place editing of the scatterer table with one text box that is moved over the cell being
 * edited. Key presses on the box reach the event filter first, which tries each as a commit key
 * and then as a closing key. A commit passes the text and the grid's selection to the entry rules,
 * has the panel read its values, redraws the plan and only then moves the current cell. The box is
 * a child of the grid's viewport and the editor a child of the main window, so Qt destroys each
 * with its parent.
 */
#include "scatterers/scat_cell_editor.h"

#include <optional>
#include <string>

#include <QKeyEvent>
#include <QLineEdit>

#include "common/shared_state.h"
#include "panel/panel_link.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"
#include "scatterers/scat_cell_editor_rules.h"
#include "scatterers/scat_grid.h"
#include "scatterers/scatter_area_links.h"
#include "scatterers/scatter_table_frame.h"
#include "services/main_frame.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

std::optional<CommitKey> CommitKeyOf(int qt_key) {
  switch (qt_key) {
  case Qt::Key_Tab:
    return CommitKey::Tab;
  case Qt::Key_Return:
  case Qt::Key_Enter:
    return CommitKey::Enter;
  case Qt::Key_Up:
    return CommitKey::Up;
  case Qt::Key_Right:
    return CommitKey::Right;
  case Qt::Key_Down:
    return CommitKey::Down;
  default:
    return std::nullopt;
  }
}

} // namespace

ScatCellEditor::ScatCellEditor(QWidget& window) : QObject(&window), window_(window) {
  setObjectName("ScatCellEditor");
  // Parented to the viewport because visualRect, which places the box in OpenCellEditor, gives
  // viewport coordinates.
  txtData = new QLineEdit(TableFrame().grdSelect->viewport());
  txtData->setObjectName("txtData");
  txtData->setFrame(false);
  txtData->hide();
  txtData->installEventFilter(this);
}

// Commit writes at the grid's current cell, not at the row and col given here, so the caller must
// make that cell current first.
void ScatCellEditor::OpenCellEditor(int row, int col, char typed) {
  platform::FlexGrid& grid = *TableFrame().grdSelect;
  const QRect cell = grid.visualRect(grid.model()->index(row, col));
  txtData->setGeometry(cell);
  txtData->setText(
      platform::FromWindows1252(typed != 0 ? std::string(1, typed) : grid.TextMatrix(row, col)));
  txtData->show();
  txtData->raise();
  txtData->setFocus();
  if (typed != 0)
    txtData->end(false);
  else
    txtData->selectAll();
}

void ScatCellEditor::WriteTextUnchanged(int row, int col) {
  TableFrame().grdSelect->SetTextMatrix(row, col, platform::ToWindows1252(txtData->text()));
  Close();
}

bool ScatCellEditor::txtData_KeyDown(int qt_key) {
  const std::optional<CommitKey> key = CommitKeyOf(qt_key);
  // A hidden box holds cleared text, and committing that would overwrite the current cell.
  if (!key || !txtData->isVisible())
    return false;
  Commit(*key);
  return true;
}

bool ScatCellEditor::txtData_KeyPress(int qt_key) {
  switch (qt_key) {
  case Qt::Key_Escape:
    Close();
    return true;
  case Qt::Key_Return:
  case Qt::Key_Enter: {
    // After a commit the current cell has already moved, so this is the new column: Enter in
    // column 2 lands in 3 and refreshes, while Enter in column 4 lands in 5 and does not.
    const int col = TableFrame().grdSelect->Col();
    if (col >= kScatColKind && col <= kScatColDescription)
      TheScatFileList().RefreshScatFileList();
    Close();
    return true;
  }
  case Qt::Key_Tab:
    return true;
  default:
    return false;
  }
}

void ScatCellEditor::Close() {
  txtData->hide();
  txtData->clear();
}

void ScatCellEditor::Commit(CommitKey key) {
  platform::FlexGrid& grid = *TableFrame().grdSelect;
  // Selection and text are both taken before anything else happens, since Close clears the box and
  // SetCurrentCell changes the selection.
  const GridSelection selection{grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()};
  const std::string typed = platform::ToWindows1252(txtData->text());
  const CellCommitOutcome outcome = CommitCellEntry(typed, selection, CellsOf(grid), Shared());
  if (!outcome.problem)
    ShowTableNumbers(typed, selection, CellsOf(grid));
  Close();
  ThePanel().GetValues(0);
  ThePlanView().Frame().udtPlanView.bytOutlinesLoaded = 0;
  ThePlanView().DrawAllCloseUp();
  ThePlanView().Frame().Plotter->update();
  const CellMove move =
      MoveAfterCommit(key, outcome.row, outcome.col, selection.row_sel, grid.Rows());
  grid.SetCurrentCell(move.selection.row, move.selection.col);
  if (move.selection.row_sel != move.selection.row)
    grid.SetSelectionCorner(move.selection.row_sel, move.selection.col_sel);
  if (move.focus_table)
    grid.setFocus();
  // Shown last, with the box closed and the current cell moved; a rejected entry goes through the
  // same redraw and move as a good one.
  if (outcome.problem)
    platform::ShowMessageBox(*outcome.problem, "");
}

bool ScatCellEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtData && event->type() == QEvent::KeyPress) {
    // Enter commits on the key going down and then closes on its character.
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool committed = txtData_KeyDown(key);
    // KeyPress stands first so that `||` cannot skip it after a commit.
    return txtData_KeyPress(key) || committed;
  }
  return QObject::eventFilter(watched, event);
}

ScatCellEditor& ScatCellEditorOf() {
  QWidget& window = TheMainFrame().Window();
  // The lookup relies on the object name set in the constructor; a new main window has no such
  // child and gets its own editor.
  if (auto* editor =
          window.findChild<ScatCellEditor*>("ScatCellEditor", Qt::FindDirectChildrenOnly))
    return *editor;
  return *new ScatCellEditor(window);
}

} // namespace tessaly
