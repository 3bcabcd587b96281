// The main window's scatterer frame: the scatterer folder and reference point above, the
// table (grdSelect) below, with room between them for the parameter panel's scatterer rows,
// and what the table keeps between key presses and editor visits. The main window places it
// and fills the room; the table's handlers (scatter_table.h) work on it.
#pragma once

#include <cstdint>
#include <string>

#include <QGroupBox>

class QLabel;
class QVBoxLayout;

namespace platform {
class FlexGrid;
}

namespace tessaly {

class ScatterTableFrame : public QGroupBox {
  Q_OBJECT

public:
  explicit ScatterTableFrame(QWidget* parent);
  ~ScatterTableFrame() override;

  // The rows between the labels and the table, for the panel's scatterer controls.
  QVBoxLayout& PanelRows() { return *panel_rows_; }
  // The start-up's empty table: the localizer header over 100 rows, row 1 column 1 current.
  void LayOutScatterTable();

  QLabel* lblScatDir;
  QLabel* lblScatRefPoint; // the scatterer reference point the table's offsets place
  platform::FlexGrid* grdSelect;

  uint8_t bytListKeyState = 0;
  uint8_t bytScatEditorFlag1 = 0;
  uint8_t bytScatEditorFlag2 = 0;
  std::string strListDelimiter; // of the list files: "," beside a decimal point, else "/\"

private:
  QVBoxLayout* panel_rows_;
};

// The scatterer frame of the program's main window; FindTableFrame gives nullptr before the
// main window exists.
ScatterTableFrame& TableFrame();
ScatterTableFrame* FindTableFrame();

} // namespace tessaly
