// frmIteration ("Scatterer Iteration"): the modeless set-up of an iteration study from the
// panel's "More" button: which facility and scatterer quantities are stepped over which
// ranges, single scatterer files or the marked table rows one after the other, DU parameters,
// a dynamic scatterer, and the method that forms the cases. OK commits the set-up; every
// other way out leaves the settings as the dialog found them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QDialog>

#include "studies/iteration_setup.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tessaly {

class frmIteration : public QDialog {
  Q_OBJECT

public:
  explicit frmIteration(QWidget* parent = nullptr);
  ~frmIteration() override;

  std::array<QCheckBox*, 14> chkIterate{}; // 1 to 13
  std::array<QLineEdit*, 40> txtInData{};  // 1 to 22 and 37 to 39
  std::array<QRadioButton*, 3> optItMethod{};
  QListWidget* lstFacilities;
  QListWidget* lstScats;
  QListWidget* lstBindX;
  QListWidget* lstBindY;
  QTableWidget* grdCustom;
  std::array<QPushButton*, 7> cmdFill{};
  QPushButton* cmdBind;
  QPushButton* cmdCycle;
  QPushButton* cmdLoad;
  QPushButton* cmdSave;
  QPushButton* cmdClear;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdTutorial;
  QPushButton* Command1; // "Iterate"
  QPushButton* cmdIterateDU;
  QPushButton* Command2; // "Change"

  std::string strDelim;

  void chkIterate_Click(int n);
  void optItMethod_Click(int index);
  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdTutorial_Click();
  void Command1_Click();
  void cmdIterateDU_Click();
  void Command2_Click();
  // Leaving a box: separators to the locale's, then the increment rule or "####0.00". False
  // when the box holds no number (the user has been told which).
  bool txtInData_LostFocus(int index);
  // F, M, N and Enter; true when the key was taken.
  bool txtInData_KeyDown(int index, int key, const QString& text);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

private:
  void Form_Load();
  void ShowIterationSettings();
  IterationDialogValues Values() const;
  void FillScatList();
  void EnableTrio(int n, bool enabled);
  void SetBox(int n, bool checked);
  bool CorrectIncrementBox(int index);
  void RestoreClickedBits();

  uint8_t bytSkipClear = 0;
  bool committed_ = false;
  // The fields the click rules write at once, as the dialog found them.
  uint8_t kept_param_mask_ = 0;
  int16_t kept_options_ = 0;
  int16_t kept_ref_bits_ = 0;
  uint8_t kept_crit_rebuild_ = 0;
};

// Shows the one dialog without waiting, or brings it to the front when it is open.
void ShowIterationSetupWindow();

// The grid of cases and what writes a study from it come with the custom grid; until then
// these do nothing.
void BuildGridHeaders(frmIteration& dialog);
void SaveDialogIterationSet(frmIteration& dialog, int mode);

} // namespace tessaly
