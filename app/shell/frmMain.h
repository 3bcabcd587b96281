// frmMain: the main window, the hub of the program. This file holds its frame and life
// cycle: the load, the first activation with the start-up defaults, later activations,
// F10 and F12, and the unload with EndExit. The panels of the other subsystems fill it
// through the seams of subsystem_seams.h.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <QMainWindow>

#include "services/mailbox.h"
#include "services/main_frame.h"
#include "views/plan_view_state.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;

namespace platform {
class FlexGrid;
class PictureBox;
} // namespace platform

namespace tessaly {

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
  // Shows the recent scenario files under the File menu, newest first.
  void RebuildRecentMenu(const std::vector<std::string>& recent_files);

  // The approach plot's titles and scales for the current scenario. PlotClick shows the plot
  // of the current scenario; SetScales recomputes titles and scales when asked to (bytFlag 1:
  // the plot may be drawn); GetScale1and2 gives the trace families of the two Y axes;
  // CheckForCorrectScales fits the axis unit codes to the traces.
  void PlotClick();
  void SetScales(uint8_t& bytFlag);
  void GetScale1and2(uint8_t& bytScale1, uint8_t& bytScale2);
  void CheckForCorrectScales();

  void InitMainDefaults(const std::string& strFile);
  std::string ReadUnitsAndLastFile();
  void ReadOtherINI();
  void WriteOtherINI();

  // The mailbox: the program's two hidden labels, which this window owns.
  MailboxLabel& lblTemp;
  MailboxLabel& lblTempFilename;

  QLabel* lblStartDir;
  QLabel* lblFilename; // the path of the current scenario file
  QLabel* lblScatDir;
  QLabel* lblScatRefPoint; // the scatterer reference point the table's offsets place
  std::array<QLineEdit*, 50> txtInData{};
  // The parameter panel's controls that its procedures use; frames and fixed labels are
  // found by object name.
  std::array<QToolButton*, 50> imgDropList{}; // only the fields with a choice list have one
  std::array<QCheckBox*, 4> chkIterate{};
  std::array<QRadioButton*, 5> optTrace{};      // 1 to 4
  std::array<QRadioButton*, 3> optUnits{};      // 1 dB, 2 Relative
  std::array<QRadioButton*, 4> optFlightTYpe{}; // Orbital, Radial, RNAV, Fix
  QListWidget* lstPlotType;
  QPushButton* Command2; // Refresh
  QPushButton* Command3; // copy this trace's data to the other traces
  QPushButton* Command7; // GS
  QPushButton* cmdCalcWidth;
  QPushButton* Command4; // LOC: obstacle list to KML
  platform::FlexGrid* grdSelect;
  platform::PictureBox* Plotter;
  QCheckBox* chkAutoZoom;                     // "AutoZoom": the plan view fits its window itself
  std::array<QRadioButton*, 2> optAutoZoom{}; // 0 "Scat", 1 "Full"
  QLabel* lblPlotScale; // beside "Scl:": the plan grid's spacing, "1 = 1000ft"
  QTimer* Timer1;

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
  uint8_t bytFirstActivation = 0;
  uint8_t bytPlotAfterActivation = 0;
  uint8_t bytFileBeingOpened = 0;
  uint8_t bytScenarioChanged = 0;  // the scenario changed since it was opened, saved or run
  uint8_t bytSuppressPlanDraw = 0; // 1 while Run Full and Plot runs: the plan view waits
  uint8_t bytScatEditorFlag1 = 0;
  uint8_t bytScatEditorFlag2 = 0;
  uint8_t bytScenarioFlags = 0; // bit 0: a new scenario from no file
  uint8_t bytPrevRunType = 0;   // run type of the last scale recomputation; 0 for a new scenario
  uint8_t bytListKeyState = 0;
  PlanViewState udtPlanView;    // the site plan's outlines, windows, camera and annotations
  std::string strListDelimiter; // of the list files: "," beside a decimal point, else "/\"

  QWidget& Window() override { return *this; }
  const std::filesystem::path& ProgramFolder() const override { return program_folder_; }
  const std::string& StartupScenarioPath() const { return command_line_scenario_; }

protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void BuildControls();
  QWidget* BuildFacilityFrames(QWidget* parent);
  QWidget* BuildPlanFrame(QWidget* parent);
  QWidget* BuildScatterFrame(QWidget* parent);
  QWidget* BuildTraceFrame(QWidget* parent);
  void BuildMenus();
  void BuildRunMenu();
  void BuildViewMenu(QMenu* tools);
  void Form_Load();
  void ToggleUnits();
  void ShowChangeNotice();
  void LayOutScatterTable();
  void StartupPanelTexts();
  void ReportFailures(const std::vector<std::string>& problems);

  std::filesystem::path program_folder_;
  std::string command_line_;
  std::string command_line_scenario_;
  bool ended_ = false;
};

// The main window's caption: "Zeb Sarovan v" and the version.
std::string MainWindowCaption();

} // namespace tessaly
