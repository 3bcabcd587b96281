// frmDynamicScatterer: the track editor of a moving scatterer (a taxiing aircraft, a
// vehicle). The user types up to 50 nodes (position, angle, speed), ticks the main-list rows
// whose scatterers move along them, and saves the track file (.ds) that the scenario writer
// and the ILS library read; Generate appends the samples along the flight and closes.
// The window is shown modally only, through ShowTrackEditor, which the iteration set-up
// calls; it hands back nothing but `strTrackFile` and the file on disk.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "platform/key_ascii.h"
#include "scatterers/track_grid_entry.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace platform {
class FlexGrid;
}

class QWidget;

namespace tessaly {

struct SharedState;

class frmDynamicScatterer : public QDialog {
  Q_OBJECT

public:
  explicit frmDynamicScatterer(QWidget& main, QWidget* parent = nullptr);

  // Clears the node grid and sets its speed unit (from the option on) and its header.
  void InitPointsGrid();
  // One item per named row of the main list, "<row> - <name>", none ticked.
  void FillAppliedList();
  void ShowNodeTip(int col);
  void LoadTrackFile();
  // False when nothing was written (no name, a row that cannot be saved, a failed write).
  bool SaveTrackFile();
  // Samples the track file along the scenario's flight, or says why not.
  void GenerateTrack();

  // Event handlers, as the window system calls them; tests call them directly.
  void cmdAll_Click();
  void cmdNone_Click();
  void cmdNew_Click();
  void cmdLoad_Click();
  void cmdSave_Click();
  void cmdOK_Click(); // Generate
  void optSpeed_Click(int index);
  void grdPoints_KeyPress(int key_ascii);
  // Enter, Right, Up and Down commit the cell editor; Esc drops it. True when taken.
  bool txtData_KeyDown(int key);
  // The close box and Esc: unsaved edits are offered for saving first.
  void reject() override;

  // Whether each item of lstScats is ticked, in list order.
  std::vector<bool> AppliedChecks() const;
  bool Unloaded() const { return unloaded_; }

  static constexpr int kKeyCtrlC = platform::kKeyAsciiCtrlC;
  static constexpr int kKeyTab = 9;
  static constexpr int kKeyEnter = platform::kKeyAsciiEnter;
  static constexpr int kKeyCtrlV = platform::kKeyAsciiCtrlV;

  platform::FlexGrid* grdPoints;
  QLineEdit* txtData;
  QListWidget* lstScats;
  QPushButton* cmdAll;
  QPushButton* cmdNone;
  std::array<QRadioButton*, 2> optSpeed{};
  QPushButton* cmdNew;
  QPushButton* cmdLoad;
  QPushButton* cmdSave;
  QPushButton* cmdOK;
  QLabel* lblFile;
  QLabel* lblTip;
  QLabel* lblNote;

  uint8_t bytTrackChanged = 0;
  uint8_t bytGridSpeedUnits = 0; // 0 ft/s, 1 m/s, 2 knots, 3 km/h

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildControls();
  void ConnectControls();
  void Form_Load();
  void OpenCellEditor(int key_ascii);
  void HideCellEditor();
  void CommitCellEditor(TrackCommitKey key);
  TrackGridCells GridCells() const;
  void SetGridCells(const TrackGridCells& cells);
  void SetAllChecks(bool checked);
  void ShowFileName();
  // The save dialog of Save, Generate and closing: the chosen path with ".ds", or nothing.
  std::optional<std::string> AskTrackPath(bool save);
  // Asks for a name and saves; false when the user cancelled or nothing was written.
  bool SaveUnderChosenName();
  void Unload();

  QWidget& main_;
  SharedState& shared_;
  std::vector<int> item_rows_; // the main-list row of each lstScats item
  bool filling_list_ = false;
  bool unloaded_ = false;
  int edit_row_ = 1;
  int edit_col_ = 1;
};

// Shows the track editor modally; the iteration set-up's "Change" button calls it.
void ShowTrackEditor(QWidget& main);

// A message of the track editor on the program's message dialog with one OK button: three
// lines read from the top, shorter ones start on the main line.
void ShowTrackMessage(const std::vector<std::string>& lines);

} // namespace tessaly
