// What the message dialog uses of the critical-area plotter and its overlay editor while
// the user sizes an aircraft symbol (code "18"). The plotter installs these functions when
// its windows exist; until then each call does nothing visible.
#pragma once

#include <functional>
#include <string>

namespace tessaly {

struct CriticalAreaLink {
  std::function<void()> ShowCRTFile;          // frmPlotter.ShowCRTFile: redraw the plot
  std::function<void()> GetValues;            // frmPlotter.GetValues
  std::function<bool()> OverlayEditorVisible; // frmDrawOverlayCA.Visible
  // The cells of the current row of the overlay editor's grid frmDrawOverlayCA.grdSelect.
  std::function<std::string(int column)> ReadOverlayCell;
  std::function<void(int column, const std::string& text)> WriteOverlayCell;
  // frmPlotter shown modeless on the result table strCRTFile: FormSwitch 1 the result plot
  // (after SetDefaultTitlesValues), 2 the allowable-error plot.
  std::function<void(const std::string& strCRTFile, int FormSwitch)> ShowResultPlot;
};

// The program's link; the plotter fills it in.
CriticalAreaLink& CriticalArea();

void PlotterShowCRTFile();
void PlotterGetValues();
bool OverlayEditorShown();
// Whether an overlay row can be read and written at all.
bool OverlayGridAvailable();
std::string ReadOverlayCell(int column);
void WriteOverlayCell(int column, const std::string& text);
void PlotterShowResultPlot(const std::string& strCRTFile, int FormSwitch);

} // namespace tessaly
