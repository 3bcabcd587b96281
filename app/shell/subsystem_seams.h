// Where the main window's life cycle calls subsystems that join the program later: the
// scenario files, the parameter panel, the scatterer table, the plan view, the approach
// plot, run control, the self-validation and the tool windows. Each seam is one function;
// it does nothing until the subsystem installs its hook in Seams().
#pragma once

#include <functional>
#include <string>

namespace tessaly {

class frmMain;

enum class ScenarioStep {
  GoOpenFile, // re-open the current scenario (start-up)
  OpenFile,   // open the path (start-up)
  Open,       // File > Open
  OpenRecent, // a recent entry of the File menu
  Save,       // File > Save
  SaveIterative,
  ExtractArray, // Tools > Extract from Data File > Array
  ObstacleKml,  // the LOC button
};
enum class PlanViewStep {
  DrawAllCloseUp,
  StorePlotterScale,
  CameraTick,
  ReleaseOpenGL,
  AutoZoomClick,       // chkAutoZoom's value changed
  AutoZoomOptionClick, // optAutoZoom(0) or (1) became selected
};
// ShowPlotWindow: SetScales with a flag starting at 0, then, when it comes back 1, the plot
// window frmOutput shown modeless on strPtsFile. PlotTitles: Parameters > "Plot Titles /
// Parameters".
enum class PlotStep { SetScales, PlotClick, ShowPlotWindow, PlotTitles };
enum class ToolWindow { Digitizer, DimensionScaler, Navdex, LoadScatTextFile, VisualIteration };
enum class RunCommand {
  RunToFields,
  FieldsToCDI,
  RunFull,
  RunFullAndPlot,
  OpenPlot,
  ShowResultPlot,
  AllowableErrorPlot,
  RunValidation,
  ViewInputFile,
  ViewOutputFile,
  ViewIterationList,
  ViewOther,
  VisualIteration,
  IterateRunToFields,
  IterativeFieldsToCDI,
  IterateRunFull,
  IterateRunGetResults,
  IterateRunStudyPlot,
  GetIterativeResults,
  RunAndFlip,
};

struct SubsystemSeams {
  std::function<void(frmMain&, ScenarioStep, const std::string& path)> ScenarioFiles;
  // Asked when the main window closes; false keeps it open. Without it the window closes.
  std::function<bool(frmMain&)> ScenarioClose;
  std::function<void(frmMain&)> ScatterTable;      // the table after the start-up laid it out
  std::function<void(frmMain&)> ExtractScatterers; // Tools > Extract from Data File > Scatterers
  // The scatterer editor, modeless and one instance, in the mode the mailbox text names.
  std::function<void(frmMain&)> ShowScatEditor;
  std::function<void(frmMain&, PlanViewStep)> PlanView;
  std::function<void(frmMain&, PlotStep)> ApproachPlot;
  std::function<void(frmMain&)> RunAndFlip;          // F10
  std::function<void(frmMain&, RunCommand)> RunMenu; // the Run menu and Tools > View
  std::function<void()> SelfValidation;
  std::function<void(ToolWindow)> ShowToolWindow;
};

SubsystemSeams& Seams();

void ScenarioFilesSeam(frmMain& main, ScenarioStep step, const std::string& path);
bool ScenarioCloseSeam(frmMain& main);
void ScatterTableSeam(frmMain& main);
void ExtractScatterersSeam(frmMain& main);
void ShowScatEditor(frmMain& main);
void PlanViewSeam(frmMain& main, PlanViewStep step);
void ApproachPlotSeam(frmMain& main, PlotStep step);
void RunControlSeam(frmMain& main);
void RunMenuSeam(frmMain& main, RunCommand command);
void SelfValidationSeam();
void ToolWindowSeam(ToolWindow window);

} // namespace tessaly
