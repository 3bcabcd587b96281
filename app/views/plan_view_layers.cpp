#include "views/plan_view_layers.h"

namespace tessaly {

void DrawIterationGrid(frmMain&) {}
void DrawCompassRose(frmMain&) {}
void DrawAxisLegend(frmMain&) {}
void DrawDirectionLine(frmMain&) {}
void DrawAntennaMarkers(frmMain&) {}
void DrawPlanScene3D(frmMain&) {}
void ReplayAnnotations(frmMain&) {}

} // namespace tessaly
