// The main scatterer table under keyboard, mouse and clipboard: toggling the use flags,
// opening the cell editor over a cell, Tab, copy and paste, deleting rows, turning
// surveyed positions into offsets, choosing scatterers by distance, the grid calculator
// over a block, opening a row's file in the scatterer editor, the three-unit tooltip and
// the quick help of each column. Every edit reaches the plan view at once.
#pragma once

#include <QObject>
#include <QPoint>

class QAction;
class QMenu;

class QWidget;

namespace tessaly {

class ScatTableHandlers : public QObject {
  Q_OBJECT

public:
  explicit ScatTableHandlers(QWidget& window);

  // Events of grdSelect, as the window system calls them; tests call them directly. Keys
  // are Qt key codes with their modifiers, characters their Windows-1252 codes (Ctrl+C 3,
  // Ctrl+V 22, Tab 9, Enter 13); points are in pixels of the table's viewport. The key
  // handlers return true when they took the key.
  void grdSelect_Click();
  void grdSelect_DblClick();
  void grdSelect_EnterCell();
  void grdSelect_GotFocus();
  void grdSelect_LostFocus();
  bool grdSelect_KeyDown(int qt_key, Qt::KeyboardModifiers modifiers);
  bool grdSelect_KeyPress(int character_code);
  void grdSelect_MouseMove(QPoint point);
  void grdSelect_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint point);
  // A release on the main window's own surface; `global` is where the menu opens.
  void Form_MouseUp(Qt::MouseButton button, QPoint global);

  // Sets the use flag of every listed row by the distance of its scatterer from the
  // facility: within `limit` (display units) when it is positive, at |limit| or beyond
  // when it is not.
  void FindScatsInRange(double limit);
  // The clipboard's text into the table from (intEditRow, intEditCol).
  void PasteIntoGrid();
  void DeleteGridRows();
  void DeleteCurrentRow();

  int intEditRow = 0; // the cell last entered by click or key
  int intEditCol = 0;
  QMenu* mnuMath;
  QAction* mnuAdd;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void ReadPanel();
  void MarkOutlinesStale();
  void RedrawPlan();
  void MarkScenarioChanged();
  void SetEditCellToCurrent();
  void ToggleUseFlag(int row);
  void ConvertSurveyedRows();
  void AskDistanceLimit();
  void ShowCalculatorAt(QPoint viewport_point);
  bool TakesShortcut(int qt_key, Qt::KeyboardModifiers modifiers) const;

  QWidget& window_;
};

// The main window's table handlers, created on first use.
ScatTableHandlers& ScatTableHandlersOf();

// Distance selection for the iteration studies.
void FindScatsInRange(double limit);

// The quick-help line of the main window for a column of the table.
void ShowTableQuickHelp(int column);

} // namespace tessaly
