// The plan view's layers in the order of a 2-D redraw: the background and runway
// (plan_background.cpp), the iteration grid, then after the scatterer outlines the compass
// rose, axis legend, direction line and antenna markers, each reading the shared records and
// the picture's current window. The 3-D scene (plan_scene_3d_picture.cpp) replaces them all
// in 3-D; the replay of the user's annotations is in plan_annotations_drawing.cpp.
#pragma once

namespace tessaly {

void DrawPlanBackground();
void DrawIterationGrid();
void DrawCompassRose();
void DrawAxisLegend();
void DrawDirectionLine();
void DrawAntennaMarkers();
void DrawPlanScene3D();
void ReplayAnnotations();

} // namespace tessaly
