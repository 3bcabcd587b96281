// frmPlotProperties ("Approach Plot Properties"): edits the display properties of the
// approach plot. It works on copies of the per-trace settings and the mouse actions; the
// properties object changes only on OK.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QDialog>

#include "plots/output_properties.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tessaly {

// The display properties of the approach plot, one object for the program run.
OutputProperties& OutputPropertiesOfProgram();

class frmPlotProperties : public QDialog {
  Q_OBJECT

public:
  explicit frmPlotProperties(OutputProperties& properties, QWidget* parent = nullptr);

  QCheckBox *chkXAxis, *chkXTicks, *chkXGrid, *chkXLabel;
  QLineEdit* txtXLabel;
  QCheckBox *chkY1Axis, *chkY1Ticks, *chkYGrid, *chkY1Label;
  QLineEdit* txtY1Label;
  QCheckBox *chkY2Axis, *chkY2Ticks, *chkY2Label;
  QLineEdit* txtY2Label;
  QLineEdit *txtTitle1, *txtTitle2;
  QComboBox* cboTrace;
  QCheckBox *chkTrace, *chkTraceTag;
  QFrame* shpTraceColor;
  QPushButton* cmdTraceColor;
  QLineEdit* txtLegend;
  QCheckBox *chkLegend, *chkDataPoints, *chkTags;
  QRadioButton *optCopySizeScreen, *optCopySizeFixed;
  QLineEdit *txtCopySizeX, *txtCopySizeY;
  QComboBox *cboMouseEvent, *cboMouseAction;
  QLineEdit* txtMouseDragSense;
  QPushButton *cmdOK, *cmdCancel, *cmdFontsColors;

  // Each show: the working copies and the controls from the properties object.
  void ShowProperties();
  void cboTrace_Click();
  void cmdTraceColor_Click();
  void cboMouseEvent_Click();
  void cboMouseAction_Click();
  // Leaving a number box: false (after the message, with the focus kept) for a bad entry.
  bool txtCopySizeX_Validate();
  bool txtCopySizeY_Validate();
  bool txtMouseDragSense_Validate();
  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdFontsColors_Click();

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct TraceCopy {
    bool on = true, tag = true;
    std::string legend;
    int32_t colour = 0;
  };
  void BuildControls();
  // The working copy of the chosen trace; null while no trace is chosen.
  TraceCopy* ChosenTrace();
  void ShowTraceColour(int32_t colour);
  bool ValidateWholeNumber(QLineEdit* box, int lowest, int highest);

  OutputProperties& properties_;
  std::vector<TraceCopy> traces_; // traces 1 to the slots at 0 onwards
  uint8_t mouse_actions_[6] = {};
  bool filling_ = false;    // the controls are being filled, not edited
  bool validating_ = false; // a refusal's message is up
};

} // namespace tessaly
