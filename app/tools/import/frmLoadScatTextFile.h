// frmLoadScatTextFile: a plate list read into an editable grid, corrected by the user through
// a floating cell editor, and written as one scatterer file per name.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class DirListBox;
class DriveListBox;
class FlexGrid;
} // namespace platform

namespace tessaly {

class frmLoadScatTextFile : public QDialog {
  Q_OBJECT

public:
  explicit frmLoadScatTextFile(QWidget* parent = nullptr);

  void ClearGrid();
  void cmdNew_Click();
  void cmdLoad_Click();
  void cmdOK_Click();
  void cmdCancel_Click();
  // Keys as characters (13 Enter, 27 Escape); 0 once a key is swallowed.
  void grdScat_KeyPress(int& ascii);
  void grdScat_Click();
  void txtData_KeyPress(int& ascii);

  std::array<QLineEdit*, 2> txtInData{};
  QPushButton* cmdNew;
  QPushButton* cmdLoad;
  QPushButton* cmdSave;
  platform::FlexGrid* grdScat;
  QLineEdit* txtData;
  std::array<QRadioButton*, 3> optDelimiter{};
  std::array<QRadioButton*, 4> optUnits{}; // 1 Feet, 2 Meters, 3 Nmi; 0 unused
  platform::DriveListBox* Drive1;
  platform::DirListBox* Dir1;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void ReadScatListFile(const std::string& strPath);
  void HideCellEditor();
  // Another delimiter chosen: the list read last is split again by it.
  void DelimiterChosen();

  std::string loaded_list_;  // the list the grid holds, empty after New
  bool grid_edited_ = false; // a cell was typed into since the list was read

  std::string strListDelimiter = " ";
  int16_t intEditRow = 1;
  int16_t intEditCol = 0;
};

// The grid's click while no cell edit is open: it has no effect.
void NoOpGridHandler(int, int);

} // namespace tessaly
