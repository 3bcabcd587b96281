// The Run menu's commands that show results rather than compute them: opening a plot file,
// the iteration study's two result plots, the self-validation, the Y-axis check every plot
// passes first, and the external plotting program; and the Run and Tools > View commands of
// the main window (RunMenuCommands).
#pragma once

#include <cstdint>
#include <string>

class QWidget;

namespace tessaly {

class RunCommands;

// 1 when the current traces of an ILS scenario need more than two Y-axis scale families;
// the "Error" dialog has then been shown. VOR and TACAN plots always pass.
uint8_t CheckPlotScaleCount();

// Run > "Open Plot": asks for a plot file and shows it.
void mnuOpenPlot_Click(QWidget& main);
// Run > Iterative Analysis > "Show Result Plot" and "Alowable Error Plot".
void mnuCritPlot_Click(QWidget& main);
void mnuAllowErrorPlot_Click(QWidget& main);
// Run > "Run Validation". A failed validation closes the program.
void mnuTest_Click(QWidget& main);
void RunValidation(QWidget& main);
// Starts the external plotting program on the current scenario's output and waits for it.
void RunExternalPlot();

// `<folder>/<base><extension>` of a scenario file, base cut before the name's first dot.
std::string ScenarioSibling(const std::string& scenario, const std::string& extension);

// The Run menu, the file viewers and the run-and-flip key as the main window calls them;
// the shell installs them.
RunCommands& RunMenuCommands();

} // namespace tessaly
