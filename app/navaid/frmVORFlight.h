// frmVORFlight: the modal editor of a VOR or TACAN flight, one segment per row of grdPoints
// (orbits, radials, RNAV legs and fixes). It opens on scratch/VORFlight.tmp, loads the
// segments of another VOR scenario file, deletes rows, shows a length cell in four units,
// and on OK writes the flight file and its ".vft" copy. Cells are typed in txtData over the
// grid; a right click offers the segments of the flight history.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QDialog>

#include "navaid/vor_flight_history.h"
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
  void grdPoints_KeyPress(int key_ascii);
  void grdPoints_Click();
  // True when the key was swallowed.
  bool txtData_KeyPress(int key_ascii);
  void lstScat_DblClick();
  void lstScat_KeyDown(int key_code);
  // True when the key was taken as a jump to the next entry of its kind.
  bool lstScat_KeyPress(int key_ascii);
  void lstScat_LostFocus();

  void ShowColumnTip(int col);
  void ShowFlightHistory();
  void FillFlightHistory(QListWidget& list);
  void ClearSegmentGrid();
  // The next entry of the list after its current one whose fourth character is `key`
  // ("i" orbital and radial entries, "V" RNAV entries); -1 when there is none.
  int16_t GetNextAlpha(QListWidget& list, std::string& key);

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
  static constexpr int kKeyEnter = 13;
  static constexpr int kKeyCtrlV = 22;
  static constexpr int kKeyEscape = 27;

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
  int intEditRow = 1;
  int intEditCol = 0;
  std::vector<FlightHistoryEntry> strHistory; // the last reading of the history file
  // The folder the Load dialog opens in; kept from one opening to the next.
  static std::string strLoadFolder;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildControls();
  void Form_Load();
  bool RangesInKm() const;
  // The window's width that shows every column of the grid side by side.
  int WidthShowingAllColumns() const;
  VorSegmentRow GridRow(int row) const;
  void SetGridRow(int row, const VorSegmentRow& cells);
  std::vector<VorSegmentRow> WrittenRows() const;
  void ShowError(const std::string& text);
  void HideCellEditor();
  void OpenCellEditor(int key_ascii);
  bool CommitCellEditor();
  bool FilterHistoryEvent(QEvent* event);

  SharedState& shared_;
  std::vector<int> history_entry_of_item_; // the strHistory index of each list entry
};

} // namespace tessaly
