// Drives the scatterer editor's table with the mouse as a user does: presses, moves and
// releases at a cell's centre, and the commit of a typed text by a click on another cell.
#pragma once

#include <string>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "platform/flex_grid.h"
#include "platform/text_1252.h"
#include "scatterers/frmPlateScatCreate.h"

namespace tessaly::testing {

// The centre of a cell in the table's viewport, scrolled into view first.
inline QPoint CellCentre(platform::FlexGrid& grid, int row, int col) {
  const QModelIndex index = grid.model()->index(row, col);
  grid.scrollTo(index);
  return grid.visualRect(index).center();
}

inline void SendMouse(platform::FlexGrid& grid, QEvent::Type type, QPoint at,
                      Qt::MouseButton button, Qt::MouseButtons held,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent event(type, at, grid.viewport()->mapToGlobal(at), button, held, modifiers);
  QApplication::sendEvent(grid.viewport(), &event);
}

// Press at one cell, drag to another (the same cell for a plain click) and release there.
inline void DragCells(platform::FlexGrid& grid, int row, int col, int to_row, int to_col,
                      Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const QPoint from = CellCentre(grid, row, col);
  const QPoint to = CellCentre(grid, to_row, to_col);
  SendMouse(grid, QEvent::MouseButtonPress, from, button, button, modifiers);
  if (to != from)
    SendMouse(grid, QEvent::MouseMove, to, Qt::NoButton, button, modifiers);
  SendMouse(grid, QEvent::MouseButtonRelease, to, button, Qt::NoButton, modifiers);
}

inline void ClickCell(platform::FlexGrid& grid, int row, int col,
                      Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  DragCells(grid, row, col, row, col, button, modifiers);
}

// Opens the cell box over (row, col) with F2, as the user does, and types `text` into it.
inline void OpenCellBoxWith(frmPlateScatCreate& editor, int row, int col, const std::string& text) {
  editor.grdScat->SetCurrentCell(row, col);
  QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
  QApplication::sendEvent(editor.grdScat, &f2);
  editor.txtData->setText(platform::FromWindows1252(text));
}

// Types `text` over (row, col) and commits it by a click on (click_row, click_col).
inline void CommitByClick(frmPlateScatCreate& editor, int row, int col, const std::string& text,
                          int click_row, int click_col) {
  OpenCellBoxWith(editor, row, col, text);
  ClickCell(*editor.grdScat, click_row, click_col);
}

} // namespace tessaly::testing
