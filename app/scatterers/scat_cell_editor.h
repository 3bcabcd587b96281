// The floating text box over the scatterer table (txtData): the table's handlers open it
// over a cell; a commit key writes its entry into the table, carries the table into the
// scenario, redraws the plan and moves the current cell; Esc closes it unchanged.
#pragma once

#include <QObject>

class QLineEdit;

class QWidget;

namespace tessaly {

enum class CommitKey;

class ScatCellEditor : public QObject {
  Q_OBJECT

public:
  explicit ScatCellEditor(QWidget& window);

  // Places the box over cell (row, col), sized to it, holding `typed` (a character the
  // user typed, caret after it) or, when `typed` is 0, the cell's text all selected, and
  // gives it the focus.
  void OpenCellEditor(int row, int col, char typed);
  // A left click on the table: the box's text goes into cell (row, col) as typed, without
  // the entry rules, and the box closes.
  void WriteTextUnchanged(int row, int col);

  // Qt key codes: KeyDown commits with Tab, Enter, Up, Right and Down; KeyPress cancels
  // with Esc and, after Enter's commit, refreshes the file list. True when the key was
  // taken (Left and every other key stay with the box).
  bool txtData_KeyDown(int qt_key);
  bool txtData_KeyPress(int qt_key);

  QLineEdit* txtData;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Commit(CommitKey key);
  void Close();

  QWidget& window_;
};

// The main window's cell editor, created on first use.
ScatCellEditor& ScatCellEditorOf();

} // namespace tessaly
