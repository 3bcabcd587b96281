// What the message dialog and the run commands ask of the critical-area plotter (frmPlotter)
// and its overlay editor (frmDrawOverlayCA). The plotter sits above the services, so it
// answers through the slot below, which the shell fills at start-up. A program part built
// without the plotter (an area's own tests) gets the free functions' quiet answers.
#pragma once

#include <string>

#include "services/interface_slot.h"

namespace tessaly {

class CriticalAreaPlotter {
public:
  virtual ~CriticalAreaPlotter() = default;
  // frmPlotter shown modeless on the table strCRTFile: FormSwitch 1 the result plot (after
  // SetDefaultTitlesValues), 2 the allowable-error plot, 3 and 4 the combined plots. A window
  // already open comes to the front and draws the new table at once.
  virtual void ShowResultPlot(const std::string& strCRTFile, int FormSwitch) = 0;
  // frmPlotter.ShowCRTFile: redraws the plot (nothing while the window is not open).
  virtual void ShowCRTFile() = 0;
  // frmPlotter.GetValues: takes the plot's settings from its boxes.
  virtual void GetValues() = 0;
  // frmDrawOverlayCA.Visible: whether the overlay editor is shown.
  virtual bool OverlayEditorShown() = 0;
  // frmPlotter.SetDefaultTitlesValues: the plot titles and model-parameter lines of the
  // current scenario, written into the plot settings whether or not the window is open.
  virtual void SetDefaultTitlesValues() = 0;
};

inline InterfaceSlot<CriticalAreaPlotter> TheCriticalArea{"critical-area plotter"};

void PlotterShowCRTFile();
void PlotterGetValues();
// False without the plotter.
bool OverlayEditorShown();
void PlotterShowResultPlot(const std::string& strCRTFile, int FormSwitch);
void PlotterSetDefaultTitlesValues();

} // namespace tessaly
