/*
 * Turns key presses into character codes, lays a line edit over a grid cell and copies the grid's
 * texts out to plain data and back. The codes TypedCharacter returns are the kind OpenCellEditBox
 * takes as `key_ascii`. No state is kept here: box, grid and window callbacks all come from the
 * caller.
 */
#include "navaid/grid_cell_editing.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/flex_grid.h"
#include "platform/text_1252.h"

namespace tessaly {

int TypedCharacter(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
    return kKeyAsciiEnter;
  // Worked out from the key code rather than the event's text: Ctrl+C gives 67 - 65 + 1 = 3.
  if ((key.modifiers() & Qt::ControlModifier) && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
    return key.key() - Qt::Key_A + 1;
  if (key.text().isEmpty())
    return 0;
  const int code = key.text().at(0).unicode();
  return code == 127 ? 0 : code;
}

void OpenCellEditBox(QLineEdit& box, const platform::FlexGrid& grid, QWidget& window,
                     const std::string& cell, int key_ascii) {
  // setGeometry counts from the box's parent, so the mapped position fits only while the box is a
  // direct child of `window`.
  box.setGeometry(QRect(grid.viewport()->mapTo(&window, QPoint(grid.CellLeft(), grid.CellTop())),
                        QSize(grid.CellWidth(), grid.CellHeight())));
  const bool enter = key_ascii == kKeyAsciiEnter;
  box.setText(enter ? platform::FromWindows1252(cell) : QString(QChar(key_ascii)));
  box.show();
  box.raise();
  box.setFocus();
  if (enter && !cell.empty())
    box.selectAll();
  else
    box.end(false);
}

void CloseCellEditBox(QLineEdit& box) {
  box.clear();
  box.hide();
}

GridTexts GridTextsOf(const platform::FlexGrid& grid) {
  GridTexts texts(grid.Rows(), grid.Cols());
  for (int row = 0; row < grid.Rows(); ++row)
    for (int col = 0; col < grid.Cols(); ++col)
      texts.Set(row, col, grid.TextMatrix(row, col));
  return texts;
}

void ShowGridTexts(platform::FlexGrid& grid, const GridTexts& texts) {
  grid.SetRedraw(false);
  // The loops follow the size of `texts`, so grid rows or columns beyond it keep their text.
  for (int row = 0; row < texts.Rows(); ++row)
    for (int col = 0; col < texts.Cols(); ++col)
      if (grid.TextMatrix(row, col) != texts.At(row, col))
        grid.SetTextMatrix(row, col, texts.At(row, col));
  grid.SetRedraw(true);
}

bool FilterEditorWindowEvent(const QObject* window, const QObject* watched, QEvent* event,
                             const EditorWindowKeys& keys) {
  // Activation is not consumed: it falls through to the test below and returns false.
  if (watched == window && event->type() == QEvent::WindowActivate)
    keys.activate();
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
    return false;
  if (keys.cell_edit_open())
    keys.cancel_cell_edit();
  else
    keys.window_escape();
  return true;
}

} // namespace tessaly
