// The main window's Plot command and Plot Titles command, and the approach plot's steps
// (scales, plot command, window) as the main window and the run commands call them.
#pragma once

namespace tessaly {

class ApproachPlotCommands;

// Plots the current scenario's plot-point file with its titles and scales, after the
// question when the scenario changed since its last run; a missing or unreadable file is
// reported.
void PlotClick();

// Parameters > "Plot Titles / Parameters": fresh scales, then the plot parameters dialog.
void mnuPlotTitles_Click();

// The approach plot's steps; the shell installs them.
ApproachPlotCommands& PlotCommandsOfTheMainWindow();

// Connects the plot readers' scale setting to the main window.
void InstallPlotCommand();

} // namespace tessaly
