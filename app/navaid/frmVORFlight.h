// frmVORFlight: the modal editor of a VOR or TACAN flight, one segment per row of grdPoints
// (orbits, radials, RNAV legs and fixes). It opens on scratch/VORFlight.tmp, loads the
// segments of another VOR scenario file, deletes rows, shows a length cell in four units,
// and on OK writes the flight file and its ".vft" copy.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QDialog>

#include "navaid/vor_segment_cells.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace platform {
class FlexGrid;
}

namespace tessaly {

struct SharedState;

class frmMain;

class frmVORFlight : public QDialog {
  Q_OBJECT

public:
  explicit frmVORFlight(QWidget* parent = nullptr);

  // Event handlers, as the window system calls them; tests call them directly.
  void cmdNew_Click();
  void cmdLoad_Click();
  void cmdOK_Click();
  void cmdCancel_Click();
  void grdPoints_EnterCell();
  void grdPoints_KeyDown(int key_code);
  void grdPoints_MouseDown(Qt::MouseButton button);
  void grdPoints_MouseMove(int row, int col);

  // Loads the segment lines of a VOR scenario file from the current row on, up to the last
  // row the flight file takes; says what did not fit or could not be read.
  void LoadFromDat(const std::string& strFile);
  void SetupSegmentGrid();
  void ReadVorFlightFile();
  // False when nothing was written (the reason has been shown).
  bool WriteVorFlightFile();
  void DeleteSegmentRows();
  void LinkSegmentCells(int16_t& row, int16_t& col);

  // Grid rows 1 to 50 take segments; the flight file takes rows 1 to 20.
  static constexpr int kSegmentRows = 50;
  static constexpr int kKeyDelete = 46;

  QLabel* lblTitle;
  platform::FlexGrid* grdPoints;
  QPushButton* cmdNew;
  QPushButton* cmdLoad;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label7;
  QLabel* lblTip;
  QLineEdit* txtData;
  QFrame* fraHistory;
  QListWidget* lstScat;

  float sngRangeFactor = 1; // display range units per nautical mile
  // The folder the Load dialog opens in; kept from one opening to the next.
  static std::string strLoadFolder;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildControls();
  void Form_Load();
  bool RangesInKm() const;
  VorSegmentRow GridRow(int row) const;
  void SetGridRow(int row, const VorSegmentRow& cells);
  std::vector<VorSegmentRow> WrittenRows() const;
  void ShowError(const std::string& text);

  // The cell entry's quick help and the flight history join the window later.
  void ShowColumnTip(int /*col*/) {}
  void ShowFlightHistory() {}

  SharedState& shared_;
};

} // namespace tessaly
