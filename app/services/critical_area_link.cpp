#include "services/critical_area_link.h"

namespace tessaly {

CriticalAreaLink& CriticalArea() {
  static CriticalAreaLink link;
  return link;
}

void PlotterShowCRTFile() {
  if (CriticalArea().ShowCRTFile)
    CriticalArea().ShowCRTFile();
}

void PlotterGetValues() {
  if (CriticalArea().GetValues)
    CriticalArea().GetValues();
}

bool OverlayEditorShown() {
  return CriticalArea().OverlayEditorVisible && CriticalArea().OverlayEditorVisible();
}

bool OverlayGridAvailable() {
  return CriticalArea().ReadOverlayCell && CriticalArea().WriteOverlayCell;
}

std::string ReadOverlayCell(int column) {
  return CriticalArea().ReadOverlayCell ? CriticalArea().ReadOverlayCell(column) : std::string();
}

void WriteOverlayCell(int column, const std::string& text) {
  if (CriticalArea().WriteOverlayCell)
    CriticalArea().WriteOverlayCell(column, text);
}

void PlotterShowResultPlot(const std::string& strCRTFile, int FormSwitch) {
  if (CriticalArea().ShowResultPlot)
    CriticalArea().ShowResultPlot(strCRTFile, FormSwitch);
}

} // namespace tessaly
