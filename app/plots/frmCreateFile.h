// frmCreateFile ("Create Baseline File"): the baseline that the approach plot adds to or
// subtracts from trace 1. The user switches it on, chooses Add or Subtract and the way of
// combining, types the points into the grid or loads them from a baseline file, and presses
// Update. The plot reads the grid on every redraw, so the window lives (hidden after Exit)
// as long as its plot window.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <QWidget>

#include "plots/baseline_table.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class FlexGrid;
}

namespace tessaly {

class frmOutput;

class frmCreateFile : public QWidget {
  Q_OBJECT

public:
  // Made by the plot window it serves, as its child: it goes with that window.
  explicit frmCreateFile(frmOutput& owner);

  QCheckBox* Check1;
  std::array<QRadioButton*, 2> optAddSubtract{};
  QCheckBox* chkInterp1Way;
  QPushButton* cmdNew;
  QPushButton* cmdLoad;
  QPushButton* cmdSave;
  platform::FlexGrid* grdFile;
  QLabel* lblFilename;
  QPushButton* Command1; // "Update"
  QPushButton* cmdExit;
  QLineEdit* txtData; // the floating cell editor

  std::string strBaselineFile;
  int intEditCol = 0, intEditRow = 0;

  void ResetBaselineGrid();
  void ApplyBaselineCheck();
  void ShowtxtData();
  void cmdNew_Click();
  void cmdLoad_Click();
  void cmdSave_Click();
  void Command1_Click();
  void cmdExit_Click();
  // The X and Y cell texts of rows 1 to 3000.
  std::vector<BaselineRow> GridRows() const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildControls();
  void CommitEdit();

  frmOutput& owner_;
};

} // namespace tessaly
