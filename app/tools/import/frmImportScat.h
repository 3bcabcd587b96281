// frmImportScat: plate lists into scatterer files (upper half), and the radar obstacle file
// and the grid backup into the scatterer editor's grid (lower half).
#pragma once

#include <array>
#include <string>

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace platform {
class DirListBox;
class DriveListBox;
} // namespace platform

namespace tessaly {

class ImportTarget;

class frmImportScat : public QDialog {
  Q_OBJECT

public:
  frmImportScat(ImportTarget& editor, QWidget* parent = nullptr);

  void cmdGo_Click();
  void cmdExit_Click();
  void cmbImportOther_Click();
  void Command3_Click();
  void Command2_Click();
  void Command1_Click();

  std::array<QRadioButton*, 4> optFiles{};
  QCheckBox* chkCombine;
  QCheckBox* chkShorten;
  platform::DriveListBox* Drive1;
  platform::DirListBox* Dir1;
  QLabel* lblStatus;
  QPushButton* cmdGo;
  QPushButton* cmdExit;
  QComboBox* cmbImportOther;
  QLabel* lblImportOther;
  QPushButton* Command3;
  QCheckBox* chkShowInCurrent;
  QPushButton* Command2;
  QPushButton* Command1;

private:
  void Form_Load();

  ImportTarget& editor_;
  // CommonDialog1's file name: the list import and Change share the one dialog.
  std::string dialog_file_;
};

} // namespace tessaly
