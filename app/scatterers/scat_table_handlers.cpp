/*
 * Turns mouse, key and focus events of the main scatterer table into edits of its cells. One event
 * filter watches the grid, its viewport and the window; a key goes first to grdSelect_KeyDown and,
 * if not used up there, as a character to grdSelect_KeyPress. intEditRow and intEditCol remember
 * the cell that a paste or an open cell editor belongs to, which can differ from the current cell
 * during a click. Edits that show in the plan write the cells first and redraw the plan last. The
 * handler object is a child of the main window, created when first asked for.
 */
#include "scatterers/scat_table_handlers.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include <QAction>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

#include "common/platform_hooks.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "panel/choice_list.h"
#include "panel/panel_link.h"
#include "platform/flex_grid.h"
#include "platform/loaded_windows.h"
#include "platform/modal.h"
#include "platform/text_1252.h"
#include "scatterers/scat_cell_editor.h"
#include "scatterers/scat_file_list.h"
#include "scatterers/scat_grid.h"
#include "scatterers/scat_table_edits.h"
#include "scatterers/scat_table_range.h"
#include "scatterers/scatter_area_links.h"
#include "scatterers/scatter_table.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/scatterer_row.h"
#include "services/frmCalculator.h"
#include "services/main_frame.h"
#include "services/message_requests.h"
#include "services/quick_help.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

// Keys are passed on as control codes, in which a Ctrl+letter is the letter's place in the
// alphabet: C is 3 and V is 22.
constexpr int kCharCopy = 3;
constexpr int kCharTab = 9;
constexpr int kCharEnter = 13;
constexpr int kCharPaste = 22;
constexpr uint8_t kArrayCodeWithoutPlanRedraw = 2;

bool IsOffsetColumn(int col) { return col >= kScatColFirstOffset && col <= kScatColAngle; }
bool IsFileColumn(int col) { return col == kScatColName || col == kScatColDescription; }

// The character a key gives the table: Shift+Tab moves on as Tab does.
std::optional<int> CharacterOf(const QKeyEvent& key) {
  const bool control = key.modifiers().testFlag(Qt::ControlModifier);
  // Tab, Enter, Ctrl+C and Ctrl+V are picked out by key first, since their text is a control
  // character that the test at the end turns away. Qt reports Shift+Tab as Key_Backtab.
  if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
    return kCharTab;
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
    return kCharEnter;
  if (control && key.key() == Qt::Key_C)
    return kCharCopy;
  if (control && key.key() == Qt::Key_V)
    return kCharPaste;
  // Other control characters (Esc, Backspace, Ctrl+letters) neither toggle a flag nor
  // open the editor holding an invisible character.
  const std::string text = platform::ToWindows1252(key.text());
  // Without the cast to unsigned char, a letter above 127 such as "é" (233) could be negative
  // where char is signed, and would be dropped as a control character.
  if (text.empty() || static_cast<unsigned char>(text.front()) < 32 || text.front() == 127)
    return std::nullopt;
  return static_cast<unsigned char>(text.front());
}

// Tells text columns by their header, so that a name or description made of digits does not get a
// length tooltip.
bool HeaderNamesText(const std::string& header) {
  const std::string upper = UpperCase1252(TrimBlanks(header));
  return upper.starts_with("DESC") || upper.starts_with("SCAT");
}

// A unit size that is not positive counts as 1, so lengths are then taken as feet and the division
// by the unit stays valid.
double FeetPerTableUnit() {
  const double feet_per_unit = Shared().udtRunSettings.dblFeetPerUnit;
  return feet_per_unit > 0 ? feet_per_unit : 1;
}

} // namespace

void ShowTableQuickHelp(int column) { ShowQuickHelp(column, kQuickHelpTable); }

ScatTableHandlers::ScatTableHandlers(QWidget& window) : QObject(&window), window_(window) {
  // ScatTableHandlersOf searches the window's children for this name; with a different one it
  // would create a second handler on each call.
  setObjectName("ScatTableHandlers");
  platform::FlexGrid& grid = *TableFrame().grdSelect;
  // The table is typed into only through its own cell editor, never the grid's.
  grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Qt sends keys and focus changes to the grid itself but mouse events to its viewport, so the
  // filter has to sit on both.
  grid.installEventFilter(this);
  grid.viewport()->installEventFilter(this);
  // Without mouse tracking Qt reports moves only while a button is held, and the tooltip text
  // would not follow the pointer.
  grid.setMouseTracking(true);
  grid.viewport()->setMouseTracking(true);
  connect(&grid, &QTableWidget::currentCellChanged, this,
          [this](int row, int col, int old_row, int old_col) {
            if (row != old_row || col != old_col)
              grdSelect_EnterCell();
          });
  mnuMath = new QMenu("Math", &window);
  mnuMath->setObjectName("mnuMath");
  mnuAdd = mnuMath->addAction("Add");
  mnuAdd->setObjectName("mnuAdd");
  window.installEventFilter(this);
}

void ScatTableHandlers::ReadPanel() { ThePanel().GetValues(0); }
void ScatTableHandlers::MarkOutlinesStale() {
  ThePlanView().Frame().udtPlanView.bytOutlinesLoaded = 0;
}
void ScatTableHandlers::RedrawPlan() { ThePlanView().DrawAllCloseUp(); }
void ScatTableHandlers::MarkScenarioChanged() { Shared().udtSession.bytScenarioChanged = 1; }

// Remembers the current cell as the one being edited. While a cell editor is open this must wait
// until its text is written, as grdSelect_MouseUp does.
void ScatTableHandlers::SetEditCellToCurrent() {
  intEditRow = TableFrame().grdSelect->Row();
  intEditCol = TableFrame().grdSelect->Col();
}

void ScatTableHandlers::ToggleUseFlag(int row) {
  platform::FlexGrid& grid = *TableFrame().grdSelect;
  // The cell is written before the panel is read and the plan drawn, so that both work from the
  // new flag.
  grid.SetTextMatrix(row, kScatColUse, ToggledUseFlag(grid.TextMatrix(row, kScatColUse)));
  ReadPanel();
  MarkOutlinesStale();
  RedrawPlan();
}

void ScatTableHandlers::grdSelect_Click() {
  ReadPanel();
  RedrawPlan();
}

void ScatTableHandlers::grdSelect_EnterCell() { ShowTableQuickHelp(TableFrame().grdSelect->Col()); }

void ScatTableHandlers::grdSelect_GotFocus() {
  MarkOutlinesStale();
  ReadPanel();
  // Tab stops off, so that Tab moves within the table instead of leaving it.
  platform::WalkTabStops(window_, nullptr, false);
  if (Shared().udtScenario.ArrayCode != kArrayCodeWithoutPlanRedraw)
    RedrawPlan();
  ShowTableQuickHelp(TableFrame().grdSelect->Col());
}

void ScatTableHandlers::grdSelect_LostFocus() {
  // When the focus goes to the cell editor, the user is still working in the table, so the tab
  // stops stay off; they come back when the focus leaves with no editor showing.
  if (!ScatCellEditorOf().txtData->isVisible())
    platform::WalkTabStops(window_, nullptr, true);
}

// Handles keys by their key code. True means the key is used up; false lets eventFilter offer it
// to grdSelect_KeyPress, so an apostrophe on a name column converts the selected rows and is then
// typed as well.
bool ScatTableHandlers::grdSelect_KeyDown(int qt_key, Qt::KeyboardModifiers modifiers) {
  platform::FlexGrid& grid = *TableFrame().grdSelect;
  const bool editor_shown = ScatCellEditorOf().txtData->isVisible();
  switch (qt_key) {
  case Qt::Key_Apostrophe:
    if (modifiers.testFlag(Qt::ShiftModifier))
      return false;
    ConvertSurveyedRows();
    // On an offset column the apostrophe would open the cell editor holding "'", and Enter
    // would then write it over the offsets just converted; elsewhere it is typed as usual.
    return IsOffsetColumn(grid.Col());
  case Qt::Key_F2:
    if (!IsFileColumn(grid.Col()) || editor_shown)
      return false;
    ScatFileListOf().ShowScatFileList(0);
    return true;
  // Space is used up on every column, so it does not reach grdSelect_KeyPress, where it would
  // toggle the use flag or start a cell with a blank.
  case Qt::Key_Space:
    SetEditCellToCurrent();
    if (IsOffsetColumn(grid.Col()) && !editor_shown)
      ScatCellEditorOf().OpenCellEditor(grid.Row(), grid.Col(), 0);
    return true;
  case Qt::Key_Delete:
    DeleteGridRows();
    ReadPanel();
    MarkOutlinesStale();
    RedrawPlan();
    return true;
  default:
    return false;
  }
}

void ScatTableHandlers::ConvertSurveyedRows() {
  platform::FlexGrid& grid = *TableFrame().grdSelect;
  // The selection runs from Row to RowSel and may have been made upwards, hence the smaller and
  // larger of the two.
  const int first = std::min(grid.Row(), grid.RowSel());
  const int last = std::max(grid.Row(), grid.RowSel());
  const int col = std::min(grid.Col(), grid.ColSel());
  // The leftmost selected column holds the latitude and the next one the longitude, so the last
  // column has no partner and column 0 is not a data column.
  if (col < kScatColUse || col + 1 >= grid.Cols())
    return;
  const GridCellAccess cells = CellsOf(grid);
  // Starting at 1 skips the header. A row that holds no position is left as it is and the loop
  // goes on to the next one.
  for (int row = std::max(first, 1); row <= last && row < grid.Rows(); ++row)
    ConvertSurveyedRow(row, col, FeetPerTableUnit(), cells);
}

bool ScatTableHandlers::grdSelect_KeyPress(int character_code) {
  platform::FlexGrid& grid = *TableFrame().grdSelect;
  // PasteIntoGrid starts at this remembered cell, so it has to be set before the paste below.
  SetEditCellToCurrent();
  MarkScenarioChanged();
  // Copy and paste are dealt with before the test for the use column, where any character but
  // Enter and Tab toggles the flag.
  if (character_code == kCharCopy) {
    WritePlatformClipboardText(grid.TextMatrix(grid.Row(), grid.Col()));
    return true;
  }
  if (character_code == kCharPaste) {
    PasteIntoGrid();
    MarkOutlinesStale();
    RedrawPlan();
    return true;
  }
  const int row = grid.Row();
  const int col = grid.Col();
  if (col == kScatColUse) {
    if (character_code == kCharEnter || character_code == kCharTab)
      grid.SetCurrentCell(row, kScatColKind);
    else
      ToggleUseFlag(row);
    return true;
  }
  ScatCellEditor& editor = ScatCellEditorOf();
  // No second editor is opened over the first. Enter and Tab are used up here, while other
  // characters are passed on to the grid, whose own editing is switched off.
  if (editor.txtData->isVisible())
    return character_code == kCharEnter || character_code == kCharTab;
  // The remembered cell moves along with the current one: from row 3, column 8, both go to row 4,
  // column 1.
  if (character_code == kCharTab) {
    const TableCell next = CellAfterTab({row, col}, grid.Rows());
    grid.SetCurrentCell(next.row, next.col);
    intEditRow = next.row;
    intEditCol = next.col;
    return true;
  }
  // Enter opens the editor with character 0, meaning no typed character; any other key hands over
  // the character it gave.
  if (character_code == kCharEnter)
    editor.OpenCellEditor(row, col, 0);
  else
    editor.OpenCellEditor(row, col, static_cast<char>(character_code));
  return true;
}

void ScatTableHandlers::grdSelect_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                          QPoint point) {
  platform::FlexGrid& grid = *TableFrame().grdSelect;
  MarkScenarioChanged();
  ScatCellEditor& editor = ScatCellEditorOf();
  if (button == Qt::LeftButton) {
    // A release outside the cells gives an invalid index, and the current cell then stays where it
    // is.
    const QModelIndex clicked = grid.indexAt(point);
    if (clicked.isValid() && (clicked.row() != grid.Row() || clicked.column() != grid.Col()))
      grid.SetCurrentCell(clicked.row(), clicked.column());
    if (editor.txtData->isVisible()) {
      // The open editor's text belongs to the cell remembered before this click, so it is written
      // there before the memory moves on; the other way round it would land in the cell just
      // clicked. Such a click does not toggle a use flag.
      editor.WriteTextUnchanged(intEditRow, intEditCol);
      SetEditCellToCurrent();
      grid.viewport()->update();
    } else {
      SetEditCellToCurrent();
      if (grid.Col() == kScatColUse && grid.Row() >= 1)
        ToggleUseFlag(grid.Row());
    }
    ShowTableQuickHelp(grid.Col());
    return;
  }
  // The other buttons act on the selection as it stands, because eventFilter holds back their
  // press from the grid. What opens depends on the current column: calculator or cell editor, file
  // list, or distance question.
  SetEditCellToCurrent();
  const int col = grid.Col();
  if (IsOffsetColumn(col)) {
    // A selection of several cells opens the calculator, a single cell its editor.
    if (grid.Row() != grid.RowSel() || grid.Col() != grid.ColSel())
      ShowCalculatorAt(point);
    else if (!editor.txtData->isVisible())
      editor.OpenCellEditor(grid.Row(), col, 0);
  } else if (IsFileColumn(col)) {
    ScatFileListOf().ShowScatFileList(modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0);
  } else if (col == kScatColUse) {
    AskDistanceLimit();
  }
}

void ScatTableHandlers::ShowCalculatorAt(QPoint viewport_point) {
  // One visible calculator is enough: while it is up, a further request does nothing.
  for (const frmCalculator* shown : window_.findChildren<frmCalculator*>())
    if (shown->isVisible())
      return;
  frmCalculator calculator(&window_);
  // The point is relative to the viewport and has to be turned into screen coordinates for placing
  // the calculator.
  calculator.move(TableFrame().grdSelect->viewport()->mapToGlobal(viewport_point));
  platform::ShowModal(calculator);
}

// Asks for a distance through the shared message dialog, with the main window's mailbox label
// carrying the request out and the answer back, and passes a usable answer to FindScatsInRange.
void ScatTableHandlers::AskDistanceLimit() {
  MailboxLabel& mailbox = MainMailbox().lblTemp;
  mailbox.SetRequest(msgDistance);
  MessageForm().UpdateMessage();
  // The dialog's own texts are set after UpdateMessage, so that call cannot replace them.
  MessageForm().Edit([](MessageDialogState& dialog) {
    dialog.caption = "Min/Max Scatterer Distance";
    dialog.lblTitle = "Enter Distance Limit for Scats.";
    dialog.lblmessage[0] = "Use (-) to exclude scats in range";
  });
  ShowMessageModal();
  // A dialog closed without its OK leaves the request in the mailbox: no answer.
  const std::string answer = mailbox.Request() ? std::string() : mailbox.Caption();
  MessageForm().Unload();
  // No answer and an answer of 0 both leave the table untouched; a negative limit goes through
  // with its sign, which asks for scatterers to be excluded.
  if (const std::optional<double> limit = DistanceAnswer(answer))
    FindScatsInRange(*limit);
}

void ScatTableHandlers::FindScatsInRange(double limit) {
  platform::FlexGrid& grid = *TableFrame().grdSelect;
  const SharedState& shared = Shared();
  RangeSelection selection;
  selection.limit = limit;
  selection.feet_per_unit = FeetPerTableUnit();
  // VOR and TACAN tables hold north and east offsets; only the VOR station has a position
  // of its own on the panel.
  selection.vor_axes =
      shared.udtScenario.NavaidType == kNavaidVor || shared.udtScenario.NavaidType == kNavaidTacan;
  if (shared.udtScenario.NavaidType == kNavaidVor) {
    // An empty or unreadable position box counts as 0, which puts the station at the origin of the
    // offsets.
    selection.facility_north = CellNumber(ThePanel().FieldText(vor_box::PositionNorth)).value_or(0);
    selection.facility_east = CellNumber(ThePanel().FieldText(vor_box::PositionEast)).value_or(0);
  }
  const std::filesystem::path scat_dir = shared.strScatDir;
  // The selection gets the cells and a way to measure a row's file, so it needs no knowledge of
  // the grid or the folder. A returned text is the reason for a failure and is shown to the user.
  const std::optional<std::string> failure = SelectScatsByDistance(
      selection, grid.Rows(), CellsOf(grid), [&](const ScattererRow& scatterer) {
        return MeasureRowFileCentre(scat_dir, scatterer, shared.udtScenario);
      });
  if (failure)
    ShowPlatformMessageBox(*failure);
}

void ScatTableHandlers::PasteIntoGrid() {
  platform::FlexGrid& grid = *TableFrame().grdSelect;
  // The pause lasts until the function returns, so it spans the cell writes and the return to the
  // cell where the paste began.
  RedrawPause pause(grid);
  PasteIntoCells(ReadPlatformClipboardText(), {intEditRow, intEditCol}, grid.Rows(), grid.Cols(),
                 CellsOf(grid));
  grid.SetCurrentCell(intEditRow, intEditCol);
}

void ScatTableHandlers::DeleteGridRows() {
  platform::FlexGrid& grid = *TableFrame().grdSelect;
  DeleteTableRows(grid.Row(), grid.RowSel(), grid.Rows(), CellsOf(grid));
}

void ScatTableHandlers::DeleteCurrentRow() {
  platform::FlexGrid& grid = *TableFrame().grdSelect;
  // The current row is passed as both ends, so a larger selection does not widen the deletion.
  DeleteTableRows(grid.Row(), grid.Row(), grid.Rows(), CellsOf(grid));
}

void ScatTableHandlers::grdSelect_DblClick() {
  ThePanel().HideChoiceList();
  platform::FlexGrid& grid = *TableFrame().grdSelect;
  const ScattererRow scatterer = ReadScattererRow(CellsOf(grid), grid.Row());
  const std::optional<ScatKindCode> kind = KindOfCode(scatterer.kind);
  if (!kind)
    return;
  // The mailbox gets the kind's editor code even if no file is opened below; when one is, the code
  // is followed by the file's path for the editor to pick up.
  MainMailbox().lblTemp.SetCaption(kind->editor_code);
  const std::optional<std::filesystem::path> file =
      ScattererRowFile(Shared().strScatDir, scatterer);
  // With an error code argument, is_regular_file reports a failed lookup as false instead of
  // throwing, so an unreachable folder counts as no file.
  std::error_code ignored;
  if (!file || !std::filesystem::is_regular_file(*file, ignored) ||
      EqualsIgnoringCase(file->filename().string(), "(none).psc"))
    return;
  if (!IsFileColumn(grid.Col()))
    return;
  MainMailbox().lblTemp.SetCaption(std::string(kind->editor_code) + file->string());
  TheScatEditor().ShowScatEditor();
  MarkOutlinesStale();
  if (kind->shape != ScatShape::Plate) {
    ReadPanel();
    RedrawPlan();
  }
}

void ScatTableHandlers::grdSelect_MouseMove(QPoint point) {
  platform::FlexGrid& grid = *TableFrame().grdSelect;
  // Exceptions must not leave an event handler in Qt, so a failure while building the tip ends in
  // a message here.
  try {
    std::string tip;
    const QModelIndex cell = grid.indexAt(point);
    if (cell.isValid() && cell.row() >= 1 && !HeaderNamesText(grid.TextMatrix(0, cell.column())))
      tip = LengthTooltip(grid.TextMatrix(cell.row(), cell.column()),
                          Shared().udtRunSettings.bytDistUnits);
    // The text is only stored on the grid; the ToolTip event in eventFilter shows it. Over the
    // header, a text column or no cell it is empty, which clears the previous tip.
    grid.setToolTip(platform::FromWindows1252(tip));
  } catch (const std::exception& error) {
    ShowPlatformMessageBox("'" + std::string(error.what()) + "' in grdSelect/MouseMove");
  }
}

void ScatTableHandlers::Form_MouseUp(Qt::MouseButton button, QPoint global) {
  if (button == Qt::RightButton)
    mnuMath->popup(global);
}

// Names the keys the table claims ahead of menu shortcuts. The F2 condition matches the one in
// grdSelect_KeyDown, so F2 stays free for others wherever the table would not use it.
bool ScatTableHandlers::TakesShortcut(int qt_key, Qt::KeyboardModifiers modifiers) const {
  const bool control = modifiers.testFlag(Qt::ControlModifier);
  if (control && (qt_key == Qt::Key_C || qt_key == Qt::Key_V))
    return true;
  return qt_key == Qt::Key_F2 && IsFileColumn(TableFrame().grdSelect->Col()) &&
         !ScatCellEditorOf().txtData->isVisible();
}

// Sends each watched event to its handler. Returning true stops the event there; false lets the
// widget also do its normal work, as for focus changes and left clicks.
bool ScatTableHandlers::eventFilter(QObject* watched, QEvent* event) {
  platform::FlexGrid& grid = *TableFrame().grdSelect;
  if (watched == &window_) {
    if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      Form_MouseUp(mouse->button(), mouse->globalPosition().toPoint());
    }
    return false;
  }
  if (watched == &grid) {
    switch (event->type()) {
    case QEvent::FocusIn:
      grdSelect_GotFocus();
      return false;
    case QEvent::FocusOut:
      grdSelect_LostFocus();
      return false;
    case QEvent::ShortcutOverride: {
      auto* key = static_cast<QKeyEvent*>(event);
      // Qt asks with ShortcutOverride before it triggers a shortcut; accepting makes the key
      // arrive as an ordinary KeyPress, which the case below handles.
      if (TakesShortcut(key->key(), key->modifiers())) {
        event->accept();
        return true;
      }
      return false;
    }
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (grdSelect_KeyDown(key->key(), key->modifiers()))
        return true;
      const std::optional<int> character = CharacterOf(*key);
      return character && grdSelect_KeyPress(*character);
    }
    default:
      return false;
    }
  }
  if (watched == grid.viewport()) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
      // Only the left button moves the current cell; the others act on the selection.
      return static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // The release handler runs before the click handler, so an open editor's text or a toggled
      // flag is in the table when the panel is read and the plan redrawn.
      grdSelect_MouseUp(mouse->button(), mouse->modifiers(), mouse->position().toPoint());
      if (mouse->button() == Qt::LeftButton)
        grdSelect_Click();
      return false;
    }
    case QEvent::MouseButtonDblClick:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        grdSelect_DblClick();
      return false;
    case QEvent::MouseMove:
      grdSelect_MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
      return false;
    case QEvent::ToolTip: {
      const auto* help = static_cast<QHelpEvent*>(event);
      // An empty text must hide the tip actively, or the one from the previous cell could stay on
      // screen.
      if (grid.toolTip().isEmpty())
        QToolTip::hideText();
      else
        QToolTip::showText(help->globalPos(), grid.toolTip(), grid.viewport());
      return true;
    }
    default:
      return false;
    }
  }
  return QObject::eventFilter(watched, event);
}

ScatTableHandlers& ScatTableHandlersOf() {
  QWidget& window = TheMainFrame().Window();
  // Only direct children are searched, which is where the constructor's parent argument puts the
  // object. The window owns it and deletes it, so callers must not.
  if (auto* handlers =
          window.findChild<ScatTableHandlers*>("ScatTableHandlers", Qt::FindDirectChildrenOnly))
    return *handlers;
  return *new ScatTableHandlers(window);
}

void FindScatsInRange(double limit) { ScatTableHandlersOf().FindScatsInRange(limit); }

} // namespace tessaly
