// frmOtherParameters ("Other Parameters", title "Iteration Options"): the modal dialog of the
// program-wide options of iteration lists and runs, the tolerance analysis, the runway data,
// the plan view, the scatterer move reference and the file delimiter, with the clearing of
// leftover run files. OK stores the options and records them in the scenario's OP block.
#pragma once

#include <array>
#include <string>

#include <QDialog>

#include "studies/file_maintenance.h"
#include "studies/other_params.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace platform {
class DriveListBox;
class DirListBox;
} // namespace platform

namespace tessaly {

class frmOtherParameters : public QDialog, private MaintenanceView {
  Q_OBJECT

public:
  explicit frmOtherParameters(QWidget* parent = nullptr);

  QLabel* lblTitle;
  std::array<QRadioButton*, 2> optItOutput{};
  std::array<QCheckBox*, 5> chkOption{};
  QCheckBox* chkEraseScratchFiles;
  QCheckBox* chkEraseDATFiles;
  QCheckBox* chkShowItOnGraph;
  QCheckBox* chkZone3Old;
  QCheckBox* chkICAOTolerances;
  QCheckBox* chkLDA;
  QCheckBox* chkRestrictAnalysis;
  QCheckBox* chkStartPtB;
  QCheckBox* chkZeroAlignmentRef;
  // Boxes 0, 1 and 3 to 9 (box 2 carries no option and is not built).
  std::array<QLineEdit*, 10> txtInData{};
  QLabel* lblRestrict;
  QLabel* lblRestrict2;
  QLabel* lblWidthUnit;
  QLabel* lblLengthUnit;
  QLabel* lblPTCUnit;
  std::array<QRadioButton*, 4> optDesig{};
  QCheckBox* chkShowAllScats;
  std::array<QRadioButton*, 10> optScatRef{};
  QCheckBox* chkPlotStyle;
  QCheckBox* chkShowCompass;
  QCheckBox* chkShowAxisLegend;
  QCheckBox* chkShowDirLine;
  QCheckBox* chkShowRWYLoc;
  QCheckBox* chkShowArrows;
  QSlider* slidArrow;
  QCheckBox* chkShowToolTip;
  QCheckBox* chkDir;
  platform::DriveListBox* Drive1;
  platform::DirListBox* Dir1;
  QCheckBox* chkItFilesOnly;
  QCheckBox* chkDoubleCheck;
  std::array<QCheckBox*, 4> chkEraseType{};
  QCheckBox* chkRecurse;
  QLabel* lblStatus;
  QPushButton* Command1;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

  void SetNavaidOptions();
  void ShowOtherParameters();
  // False when an entry was refused (the user has been told which); nothing is then stored.
  bool SaveOtherParameters();

  void cmdOK_Click();
  void cmdCancel_Click();
  void Command1_Click();
  void chkDir_Click();
  // F, M and N convert the box's text as a length; Enter moves on. True when the key was
  // taken.
  bool txtInData_KeyPress(int index, int key, const QString& text);
  void txtInData_Validate(int index);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;

private:
  void ShowStatus(const std::string& text) override;
  bool StopRequested() override;
  bool ConfirmErase(const std::string& question) override;
  OtherParamsForm FormFromControls() const;
  void ShowLdaMark();

  bool running_ = false;
  bool stop_requested_ = false;
};

// Shows the dialog modally over the main window.
void ShowOtherParametersModal();

} // namespace tessaly
