// The table commands of the Iteration Processing window: the frame that combines two
// critical-area tables into a composite or appends one to the other, the plot buttons that
// hand a table to the critical-area plotter, and what Begin asks and says about the table a
// pass writes.
#include <filesystem>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/paths.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/text_1252.h"
#include "services/critical_area_link.h"
#include "services/frmMessage.h"
#include "services/mailbox.h"
#include "services/main_frame.h"
#include "services/message_requests.h"
#include "studies/frmCASResults.h"
#include "studies/frmGetTolerance.h"
#include "studies/iteration_results.h"
#include "studies/table_combine.h"

namespace tessaly {
namespace {

// Widgets hold QString while paths, labels and table lines are Windows-1252 bytes, so text read
// from or written to a box passes through one of these two.
QString Text(const std::string& bytes) { return platform::FromWindows1252(bytes); }
std::string Bytes(const QString& text) { return platform::ToWindows1252(text); }

// The error_code overload keeps the test from throwing: an empty path, a folder, a missing file or
// one whose status cannot be read all give false.
bool IsFile(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// The progress display of Combine and Append: the text through the mailbox, the dialog shown
// without waiting so the windows stay painted.
void ShowProgress(const std::string& text) {
  // UpdateMessage takes no text, so the caption has to be in the mailbox before it is called.
  MainMailbox().lblTemp.SetCaption(text);
  frmMessage& form = MessageForm();
  form.UpdateMessage();
  if (form.isVisible())
    form.hide();
  ShowMessageModeless();
  // Combine and Append then work on this thread without returning to the event loop. Unless events
  // run here first, the dialog could stay unpainted until the work is over.
  platform::LetEventsRun();
  platform::LetEventsRun();
}

// A step of a progress display already shown: the new text, painted at once.
void ShowProgressStep(const std::string& text) {
  MainMailbox().lblTemp.SetCaption(text);
  frmMessage& form = MessageForm();
  form.UpdateMessage();
  // repaint() draws at once, where update() would only queue a paint that waits for the event
  // loop.
  form.repaint();
  platform::LetEventsRun();
}

// Returns nullopt when no name was chosen; `name` is the file name the dialog starts with.
std::optional<std::string> AskTable(QWidget* owner, const char* filter, const std::string& name) {
  platform::FileDialogRequest request;
  request.filter = filter;
  request.file_name = name;
  return platform::AskFileName(owner, request);
}

} // namespace

// Creates and lays out the widgets but connects no click. The numbers given to MakeBox are the
// txtInData indexes the commands read later: 3 and 4 hold the paths of tables 1 and 2, 5 and 6
// their labels. Changing one here means changing it in cmdFind_Click, cmdCombine_Click,
// StudyFolder and Command2_Click too.
void frmGetTolerance::BuildCombineFrame(QVBoxLayout& outer) {
  auto* frame = new QGroupBox("Append .CAS Files / Combine for Composite File (.CMB)", this);
  frame->setObjectName("FrameCombine");
  auto* grid = new QGridLayout(frame);
  const auto button = [this](const char* name, const char* caption) {
    auto* push = new QPushButton(caption, this);
    push->setObjectName(name);
    return push;
  };
  const auto type_label = [this](const char* name) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setMinimumWidth(90);
    return label;
  };
  cmdFind1 = button("cmdFind1", "Find #1");
  cmdFind2 = button("cmdFind2", "Find #2");
  lblFile1Type = type_label("lblFile1Type");
  lblFile2Type = type_label("lblFile2Type");
  grid->addWidget(cmdFind1, 0, 0);
  grid->addWidget(MakeBox(3, "(none)"), 0, 1);
  grid->addWidget(MakeBox(5, "File #1"), 0, 2);
  grid->addWidget(lblFile1Type, 0, 3);
  grid->addWidget(cmdFind2, 1, 0);
  grid->addWidget(MakeBox(4, "(none)"), 1, 1);
  grid->addWidget(MakeBox(6, "File #2"), 1, 2);
  grid->addWidget(lblFile2Type, 1, 3);
  grid->setColumnStretch(1, 3);
  grid->setColumnStretch(2, 1);

  chkInvertY = new QCheckBox("2nd file is opposite syst.", this);
  chkInvertY->setObjectName("chkInvertY");
  chkGrtrThan2 = new QCheckBox("Only values  >   ", this);
  chkGrtrThan2->setObjectName("chkGrtrThan2");
  cmbGrtrThan2 = new QComboBox(this);
  cmbGrtrThan2->setObjectName("cmbGrtrThan2");
  // Any text can be typed here, so cmdCombine_Click has to parse it, and it does so only while
  // chkGrtrThan2 is ticked.
  cmbGrtrThan2->setEditable(true);
  cmbGrtrThan2->setEditText("100");
  cmdCombine = button("cmdCombine", "Combine");
  Command2 = button("Command2", "Append");
  cmdCMBPlot = button("cmdCMBPlot", "Plot");
  auto* options = new QHBoxLayout;
  options->addWidget(chkInvertY);
  options->addWidget(chkGrtrThan2);
  options->addWidget(cmbGrtrThan2);
  options->addStretch();
  options->addWidget(cmdCombine);
  options->addWidget(Command2);
  options->addWidget(cmdCMBPlot);
  grid->addLayout(options, 2, 0, 1, 4);
  outer.addWidget(frame);

  cmdMaxCmbPlot = button("cmdMaxCmbPlot", "Plot Max Cmb");
  Command1 = button("Command1", "Plot");
  cmdCancel = button("cmdCancel", "Exit");
  auto* plots = new QHBoxLayout;
  plots->addWidget(cmdMaxCmbPlot);
  plots->addStretch();
  plots->addWidget(Command1);
  plots->addWidget(cmdCancel);
  outer.addLayout(plots);
}

// Fills one row of the frame: n == 1 means boxes 3 and 5, any other n means boxes 4 and 6. A
// cancelled dialog leaves path, label and type as they were.
void frmGetTolerance::cmdFind_Click(int n) {
  QLineEdit* path = txtInData[n == 1 ? 3 : 4];
  QLineEdit* label = txtInData[n == 1 ? 5 : 6];
  QLabel* type = n == 1 ? lblFile1Type : lblFile2Type;
  const std::optional<std::string> chosen =
      AskTable(this, "*.cas|*.cas", Bytes(path->text().trimmed()));
  if (!chosen)
    return;
  path->setText(Text(*chosen));
  // The label is the file name without folder and extension, so "far end.cas" gives "far end". The
  // user may edit it before combining, and it becomes part of the composite's name.
  label->setText(Text(FileNameFromPath(*chosen, 0)));
  const std::optional<std::vector<std::string>> lines = ReadTextLines(*chosen);
  // The type comes from the table's first line: "Cat2,Localizer," shows as "Cat II LLZ". An
  // unreadable or empty file clears the label, so the type of the row's previous file does not
  // stay beside the new path.
  type->setText(lines && !lines->empty() ? Text(TableTypeText(lines->front(), strDelim))
                                         : QString());
}

// Gathers the boxes and the shared scenario into one request, lets CombineTables do the work and
// leaves the outcome to FinishTableCommand.
void frmGetTolerance::cmdCombine_Click() {
  // Kind 3 stands for a composite and 2 for an appended table. FinishTableCommand reads it to
  // decide on the notice, and cmdCMBPlot_Click to choose the plotter's form switch.
  bytTableKind = 3;
  ShowProgress("Combining... Please Wait");
  const auto start = std::chrono::steady_clock::now();
  const SharedState& shared = Shared();
  CombineRequest request;
  request.path1 = Bytes(txtInData[3]->text().trimmed());
  request.path2 = Bytes(txtInData[4]->text().trimmed());
  request.label1 = Bytes(txtInData[5]->text().trimmed());
  request.label2 = Bytes(txtInData[6]->text().trimmed());
  request.opposite_system = chkInvertY->isChecked();
  request.runway_length = shared.udtScenario.RunwayLength;
  const std::string threshold = Bytes(cmbGrtrThan2->currentText().trimmed());
  // A ticked box with empty text counts as no threshold. Otherwise only values strictly above it
  // count: with "75.5" typed, a value of 75.5 enters the composite as 0.
  if (chkGrtrThan2->isChecked() && !threshold.empty()) {
    const std::optional<double> value = ReadTypedNumber(threshold);
    if (!value) {
      // This return bypasses FinishTableCommand, so the progress display has to be taken down
      // here.
      MessageForm().Unload();
      ShowPlainMessage("Threshold \"" + threshold + "\" is not a number");
      return;
    }
    request.threshold = static_cast<float>(*value);
  }
  request.category = shared.udtRunSettings.bytAnalysisCat;
  request.NavaidType = shared.udtScenario.NavaidType;
  request.delim = strDelim;
  // Called with the table's number while CombineTables runs; it only changes the text, so it
  // relies on ShowProgress having put the display up.
  request.reading_table = [](int table) {
    ShowProgressStep("Combining... File #" + std::to_string(table));
  };
  // The frame's Plot then shows the composite just written.
  FinishTableCommand(CombineTables(request), start, "Combine");
}

// A refusal names paths and labels of any length: a box that wraps its text shows it whole.
// The composite goes beside table 1 under a name made of the labels, so the user is told where.
void frmGetTolerance::FinishTableCommand(const TableFileResult& result,
                                         std::chrono::steady_clock::time_point start,
                                         const char* command) {
  // The progress display goes first on both paths, so it is not left standing behind a message
  // box.
  MessageForm().Unload();
  // A refusal leaves strTableFile alone, so the table that was current before the command stays
  // current.
  if (!result.error.empty()) {
    platform::ShowMessageBox(result.error, command, MessageBoxIcon::Exclamation);
    return;
  }
  strTableFile = result.written;
  ShowElapsed(start);
  // Only a composite needs this notice, because its name is derived; for an append the user has
  // just picked the path in the save dialog.
  if (bytTableKind == 3)
    platform::ShowMessageBoxModeless("Wrote the composite " + result.written +
                                         ".\n\nPlot shows it; Plot Max Cmb asks for it.",
                                     command, "WrittenComposite");
}

// Where a table of the study is kept: beside table 1 when one is named, else beside the list.
std::string frmGetTolerance::StudyFolder() const {
  // The box's initial "(none)" is not a file, so an unfilled row falls through to the study's own
  // folder.
  const std::string table1 = Bytes(txtInData[3]->text().trimmed());
  if (IsFile(table1))
    return FolderFromPath(table1);
  const SharedState& shared = Shared();
  // With no list named, the folder of the current data file serves instead.
  return FolderFromPath(shared.strItlFile.empty() ? shared.strCurrentDatFile : shared.strItlFile);
}

void frmGetTolerance::Command2_Click() {
  platform::FileDialogRequest request;
  request.filter = "*.cas";
  request.file_name = "*.cas";
  request.initial_folder = StudyFolder();
  request.save = true;
  const std::optional<std::string> output =
      platform::AskFileName(&TheMainFrame().Window(), request);
  // A cancelled dialog, or one that returned its proposal, names nothing to write.
  if (!output || output->empty() || output->find('*') != std::string::npos)
    return;
  // Set only once there is a path to write, so a cancelled save leaves the frame's Plot as it was.
  bytTableKind = 2;
  ShowProgress("Appending... Please Wait");
  const auto start = std::chrono::steady_clock::now();
  FinishTableCommand(AppendTables(Bytes(txtInData[3]->text().trimmed()),
                                  Bytes(txtInData[4]->text().trimmed()), *output),
                     start, "Append");
}

// Asks for a composite only when there is no current table. Cancelling that dialog still opens the
// plotter, with an empty table name and form switch 3.
void frmGetTolerance::cmdCMBPlot_Click() {
  if (strTableFile.empty()) {
    bytTableKind = 3;
    if (const std::optional<std::string> chosen = AskTable(this, "*.cmb|*.cmb", "");
        chosen && !chosen->empty())
      strTableFile = *chosen;
  }
  // An appended table is an ordinary .cas and goes out with form switch 1; any other kind goes out
  // with 3. After an append to both.cas the plotter gets (both.cas, 1).
  HandToPlotter(strTableFile, bytTableKind == 2 ? 1 : 3);
}

// Asks on every click, proposing the current table. The chosen file becomes the current one
// without a test that it exists; PlotStudyTable makes that test itself.
void frmGetTolerance::cmdMaxCmbPlot_Click() {
  const std::optional<std::string> chosen = AskTable(this, "*.cmb|*.cmb", strTableFile);
  if (!chosen || chosen->empty())
    return;
  strTableFile = *chosen;
  HandToPlotter(strTableFile, 4);
}

// Checks the ticked parameters, the table file and its run kind in that order, then settles which
// table to draw. Nonzero bytUseCurrent takes strTableFile without asking; zero lets the user
// choose.
void frmGetTolerance::PlotStudyTable(uint8_t bytUseCurrent) {
  std::array<bool, 15> ticked{};
  // The check boxes count from 1 and the array from 0: ticking boxes 1 and 7 sets ticked[0] and
  // ticked[6], which is enough for a plot, and the label then reads "1;7".
  for (std::size_t i = 1; i <= 15; ++i)
    ticked[i - 1] = chkItParam[i]->isChecked();
  // Each refusal names its cause and the step that removes it: the bare words left the user
  // guessing that the boxes wait behind "Iteration Conditions" or that no table was written.
  if (CountPlotParams(ticked) < 2) {
    platform::ShowMessageBox(
        "Plot Requires at Least Two Iteration Params.\n\nThe plot's axes are the two iteration "
        "parameters ticked beside the condition lists. Tick \"Iteration Conditions\", then tick "
        "the two quantities the study iterates (such as the scatterer's X and Y), and press "
        "Plot again.",
        "Plot", MessageBoxIcon::Information);
    return;
  }
  lblParamSelect->setText(Text(ParamSelectText(varPlotParams)));
  // strTableFile can name a table that Begin has yet to write, so the file itself is tested and
  // not just the name.
  if (!IsFile(strTableFile)) {
    platform::ShowMessageBox(
        "No study table to plot: " +
            (strTableFile.empty() ? std::string("no table was named")
                                  : strTableFile + " does not exist") +
            ".\n\nTick \"Send max tolerance to .CAS file\" and press Begin: the evaluation "
            "writes the table. Then press Plot again.",
        "Plot", MessageBoxIcon::Information);
    return;
  }
  // The kind is read from the file: one with a Width column counts as orbit runs (0), one with
  // StructureAngle as level runs (2).
  const uint8_t kind = GetTableRunKind(strTableFile);
  if (kind == 0 || kind == 2) {
    platform::ShowMessageBox("Plot Not Available For Run Type.\n\n" + strTableFile + " holds " +
                                 (kind == 0 ? "orbit" : "level") +
                                 " runs; the result plot draws tables of approaches and VOR "
                                 "orbits.",
                             "Plot", MessageBoxIcon::Information);
    return;
  }
  // Starts from the table last handed to the plotter, so cancelling the dialog while a table is
  // ready draws that one again.
  std::string table = plotted_table_;
  if (bytUseCurrent != 0) {
    table = strTableFile;
    bytTableReady = 1;
  } else if (const std::optional<std::string> chosen = AskTable(this, "*.cas|*.cas", strTableFile);
             chosen && IsFile(*chosen)) {
    // The choice is drawn but not made current: strTableFile keeps naming the study's own table.
    table = *chosen;
    bytTableReady = 1;
  }
  // Nothing is ready, as after loading a new list and cancelling the dialog, so the list is
  // evaluated first.
  if (bytTableReady == 0) {
    RunOrStop();
    // The evaluation's own table is the one to show.
    table = strTableFile;
  }
  // Tested again because the evaluation above may have changed it; if it is still 0, nothing is
  // plotted.
  if (bytTableReady == 1)
    HandToPlotter(table, 1);
}

// Remembers the table for PlotStudyTable before showing it. ShowPlotter, when set, takes the call
// in place of the real plotter, which lets a test record what would be drawn.
void frmGetTolerance::HandToPlotter(const std::string& table, int form_switch) {
  plotted_table_ = table;
  if (ShowPlotter)
    ShowPlotter(table, form_switch);
  else
    PlotterShowResultPlot(table, form_switch);
}

void frmGetTolerance::mnuTabulateCas_Click() { ShowCasResults(); }

// Pairs the list's path with the identification line its table would carry. A list that cannot be
// read counts as one without lines.
TableStudy frmGetTolerance::CurrentTableStudy() const {
  const SharedState& shared = Shared();
  return {
      shared.strItlFile,
      ListTableIdentification(
          shared, ReadTextLines(shared.strItlFile).value_or(std::vector<std::string>{}), strDelim)};
}

// Returns true when Begin may write `table`. ReplaceTableQuestion decides whether to ask: a file
// holding the table of fac.itl brings up the question when hgt.itl is about to replace it, while
// evaluating the same study again writes over its own table unasked.
bool frmGetTolerance::TableMayBeWritten(const std::string& table) {
  std::optional<std::string> first_line;
  if (IsFile(table)) {
    const std::optional<std::vector<std::string>> lines = ReadTextLines(table);
    // Three cases stay apart: nullopt for no such file, an empty string for a file that is empty
    // or unreadable, otherwise its first line.
    first_line = lines && !lines->empty() ? lines->front() : std::string();
  }
  // Looks up the study recorded for this path; a table without a record is passed on as nullopt.
  const auto written = tables_written_.find(table);
  const std::string question = ReplaceTableQuestion(
      table, first_line, CurrentTableStudy(),
      written == tables_written_.end() ? std::nullopt : std::optional<TableStudy>(written->second),
      strDelim);
  return question.empty() || platform::ShowYesNoMessageBox(question, "Table Exists");
}

void frmGetTolerance::TellNoTableWritten() {
  // One notice stands for the last Begin.
  if (auto* earlier = findChild<QWidget*>("NoTableWritten"))
    earlier->close();
  // Modeless, so the user can tick the box while reading. Passing `this` as the parent is what
  // lets findChild above find the notice at the next Begin.
  platform::ShowMessageBoxModeless(
      "Begin evaluated the list into the report but wrote no critical-area table (.cas): "
      "\"Send max tolerance to .CAS file\" is not ticked.\n\nTick it and press Begin again to "
      "write " +
          strTableFile + "; Plot here and Show Result Plot then show it.",
      "Iteration Processing", "NoTableWritten", this);
}

} // namespace tessaly
