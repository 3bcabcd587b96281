/*
 * Runs an iteration list against the current scenario, in one pass or in one pass for each value
 * of a cycled condition, and can write a table for each pass. The constructor fills in unset
 * shared settings, then shows the list, category and table name that follow from them. Begin, the
 * B key and a queued study-plot request all end in RunOrStop, which also serves as Stop: events
 * are handled during a run, so it can be entered again from within itself. bytRunning and
 * run_generation_ tell the nested calls apart, and closing during a run is put off until the run
 * has ended.
 */
#include "studies/frmGetTolerance.h"

#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/file_resolver.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "platform/file_dialog.h"
#include "platform/loaded_windows.h"
#include "platform/modal.h"
#include "platform/text_1252.h"
#include "platform/window_placement.h"
#include "platform/windows_colour.h"
#include "plots/approach_plot_commands.h"
#include "scenario/files/scenario_files.h"
#include "services/critical_area_link.h"
#include "services/frmMessage.h"
#include "services/mailbox.h"
#include "services/main_frame.h"
#include "services/message_requests.h"
#include "studies/frmOtherParameters.h"
#include "studies/get_tolerance_link.h"

namespace tessaly {
namespace {

// Both colours have blue in the high byte and red in the low one, so 0xFF0000 is pure blue;
// ToQColor turns them into Qt's form.
constexpr uint32_t kBoxColour = 0x7A3F42;   // the dialogs' dark blue, &H7A3F42
constexpr uint32_t kFocusColour = 0xFF0000; // blue while a box has the focus

QString Text(const std::string& bytes) { return platform::FromWindows1252(bytes); }
std::string Bytes(const QString& text) { return platform::ToWindows1252(text); }

// An open drop-down (a menu, a list's pop-up) and the menu bar under Alt take their own keys,
// as a menu does while it is open: Escape there closes the menu, a letter picks an entry.
bool IsMenuKeyTarget(const QObject* watched) {
  const auto* widget = qobject_cast<const QWidget*>(watched);
  return widget != nullptr && (widget->window()->windowType() == Qt::Popup ||
                               qobject_cast<const QMenuBar*>(widget) != nullptr);
}

// An empty path or a failed lookup counts as no file; the error_code form keeps a bad path from
// throwing.
bool IsFile(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// The "Warning!" dialog: a title, lines 0 and 1, and cmdOK (with cmdCancel when asked).
void ShowWarning(const std::string& title, const std::string& line0, const std::string& line1,
                 const char* ok, const char* cancel) {
  // Cleared before the dialog opens because cmdOK_Click reads the user's answer from this caption
  // afterwards: text left by an earlier message must not pass for a Yes.
  MainMailbox().lblTemp.SetCaption("");
  frmMessage& form = MessageForm();
  form.Edit([&](MessageDialogState& dialog) {
    ClearAllLabels(dialog);
    HideAllButtons(dialog);
    dialog.caption = "Warning!";
    dialog.lblTitle = title;
    dialog.lblmessage[0] = line0;
    dialog.lblmessage[1] = line1;
    dialog.cmdOK = {ok, true};
    // HideAllButtons has just hidden the Cancel button, so a null caption leaves a dialog with OK
    // alone.
    if (cancel != nullptr)
      dialog.cmdCancel = {cancel, true};
  });
  ShowMessageModal();
  form.Unload();
}

// Looks the window up afresh at each call and returns null when none is loaded. The window deletes
// itself on closing, so a kept pointer could outlive it.
frmGetTolerance* LoadedToleranceWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* tolerance = qobject_cast<frmGetTolerance*>(window);
        tolerance != nullptr && window->objectName() == "frmGetTolerance")
      return tolerance;
  return nullptr;
}

} // namespace

frmGetTolerance::frmGetTolerance(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("frmGetTolerance");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Iteration Processing");
  BuildControls();
  ConnectControls();

  // Loading, in the order the window's records depend on one another.
  SharedState& shared = Shared();
  IterSettings& it = shared.udtIterSettings;
  // Armed here and cleared by Form_Activate, so that the start-up work is done for the first
  // showing only.
  bytFirstActivate = 1;
  // The default is written back to the shared settings as well as kept in strDelim, so other
  // readers of the setting get the same comma.
  if (it.strSecondaryDelimiter.Trimmed().empty())
    it.strSecondaryDelimiter = ",";
  strDelim = it.strSecondaryDelimiter.Trimmed();
  // Zero stands for a setting not yet made, here and for intItOptions; values already chosen are
  // kept.
  if (shared.udtPlotSettings.bytPlotTolerance == 0)
    shared.udtPlotSettings.bytPlotTolerance = 1;
  if (it.intItOptions == 0)
    it.intItOptions = 15;
  if (MessageForm().isVisible())
    MessageForm().hide();
  SetRichTextBoxWordWrap(*txtResults, false);
  bytTableReady = 0;
  InitListFields();
  RunSettings& run = shared.udtRunSettings;
  // Units 0, 1 and 2 each set their factor; another value leaves the shared factor as it was.
  if (run.bytDistUnits == 0)
    run.dblFeetPerUnit = 1;
  else if (run.bytDistUnits == 1)
    run.dblFeetPerUnit = 3.28083989501;
  else if (run.bytDistUnits == 2)
    run.dblFeetPerUnit = 6076;
  varPlotParams = PlotParamPair{};
  PlotterSetDefaultTitlesValues();
  // The condition lists and their boxes wait for Iteration Conditions.
  SetControlsEnabled(true);
  lstCondition[12]->setEnabled(false);
  chkItParam[15]->setEnabled(false);
  // Comes last because it takes back part of what SetControlsEnabled has just allowed: for navaid
  // type 2 the smoothing and CA2 controls go off and the VOR preset boxes go on.
  EnableForNavaid();
}

void frmGetTolerance::BuildControls() {
  auto* outer = new QVBoxLayout(this);
  // The window holds the study set-up, the report and the table frame; kept tight so that it
  // fits a screen of 900 pixels.
  outer->setSpacing(3);
  auto* menus = new QMenuBar(this);
  QMenu* parameters = menus->addMenu("Parameters");
  mnuPlotTitles = parameters->addAction("Plot Titles / Parameters");
  mnuPlotTitles->setObjectName("mnuPlotTitles");
  mnuPlotTitles->setShortcut(QKeySequence(Qt::Key_F2));
  mnuOtherParams = parameters->addAction("Other Parameters and Options");
  mnuOtherParams->setObjectName("mnuOtherParams");
  mnuOtherParams->setShortcut(QKeySequence(Qt::Key_F3));
  QMenu* tables = menus->addMenu("Tables");
  mnuTabulateCas = tables->addAction("Tabulate CAS Results");
  mnuTabulateCas->setObjectName("mnuTabulateCas");
  outer->setMenuBar(menus);

  // MakeBox also enters each box in txtInData under its index, which the rest of the class uses to
  // find it.
  const auto box = [this](int index, const char* text) { return MakeBox(index, text); };
  const auto check = [this](const char* name, const char* caption) {
    auto* tick = new QCheckBox(caption, this);
    tick->setObjectName(name);
    return tick;
  };

  auto* top = new QGridLayout;
  top->addWidget(new QLabel("Name of Iteration File :", this), 0, 0);
  top->addWidget(box(0, "(none)"), 0, 1, 1, 3);
  cmdLoad = new QPushButton("New Iteration List", this);
  cmdLoad->setObjectName("cmdLoad");
  top->addWidget(cmdLoad, 0, 4);
  chkLoadDat = check("chkLoadDat", "Load .DAT");
  top->addWidget(chkLoadDat, 0, 5);
  top->addWidget(new QLabel("Tolerance Category :", this), 1, 0);
  top->addWidget(box(1, ""), 1, 1);
  imgDropList[1] = new QToolButton(this);
  imgDropList[1]->setObjectName("imgDropList(1)");
  imgDropList[1]->setArrowType(Qt::DownArrow);
  top->addWidget(imgDropList[1], 1, 2);
  top->addWidget(new QLabel("Conditional Filename =", this), 2, 0);
  top->addWidget(box(2, "(none)"), 2, 1, 1, 3);
  outer->addLayout(top);

  // Kept out of the layout on purpose: ShowCategoryList lays it over the box it belongs to, and it
  // stays hidden until then.
  lstToggle = new QListWidget(this);
  lstToggle->setObjectName("lstToggle");
  lstToggle->hide();

  Check1 = check("Check1", "Iteration Conditions");
  outer->addWidget(Check1);
  auto* Frame1 = new QGroupBox(this);
  Frame1->setObjectName("Frame1");
  auto* conditions = new QGridLayout(Frame1);
  static const char* const kCaptions[13] = {"Facility X Iteration =",
                                            "Facility Y Iteration =",
                                            "Facility \u03b8 Iteration =",
                                            "Facility Type =",
                                            "Scatterer Name =",
                                            "Scatterer X Iteration =",
                                            "Scatterer Y Iteration =",
                                            "Scatterer Z Iteration =",
                                            "Scatterer \u03b8 Iteration =",
                                            "Ant. / Pair =",
                                            "Magnitude =",
                                            "Phase =",
                                            "Ant X ="};
  // Gives the tick box that belongs to each list, since the two are numbered differently: list 0
  // goes with box 7, list 5 with box 1. The table covers 1 to 12 and 15; boxes 13 and 14 have no
  // list and are made after the loop, which completes the 1 to 15 that ConnectControls walks.
  static const int kBoxOfList[13] = {7, 8, 9, 6, 5, 1, 2, 3, 4, 10, 11, 12, 15};
  conditions->addWidget(new QLabel("Facility Iteration", Frame1), 0, 0);
  conditions->addWidget(new QLabel("Scatterer Iteration", Frame1), 0, 3);
  for (int k = 0; k < 13; ++k) {
    // Facility lists and the DU lists in the first column, the scatterer's in the second.
    const bool scatterer = k >= 4 && k <= 8;
    // Lists 0 to 3 take rows 1 to 4, the scatterer's 4 to 8 take rows 1 to 5 of the other half,
    // and 9 to 12 go on below the facility lists: k = 9 gives 1 + 4 = row 5 and k = 12 gives row
    // 8. Row 9 is thus free for the presets.
    const int row = 1 + (scatterer ? k - 4 : k <= 3 ? k : k - 5);
    // Each entry fills three cells, label, list and tick box, so the second half starts at column
    // 3.
    const int column = scatterer ? 3 : 0;
    conditions->addWidget(new QLabel(QString::fromUtf8(kCaptions[k]), Frame1), row, column);
    auto* list = new QListWidget(Frame1);
    list->setObjectName(QString("lstCondition(%1)").arg(k));
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Each list is about one text line high, so its scroll bar works as the selector:
    // ConnectControls passes the bar's value on as the row.
    list->setFixedHeight(list->fontMetrics().height() + 8);
    list->setFixedWidth(120);
    lstCondition[static_cast<std::size_t>(k)] = list;
    conditions->addWidget(list, row, column + 1);
    auto* param = new QCheckBox(Frame1);
    const int i = kBoxOfList[k];
    param->setObjectName(QString("chkItParam(%1)").arg(i));
    chkItParam[static_cast<std::size_t>(i)] = param;
    conditions->addWidget(param, row, column + 2);
  }
  conditions->addWidget(new QLabel("VOR Preset Plots:", Frame1), 9, 0);
  for (int i : {13, 14}) {
    chkItParam[static_cast<std::size_t>(i)] = new QCheckBox(
        i == 13 ? "Rotation vs. Max Bearing Error" : "Range vs. Max Bearing Error", Frame1);
    chkItParam[static_cast<std::size_t>(i)]->setObjectName(QString("chkItParam(%1)").arg(i));
    conditions->addWidget(chkItParam[static_cast<std::size_t>(i)], 9, i == 13 ? 1 : 3, 1, 2);
  }
  conditions->addWidget(new QLabel("Note: Checks only choose plot outputs", Frame1), 10, 0, 1, 3);
  outer->addWidget(Frame1);

  outer->addWidget(new QLabel("Analyze area of approach applicable to:", this));
  auto* area = new QHBoxLayout;
  const char* const kAreas[3] = {"Normal Analysis", "Critical Areas (4nmi to 2nmi)",
                                 "Sensitive Areas (2nmi to TH/SE)"};
  for (int mode = 0; mode < 3; ++mode) {
    // Radio buttons with the same parent exclude one another in Qt, so no button group is needed.
    // RunOrStop reads them back as mode 0, 1 or 2.
    optCritSens[static_cast<std::size_t>(mode)] = new QRadioButton(kAreas[mode], this);
    optCritSens[static_cast<std::size_t>(mode)]->setObjectName(
        QString("optCritSens(%1)").arg(mode));
    area->addWidget(optCritSens[static_cast<std::size_t>(mode)]);
  }
  optCritSens[0]->setChecked(true);
  outer->addLayout(area);

  auto* width = new QHBoxLayout;
  chkModifyWidth =
      check("chkModifyWidth", "ILS III  - Override width and apply to results: Width = ");
  width->addWidget(chkModifyWidth);
  // Index 7 leaves a gap after 0 to 2; eventFilter names the same four boxes when it handles keys.
  width->addWidget(box(7, "3.00"));
  width->addWidget(new QLabel("deg.", this));
  width->addStretch();
  outer->addLayout(width);
  chkAngleAlign = check("chkAngleAlign", "Show Approach Angle/Alignment in Degrees not uA");
  chkZone3 = check("chkZone3", "Use Smoothing Filter in Zone 3");
  chkSendResults = check("chkSendResults", "Send max tolerance to .CAS file");
  outer->addWidget(chkAngleAlign);
  outer->addWidget(chkZone3);
  outer->addWidget(chkSendResults);
  auto* greater = new QHBoxLayout;
  chkGreaterThan = check("chkGreaterThan", "Send values > ");
  cmbGrtrThan = new QComboBox(this);
  cmbGrtrThan->setObjectName("cmbGrtrThan");
  cmbGrtrThan->setEditable(true);
  cmbGrtrThan->setEditText("100");
  greater->addWidget(chkGreaterThan);
  greater->addWidget(cmbGrtrThan);
  greater->addWidget(new QLabel("% to CA2 File", this));
  greater->addStretch();
  outer->addLayout(greater);
  chkCommaDelim = check("chkCommaDelim", "Use comma-delimited text formatting");
  outer->addWidget(chkCommaDelim);

  auto* buttons = new QHBoxLayout;
  cmdOK = new QPushButton("Begin", this);
  cmdOK->setObjectName("cmdOK");
  cmdSave = new QPushButton("Save", this);
  cmdSave->setObjectName("cmdSave");
  lblTimeStatus = new QLabel("Last command executed in 0 minutes", this);
  lblTimeStatus->setObjectName("lblTimeStatus");
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdSave);
  buttons->addWidget(lblTimeStatus, 1);
  outer->addLayout(buttons);

  txtResults = new QTextEdit(this);
  txtResults->setObjectName("txtResults");
  txtResults->setReadOnly(true);
  txtResults->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // A report of a dozen lines at a glance; the window is fitted to the screen when shown.
  txtResults->setMinimumHeight(txtResults->fontMetrics().lineSpacing() * 12 +
                               2 * txtResults->frameWidth());
  // Without tracking, Qt sends mouse moves only while a button is down, and mouse_ would not
  // follow the pointer.
  txtResults->viewport()->setMouseTracking(true);
  outer->addWidget(txtResults, 1);

  BuildCombineFrame(*outer);

  // This hidden label is storage, not display: RunOrStop writes the parameter selection into it
  // and the critical-area plot reads it through ParamSelection.
  lblParamSelect = new QLabel("1;2", this);
  lblParamSelect->setObjectName("lblParamSelect");
  lblParamSelect->hide();
}

void frmGetTolerance::ConnectControls() {
  connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(imgDropList[1], &QToolButton::clicked, this, [this] {
    // A click while the list is already open does nothing, so the open list is not refilled or
    // moved.
    if (lstToggle->isHidden())
      ShowCategoryList(1);
  });
  connect(lstToggle, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { lstToggle_Click(lstToggle->row(item)); });
  // The clicked signal comes from the user and not from setChecked, so ticks set by code, such as
  // the default analysis area, do not run these handlers.
  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
  for (int mode = 0; mode < 3; ++mode)
    connect(optCritSens[static_cast<std::size_t>(mode)], &QRadioButton::clicked, this,
            [this, mode] { optCritSens_Click(mode); });
  for (int k = 0; k < 13; ++k) {
    QListWidget* list = lstCondition[static_cast<std::size_t>(k)];
    // The index is captured by value, so that each list reports its own number and not the loop's
    // last one.
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this, k](int row) { lstCondition_Scroll(k, row); });
  }
  for (int i = 1; i <= 15; ++i)
    connect(chkItParam[static_cast<std::size_t>(i)], &QCheckBox::clicked, this,
            [this, i] { chkItParam_MouseUp(i); });
  // Brings the typed width to the decimal sign in use once editing ends: with a decimal point,
  // "3,25" becomes "3.25", and the other way round for a comma.
  connect(txtInData[7], &QLineEdit::editingFinished, this, [this] {
    QString text = txtInData[7]->text();
    if (DecimalIsPoint())
      text.replace(',', '.');
    else
      text.replace('.', ',');
    txtInData[7]->setText(text);
  });
  connect(mnuPlotTitles, &QAction::triggered, this, [this] { mnuPlotTitles_Click(); });
  connect(mnuOtherParams, &QAction::triggered, this, [this] { mnuOtherParams_Click(); });
  connect(mnuTabulateCas, &QAction::triggered, this, [this] { mnuTabulateCas_Click(); });
  connect(cmdFind1, &QPushButton::clicked, this, [this] { cmdFind_Click(1); });
  connect(cmdFind2, &QPushButton::clicked, this, [this] { cmdFind_Click(2); });
  connect(cmdCombine, &QPushButton::clicked, this, [this] { cmdCombine_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(cmdCMBPlot, &QPushButton::clicked, this, [this] { cmdCMBPlot_Click(); });
  connect(cmdMaxCmbPlot, &QPushButton::clicked, this, [this] { cmdMaxCmbPlot_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { PlotStudyTable(0); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
  // The window sees every key before its controls.
  for (QWidget* child : findChildren<QWidget*>())
    child->installEventFilter(this);
  // The report's mouse events arrive at its viewport, not at the text box. Qt keeps one entry for
  // a filter however often it is installed, so a viewport already reached by the loop does not
  // report twice.
  txtResults->viewport()->installEventFilter(this);
}

void frmGetTolerance::ShowPlainMessage(const std::string& text) {
  // The text travels through the mailbox caption, so it has to be there before UpdateMessage is
  // called.
  MainMailbox().lblTemp.SetCaption(text);
  frmMessage& form = MessageForm();
  form.UpdateMessage();
  form.Edit([](MessageDialogState& dialog) { dialog.cmdOKMid.visible = true; });
  ShowMessageModal();
  // The form is not unloaded here, unlike in ShowWarning, so the button is hidden again to keep it
  // out of the next message.
  form.Edit([](MessageDialogState& dialog) { dialog.cmdOKMid.visible = false; });
}

QLineEdit* frmGetTolerance::MakeBox(int index, const char* text) {
  auto* edit = new QLineEdit(text, this);
  edit->setObjectName(QString("txtInData(%1)").arg(index));
  edit->setAutoFillBackground(true);
  // Registered before the colour is set, because SetBoxFocusColour finds the box through this
  // array.
  txtInData[static_cast<std::size_t>(index)] = edit;
  SetBoxFocusColour(index, false);
  return edit;
}

void frmGetTolerance::SetBoxFocusColour(int box, bool focused) {
  QLineEdit* edit = txtInData[static_cast<std::size_t>(box)];
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, platform::ToQColor(focused ? kFocusColour : kBoxColour));
  palette.setColor(QPalette::Text, Qt::white);
  edit->setPalette(palette);
}

void frmGetTolerance::InitListFields() {
  SharedState& shared = Shared();
  // With no list chosen, the name offered is the current scenario's, in the same folder but ending
  // in .itl. The file need not exist yet; cmdOK_Click checks that. With no scenario either, the
  // path stays empty.
  if (shared.strItlFile.empty() && !shared.strCurrentDatFile.empty())
    shared.strItlFile = FolderFromPath(shared.strCurrentDatFile) + "/" +
                        FileNameFromPath(shared.strCurrentDatFile, 0) + ".itl";
  txtInData[0]->setText(Text(TrimBlanks(shared.strItlFile)));
  // The category must be set before ShowCategory, which shows its text and builds the conditional
  // table name from it. Zero means not chosen and becomes 1.
  if (shared.udtRunSettings.bytAnalysisCat == 0)
    shared.udtRunSettings.bytAnalysisCat = 1;
  ShowCategory(1);
  const bool glide_slope = shared.udtScenario.NavaidType == 1;
  // The smoothing filter is offered for navaid type 1, the glide slope, and is ticked by default
  // there; for other types it is hidden and unticked.
  chkZone3->setVisible(glide_slope);
  chkZone3->setChecked(glide_slope);
}

void frmGetTolerance::EnableForNavaid() {
  // Type 2 is the VOR, as the messages in cmdLoad_Click show; e holds for the other types.
  const bool e = Shared().udtScenario.NavaidType != 2;
  for (QWidget* control :
       std::initializer_list<QWidget*>{chkZone3, chkGreaterThan, imgDropList[1], cmbGrtrThan})
    control->setEnabled(e);
  // Boxes 6 to 12 belong to lists 0 to 3 and 9 to 11, the facility and antenna conditions. The
  // scatterer's boxes 1 to 5 and lists 4 to 8 are left alone, since they apply to a VOR too.
  for (int i = 6; i <= 12; ++i)
    chkItParam[static_cast<std::size_t>(i)]->setEnabled(e && Check1->isChecked());
  for (int k : {0, 1, 2, 3, 9, 10, 11})
    lstCondition[static_cast<std::size_t>(k)]->setEnabled(e && Check1->isChecked());
  for (int i : {13, 14})
    chkItParam[static_cast<std::size_t>(i)]->setEnabled(!e);
}

void frmGetTolerance::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (bytFirstActivate == 1)
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void frmGetTolerance::Form_Activate() {
  // Tested again because two showings in quick succession can queue two calls before the first one
  // clears the flag.
  if (bytFirstActivate != 1)
    return;
  bytFirstActivate = 0;
  // Some other caption in the mailbox means the window was opened by hand, and nothing is started.
  // With the study-plot command there, the study is run and plotted without a click.
  if (MainMailbox().lblTemp.Caption() != cmdRunStudyPlot)
    return;
  SharedState& shared = Shared();
  txtInData[0]->setText(Text(TrimBlanks(shared.strItlFile)));
  RunOrStop();
  // RunOrStop returns after its passes have ended, and they change strTableFile; the study's own
  // table is therefore named after the run and before the plot.
  strTableFile = FolderFromPath(shared.strItlFile) + "/" + ListBaseName(shared.strItlFile) + ".cas";
  PlotStudyTable(1);
}

std::optional<std::string> frmGetTolerance::AskListFile(const std::string& file_name) {
  platform::FileDialogRequest request;
  request.file_name = file_name;
  request.filter = "*.itl|*.itl";
  request.must_exist = true;
  return platform::AskFileName(this, request);
}

void frmGetTolerance::cmdLoad_Click() {
  // Cancelling, an unreadable file or a list of the wrong navaid kind returns before anything is
  // stored, so the previous list stays in force.
  const std::optional<std::string> chosen = AskListFile(Bytes(txtInData[0]->text().trimmed()));
  if (!chosen)
    return;
  const SharedState& shared = Shared();
  switch (CheckListKind(ReadTextLines(*chosen), shared.udtScenario.NavaidType, strDelim)) {
  case ListKindCheck::Unreadable:
    ShowPlainMessage("Iteration File Error!");
    return;
  case ListKindCheck::Refused:
    ShowPlainMessage(shared.udtScenario.NavaidType == 2 ? "Please Select a VOR Iteration File"
                                                        : "Please Select a ILS Iteration File");
    return;
  case ListKindCheck::Accepted:
    break;
  }
  // Stored before ShowChosenList, because the table name shown there is built from the shared path
  // and not from the box.
  Shared().strItlFile = *chosen;
  ShowChosenList(*chosen);
  ShowListHeader();
}

void frmGetTolerance::ShowChosenList(const std::string& list) {
  txtInData[0]->setText(Text(list));
  bytTableReady = 0;
  // The table name offered is the new list's: the previous one names the previous study's.
  ShowCategory(1);
}

void frmGetTolerance::TakeCurrentList() {
  const std::string list = TrimBlanks(Shared().strItlFile);
  // While a run is under way its list must not change beneath it, and an unchanged list keeps the
  // report that is on show.
  if (bytRunning == 1 || list == Bytes(txtInData[0]->text().trimmed()))
    return;
  ShowChosenList(list);
  if (IsFile(list))
    ShowReportHeader();
  else
    txtResults->clear();
}

void frmGetTolerance::ShowReportHeader() {
  txtResults->clear();
  AddTextToRTB(*txtResults, PadLeftToWidth("Filename", 40) + PadLeftToWidth("Pattern", 10) + "\r\n",
               std::nullopt, std::nullopt, kBoxColour, std::string("Arial"), 6, true, std::nullopt,
               true);
  platform::LetEventsRun();
}

void frmGetTolerance::ShowListHeader() {
  const std::string list = Shared().strItlFile;
  if (!IsFile(list))
    return;
  ShowReportHeader();
  // A path of four characters or fewer has no room for a name before an extension such as .itl, so
  // no scenario is looked for.
  if (!chkLoadDat->isChecked() || list.size() <= 4)
    return;
  // The scenario of the list lies beside it under the list's base name.
  const std::filesystem::path wanted =
      std::filesystem::path(FolderFromPath(list)) / (ListBaseName(list) + ".DAT");
  // Looks for the name whatever its case, so for vor.itl both vor.DAT and vor.dat will do. The
  // message below gives the wanted spelling when neither is a file.
  const std::filesystem::path found = ResolveCaseInsensitive(wanted.string());
  if (IsFile(found.string())) {
    TheScenarioFiles().Run(TheMainFrame().Window(), ScenarioStep::OpenFile, found.string());
    return;
  }
  frmMessage& form = MessageForm();
  const std::string line = "File " + wanted.filename().string() + " Not Found";
  form.Edit([&](MessageDialogState& dialog) {
    HideAllButtons(dialog);
    dialog.lblmessage[1] = line;
    dialog.cmdOKMid.visible = true;
  });
  ShowMessageModal();
  form.Unload();
}

// Refills the box, which stays empty for an index other than 1, and then the table name. The order
// matters: the name is built from the category text just put into box 1.
void frmGetTolerance::ShowCategory(int box) {
  const SharedState& shared = Shared();
  txtInData[static_cast<std::size_t>(box)]->setText(
      box == 1
          ? Text(CategoryText(shared.udtScenario.NavaidType, shared.udtRunSettings.bytAnalysisCat))
          : QString());
  txtInData[2]->setText(
      Text(ConditionalFileName(shared.strItlFile, Bytes(txtInData[1]->text().trimmed()))));
}

void frmGetTolerance::ShowCategoryList(int box) {
  // Remembered so that lstToggle_Click knows which box the choice is for.
  intActiveBox = box;
  lstToggle->clear();
  lstToggle->addItems({"Cat I", "Cat II", "Cat III"});
  const QLineEdit* edit = txtInData[static_cast<std::size_t>(box)];
  const QPoint at = edit->mapTo(this, QPoint(0, 0));
  // The box's position is converted to window coordinates, and three box heights give each of the
  // three categories about one line.
  lstToggle->setGeometry(at.x(), at.y(), edit->width(), 3 * edit->height());
  lstToggle->show();
  lstToggle->raise();
  lstToggle->setFocus();
}

void frmGetTolerance::lstToggle_Click(int row) {
  if (row < 0 || row >= lstToggle->count())
    return;
  txtInData[static_cast<std::size_t>(intActiveBox)]->setText(
      lstToggle->item(row)->text().trimmed());
  if (intActiveBox == 1) {
    // Rows count from 0 and categories from 1, so the row of "Cat III", 2, is stored as 3.
    Shared().udtRunSettings.bytAnalysisCat = static_cast<uint8_t>(row + 1);
    // The table name offered follows the category, so that another category's table is not
    // written over.
    ShowCategory(1);
  }
  lstToggle->hide();
  // The focus goes back to the box, since it sat in the list that has just been hidden.
  txtInData[static_cast<std::size_t>(intActiveBox)]->setFocus();
}

void frmGetTolerance::txtInData_KeyDown(int box, int key) {
  // Keys other than Enter step the category box on to what NextCategory returns; the text is not
  // edited, so it always matches the stored number.
  if (box != 1 || key == Qt::Key_Return || key == Qt::Key_Enter)
    return;
  uint8_t& category = Shared().udtRunSettings.bytAnalysisCat;
  category = NextCategory(category);
  ShowCategory(1);
}

void frmGetTolerance::optCritSens_Click(int mode) { SetAnalysisArea(mode, Shared()); }

void frmGetTolerance::mnuPlotTitles_Click() {
  TheApproachPlot().Run(TheMainFrame().Window(), PlotStep::PlotTitles);
}

void frmGetTolerance::mnuOtherParams_Click() { ShowOtherParametersModal(); }

void frmGetTolerance::cmdOK_Click() {
  SharedState& shared = Shared();
  // The list path is taken from the box at this point, so a typed path takes effect on Begin
  // without the file dialog. It stays stored even if a check below stops the run.
  shared.strItlFile = Bytes(txtInData[0]->text().trimmed());
  if (shared.strItlFile.empty()) {
    ShowWarning("ITL Filename is Empty", "", "ITL Filename is Empty", "OK", nullptr);
    return;
  }
  if (!IsFile(shared.strItlFile)) {
    ShowWarning("File Not Found", "", "ITL File Was Not Found", "OK", nullptr);
    return;
  }
  if (chkModifyWidth->isChecked()) {
    ShowWarning("Warning: Width Override Active!",
                "Width override is active:", "Do you wish to continue?", "Yes", "No");
    const std::string answer = MainMailbox().lblTemp.Caption();
    // Only an answer starting with y or Y goes on; an empty one counts as No. The cast is needed
    // because toupper is undefined for negative char values, which accented Windows-1252 letters
    // can give.
    if (answer.empty() || std::toupper(static_cast<unsigned char>(answer[0])) != 'Y')
      return;
  }
  RunOrStop();
}

// cmdOK is left out because it has to stay usable as Stop. The condition boxes and lists follow
// the Check1 tick and not the argument, so they come back correctly when a run ends.
void frmGetTolerance::SetControlsEnabled(bool enabled) {
  for (QWidget* control : std::initializer_list<QWidget*>{
           cmdSave, cmdLoad, chkCommaDelim, chkGreaterThan, chkSendResults, chkZone3, Check1})
    control->setEnabled(enabled);
  const bool conditions = Check1->isChecked();
  for (int i = 1; i <= 12; ++i)
    chkItParam[static_cast<std::size_t>(i)]->setEnabled(conditions);
  for (int k = 0; k <= 11; ++k)
    lstCondition[static_cast<std::size_t>(k)]->setEnabled(conditions);
}

// Starts a run, or stops the one under way. It handles events while it works, so a click on Stop
// enters it a second time while the first call is still on the stack; both return paths must leave
// the flags right for the outer call.
void frmGetTolerance::RunOrStop() {
  const int mode = optCritSens[1]->isChecked() ? 1 : optCritSens[2]->isChecked() ? 2 : 0;
  SetAnalysisArea(mode, Shared());
  const auto start = std::chrono::steady_clock::now();
  SetControlsEnabled(false);
  // Written before the passes begin, so that a critical-area plot opened during the run already
  // finds this run's selection.
  lblParamSelect->setText(Text(ParamSelectText(varPlotParams)));
  if (bytRunning == 1) {
    // The stop request: the pass under way sees it before its next case line.
    txtResults->setEnabled(true);
    // Clears bytRunning; the outer call finds it 0 at its next pass, leaves the loop and does its
    // own finishing.
    EndRun();
    return;
  }
  bytRunning = 1;
  // The number tells a stopped run from its successor. If run 1 is stopped and Begin is clicked
  // before it has unwound, the new call becomes 2 and sets bytRunning to 1 again; run 1 could not
  // see its stop from the flag, but it does see that 1 is no longer the current number.
  const int generation = ++run_generation_;
  cmdOK->setText("Stop");
  SharedState& shared = Shared();
  if (txtInData[0]->text().trimmed().isEmpty()) {
    // Reached with an empty box, for instance through the B key. Cancelling the dialog gives an
    // empty path, and the passes then take their folder from the current scenario.
    shared.strItlFile = AskListFile("").value_or("");
    ShowChosenList(shared.strItlFile);
  }
  platform::LetEventsRun();
  // The condition lists are read once, before the first pass; the cycled list and the number of
  // passes are therefore fixed for the whole run.
  const ConditionLists lists = ConditionListsShown();
  const CycledCondition cycled = FindCycledCondition(lists);
  bool evaluated_without_table = false;
  for (int pass = 1; pass <= cycled.passes; ++pass) {
    // A stop, or a new Begin started from within this one, ends the remaining passes.
    if (bytRunning == 0 || generation != run_generation_)
      break;
    const std::string folder_source =
        shared.strItlFile.empty() ? shared.strCurrentDatFile : shared.strItlFile;
    // Without ticked conditions the table is named after the list or scenario. With them it takes
    // the name in box 2, or a name built from the current value when a list is cycled.
    std::string name = folder_source;
    std::optional<std::string> value;
    if (Check1->isChecked()) {
      name = Bytes(txtInData[2]->text().trimmed());
      if (cycled.list >= 0) {
        QListWidget* list = lstCondition[static_cast<std::size_t>(cycled.list)];
        // The pass number is the row, so pass 1 takes row 1 and the first row, 0, is not cycled.
        // The list shows the value in work.
        list->setCurrentRow(pass);
        value = Bytes(list->item(pass)->text().trimmed());
        name =
            CycledConditionalName(shared.strItlFile, *value, Bytes(txtInData[1]->text().trimmed()));
        txtInData[2]->setText(Text(name));
        txtInData[2]->repaint();
      }
    }
    // Kept so that a pass whose table may not be written can put the old name back: strTableFile
    // then still names the last table accepted.
    const std::string previous_table = strTableFile;
    strTableFile = PassTableFile(folder_source, name, value);
    const bool send = chkSendResults->isChecked();
    if (send && !TableMayBeWritten(strTableFile)) {
      strTableFile = previous_table;
      // Skips this value alone; the following passes get their own table names and their own
      // check.
      continue;
    }
    // Recorded before the pass, because events handled during it may change the controls; the
    // entry then describes the settings the pass began with. A later run to the same path replaces
    // it.
    const TableStudy study = CurrentTableStudy();
    const IterationPassOutcome outcome = RunOnePass(strTableFile);
    if (outcome.blnTableWritten)
      tables_written_[strTableFile] = study;
    // Remembers whether some pass evaluated cases with sending switched off, so that the user is
    // told once at the end and not after each pass.
    evaluated_without_table = evaluated_without_table || (!send && outcome.lngCasesEvaluated > 0);
  }
  // A superseded call skips this part, otherwise it would set the button to Begin and clear
  // bytRunning while the newer run is still going.
  if (generation == run_generation_) {
    ShowElapsed(start);
    EndRun();
    if (evaluated_without_table)
      TellNoTableWritten();
  }
  // Carries out a close that closeEvent put off. The flag check keeps an older call from closing
  // during a newer run, and the timer delays the close until this function has returned, since
  // closing deletes the window.
  if (close_after_run_ && bytRunning == 0)
    QTimer::singleShot(0, this, [this] { close(); });
}

void frmGetTolerance::ShowElapsed(std::chrono::steady_clock::time_point start) {
  // Measured on the steady clock, so a change of the system time during a long run does not
  // distort the figure.
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  lblTimeStatus->setText(
      Text("Last command executed in " + FormatWithPattern(seconds, "#####0.00####") + " Seconds"));
  lblTimeStatus->repaint();
}

void frmGetTolerance::EndRun() {
  bytRunning = 0;
  cmdOK->setText("Begin");
  SetControlsEnabled(true);
}

// During a run the close is refused and turned into a stop request: clearing bytRunning ends the
// passes, and RunOrStop then queues the real close. Deleting the window straight away would
// destroy the object that RunOrStop is still working in.
void frmGetTolerance::closeEvent(QCloseEvent* event) {
  if (bytRunning == 1) {
    // The pass under the window must end before the window goes.
    close_after_run_ = true;
    bytRunning = 0;
    cmdOK->setText("Begin");
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

// Returning true keeps an event from its control, false passes it on. Focus events come first,
// then the report's mouse events, then the keys.
bool frmGetTolerance::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    for (int box = 0; box <= 7; ++box)
      if (watched == txtInData[static_cast<std::size_t>(box)]) {
        const bool in = event->type() == QEvent::FocusIn;
        SetBoxFocusColour(box, in);
        QLineEdit* edit = txtInData[static_cast<std::size_t>(box)];
        if (in) {
          intActiveBox = box;
          const QString text = edit->text();
          const QString trimmed = text.trimmed();
          // Selects the text without its surrounding blanks: "  vor.itl " gives start 2 and length
          // 7, so typing replaces the name. A blank box gives length 0 and no selection.
          edit->setSelection(static_cast<int>(text.indexOf(trimmed)),
                             static_cast<int>(trimmed.size()));
        } else if (box == 2 && edit->text().trimmed().isEmpty()) {
          // Leaving the table name box empty restores the placeholder it was built with.
          edit->setText("(none)");
        }
      }
    // The control still needs its focus event, for the cursor among other things, so colouring and
    // selecting happen in addition.
    return false;
  }
  if (watched == txtResults->viewport()) {
    if (event->type() == QEvent::MouseMove)
      mouse_ = static_cast<QMouseEvent*>(event)->pos();
    if (event->type() == QEvent::MouseButtonDblClick) {
      // Queued so that the text box finishes its own double-click handling before ours starts.
      QTimer::singleShot(0, this, [this] { txtResults_DblClick(); });
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
      mouse_ = static_cast<QMouseEvent*>(event)->pos();
      // The caret is moved to the clicked spot before the handler runs, because a right click
      // alone need not move it.
      txtResults->setTextCursor(txtResults->cursorForPosition(mouse_));
      txtResults_RightUp();
      return true;
    }
    return false;
  }
  if (event->type() != QEvent::KeyPress || IsMenuKeyTarget(watched))
    return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Escape) {
    // Goes through closeEvent, so Escape during a run stops the run first and closes afterwards.
    close();
    return true;
  }
  if (key->key() == Qt::Key_F3) {
    mnuOtherParams_Click();
    return true;
  }
  // A letter typed into a box is text, so a list path with a "b" can be typed.
  if ((key->text() == "b" || key->text() == "B") && qobject_cast<QLineEdit*>(watched) == nullptr) {
    // Works as a switch like the button: the first press begins, a press during the run stops it.
    RunOrStop();
    return true;
  }
  for (int box : {0, 1, 2, 7})
    if (watched == txtInData[static_cast<std::size_t>(box)]) {
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Enter moves on to Begin without pressing it. For the width box the loss of focus also
        // ends the editing, which brings its decimal sign into line.
        cmdOK->setFocus();
        return true;
      }
      if (box == 1) {
        txtInData_KeyDown(1, key->key());
        return true; // the category box takes no typing
      }
    }
  return false;
}

void ShowIterationProcessing() {
  if (frmGetTolerance* loaded = LoadedToleranceWindow()) {
    // The window may have been open while another list became current, so it catches up before it
    // is brought forward; a new window reads the list in its constructor.
    loaded->TakeCurrentList();
    loaded->show();
    loaded->raise();
    loaded->activateWindow();
    return;
  }
  auto* window = new frmGetTolerance(&TheMainFrame().Window());
  platform::KeepInsideAvailableScreenWhenShown(*window);
  window->show();
  window->raise();
  window->activateWindow();
}

} // namespace tessaly

namespace tessaly {
namespace {

// The critical-area plot reads the tick and the selection here when it opens, so that a study
// is drawn against the parameters it iterated.
class ResultsWindow final : public IterationResultsLink {
public:
  void ShowIterationResults() override { ShowIterationProcessing(); }
  bool IterationConditionsChecked() const override {
    const frmGetTolerance* window = LoadedToleranceWindow();
    // With no window loaded the conditions count as not ticked, and ParamSelection likewise gives
    // an empty string, so a caller need not check for the window first.
    return window != nullptr && window->Check1->isChecked();
  }
  std::string ParamSelection() const override {
    const frmGetTolerance* window = LoadedToleranceWindow();
    return window == nullptr ? std::string() : Bytes(window->lblParamSelect->text());
  }
};

} // namespace

IterationResultsLink& IterationProcessingWindow() {
  // Made at the first call and kept until the program ends, so callers may hold the reference. It
  // stores no window pointer, which is why it stays valid when the window closes and opens again.
  static ResultsWindow window;
  return window;
}

} // namespace tessaly
