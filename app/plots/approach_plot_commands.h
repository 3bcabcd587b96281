// The approach plot as the main window and the run commands call it. The plot command
// implements it (plot_command.cpp); the shell installs it.
#pragma once

#include "services/interface_slot.h"

class QWidget;

namespace tessaly {

// ShowPlotWindow: SetScales with a flag starting at 0, then, when it comes back 1, the plot
// window frmOutput shown modeless on strPtsFile. PlotTitles: Parameters > "Plot Titles /
// Parameters". CloseStalePlot: after a failed run, closes the plot window whose plot file
// the run removed, so that an older picture cannot pass for the new result.
// ClosePlotOfReplacedScenario: another scenario is opened or started; the plot window of the
// one it replaces closes, since its titles, scales and analysis read the scenario's records.
// BringPlotToFront: after a message over the main window, the plot window and its analysis
// results stand in front again, where the user reads the run's result.
enum class PlotStep {
  SetScales,
  PlotClick,
  ShowPlotWindow,
  PlotTitles,
  CloseStalePlot,
  ClosePlotOfReplacedScenario,
  BringPlotToFront
};

class ApproachPlotCommands {
public:
  virtual ~ApproachPlotCommands() = default;

  virtual void Run(QWidget& main, PlotStep step) = 0;
};

inline InterfaceSlot<ApproachPlotCommands> TheApproachPlot{"approach plot"};

} // namespace tessaly
