// The critical-area plot parameters dialog: titles, scales and their modes, the Y quantity,
// the model-parameter rows, sizes and show/hide options of the plot. It is a view on the
// shared plot settings: InitParameters fills it, OK writes it back after checking every
// number, the close box leaves the settings as they were. The toggle boxes, Previous Zoom
// and Auto-Titling change the settings at once, as the plot expects.
#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <string>

#include "critical_area/plot_navigation.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QToolButton;

namespace tessaly {

// What the dialog needs of the plot window.
struct CritPlotParamsHost {
  CritPreviousRanges* Last = nullptr;
  std::function<int()> FormSwitch = [] { return 1; };
  std::function<void()> SetupForm = [] {};
  std::function<void()> AddCAParamsToCASFile = [] {};
};

class frmCritPlotParams : public QDialog {
  Q_OBJECT

public:
  explicit frmCritPlotParams(CritPlotParamsHost host, QWidget* parent = nullptr);

  std::array<QLineEdit*, 18> txtInData{}; // 10 and 11 are not used
  std::array<QCheckBox*, 14> chkManLabel{};
  std::array<QLineEdit*, 14> txtTitle{};
  std::array<QLineEdit*, 14> txtParam{};
  QComboBox* cmbCritArea = nullptr;
  QSlider* sldHoldLineSize = nullptr;
  QSlider* sldFacSize = nullptr;
  QSlider* sldMarkerSize = nullptr;
  QLabel* lblCritLineSize = nullptr;
  QLabel* lblFacilitySize = nullptr;
  QLabel* lblMarkerSize = nullptr;
  QCheckBox* chkShowData = nullptr;
  QCheckBox* chkShowArray = nullptr;
  QCheckBox* chkMarkItPoint = nullptr;
  QCheckBox* chkShowAll = nullptr;
  QCheckBox* chkContourPlot = nullptr;
  QCheckBox* chkShowACNotice = nullptr;
  QCheckBox* chkShowObject = nullptr;
  QCheckBox* Check1 = nullptr; // Edit Titles
  QCheckBox* chkAutoTitle = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdZoomPlus = nullptr;
  QPushButton* cmdZoomRecall = nullptr;
  QToolButton* Image1 = nullptr;             // Previous Zoom
  std::array<QToolButton*, 2> imgDropList{}; // for boxes 13 and 14
  QListWidget* lstToggle = nullptr;

  void InitParameters();
  void PutPlotParmsIni();
  void GetPlotParmsIni();
  void cmdOK_Click();
  void cmdZoomPlus_Click();
  void cmdZoomRecall_Click();
  void Image1_Click();
  void imgDropList_Click(int box);
  void lstToggle_Click(int row);
  void chkAutoTitle_Click();
  int intActiveBox() const { return intActiveBox_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // False (with the box named and focused) when a number box holds no number.
  bool ApplyPlotParameters();
  // Tells why an entry was refused, in a box that stands whole on the screen.
  void Refuse(const std::string& why);
  void StepToggleBox(int box);
  std::string ToggleBoxText(int box);
  void EnableScaleBoxes(int axis, bool enabled);
  void ShowScales();
  bool BoxKeyPress(int box, int key, const QString& text);
  void BoxFocusIn(int box);
  void BoxFocusOut(int box);
  std::string BoxText(int box) const;
  void SetBoxText(int box, const std::string& text);

  CritPlotParamsHost host_;
  int intActiveBox_ = 0;
};

} // namespace tessaly
