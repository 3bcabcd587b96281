// The overlay editor of the critical-area plot: the list of runway outlines, lines, fill
// points, texts and aircraft drawn over the plot, kept in its grid while the program runs,
// with overlay files, the runway outline, flip and shift of the whole list, and keyboard
// editing of the cells.
#pragma once

#include <QWidget>

#include <optional>
#include <string>

#include "critical_area/overlay_rows.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace platform {
class FlexGrid;
struct FileDialogRequest;
} // namespace platform

namespace tessaly {

class frmPlotter;

class frmDrawOverlayCA : public QWidget {
  Q_OBJECT

public:
  // A tool window of the plot window, which unloads it when it closes.
  explicit frmDrawOverlayCA(frmPlotter& plotter);

  platform::FlexGrid* grdSelect = nullptr;
  QLineEdit* txtData = nullptr;
  QLabel* lblOverlayFile = nullptr;
  QPushButton* cmdRunway = nullptr;
  QPushButton* cmdSysFlip = nullptr;
  QPushButton* cmdTranslate = nullptr;
  QPushButton* Command1 = nullptr; // Clear
  QPushButton* cmdLoad = nullptr;
  QPushButton* cmdSave = nullptr;
  QPushButton* Command2 = nullptr; // Exit
  QCheckBox* chkFillRWY = nullptr;
  QCheckBox* chkAppend = nullptr;
  QMenu* mnuTools = nullptr;
  QAction* mnuPaste = nullptr;
  QAction* mnuPasteCont = nullptr;

  void InitOverlayGrid();
  // Reads strOverlayFile into the grid: an overlay file, or the plates of a scatterer file.
  void LoadOverlayFile();
  void HighlightRow();

  // The grid's rows 1 to 500, and one of them.
  OverlayRows Rows() const;
  OverlayGridRow RowAt(int row) const;
  void SetRowAt(int row, const OverlayGridRow& cells);
  // The highlight colour of the current row.
  static constexpr unsigned kHighlightColour = 16768477;

  void cmdRunway_Click();
  void cmdSysFlip_Click();
  void cmdTranslate_Click();
  void Command1_Click();
  void cmdLoad_Click();
  void cmdSave_Click();
  // A key of the grid (Qt key code); false when the grid keeps its own handling.
  bool grdSelect_KeyDown(int key);
  // A key of the in-place editor; false when the editor takes it as typing.
  bool txtData_KeyDown(int key);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Closed by the system like its Exit: hidden, the rows kept.
  void closeEvent(QCloseEvent* event) override;

private:
  void SetRows(const OverlayRows& rows);
  void RedrawPlot();
  void OpenEditor(const QString& text, bool select);
  void CloseEditor();
  void CommitEditor(int key);
  void PasteClipboardText(int continuous);
  void ShowFileName(const std::string& path);
  std::string DefaultOverlayName() const;
  // The Load and Save dialogs, opened at strOverlayFile or the scenario's own overlay name.
  std::optional<std::string> AskOverlayFile(platform::FileDialogRequest request);

  frmPlotter& plotter_;
  int intEditRow = 1;
  int intEditCol = 1;
  int intHighlightRow = 1;
};

} // namespace tessaly
