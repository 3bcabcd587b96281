/*
 * Passes each request on to the plotter installed in the slot, checking first that there is one.
 * Without it the commands do nothing.
 */
#include "services/critical_area_link.h"

namespace tessaly {

void PlotterShowCRTFile() {
  if (TheCriticalArea.Installed())
    TheCriticalArea().ShowCRTFile();
}

void PlotterGetValues() {
  if (TheCriticalArea.Installed())
    TheCriticalArea().GetValues();
}

bool OverlayEditorShown() {
  // The `&&` stops before the slot is used when nothing is installed, which yields false.
  return TheCriticalArea.Installed() && TheCriticalArea().OverlayEditorShown();
}

void PlotterShowResultPlot(const std::string& strCRTFile, int FormSwitch) {
  if (TheCriticalArea.Installed())
    TheCriticalArea().ShowResultPlot(strCRTFile, FormSwitch);
}

void PlotterSetDefaultTitlesValues() {
  if (TheCriticalArea.Installed())
    TheCriticalArea().SetDefaultTitlesValues();
}

} // namespace tessaly
