// The plan view's layers in the order of a 2-D redraw: the background and runway
// (plan_background.cpp), the iteration grid, then after the scatterer outlines the compass
// rose, axis legend, direction line and antenna markers, each reading the shared records and
// the picture's current window. The 3-D scene (plan_scene_3d_picture.cpp) replaces them all
// in 3-D; the replay of the user's annotations is in plan_annotations_drawing.cpp.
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
