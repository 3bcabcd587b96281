// The main window's plan frame: the site plan's picture with its AutoZoom check box, the
// "Scat"/"Full" options and the grid's scale below it, the 3-D camera's glide timer, and
// what the plan keeps between redraws. The main window places it; the plan view area
// (plan_view_area.h) draws on it.
#pragma once

#include <array>
#include <cstdint>

#include <QWidget>

#include "views/plan_view_state.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QTimer;

namespace platform {
class PictureBox;
}

namespace tessaly {

class PlanViewFrame : public QWidget {
  Q_OBJECT

public:
  // Setting the AutoZoom controls from code runs their click actions as a user's click does.
  explicit PlanViewFrame(QWidget* parent);
  ~PlanViewFrame() override;

  platform::PictureBox* Plotter;
  QCheckBox* chkAutoZoom;                     // "AutoZoom": the plan view fits its window itself
  std::array<QRadioButton*, 2> optAutoZoom{}; // 0 "Scat", 1 "Full"
  QLabel* lblPlotScale; // beside "Scl:": the plan grid's spacing, "1 = 1000ft"
  QTimer* Timer1;       // the 3-D camera's glide, while the main window is active

  PlanViewState udtPlanView;       // the site plan's outlines, windows, camera and annotations
  uint8_t bytSuppressPlanDraw = 0; // 1 while Run Full and Plot runs: the plan view waits
};

// The plan frame of the program's main window.
PlanViewFrame& PlanFrame();

// The plan picture's tool tip: which face of a plate the illumination arrows mark.
QString PlanArrowsToolTip();

} // namespace tessaly
