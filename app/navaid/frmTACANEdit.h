// frmTACANEdit: the modal editor of a TACAN scenario's seven-element array, kept in
// `para/<name>.tdu`. It edits the grid cell by cell, loads, saves and normalises the
// magnitudes, and on OK hands the array's name to the panel's array field.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <QDialog>

#include "navaid/tacan_array.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class FlexGrid;
}

namespace tessaly {

class frmTACANEdit : public QDialog {
  Q_OBJECT

public:
  // Loads the array that the panel's array field names, when its file exists.
  explicit frmTACANEdit(QWidget* parent = nullptr);

  void InitTACANGrid();

  // Event handlers, as the window system calls them; tests call them directly. Key codes
  // as the keyboard gives them: 9 Tab, 13 Enter, 38 Up, 39 Right, 40 Down; characters 22
  // Ctrl+V and 27 Escape.
  void cmdNew_Click();
  void cmdLoad_Click();
  void cmdSave_Click();
  void cmdOK_Click();
  void cmdNormalize_Click();
  void grdElements_KeyPress(int key_ascii);
  void grdElements_Click();
  // True when the key commits the edit (and is then consumed).
  bool txtData_KeyDown(int key_code);
  void txtData_KeyPress(int key_ascii);

  bool Changed() const { return changed_ != 0; }
  bool Unloaded() const { return unloaded_; }

  platform::FlexGrid* grdElements;
  QLineEdit* txtInData; // the array name
  QLineEdit* txtData;   // the cell edit box
  QLabel* lblHeading;
  QPushButton* cmdNew;
  QPushButton* cmdLoad;
  QPushButton* cmdSave;
  QPushButton* cmdNormalize;
  QPushButton* cmdOK;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void Form_Load();
  bool ConfirmDiscardEdits();
  void ReadTacanArrayFile(const std::filesystem::path& path);
  bool WriteTacanArrayFile(const std::filesystem::path& path);
  // The Save dialog and the writing; false when nothing was written.
  bool SaveThroughDialog();
  TacanGrid GridCells() const;
  void StoreCell(int row, int column, const std::string& text);
  std::filesystem::path ParaFolder() const;
  std::string ArrayName() const;

  uint8_t changed_ = 0;
  int edit_row_ = 1;
  int edit_col_ = 1;
  bool unloaded_ = false;
};

// Shows the editor modally over the main window (the panel's TACAN array launcher).
void ShowTacanArrayEditor();

} // namespace tessaly
