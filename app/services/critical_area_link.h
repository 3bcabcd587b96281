// What the message dialog and the run commands ask of the critical-area plotter (frmPlotter)
// and its overlay editor (frmDrawOverlayCA). This version has neither: each call below does
// nothing visible, and the plotter will connect them when it joins the program. The menu
// entries that would show its plots are greyed.
#pragma once

#include <string>

namespace tessaly {

// frmPlotter.ShowCRTFile: redraws the plot after the overlay changed.
void PlotterShowCRTFile();
// frmPlotter.GetValues: takes the plot's settings from its boxes.
void PlotterGetValues();
// frmDrawOverlayCA.Visible: whether the overlay editor is shown; false in this version.
bool OverlayEditorShown();
// frmPlotter shown modeless on the result table strCRTFile: FormSwitch 1 the result plot
// (after SetDefaultTitlesValues), 2 the allowable-error plot.
void PlotterShowResultPlot(const std::string& strCRTFile, int FormSwitch);

} // namespace tessaly
