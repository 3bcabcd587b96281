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

#include "studies/custom_grid.h"
#include "studies/iteration_setup.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace platform {
class FlexGrid;
}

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
  platform::FlexGrid* grdCust;
  QLineEdit* txtData; // the entry box shown over a cell of grdCust while the user types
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

  // The case table (grdCust) and its commands.
  void cmdFill_Click(int column);
  void cmdBind_Click();
  void cmdCycle_Click();
  void Clear_Click();
  void cmdSave_Click();
  void cmdLoad_Click();
  // A key typed on the grid: opens txtData over the current cell.
  void grdCust_KeyPress(int key, const QString& text);
  // Insert, Shift+Delete and Delete on the grid; true when the key was taken.
  bool grdCust_KeyDown(int key, Qt::KeyboardModifiers modifiers);
  void txtData_Commit();
  void txtData_Cancel();
  void grdCust_Click();
  // ApplyIterationSettings on what the dialog shows; false when refused (the user was told).
  bool CommitSettings();
  // The seven parameters' check states, in the table's order.
  std::array<bool, 7> GridParameterChecks() const;

  int intEditRow = 0;
  int intEditCol = 0;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

private:
  bool GridEvent(QObject* watched, QEvent* event);
  GridRangeTexts RangeOf(int parameter) const;
  void Refuse(const std::optional<std::string>& refusal);
  using PairFill = std::optional<std::string> (*)(const GridCellAccess&, int, const GridRangeTexts&,
                                                  int, const GridRangeTexts&);
  void FillChosenPair(PairFill fill);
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

// The headers of grdCust from the checked boxes, the Fill buttons under them.
void BuildGridHeaders(frmIteration& dialog);
// "Iterate": asks for the scenario file the study is named after, commits the dialog and
// writes one case file per grid row (facility type, listed scatterer) and the list beside it.
void SaveDialogIterationSet(frmIteration& dialog, int mode);
// Leaves `strDatFile` naming the list when the study was written.
void WriteDialogIterationSet(frmIteration& dialog, std::string& strDatFile);

} // namespace tessaly
