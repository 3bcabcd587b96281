// The report box of the Iteration Processing window: the pass writes into it, the user saves
// it, double-clicks a case line to plot that case, and right-clicks for the case's values.
#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "common/atomic_file.h"
#include "common/number_helpers.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "platform/file_dialog.h"
#include "platform/flex_grid.h"
#include "platform/modal.h"
#include "platform/text_1252.h"
#include "platform/windows_colour.h"
#include "plots/approach_plot_commands.h"
#include "plots/plot_menus.h"
#include "plots/plot_params_choices.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "services/frmToolTip.h"
#include "services/main_frame.h"
#include "services/message_requests.h"
#include "studies/frmGetTolerance.h"

#include "platform/message_box.h"

namespace tessaly {
namespace {

// Fills, saves and reads back the report box. RunOnePass gathers the window's settings, and
// ProcessIterationResults writes its lines through ReportBoxSink into AddTextToRTB, after which
// the user is told of failures and empty results. The box's text is also the index to the cases: a
// double-click or right-click takes the case from the caret's line and looks it up in the list
// file named by strItlFile. Both therefore depend on one text block per report line and on that
// file still being readable.
uint32_t ColourValue(ReportColour colour) {
  // Red goes in the lowest byte: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023, or
  // &H0080FF.
  return static_cast<uint32_t>(colour.red) | static_cast<uint32_t>(colour.green) << 8 |
         static_cast<uint32_t>(colour.blue) << 16;
}

// The pass's report, written into the window's box as the user watches it grow.
class ReportBoxSink final : public IterationReportSink {
public:
  // Keeps a reference, so the box must outlive the sink; RunOnePass makes the sink for one pass.
  explicit ReportBoxSink(QTextEdit& box) : box_(box) {}
  void Clear() override { box_.clear(); }
  void SetEnabled(bool enabled) override { box_.setEnabled(enabled); }
  // No start is given, so the text goes in at the caret. AddTextToRTB leaves the caret behind what
  // it inserted, which makes successive calls follow one another. Header text is smaller, bold and
  // underlined.
  void Append(const std::string& text, ReportColour colour, bool header) override {
    frmGetTolerance::AddTextToRTB(box_, text, std::nullopt, std::nullopt, ColourValue(colour),
                                  std::string("TERMINAL"), header ? 6 : 8, header, false, header);
  }

private:
  QTextEdit& box_;
};

// The report line n (from 1) as the box holds it.
std::string ReportLine(const QTextEdit& box, int n) {
  // Blocks count from 0 and report lines from 1. A number outside the report finds no valid block
  // and gives an empty string.
  const QTextBlock block = box.document()->findBlockByNumber(n - 1);
  return block.isValid() ? platform::ToWindows1252(block.text()) : std::string();
}

} // namespace

void frmGetTolerance::AddTextToRTB(QTextEdit& rtb, const std::string& text,
                                   std::optional<int> start, std::optional<int> length,
                                   std::optional<uint32_t> colour, std::optional<std::string> font,
                                   std::optional<double> size, std::optional<bool> bold,
                                   std::optional<bool> italic, std::optional<bool> underline) {
  QTextCursor cursor = rtb.textCursor();
  // The character count includes the closing paragraph mark, so the last caret position is one
  // less. With "abcd" the count is 5 and last is 4; start 3 with length 5 is cut back to position
  // 4 and replaces just the "d".
  const int last = rtb.document()->characterCount() - 1;
  const int from = start ? std::clamp(*start, 0, last) : cursor.selectionStart();
  // Drops any selection the user had, so without a length nothing is overwritten.
  cursor.setPosition(from);
  if (length)
    cursor.setPosition(std::clamp(from + *length, 0, last), QTextCursor::KeepAnchor);
  // Starts from the format at the cursor, so attributes the caller leaves out carry on from there.
  QTextCharFormat format = cursor.charFormat();
  if (colour)
    format.setForeground(platform::ToQColor(*colour));
  if (font) {
    // Whatever name the caller gives, the report keeps its fixed-pitch columns.
    format.setFontFamilies({QStringLiteral("TERMINAL"), QStringLiteral("monospace")});
    format.setFontFixedPitch(true);
    format.setFontStyleHint(QFont::Monospace);
  }
  if (size)
    format.setFontPointSize(*size);
  if (bold)
    format.setFontWeight(*bold ? QFont::Bold : QFont::Normal);
  if (italic)
    format.setFontItalic(*italic);
  if (underline)
    format.setFontUnderline(*underline);
  QString shown = platform::FromWindows1252(text);
  // Line feeds alone make the blocks; a carriage return left in would become part of the line that
  // is later read back.
  shown.remove('\r');
  cursor.insertText(shown, format);
  rtb.setTextCursor(cursor);
}

void frmGetTolerance::SetRichTextBoxWordWrap(QTextEdit& rtb, bool blnWrap) {
  rtb.setLineWrapMode(blnWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

// Counts blocks, not displayed rows, so the number stays right when word wrap splits a long line.
int frmGetTolerance::ReportCaretLine() const { return txtResults->textCursor().blockNumber() + 1; }

std::string frmGetTolerance::SelectedScatName() const {
  const platform::FlexGrid& grid = *TheScatterTable().Frame().grdSelect;
  // The name counts only when exactly one row is marked. With rows 2 and 5 marked the count ends
  // at 2 and the answer is "All Scats", the same as with none. Row 0 is left out of the search.
  int marked = 0;
  std::string name;
  for (int row = 1; row < grid.Rows(); ++row)
    if (!grid.TextMatrix(row, 1).empty() && ++marked == 1)
      name = grid.TextMatrix(row, 3);
  return marked == 1 ? TrimBlanks(name) : "All Scats";
}

IterationPassOutcome frmGetTolerance::RunOnePass(const std::string& table) {
  IterationPassOptions options;
  options.strTableFile = table;
  options.strDelim = strDelim;
  options.blnConditionsOn = Check1->isChecked();
  const ConditionLists lists = ConditionListsShown();
  const bool vor = Shared().udtScenario.NavaidType == 2;
  // Whatever the loop does not fill stays "(Any)": for a VOR index 0 and those above 5, and for
  // either kind a list with no current row.
  options.conditions.fill("(Any)");
  for (std::size_t i = vor ? 1 : 0; i <= (vor ? 5u : 12u); ++i) {
    // A VOR list line's values 1 to 5 stand in lists 4 to 8.
    const std::size_t k = vor ? i + 3 : i;
    const int row = lists.selected[k];
    if (row >= 0 && static_cast<std::size_t>(row) < lists.entries[k].size())
      options.conditions[i] = TrimBlanks(lists.entries[k][static_cast<std::size_t>(row)]);
  }
  options.strThreshold = platform::ToWindows1252(cmbGrtrThan->currentText());
  options.blnAngleInDegrees = chkAngleAlign->isChecked();
  options.blnModifyWidth = chkModifyWidth->isChecked();
  options.strWidth = platform::ToWindows1252(txtInData[7]->text());
  options.blnSendResults = chkSendResults->isChecked();
  options.blnSendOverThreshold = chkGreaterThan->isChecked();
  // Passed by pointer because events run during the pass, and a handler may change the value while
  // the pass is under way.
  options.bytRunning = &bytRunning;
  options.LetEventsRun = [] { platform::LetEventsRun(); };
  options.JudgeZones = JudgeZones;
  options.Judge95 = Judge95;
  ReportBoxSink sink(*txtResults);
  const IterationPassOutcome outcome =
      ProcessIterationResults(options, Shared(), strListScenario_, sink);
  // Set on success but not cleared otherwise, so a pass without a table leaves the earlier value.
  if (outcome.bytTableReady)
    bytTableReady = 1;
  cmbGrtrThan->setEditText(platform::FromWindows1252(outcome.strThreshold));
  // Enabled again whatever state the pass left it in, since a double-click on a disabled box is
  // ignored.
  txtResults->setEnabled(true);
  // A box that wraps its text and takes Return: the failure names a path of any length.
  if (outcome.end == IterationPassEnd::Failed)
    platform::ShowMessageBox(outcome.strFailure, "Iteration Processing",
                             MessageBoxIcon::Exclamation);
  // Tested apart from how the pass ended, so this message can follow the failure message.
  if (outcome.lngListEndedAtLine > 0)
    platform::ShowMessageBox("Line " + std::to_string(outcome.lngListEndedAtLine) +
                                 " of the iteration list is no case line; the cases after it "
                                 "were not evaluated. Remove that line from the list, or write "
                                 "the list again with File > Save Iterative.",
                             "Iteration Processing", MessageBoxIcon::Exclamation);
  // A pass that judged nothing says why, rather than leaving an empty report.
  if (outcome.end == IterationPassEnd::Completed && outcome.lngCasesEvaluated == 0)
    platform::ShowMessageBox(
        outcome.lngCaseLines == 0
            ? "The iteration list " + Shared().strItlFile +
                  " holds no case, so nothing was evaluated.\n\nWrite the study's list with "
                  "File > Save Iterative (or \"Iterate\" in Scatterer Iteration with a filled "
                  "grid), run it with Run > Run Iteration File, then press Begin."
            : "No case of the list meets the chosen iteration conditions, so nothing was "
              "evaluated.\n\nSet the condition lists to \"(Any)\" or to values the study "
              "holds, or untick \"Iteration Conditions\", then press Begin.",
        "Iteration Processing", MessageBoxIcon::Information);
  const std::string not_computed = NotComputedSummary(outcome);
  if (!not_computed.empty())
    platform::ShowMessageBox(not_computed, "Iteration Processing", MessageBoxIcon::Exclamation);
  return outcome;
}

void frmGetTolerance::cmdSave_Click() {
  SharedState& shared = Shared();
  if (TrimBlanks(shared.strItlFile).empty())
    return;
  platform::FileDialogRequest request;
  request.file_name = ReportFileName(shared.strItlFile);
  request.filter = "Text Files(*.txt)|*.txt|All Files(*.*)|*.*";
  request.save = true;
  request.confirm_overwrite = true;
  const std::optional<std::string> chosen = platform::AskFileName(this, request);
  if (!chosen)
    return;
  QString text = txtResults->toPlainText();
  // The box holds bare line feeds, as AddTextToRTB removed the carriage returns; the file gets
  // both.
  text.replace('\n', "\r\n");
  std::string failure;
  if (!WriteFileAtomically(*chosen, platform::ToWindows1252(text), failure)) {
    ShowNoticeOK("Save Error", failure, "");
    return;
  }
  // Remembered only after the write succeeded; a cancelled dialog or failed write keeps the
  // previous name.
  shared.strItResultsFile = *chosen;
}

void frmGetTolerance::txtResults_DblClick() {
  if (!txtResults->isEnabled())
    return;
  PlotReportCase();
}

void frmGetTolerance::PlotReportCase() {
  SharedState& shared = Shared();
  // The plot works on strCurrentDatFile, so the case's file stands there just for the run and the
  // user's own is put back at the end. The early return below comes before any change and needs no
  // restoring.
  const std::string remembered = shared.strCurrentDatFile;
  const std::string word = ReportLineCase(ReportLine(*txtResults, ReportCaretLine()));
  const std::optional<std::vector<std::string>> lines = ReadTextLines(shared.strItlFile);
  if (!lines)
    return;
  const std::optional<std::string> line = FindListLineOfCase(*lines, word, strDelim);
  if (line) {
    // The path is taken from a copy, so the list line stays whole for the title values.
    std::string text = *line;
    std::string path = GetFieldLong(text, 1, strDelim);
    shared.strCurrentDatFile = TrimBlanks(StripQuotes(path));
    const CaseTitleValues values =
        CaseTitleValuesOfLine(*line, strDelim, SelectedScatName(), shared.udtScenario);
    uint8_t& flags = shared.udtPlotSettings.bytPlotFlags;
    // The flag and the titles must be in place before Run. The flag is cleared afterwards so that
    // it does not carry over to later plots.
    flags = static_cast<uint8_t>(flags | kPlotFlagAutoTitle);
    SetCaseTitles(values, DecimalSymbol(), shared);
    TheApproachPlot().Run(TheMainFrame().Window(), PlotStep::PlotClick);
    flags = static_cast<uint8_t>(flags & ~kPlotFlagAutoTitle);
  }
  shared.strCurrentDatFile = remembered;
}

void frmGetTolerance::txtResults_RightUp() {
  // A right-click while a tip is visible closes it and opens no other, so the same button shows
  // and hides the tip.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == "frmToolTip" && window->isVisible()) {
      window->close();
      return;
    }
  ShowCaseTip();
}

void frmGetTolerance::ShowCaseTip() {
  SharedState& shared = Shared();
  const int n = ReportCaretLine();
  if (n < 2)
    return;
  // The case is the one the line names: with conditions on, report lines skip list lines.
  const std::string word = ReportLineCase(ReportLine(*txtResults, n));
  const std::optional<std::vector<std::string>> lines = ReadTextLines(shared.strItlFile);
  if (!lines)
    return;
  const std::optional<std::string> line = FindListLineOfCase(*lines, word, strDelim);
  if (!line)
    return;
  const IterationCaseTip tip =
      CaseTipOfListLine(*line, strDelim, shared.udtScenario.NavaidType == 2);
  // The tip deletes itself when closed, so the pointer must not be used after ShowModal returns.
  auto* window = new frmToolTip(this);
  window->setAttribute(Qt::WA_DeleteOnClose);
  for (std::size_t k = 0; k < tip.lblOut.size(); ++k)
    window->lblOut[k]->setText(platform::FromWindows1252(tip.lblOut[k]));
  window->lblElementPair->setText(QString::fromStdString(tip.lblElementPair));
  // Sized to its texts first, because the placing below needs the final width.
  window->adjustSize();
  const QPoint at = txtResults->viewport()->mapToGlobal(mouse_);
  // Set to the right of the mouse by a twentieth of the box's width, but pulled back at the
  // window's right edge. With the mouse at 900, a box 400 wide, a tip 200 wide and the edge at
  // 1000, left is first 920; 1120 passes the edge, so left becomes 800.
  int left = static_cast<int>(std::lround(at.x() + 0.05 * txtResults->width()));
  const int right_edge = frameGeometry().right();
  if (left + window->width() > right_edge)
    left = right_edge - window->width();
  window->move(left, at.y());
  platform::ShowModal(*window);
}

} // namespace tessaly
