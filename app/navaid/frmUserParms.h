// frmUserParms: the modal editor of a user-defined flight. The user lists waypoints in a
// Cartesian, spherical or cylindrical system, picks the reference variable that the
// increment steps, gives the flight origin and the ground speed, and generates the flight
// points into a profile file (.flt) that the ILS model flies. The flight reaches the
// scenario through the run settings: the profile's path and the user-flight fields.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <QDialog>

#include "navaid/user_flight_generation.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace platform {
class FlexGrid;
}

namespace tessaly {

struct SharedState;

class frmUserParms : public QDialog {
  Q_OBJECT

public:
  explicit frmUserParms(QWidget* parent = nullptr);

  // Reads a profile into the window: the file's name, step and speed into the boxes, its
  // waypoints (Parameters view) or generated points (Generated Points view) into the grid.
  // A file that stops reading part-way is reported with its line; what was read stays.
  // `bytNotUsingGrid` is kept for callers and has no effect.
  void LoadProfile(std::string& strFile, uint8_t bytNotUsingGrid = 0);

  // Event handlers, as the window system calls them; tests call them directly.
  void cmdOK_Click();     // Generate
  void cmdCancel_Click(); // Exit
  void cmdNew_Click();
  void cmdLoad_Click();
  void cmdSave_Click();
  void cmdIls3_Click(); // Base on ILS Approach
  void optView_Click(int index);
  void imgDropList_Click(int index);
  void lstToggle_Click(int item);
  void grdPoints_KeyPress(int key_ascii);
  void grdPoints_Click();
  void txtData_KeyPress(int key_ascii);
  // Escape: ends a cell edit, or closes the window without taking its values.
  void Form_KeyDown(int key_code);
  // The close box: as Escape outside a cell edit.
  void reject() override;

  // The waypoint rows 1 to 100, columns 1 to 3.
  UserFlightGrid GridRows() const;
  bool Unloaded() const { return unloaded_; }

  static constexpr int kPointGridRows = kUserFlightWaypointRows + 1;
  // Character codes of the keys the window and its cell editor act on.
  static constexpr int kKeyCtrlC = 3;
  static constexpr int kKeyEnter = 13;
  static constexpr int kKeyCtrlV = 22;
  static constexpr int kKeyEscape = 27;

  std::array<QLineEdit*, 7> txtInData{};
  std::array<QLabel*, 3> lblUnit{};
  QLabel* lblVelUnit;
  QLabel* lblTip;
  QLabel* lblFileStatus;
  QLabel* lblPoints;
  QLabel* lblVelocityAlt;
  std::array<QRadioButton*, 2> optView{};
  std::array<QRadioButton*, 4> optAnalyzeAs{}; // 1 ILS I, 2 ILS II, 3 ILS III
  std::array<QToolButton*, 3> imgDropList{};   // 1 and 2
  QListWidget* lstToggle;
  QLineEdit* txtData; // the cell editor
  platform::FlexGrid* grdPoints;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdNew;
  QPushButton* cmdLoad;
  QPushButton* cmdSave;
  QPushButton* cmdIls3;

  uint8_t bytGenerated = 0;
  uint8_t bytGridView = 0; // 0 Parameters, 1 Generated Points
  std::string strLoadedFile;
  std::string strFlightFolder;
  int intChoiceBox = 0;
  double dblSavedAngularStep = 0;
  int intEditRow = 1;
  int intEditCol = 1;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildControls();
  void ConnectControls();
  void Form_Load();
  void ShowFlightParams(uint8_t bytAfterLoad);
  void ReadFlightParams();
  void SetGridFormat(uint8_t coord_sys);
  void ShowChoiceList(int index);
  void StepChoice(int index);
  void ShowFieldTip(int index);
  void ShowFileStatus();
  void GenerateFlight();
  // The save dialog of Generate and Save: the chosen path with `extension` unless it ends
  // in .flt, whose name and folder the window then takes; nothing after a cancel.
  std::optional<std::string> AskProfilePath(const std::string& title, std::string_view extension);
  void ClearPointGrid();
  void ReloadLoadedProfile();
  void PasteIntoPointGrid();
  void CopyCurrentCell();
  void OpenCellEditor(int key_ascii);
  void HideCellEditor();
  void CommitCellEditor();

  bool BoxKeyPress(int index, int key, const QString& text);
  bool BoxKeyDown(int index, int key);
  void BoxGotFocus(int index);
  void BoxLostFocus(int index);
  void VelocityChanged();
  void ShowPointCount(int count);
  void ShowReferenceVariable();
  std::string Box(int index) const;
  void SetBox(int index, const std::string& text);
  int BoxIndex(const QObject* watched) const;
  double FeetPerUnit() const;
  void Unload();

  SharedState& shared_;
  std::string opened_flight_file_; // what Escape puts back
  bool unloaded_ = false;
};

// Places the editor like the VOR flight window (centred horizontally on the main window,
// its middle at 30 % of the main window's height) and shows it modally.
void ShowUserFlightEditor();

// Base on ILS Approach: the approach-over-a-runway-profile dialog (frmUserILS3), shown
// modally over the editor, which fills the grid with Cartesian waypoints.
void ShowRunwayProfileApproach(frmUserParms& editor);

} // namespace tessaly
