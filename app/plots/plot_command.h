// The main window's Plot command and Plot Titles command, and the hook that connects the
// approach plot's steps (scales, plot command, window) to the main window.
#pragma once

namespace tessaly {

class frmMain;

// Plots the current scenario's plot-point file with its titles and scales, after the
// question when the scenario changed since its last run; a missing or unreadable file is
// reported.
void PlotClick(frmMain& main);

// Parameters > "Plot Titles / Parameters": fresh scales, then the plot parameters dialog.
void mnuPlotTitles_Click(frmMain& main);

// Connects the approach plot's seam of the main window and the plot readers' scale setting.
void InstallPlotCommand();

} // namespace tessaly
