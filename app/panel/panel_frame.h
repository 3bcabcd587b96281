// The parameter panel's controls on the main window: the fifty boxes with their drop arrows,
// the facility, flight and modelling frames, the scatterer rows, the trace frame with its
// VOR flight list, and the panel's buttons. The panel's parts sit in several cells of the
// main window's grid, around the plan and the scatterer table, so the frame is their owner
// and builder rather than one widget: the main window asks for each part in turn and places
// it. The panel's procedures (panel_window.h) lay the controls out by navaid kind; the other
// areas reach them only through ThePanel (panel_link.h).
#pragma once

#include <array>

#include <QObject>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace tessaly {

class PanelFrame : public QObject {
  Q_OBJECT

public:
  // Makes the header's "LOC" button, then the boxes and their drop arrows as children of
  // `parent`; the parts below take them into their frames. The order of creation is the
  // panel's tab order.
  PanelFrame(QWidget& main, QWidget& parent);
  ~PanelFrame() override;

  // The parts, in the order the main window asks for them.
  QWidget* BuildFacilityFrames(QWidget* parent);
  // The scatterer area's frame shows the panel's .msf box, iteration rows and scatterer
  // buttons between its labels and its table.
  void BuildScatterRows(QWidget& scatter, QVBoxLayout& rows);
  QWidget* BuildTraceFrame(QWidget* parent);

  std::array<QLineEdit*, 50> txtInData{};
  std::array<QToolButton*, 50> imgDropList{}; // only the fields with a choice list have one
  std::array<QCheckBox*, 4> chkIterate{};
  std::array<QRadioButton*, 5> optTrace{};      // 1 to 4
  std::array<QRadioButton*, 3> optUnits{};      // 1 dB, 2 Relative
  std::array<QRadioButton*, 4> optFlightTYpe{}; // Orbital, Radial, RNAV, Fix
  QListWidget* lstPlotType = nullptr;
  QPushButton* Command2 = nullptr; // Refresh
  QPushButton* Command3 = nullptr; // copy this trace's data to the other traces
  QPushButton* Command7 = nullptr; // GS
  QPushButton* cmdCalcWidth = nullptr;
  QPushButton* Command4 = nullptr; // LOC: obstacle list to KML, in the window's header

private:
  QWidget& main_;
};

// The panel frame of the program's main window (the one made last).
PanelFrame& MainPanelFrame();

} // namespace tessaly
