// The main window's site plan: the one redraw that every change of the table, the
// scatterer files, the panel or the view asks for, and the AutoZoom controls beside it.
#pragma once

namespace tessaly {

// Gathers the listed scatterers (only when bytOutlinesLoaded is 0), fits the window and
// draws the plan. Skipped while a run command is busy or the scatterer file list is open.
// A run-time error is not reported: the drawing stops and AutoZoom "Scat" is switched on.
void DrawAllCloseUp();

// AutoZoom switched on or off: switched off, the picture's current centre becomes the
// manual centre (unless the view was just zoomed by hand); then the panel is read and the
// plan redrawn.
void chkAutoZoom_Click();
// "Scat" or "Full" chosen: the outlines are gathered again and the plan redrawn.
void optAutoZoom_Click();

// Installs the plan view into ThePlanView.
void InstallPlanView();

} // namespace tessaly
