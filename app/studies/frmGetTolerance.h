// frmGetTolerance ("Iteration Processing"): the window where a finished iteration study is
// evaluated. The user names the list, may restrict or cycle its cases by the condition
// lists, chooses the category and the analysed part of the approach, and presses Begin:
// each pass judges the cases into the report box and writes a critical-area table.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <QWidget>

#include "studies/get_tolerance_logic.h"
#include "studies/iteration_results.h"
#include "studies/table_combine.h"
#include "studies/table_owner.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QToolButton;
class QVBoxLayout;

namespace tessaly {

class frmGetTolerance : public QWidget {
  Q_OBJECT

public:
  explicit frmGetTolerance(QWidget* parent = nullptr);

  // Boxes 0 (list), 1 (category), 2 (conditional name) and 7 (override width); the combine
  // frame's paths of tables 1 and 2 (3, 4) and their labels (5, 6).
  std::array<QLineEdit*, 8> txtInData{};
  QPushButton* cmdLoad;
  QCheckBox* chkLoadDat;
  std::array<QToolButton*, 2> imgDropList{}; // 1 used
  QListWidget* lstToggle;
  QCheckBox* Check1;
  std::array<QListWidget*, 13> lstCondition{};
  std::array<QCheckBox*, 16> chkItParam{}; // 1 to 15
  std::array<QRadioButton*, 3> optCritSens{};
  QCheckBox* chkModifyWidth;
  QCheckBox* chkAngleAlign;
  QCheckBox* chkZone3;
  QCheckBox* chkSendResults;
  QCheckBox* chkGreaterThan;
  QComboBox* cmbGrtrThan;
  QCheckBox* chkCommaDelim;
  QPushButton* cmdOK;
  QPushButton* cmdSave;
  QTextEdit* txtResults;
  QLabel* lblTimeStatus;
  QLabel* lblParamSelect; // hidden: the study plot's two parameters, "1;9"
  QAction* mnuPlotTitles;
  QAction* mnuOtherParams;
  QAction* mnuTabulateCas;
  // The frame "Append .CAS Files / Combine for Composite File (.CMB)" and the plot buttons.
  QLabel* lblFile1Type;
  QLabel* lblFile2Type;
  QPushButton* cmdFind1;
  QPushButton* cmdFind2;
  QCheckBox* chkInvertY;
  QCheckBox* chkGrtrThan2;
  QComboBox* cmbGrtrThan2;
  QPushButton* cmdCombine;
  QPushButton* Command2;      // Append
  QPushButton* cmdCMBPlot;    // the frame's Plot
  QPushButton* cmdMaxCmbPlot; // Plot Max Cmb
  QPushButton* Command1;      // the study's Plot
  QPushButton* cmdCancel;     // Exit

  // Window state the evaluation and the plot commands share.
  uint8_t bytFirstActivate = 1;
  uint8_t bytRunning = 0;
  std::string strTableFile;
  uint8_t bytTableReady = 0;
  PlotParamPair varPlotParams;
  std::string strDelim;
  int intActiveBox = 0;
  uint8_t bytTableKind = 0; // how the frame's Plot shows strTableFile: 2 appended, 3 composite

  // The approach judgements of a pass; empty: the program's own. Tests put figures here.
  TraceJudge JudgeZones, Judge95;
  // The critical-area plotter shown on a table (FormSwitch 1 result, 3 composite, 4 larger
  // values of a composite); empty: the program's plotter. Tests record the hand-over here.
  std::function<void(const std::string& strCRTFile, int FormSwitch)> ShowPlotter;

  // Event handlers, as a user's click or key calls them.
  void Form_Activate();
  // Shown again by a command of the main window: the window takes the list of the study now
  // current (strItlFile), as New Iteration List takes a chosen one. A run under way keeps
  // its list.
  void TakeCurrentList();
  void cmdLoad_Click();
  void cmdOK_Click();
  void RunOrStop();
  void SetControlsEnabled(bool enabled);
  void ShowListHeader();
  void ShowCategory(int box);
  void ShowCategoryList(int box);
  void lstToggle_Click(int row);
  void txtInData_KeyDown(int box, int key);
  void optCritSens_Click(int mode);
  void mnuPlotTitles_Click();
  void mnuOtherParams_Click();
  void Check1_Click();
  void ScanListConditions();
  void lstCondition_Scroll(int k, int row);
  void chkItParam_MouseUp(int i);
  void cmdSave_Click();
  void txtResults_DblClick();
  void txtResults_RightUp();
  void cmdFind_Click(int n); // Find #1, Find #2
  void cmdCombine_Click();
  void Command2_Click();
  void cmdCMBPlot_Click();
  void cmdMaxCmbPlot_Click();
  void mnuTabulateCas_Click();

  // The result plot of the study's table: with bytUseCurrent not 0 strTableFile as it stands,
  // else the table the user chooses; with none ready, the list is evaluated and its table
  // plotted.
  void PlotStudyTable(uint8_t bytUseCurrent);

  // The report box: inserts `text` at `start` (or the caret) over `length` characters (or
  // none) with the attributes given; a font argument always selects "TERMINAL". `colour`
  // is &HBBGGRR.
  static void AddTextToRTB(
      QTextEdit& rtb, const std::string& text, std::optional<int> start = std::nullopt,
      std::optional<int> length = std::nullopt, std::optional<uint32_t> colour = std::nullopt,
      std::optional<std::string> font = std::nullopt, std::optional<double> size = std::nullopt,
      std::optional<bool> bold = std::nullopt, std::optional<bool> italic = std::nullopt,
      std::optional<bool> underline = std::nullopt);
  static void SetRichTextBoxWordWrap(QTextEdit& rtb, bool blnWrap);
  // The line (from 1) that holds the caret.
  int ReportCaretLine() const;
  std::string SelectedScatName() const;

  // The condition lists as they stand.
  ConditionLists ConditionListsShown() const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void BuildControls();
  void ConnectControls();
  void InitListFields();
  void EnableForNavaid();
  void ShowConditionLists(const ConditionLists& lists);
  void EndRun();
  IterationPassOutcome RunOnePass(const std::string& table);
  // The list and table line of the pass about to run.
  TableStudy CurrentTableStudy() const;
  // False when `table` holds another list's or category's table and the user keeps it.
  bool TableMayBeWritten(const std::string& table);
  // Begin evaluated cases but wrote no table: the user is told how to get one.
  void TellNoTableWritten();
  // The report emptied down to its header line.
  void ShowReportHeader();
  // The list in box 0 and its own table name in box 2; the table of the previous list is
  // not ready.
  void ShowChosenList(const std::string& list);
  void PlotReportCase();
  void ShowCaseTip();
  void SetBoxFocusColour(int box, bool focused);
  std::optional<std::string> AskListFile(const std::string& file_name);
  // A plain message of the dialog's own layout with its middle OK, shown modally.
  static void ShowPlainMessage(const std::string& text);
  QLineEdit* MakeBox(int index, const char* text);
  void BuildCombineFrame(QVBoxLayout& outer);
  void HandToPlotter(const std::string& table, int form_switch);
  void ShowElapsed(std::chrono::steady_clock::time_point start);
  // The end of Combine and Append: the progress display goes, then the written table becomes
  // the current one, or the user is told why nothing was written.
  void FinishTableCommand(const TableFileResult& result,
                          std::chrono::steady_clock::time_point start, const char* command);
  std::string StudyFolder() const;

  int run_generation_ = 0;
  bool close_after_run_ = false;
  QPoint mouse_{};
  std::string strListScenario_;
  std::string plotted_table_;                        // the table the plotter was last handed
  std::map<std::string, TableStudy> tables_written_; // by table path: the study that wrote it
};

// Shows the window modeless on strItlFile, loading it when it is not loaded.
void ShowIterationProcessing();

} // namespace tessaly
