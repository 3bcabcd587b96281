// The plan view's layers that other parts of the program draw: the background and runway,
// the iteration grid, the orientation aids and antenna markers, the 3-D scene and the
// replay of the user's annotations. Until they are built each draws nothing; the background
// is drawn by plan_background.cpp.
#pragma once

namespace tessaly {

class frmMain;

void DrawPlanBackground(frmMain& main);
void DrawIterationGrid(frmMain& main);
void DrawCompassRose(frmMain& main);
void DrawAxisLegend(frmMain& main);
void DrawDirectionLine(frmMain& main);
void DrawAntennaMarkers(frmMain& main);
void DrawPlanScene3D(frmMain& main);
void ReplayAnnotations(frmMain& main);

} // namespace tessaly
