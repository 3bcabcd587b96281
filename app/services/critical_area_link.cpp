#include "services/critical_area_link.h"

namespace tessaly {

void PlotterShowCRTFile() {}

void PlotterGetValues() {}

bool OverlayEditorShown() { return false; }

void PlotterShowResultPlot(const std::string& /*strCRTFile*/, int /*FormSwitch*/) {}

} // namespace tessaly
