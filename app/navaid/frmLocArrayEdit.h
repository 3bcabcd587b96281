// frmLocArrayEdit: the modal editor of a localizer or glide-slope antenna array, the
// course array in grdArray(1) and the clearance array in grdArray(2). It opens the array
// its opener names, creates new arrays (for a glide slope also the three built-in ones),
// loads and saves array files in `para`, converts element positions between feet,
// wavelengths and metres, and on closing saves on request and tells the scenario its array.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <QDialog>

#include "navaid/array_file.h"
#include "navaid/array_grid_editing.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace platform {
class FlexGrid;
}

namespace tessaly {

struct SharedState;

class frmLocArrayEdit : public QDialog {
  Q_OBJECT

public:
  // `opener_array_name` is the array field of the window that opens the editor: the main
  // window's txtInData(2) for a glide slope, frmLocArrParms.txtInData(0) for a localizer.
  frmLocArrayEdit(const std::string& opener_array_name, QWidget* parent = nullptr);

  // Event handlers, as the window system calls them; tests call them directly.
  void Form_Activate();
  void Form_KeyDown(int key_code);
  void cmdNew_Click();
  void cmdLoad_Click();
  void cmdSave_Click();
  void cmdOK_Click();
  void cmdCancel_Click();
  void chkIncludeCLR_Click();
  void optunit_Click(int index);
  void cmdCalculate_Click(int index);

  // Taking elements from another array file: cmdPullFromFile(1) into the course grid,
  // Command1 into the clearance grid, each with its row of options. Importing an ASY
  // element list into both grids.
  void cmdPullFromFile_Click(int index);
  void Command1_Click();
  void cmdImportASY_Click();

  // Hand editing of the grids (Index 1 course, 2 clearance). Key codes and characters as
  // the keyboard gives them: 13 Enter, 27 Escape, 32 Space, 45 Insert, 46 Delete.
  void grdArray_Click(int index);
  void grdArray_KeyDown(int index, int key_code);
  void grdArray_KeyPress(int index, int key_ascii);
  void grdArray_MouseMove(int index, bool left_button_held);
  void grdArray_MouseUp(int index, bool right_button, int x, int y);
  void txtData_KeyPress(int key_ascii);
  void mnuPaste_Click();
  void mnuUndo_Click();
  void mnuAutoNumber_Click();

  // The value boxes txtInData(0) to (7). KeyPress answers whether the character is kept.
  void txtInData_GotFocus(int index);
  bool txtInData_KeyPress(int index, int key_ascii);
  void txtInData_KeyDown(int index, int key_code);
  void txtInData_LostFocus(int index);
  void txtInData_Validate(int index);

  // Reads an array file into the grids: `block` 1 course, 2 clearance, 3 both; `target` 1
  // or 2 one grid, 3 (or 0) each block into its own grid; `parts` bit 1 the positions, bit
  // 2 the currents. The whole file is read first: a file that cannot be read, or holds
  // nothing for the selectors, changes nothing but is reported (while the window opens, the
  // grids are laid out all the same). True when something was placed.
  bool ReadArrayFile(const std::string& strPath, uint8_t bytBlock = 3, uint8_t bytTarget = 3,
                     uint8_t bytParts = 3);
  // Writes both grids to `para/<File>.ldu|.gdu` (1) or where the Save dialog says (0),
  // over the file of that name in any letter case, through a temporary file. True when the
  // file was written; false after a cancel, a No to a question, or a failure, which is
  // shown: a cell that would not read back, a read-only file, a failed write.
  bool WriteArrayFile(uint8_t bytNoDialog);
  // Writes built-in glide-slope array 0 to 2 into `para`; the path, or "Error".
  std::string WriteBuiltInGsArray(uint8_t bytTemplate);

  void LayoutArrayGrid(int intGrid);
  uint8_t CountArrayElements(int intGrid) const;
  void ConvertGridUnits(uint8_t bytGrid);
  // Saves on request and hands the array to the scenario, then unloads the window. False
  // when the user wanted to save and nothing was written: the window then stays open.
  bool CloseArrayEditor();

  bool Unloaded() const { return unloaded_; }

  // Row 0 the titles, rows 1 to 99 the elements.
  static constexpr int kArrayGridRows = 100;
  // Characters and key codes as the keyboard gives them to the handlers.
  static constexpr int kKeyBackspace = 8;
  static constexpr int kKeyEnter = 13;
  static constexpr int kKeyEscape = 27;
  static constexpr int kKeySpace = 32;
  static constexpr int kKeyInsert = 45;
  static constexpr int kKeyDelete = 46;

  std::array<QLineEdit*, 8> txtInData{};
  std::array<platform::FlexGrid*, 3> grdArray{}; // 1 course, 2 clearance
  QCheckBox* chkIncludeCLR;
  std::array<QRadioButton*, 4> optunit{}; // 1 "Ft", 2 "Wl", 3 "M"
  std::array<QCheckBox*, 3> chkClearFirst{};
  // The pull rows: course row cmdPullFromFile(1), optPull(2) "CRS", (3) "CLR",
  // optPullAll(3) "All", (4) "Spacing", (5) "Distribution"; clearance row Command1,
  // optPull(0), (1) and optPullAll(0) to (2) in the same order.
  std::array<QPushButton*, 2> cmdPullFromFile{};
  QPushButton* Command1;
  std::array<QRadioButton*, 4> optPull{};
  std::array<QRadioButton*, 6> optPullAll{};
  QPushButton* cmdImportASY;
  QPushButton* cmdNew;
  QPushButton* cmdLoad;
  QPushButton* cmdSave;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  std::array<QPushButton*, 2> cmdCalculate{};
  QLabel* Label16;
  QFrame* linCalc1;
  QFrame* linCalc2;
  QLineEdit* txtData; // the cell editor floating over the current cell
  QMenu* mnuEdit;     // the grids' popup
  QAction* mnuPaste;
  QAction* mnuUndo;
  QAction* mnuAutoNumber;

  double dblUnitCode = 1;
  uint8_t bytPrevUnit = 1;
  uint8_t bytModified = 0;
  uint8_t bytLoading = 0;
  uint8_t bytClrFound = 0;
  uint8_t bytUndoReady = 0;
  uint8_t bytCurGrid = 1;
  int intEditRow = 0;
  int intEditCol = 0;
  int intSelRow1 = 0;
  int intSelRow2 = 0;
  int intSelCol1 = 0;
  int intSelCol2 = 0;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildControls();
  void Form_Load(const std::string& opener_array_name);
  uint8_t WorkingUnit() const;
  bool GlideSlope() const;
  std::string ParaFolder() const;
  std::string Extension() const;
  std::string AskMailbox(int code);
  void FillNewRows(int intGrid, const std::string& answer);
  void PlaceBlock(const ArrayBlock& block, int grid, uint8_t parts);
  // The Open dialog for an array file of the navaid's kind in `para`; nothing on Cancel.
  std::optional<std::string> AskArrayFileToOpen(const std::string& title);
  void PullFromFile(int intGrid);
  QWidget* BuildPullRow(int intGrid);
  void ShowReadFailure(const std::string& path, const ArrayFileFault& fault, uint8_t block,
                       uint8_t target, bool as_missing);
  ArrayBlock GridBlock(int intGrid) const;
  bool AskSaveOnClose();
  void Unload(int result);

  // The glide-slope boxes txtInData(5) to (7) from and into the scenario, and the antenna
  // calculation: mode 0 "As-Is", 1 "Adjust" (first moves the mast for a 55 ft crossing).
  void ShowGsFields();
  void StoreGsFields();
  void CalcGsAntennas(int mode);
  void WriteGsPositions(const std::string& array_type);

  bool CellEditorOpen() const;
  void OpenCellEditor(platform::FlexGrid& grid, int key_ascii);
  void CloseCellEditor();
  void CommitCellEditor();
  GridTexts GridContents(int intGrid) const;
  void ShowGridContents(int intGrid, const GridTexts& texts);
  bool FilterGridEvent(int index, QEvent* event);
  bool FilterValueBoxEvent(int index, QEvent* event);
  bool FilterCellEditorEvent(QEvent* event);

  SharedState& shared_;
  // Amplitude and phase words of each block as read, so dB and radians stay labelled.
  std::array<uint8_t, 3> amp_units_{0, kAmpMagnitude, kAmpMagnitude};
  std::array<uint8_t, 3> phase_units_{0, kPhaseDegrees, kPhaseDegrees};
  bool unloaded_ = false;
  // Whether opening placed a course element: the automatic glide-slope run saves only then.
  bool opened_with_course_ = false;
  uint8_t edit_grid_ = 1; // the grid under the open cell editor
  SavedCells undo_cells_;
  int undo_grid_ = 1;
};

// Shows the editor modally over the main window; the launchers of the parameter panel and
// the localizer placement dialog call it with their array field.
void ShowArrayEditor(const std::string& opener_array_name);

} // namespace tessaly
