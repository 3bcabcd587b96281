// frmGetTolerance ("Iteration Processing"): the window where a finished iteration study is
// evaluated. The user names the list, may restrict or cycle its cases by the condition
// lists, chooses the category and the analysed part of the approach, and presses Begin:
// each pass judges the cases into the report box and writes a critical-area table.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include <QWidget>

#include "studies/get_tolerance_logic.h"
#include "studies/iteration_results.h"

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

namespace tessaly {

class frmGetTolerance : public QWidget {
  Q_OBJECT

public:
  explicit frmGetTolerance(QWidget* parent = nullptr);

  // Boxes 0 (list), 1 (category), 2 (conditional name) and 7 (override width); boxes 3 to 6
  // belong to the combine frame, which this window does not have yet.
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

  // Window state the evaluation and the plot commands share.
  uint8_t bytFirstActivate = 1;
  uint8_t bytRunning = 0;
  std::string strTableFile;
  uint8_t bytTableReady = 0;
  PlotParamPair varPlotParams;
  std::string strDelim;
  int intActiveBox = 0;

  // The approach judgements of a pass; empty: the program's own. Tests put figures here.
  TraceJudge JudgeZones, Judge95;

  // Event handlers, as a user's click or key calls them.
  void Form_Activate();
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
  void RunOnePass(const std::string& table);
  void PlotReportCase();
  void ShowCaseTip();
  void SetBoxFocusColour(int box, bool focused);
  std::optional<std::string> AskListFile(const std::string& file_name);

  int run_generation_ = 0;
  bool close_after_run_ = false;
  QPoint mouse_{};
  std::string strListScenario_;
};

// Shows the window modeless on strItlFile, loading it when it is not loaded.
void ShowIterationProcessing();

// The window's choices as the critical-area plotter reads them when it loads; the defaults
// when the window is not loaded.
StudyPlotParameters IterationProcessingPlotParameters();

// Plots the critical-area table of a study (frmGetTolerance.PlotStudyTable): the plotter
// will fill it; nothing visible until then.
void PlotStudyTable(int intNoDialog);
// frmPlotter.SetDefaultTitlesValues: the plotter's default titles, set when this window
// loads; nothing until the plotter joins the program.
void PlotterSetDefaultTitlesValues();

} // namespace tessaly
