// The plot window's menu commands: analysis and array-tolerance choices, the Max Signal
// Level comparison, tags at the pointer, the parameter dialogs, Open File, the toolbar,
// Exit and the iteration-case pop-up.
#include <cmath>
#include <functional>
#include <optional>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "common/paths.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "panel/panel_link.h"
#include "platform/file_dialog.h"
#include "platform/modal.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"
#include "plots/approach_scales.h"
#include "plots/frmCreateFile.h"
#include "plots/frmOutput.h"
#include "plots/frmPlotParams.h"
#include "plots/ils_plot_reader.h"
#include "plots/plot_menus.h"
#include "plots/plot_params_choices.h"
#include "plots/vor_plot_reader.h"
#include "scenario/iteration/iteration_link.h"
#include "services/frmMessage.h"
#include "services/frmToolTip.h"
#include "services/mailbox.h"
#include "services/main_frame.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

// The run type for which mnuArrayTolerance_Click accepts a choice; other run types leave that
// command without effect.
constexpr uint8_t kOrbitRun = 3;

// Shows the modal message that CompareMaxSignal uses when a trace is not a signal strength. The
// caption goes into the mailbox before UpdateMessage, and the second line is written into the form
// after it, just before it is shown.
void AskForStrengthTrace(const char* line2) {
  MainMailbox().lblTemp.SetCaption("Please Select a Signal Strength");
  frmMessage& form = MessageForm();
  form.UpdateMessage();
  form.Edit([line2](MessageDialogState& dialog) { dialog.lblmessage[2] = line2; });
  ShowMessageModal();
}

} // namespace

void frmOutput::ConnectMenuCommands() {
  // Qt switches a checkable entry before its command runs; the commands decide the marks
  // themselves from the state the user saw.
  const auto choice = [this](QAction* entry, std::function<void()> command) {
    // The entry and command are captured by value, since they are parameters of a call that has
    // ended by the time the user clicks. Setting the mark back does not run the command again,
    // because setChecked does not emit triggered.
    connect(entry, &QAction::triggered, this, [entry, command] {
      entry->setChecked(!entry->isChecked());
      command();
    });
  };
  choice(mnuAnalysisNone, [this] { mnuAnalysis_Click(0); });
  for (int category = 1; category <= 3; ++category)
    choice(mnuCategory[category], [this, category] { mnuAnalysis_Click(category); });
  // Positions 0 to 5 become codes 5 to 10, which keeps them apart from the analysis codes 0 to 3
  // stored in the same bytAnalysisCat.
  for (int index = 0; index < 6; ++index)
    choice(mnuArrayTolerance[index], [this, index] { mnuArrayTolerance_Click(index + 5); });
  choice(mnuToolbar, [this] { mnuToolbar_Click(); });
  connect(mnuMaxSignal, &QAction::triggered, this, [this] { CompareMaxSignal(); });
  // Menu entries count from 0 but traces from 1, so entry 0 tags trace 1 and entry 3 tags trace 4.
  for (int trace = 0; trace < 4; ++trace) {
    connect(mnuTagPointTrace[trace], &QAction::triggered, this,
            [this, trace] { mnuTagPoint_Click(trace + 1); });
    connect(mnuTagLabelTrace[trace], &QAction::triggered, this,
            [this, trace] { mnuTagLabel_Click(trace + 1); });
  }
  connect(mnuOpenFile, &QAction::triggered, this, [this] { mnuOpenFile_Click(); });
  connect(mnuPlotSave, &QAction::triggered, this, [this] { mnuPlotSave_Click(); });
  connect(mnuPlotSaveAs, &QAction::triggered, this, [this] { mnuPlotSaveAs_Click(); });
  connect(mnuPlotPrint, &QAction::triggered, this, [this] { PrintPlot(); });
  connect(mnuPlotCopy, &QAction::triggered, this, [this] { mnuPlotCopy_Click(); });
  connect(mnuBaseline, &QAction::triggered, this, [this] { mnuBaseline_Click(); });
  connect(mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });
  connect(mnuPlotTitles, &QAction::triggered, this, [this] { mnuPlotTitles_Click(); });
  connect(mnuOtherParameters, &QAction::triggered, this, [this] { mnuOtherParameters_Click(); });
  connect(mnuIterationParams, &QAction::triggered, this, [this] { ShowIterationCaseTip(); });
  connect(mnuRemoveBias, &QAction::triggered, this, [this] { mnuRemoveBias_Click(); });
}

// Takes 0 for no analysis or 1 to 3 for a category. A category needs plot kind 1, and categories 2
// and 3 are also refused while the panel shows its offset label; code 0 skips both tests.
void frmOutput::mnuAnalysis_Click(int code) {
  RunSettings& run = state_.udtRunSettings;
  if (code >= 1) {
    if (state_.udtPlotSettings.bytPlotKind != 1)
      return;
    if (code >= 2 && main_ != nullptr && ThePanel().OffsetLabelShown())
      return;
  }
  // Leaves the comparison mode that CompareMaxSignal turns on.
  plot.bytSigStrMode = 0;
  // The mark still shows the state before the click, because ConnectMenuCommands undid Qt's
  // switch; a marked entry is therefore already in force.
  if ((code == 0 ? mnuAnalysisNone : mnuCategory[code])->isChecked())
    return;
  run.bytAnalysisCat = static_cast<uint8_t>(code);
  state_.udtPlotSettings.bytPlotTolerance = static_cast<uint8_t>(code);
  CheckAnalysisMenu(code);
  Redraw();
}

// The code must be 5 to 10, as it is turned back into a menu position by subtracting 5: code 7 is
// entry 2.
void frmOutput::mnuArrayTolerance_Click(int code) {
  if (state_.udtRunSettings.bytRunType != kOrbitRun)
    return;
  plot.bytSigStrMode = 0;
  if (mnuArrayTolerance[code - 5]->isChecked())
    return;
  state_.udtRunSettings.bytAnalysisCat = static_cast<uint8_t>(code);
  CheckAnalysisMenu(code);
  Redraw();
}

// Switches the plot to comparison mode only when CompareCodes reports neither trace 1 nor trace 2
// as missing. Otherwise the user is told which trace to set, and the codes and mode stay as they
// were.
void frmOutput::CompareMaxSignal() {
  const CompareCodesResult result = CompareCodes(state_.udtPlotSettings);
  if (result.missing_trace == 1) {
    AskForStrengthTrace("Parameter into Trace 1");
    return;
  }
  if (result.missing_trace == 2) {
    AskForStrengthTrace("Parameter into Trace 2");
    return;
  }
  plot.bytCompareCodes = result.codes;
  plot.bytSigStrMode = 1;
  Redraw();
}

// Stores the tag position as a fraction of the window's width, not as a plot coordinate. With a
// window from -2 to 8 and the pointer last at 3, the result is (3 + 2) / 10 = 0.5. A trace that is
// not plotted is left alone.
void frmOutput::mnuTagPoint_Click(int trace) {
  if (model.bytPlotTraces >= trace)
    model.udtTraces[trace].sngTagPointX = (udtBand.sngLastX - model.sngWindowLeft()) /
                                          (model.sngWindowRight() - model.sngWindowLeft());
  Redraw();
}

void frmOutput::mnuTagLabel_Click(int trace) {
  if (model.bytPlotTraces < trace)
    return;
  PlotTrace& entry = model.udtTraces[trace];
  entry.sngTagLabelX =
      (udtBand.sngLastX - model.sngWindowLeft()) / (model.sngWindowRight() - model.sngWindowLeft());
  // The height is a fraction counted up from the bottom edge: with a window from -50 to 50, a
  // pointer at 25 gives 75 / 100 = 0.75.
  entry.sngTagLabelY = (udtBand.sngLastY - model.sngWindowBottom()) /
                       (model.sngWindowTop() - model.sngWindowBottom());
  Redraw();
}

void frmOutput::ReloadPlotFile() { ReadPlotFile(); }

void frmOutput::mnuPlotTitles_Click() {
  PlotSettings& settings = state_.udtPlotSettings;
  // The tolerance is brought in line with the current category before the dialog opens.
  settings.bytPlotTolerance = state_.udtRunSettings.bytAnalysisCat;
  ShowPlotParamsDialog(main_, this);
  if (main_ != nullptr) {
    uint8_t bytFlag = 0;
    SetScales(bytFlag);
  }
  // The category is read again here, after the dialog has closed, so the menu marks follow its
  // present value.
  CheckAnalysisMenu(state_.udtRunSettings.bytAnalysisCat);
  // The loaded flag for the Other trace is renewed before the plot file is read again.
  settings.bytOtherLoaded = static_cast<uint8_t>(LoadOtherTrace(0));
  ReloadPlotFile();
}

void ShowOtherParametersDialog() { ShowOtherParameters(); }

void frmOutput::mnuOtherParameters_Click() {
  ShowOtherParametersDialog();
  if (main_ != nullptr) {
    uint8_t bytFlag = 0;
    SetScales(bytFlag);
  }
  ReloadPlotFile();
}

void frmOutput::mnuRemoveBias_Click() {
  uint8_t& flags = state_.udtPlotSettings.bytPlotFlags;
  // Exclusive-or flips this one bit and leaves the other plot flags as they are, so choosing the
  // command twice restores the first state.
  flags = static_cast<uint8_t>(flags ^ kPlotFlagRemoveBias);
  CheckAnalysisMenu(state_.udtRunSettings.bytAnalysisCat);
  ReloadPlotFile();
}

void frmOutput::mnuOpenFile_Click() {
  platform::FileDialogRequest request;
  request.title = strBaseCaption + " - Open File";
  request.file_name = model.strShownFile;
  request.filter = "ILS Plot (*.pts)|*.pts|All Files (*.*)|*.*";
  request.must_exist = true;
  const std::optional<std::string> chosen = platform::AskFileName(this, request);
  // A cancelled dialog gives no name, and the plot on screen stays as it is.
  if (!chosen)
    return;
  ReadFile(model, state_, *chosen);
}

void frmOutput::mnuBaseline_Click() {
  // An editor is made only while there is none; otherwise the command brings the existing one to
  // the front.
  if (BaselineEditor == nullptr)
    BaselineEditor = new frmCreateFile(*this);
  platform::ShowModeless(*BaselineEditor);
  BaselineEditor->raise();
}

void frmOutput::mnuToolbar_Click() {
  // isHidden tells whether the toolbar itself was hidden, whereas isVisible would also be false
  // while the plot window is not on screen.
  const bool show = Toolbar1->isHidden();
  Toolbar1->setVisible(show);
  const int height = Toolbar1->sizeHint().height();
  // The picture moves by the toolbar's height: at y 10 with a height of 30 it goes to 40 on
  // showing and back to 10 on hiding. Form_Resize follows so that it works from the new position.
  picPlot->move(picPlot->x(), picPlot->y() + (show ? height : -height));
  mnuToolbar->setChecked(show);
  Form_Resize();
}

void frmOutput::mnuExit_Click() {
  // The results window is closed first, and only if it is loaded and visible; then the plot window
  // closes itself.
  if (QWidget* results = LoadedWindow("frmResults"); results != nullptr && results->isVisible())
    results->close();
  close();
}

// Works in two stages. Without an iteration file it reports that, lets the user pick one and ends,
// so the tip appears only when the command is chosen again. With a file it looks up the case for
// the current plot file and shows it; an unreadable file or a missing case ends the command
// silently.
void frmOutput::ShowIterationCaseTip() {
  if (state_.strItlFile.empty()) {
    MainMailbox().lblTemp.SetCaption(" No ITL File Selected.. ");
    frmMessage& form = MessageForm();
    form.UpdateMessage();
    form.Edit([](MessageDialogState& dialog) { dialog.cmdOKMid.visible = true; });
    ShowMessageModal();
    // The middle OK button is hidden again once the modal message returns, because
    // AskForStrengthTrace uses the same form without setting that button.
    form.Edit([](MessageDialogState& dialog) { dialog.cmdOKMid.visible = false; });
    platform::FileDialogRequest request;
    request.filter = "*.itl|*.itl";
    request.must_exist = true;
    const std::optional<std::string> chosen = platform::AskFileName(this, request);
    std::error_code error;
    // With the error argument a bad path yields false instead of an exception, and the stored file
    // name then stays empty.
    if (chosen && std::filesystem::is_regular_file(*chosen, error))
      state_.strItlFile = *chosen;
    return;
  }
  const std::optional<std::vector<std::string>> lines = ReadTextLines(state_.strItlFile);
  if (!lines)
    return;
  const std::optional<IterationCaseTip> tip =
      FindIterationCase(*lines, state_.strPtsFile, strListDelimiter);
  if (!tip)
    return;
  auto* window = new frmToolTip(this);
  window->setObjectName("frmToolTip");
  // The tip deletes itself on closing, so no pointer to it is kept; if it is still open when the
  // plot window is destroyed, its parent deletes it.
  window->setAttribute(Qt::WA_DeleteOnClose);
  for (std::size_t k = 0; k < tip->lblOut.size(); ++k)
    if (!tip->lblOut[k].empty())
      window->lblOut[k]->setText(platform::FromWindows1252(tip->lblOut[k]));
  window->lblElementPair->setText(QString::fromStdString(tip->lblElementPair));
  // The size has to be settled after the labels are filled and before the centring, which uses the
  // tip's width and height.
  window->adjustSize();
  // Centres over the whole window with its frame. Halves are taken as doubles and rounded once:
  // left 100, width 801 and a tip 300 wide give 350.5, so the tip goes to 351.
  const QRect frame = frameGeometry();
  window->move(
      static_cast<int>(std::lround(frame.left() + frame.width() / 2.0 - window->width() / 2.0)),
      static_cast<int>(std::lround(frame.top() + frame.height() / 2.0 - window->height() / 2.0)));
  platform::ShowModeless(*window);
  window->setFocus();
}

} // namespace tessaly
