// The main window's scatterer table as a whole: its set-up for the navaid kind, the
// scans the scenario and run code use, and the list file buttons "Save", "Load" and
// "Clear". The main window owns one; the start-up creates it through the scatter-table seam.
#pragma once

#include <cstdint>
#include <vector>

#include <QObject>

class QPushButton;

namespace platform {
class FlexGrid;
}

class QWidget;

namespace tessaly {

// Switches a table's repainting off for the life of an operation.
class RedrawPause {
public:
  explicit RedrawPause(platform::FlexGrid& grid);
  ~RedrawPause();
  RedrawPause(const RedrawPause&) = delete;
  RedrawPause& operator=(const RedrawPause&) = delete;

private:
  platform::FlexGrid& grid_;
};

class ScatterTable : public QObject {
  Q_OBJECT

public:
  explicit ScatterTable(QWidget& window);

  void SetScatGridHeader();
  void ClearScatGrid();
  uint8_t CountGridScatterers();
  std::vector<uint8_t> GetScatUseFlags();

  void cmdSave_Click();
  void cmdLoad_Click();
  void cmdNew_Click();

  // "Save" and "Load" are created hidden and disabled; their operations stay available.
  QPushButton* cmdSave;
  QPushButton* cmdLoad;
  QPushButton* cmdNew;

private:
  void RedrawPlanView();
  bool OverwriteConfirmed();
  std::string ListName() const;

  QWidget& window_;
};

// The table of the main window, created on first use.
ScatterTable& ScatterTableOf();

} // namespace tessaly
