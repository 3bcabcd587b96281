// "Create Wire Scatterer": the older, self-contained editor of wire files in which each
// wire keeps its own length unit. No command of the program opens it; a caller shows it
// with ShowWireScatEditor and may leave a file path in the mailbox for it to load.
#pragma once

#include <array>
#include <functional>
#include <string>

#include <QWidget>

#include "scatterers/older_wire_entry.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class FlexGrid;
class PictureBox;
} // namespace platform

namespace tessaly {

class frmWireScatCreate : public QWidget {
  Q_OBJECT
public:
  explicit frmWireScatCreate(QWidget& parent);

  void cmdNew_Click();
  void cmdLoad_Click();
  // True when the file was written.
  bool cmdSave_Click();
  void cmdReverse_Click();
  void cmdFlip_Click();
  void cmdSysFlip_Click();
  void grdScat_Click();
  // A key on the table: its character, 13 for Enter, 3 for Ctrl+C.
  void grdScat_KeyPress(char key);
  // Enter (13) commits the cell editor, Esc (27) cancels it; other keys stay with it.
  bool txtData_KeyPress(char key);
  // The sketch of the table's leading complete wires.
  void RedrawWirePlan();

  platform::FlexGrid* grdScat;
  QLineEdit* txtData;
  std::array<QLineEdit*, 12> txtInData{};
  QPushButton *cmdNew, *cmdLoad, *cmdSave, *cmdReverse, *cmdFlip, *cmdSysFlip, *cmdOK, *cmdCancel;
  platform::PictureBox* Plotter;
  QCheckBox* chkAutoZoom;
  QCheckBox* chkShowRwyLoc;
  bool GridClicked = false;
  int EditRow = 1;
  int EditCol = 1;

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildControls();
  void BuildSiteBoxes();
  void Form_Load();
  void Form_Activate();
  void InitWireGrid();
  void LoadWireFile(const std::string& path);
  older_wire::WireTable TableOfGrid() const;
  void PutTable(const older_wire::WireTable& table);
  void RememberSavedRows();
  bool RowsChanged() const;
  // Asks whether to save rows changed since the last load or save; false keeps the window.
  bool MayClose();
  std::pair<int, int> ToolRows() const;
  using RowTool = std::function<void(older_wire::WireTable&, int first, int last)>;
  void ApplyRowTool(const RowTool& tool);
  void OpenCellEditor(char key);
  void CloseCellEditor();
  void CommitCellEditor();
  older_wire::SiteBoxes SiteBoxTexts() const;
  void SiteBoxLostFocus(int index);
  void SiteBoxEnter(int index);
  void ConvertSiteBox(int index);
  void UpdateRunwayFromSite(const char* bearing_format);

  bool activated_ = false;
  older_wire::WireTable saved_rows_{};
};

// Shows the older wire editor without waiting. A path in the mailbox is loaded when the
// window first becomes active. The window deletes itself when closed.
frmWireScatCreate* ShowWireScatEditor();

} // namespace tessaly
