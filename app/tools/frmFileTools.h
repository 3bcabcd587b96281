// frmFileTools ("File Tools"): re-samples up to three delimited data files onto a regular
// step of their first column ("Align"), each written beside its input as ".adj".
#pragma once

#include <array>

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tessaly {

class frmFileTools : public QDialog {
  Q_OBJECT

public:
  explicit frmFileTools(QWidget* parent = nullptr);

  void cmdBrowse_Click(int index);
  void cmdAlignStep_Click();

  std::array<QCheckBox*, 3> chkMultiple;
  std::array<QLabel*, 3> lblFilename;
  std::array<QPushButton*, 3> cmdBrowse;
  QLabel* lblOutFile;
  QComboBox* cmbAlignStep;
  std::array<QRadioButton*, 3> optDelim;
  QPushButton* cmdAlignStep;
  QPushButton* Command1; // "Align / Combine": no action
};

} // namespace tessaly
