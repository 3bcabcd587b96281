// The critical-area plotter as the message dialog and the run commands reach it through
// TheCriticalArea (services/critical_area_link.h); the shell installs it.
#pragma once

#include "services/critical_area_link.h"

namespace tessaly {

class frmPlotter;

CriticalAreaPlotter& CriticalAreaPlotWindow();

// The plot window while it is open, else null (for tests).
frmPlotter* OpenPlotWindow();

} // namespace tessaly
