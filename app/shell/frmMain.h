// frmMain: the main window, the frame of the program's areas. This file holds its frame and
// life cycle: the load, the first activation with the start-up defaults, later activations,
// F10 and F12, and the unload with EndExit. The areas it lays out are reached through the
// interfaces the start-up installs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <QMainWindow>

#include "services/main_frame.h"

class QAction;
class QLabel;
class QMenu;

namespace platform {
class PathLabel;
}

namespace tessaly {

class PanelFrame;
class PlanViewFrame;
class ScatterTableFrame;

class frmMain : public QMainWindow, public MainFrame {
  Q_OBJECT

public:
  // `command_line` is the program's arguments, each in double quotes.
  frmMain(std::filesystem::path program_folder, std::string command_line,
          QWidget* parent = nullptr);
  ~frmMain() override;

  // Event handlers, as the window system calls them; tests call them directly.
  void Form_Activate();
  void Form_Deactivate();
  void Form_GotFocus();
  void Form_KeyDown(int key_code);
  void EndExit();

  void InitMainDefaults(const std::string& strFile);
  std::string ReadUnitsAndLastFile();
  void ReadOtherINI();
  void WriteOtherINI() override;

  platform::PathLabel* lblStartDir; // the program folder
  platform::PathLabel* lblFilename; // the path of the current scenario file, below it

  QMenu* mnuFile;
  QAction* mnuOpen;
  QAction* mnuSave;
  QAction* mnuSaveIterative;
  QAction* mnuExit;
  std::vector<QAction*> mnuRecent; // the recent scenario paths, newest first
  QAction* mnuRecentSeparator = nullptr;
  QAction* mnuNewLoc;
  QAction* mnuNewGS;
  QAction* mnuNewVOR;
  QAction* mnuSwitchGS;
  QAction* mnuSwitchLoc;
  QAction* mnuNavdex;
  QAction* mnuPlotTitles; // Parameters > "Plot Titles / Parameters" (F2)
  QAction* mnuUnits;
  QAction* mnuOtherParams; // "Other Parameters and Options" (F3)
  QAction* mnuDigitizer;
  QAction* mnuDimensionScaler;
  QAction* mnuLoadScatTextFile;
  QAction* mnuExtractArray; // Tools > Extract from Data File > Array
  QAction* mnuPullScats;    // Tools > Extract from Data File > Scatterers
  QAction* mnuLine7;
  QMenu* nmuRun;
  QAction* mnuExecute;
  QAction* mnuFieldsToCDI;
  QAction* mnuRunFull;
  QAction* mnuRunPlot;
  QAction* mnuPlot; // Run > "Plot" (F7)
  QAction* mnuOpenPlot;
  QAction* mnuCritPlot;
  QAction* mnuAllowErrorPlot;
  QAction* mnuTest;
  QAction* mnuRunFlip;
  QAction* mnuIterateExecute;
  QAction* mnuIterativeFieldsToCDI;
  QAction* mnuItRunFull;
  QAction* mnuItRunResults;
  QAction* mnuItRunStudyPlot;
  QAction* mnuGetItResults;
  QAction* mnuViewInputFile;
  QAction* mnuViewOutputFile;
  QAction* mnuViewItList;
  QAction* mnuViewOther;
  QAction* mnuVisualIteration;
  QAction* mnuAbout;

  // Window state of the life cycle.

  // The frame as the areas see it.
  QWidget& Window() override { return *this; }
  const std::filesystem::path& ProgramFolder() const override { return program_folder_; }
  void EnableCommand(MenuCommand command, bool enabled) override;
  bool CommandEnabled(MenuCommand command) const override;
  void ConnectCommand(MenuCommand command, std::function<void()> handler) override;
  void ShowRecentScenarios(const std::vector<std::string>& recent_files) override;
  void ShowScenarioPath(const std::string& path) override;
  QString ScenarioPathShown() const override;
  const std::string& StartupScenarioPath() const { return command_line_scenario_; }

protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void BuildControls();
  QWidget* BuildScatterFrame(QWidget* parent);
  void BuildMenus();
  void BuildRunMenu();
  void BuildViewMenu(QMenu* tools);
  void Form_Load();
  void ToggleUnits();
  void ShowChangeNotice();
  void StartupPanelTexts();
  void ReportFailures(const std::vector<std::string>& problems);
  QAction* CommandAction(MenuCommand command) const;

  PanelFrame* panel_frame_ = nullptr;
  PlanViewFrame* plan_frame_ = nullptr;
  ScatterTableFrame* table_frame_ = nullptr;
  std::filesystem::path program_folder_;
  std::string command_line_;
  std::string command_line_scenario_;
  bool ended_ = false;
};

// The main window's caption: "Zeb Sarovan v" and the version.
std::string MainWindowCaption();

} // namespace tessaly
