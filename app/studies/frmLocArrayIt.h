// frmLocArrayIt ("Scatterer Iteration", title "Iterate Localizer DU Parameters" or "Iterate
// Glideslope DU Parameters"): the modal choice of the course array's antennas or antenna pairs
// whose amplitude, phase or X position an iteration study steps. OK stores the choice in the
// iteration settings; Cancel and Esc leave them as they were.
#pragma once

#include <array>

#include <QDialog>

#include "studies/du_iteration.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tessaly {

class frmLocArrayIt : public QDialog {
  Q_OBJECT

public:
  explicit frmLocArrayIt(QWidget* parent = nullptr);

  QLabel* lblTitle;
  std::array<QRadioButton*, 2> optItMethod{};
  QListWidget* lstElements;
  QListWidget* lstPairs;
  std::array<QPushButton*, 2> cmdAll{};
  std::array<QPushButton*, 2> cmdNone{};
  std::array<QCheckBox*, 4> chkIterate{}; // 1 to 3
  std::array<QLineEdit*, 9> txtInData{};
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

  void ListArrayElements();
  void ShowDUSettings();
  // False when a box holds no number or too many entries are checked (the user was told).
  bool SaveDUSettings();
  // The increment rule for box 2, 5 or 8; false when the increment is not a number.
  bool AdjustIncrement(int index);
  void cmdOK_Click();
  // Leaving a box; false when it holds no number (the user has been told which).
  bool txtInData_LostFocus(int index);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void optItMethod_Click(int index);
  void CheckAll(int list, bool checked);
  DuDialogValues Values() const;

  DuArrayLists lists_;
};

// Shows the dialog modally over `owner`.
void ShowDuIterationDialog(QWidget* owner);

} // namespace tessaly
