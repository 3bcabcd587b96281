// The critical-area plot window: one table of an iteration study shown in the plane of two
// study parameters. This version lays out the window and its axes and lets the user step
// between tables and zoom from the keyboard; the table itself is drawn by ShowCRTFile.
#pragma once

#include <QWidget>

#include <array>
#include <string>

#include "critical_area/cas_header.h"
#include "critical_area/plot_navigation.h"
#include "critical_area/plot_setup.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class PictureBox;
}

namespace tessaly {

class frmPlotter : public QWidget {
  Q_OBJECT

public:
  explicit frmPlotter(QWidget* parent = nullptr);

  std::string strCRTFile;
  int FormSwitch = 1;
  CritPreviousRanges Last; // dblXMinLast ... dblYIncLast

  platform::PictureBox* Plotter = nullptr;
  std::array<QPushButton*, 2> cmdCycle{};
  QLineEdit* txtInData8 = nullptr; // txtInData(8), the plot's text entry
  QPushButton* cmdExit = nullptr;
  QPushButton* cmdRedraw = nullptr;
  QLabel* Label13 = nullptr;
  std::array<QRadioButton*, 2> optPlotMode{};
  QLabel* Label10 = nullptr;
  std::array<QRadioButton*, 4> optTolMode{}; // optTolMode(1..4)
  QLabel* lblOSSB = nullptr;
  QComboBox* cmbOSSB = nullptr;

  // Lays out the axes for the table and keeps its ranges as the previous ones.
  void Form_Load();
  void SetupForm();
  // Draws the table; the marker plot joins this window in a later version.
  void ShowCRTFile() {}
  void cmdCycle_Click(int index);
  void cmdRedraw_Click();
  // A key of the plot (Qt key code); false when it was not one of the plot's keys.
  bool Form_KeyDown(int key);
  // Keys are for typing while a text box has the focus.
  bool bytTextEditing() const;

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  // The plot point under the mouse. Until the plot's coordinate transform is in place the
  // keyboard zoom works about the centre of the plot.
  std::pair<double, double> MousePlotPoint() const;
  void ApplyControls();

  CritPlotControls controls_;
  CASHeader header_;
  bool loaded_ = false;
};

} // namespace tessaly
