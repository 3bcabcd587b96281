// frmDividePlateScat: the modal window that divides the top selected row of the scatterer
// editor into a chain of shorter plates or wires along its line, with a plan preview of
// the segments; "Save and Exit" puts the segments in the divided row's place at the end of
// the list.
#pragma once

#include <array>

#include <QDialog>
#include <QString>

#include "scatterers/plate_division.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class PictureBox;
}

namespace tessaly {

class frmPlateScatCreate;

// Opens the window modally on the editor's selection (the top row of it). A mode without
// rows that can be divided, a row that cannot be read and a row of zero length are
// refused with a message and the window is not shown. "Save and Exit" writes the rows
// into the editor's table and marks the table changed; any other close writes nothing.
void ShowDividePlateScat(frmPlateScatCreate& editor);

class frmDividePlateScat : public QDialog {
  Q_OBJECT

public:
  // The window for grid row `scat_row` of the editor, read into `row`.
  frmDividePlateScat(frmPlateScatCreate& editor, const DividedRow& row, int scat_row);

  // Reads the boxes, recomputes the segments and draws the preview. `report` tells the
  // user which box holds no number; the refresh on activation keeps quiet, since the
  // message's own closing activates the window again.
  void UpdateDivision(bool report = true);
  void cmdGo_Click();

  QLabel* lblCurrentX1;
  QLabel* lblCurrentY1;
  QLabel* lblCurrentX2;
  QLabel* lblCurrentY2;
  QLabel* lblCurrentLen;
  QLabel* lblCurrentAng;
  QLineEdit* txtStart;
  QLineEdit* txtStop;
  QLineEdit* txtNumSegs;
  QLineEdit* txtLenSegs;
  QCheckBox* chkLock;
  QLineEdit* txtStartHeight;
  QLineEdit* txtStopHeight;
  QLabel* lblHeightStep;
  std::array<QRadioButton*, 3> optType{};
  QLineEdit* txtOffset;
  QLineEdit* txtOffsetNI;
  QCheckBox* chkReverse;
  QCheckBox* chkAddLastSeg;
  QPushButton* cmdGo;
  platform::PictureBox* Plotter;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void BuildControls();
  void Form_Load();
  void SetPreviewScale();
  void DrawPreview();
  bool LockApplies() const;

  QString WithUnit(double value, const char* pattern) const;

  frmPlateScatCreate& editor_;
  DividedRow row_;
  int scat_row_;
  // The table's length unit, "ft" or "m": the row's lengths and every length shown here.
  QString unit_;
  bool refreshing_ = false;
  // A refresh since this opening made segments of this row; until then there is
  // nothing of this row to save.
  bool divided_since_opening_ = false;
};

} // namespace tessaly
