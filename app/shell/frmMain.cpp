/*
 * Builds the main window's menus and turns Qt's events into the Form_ handlers. Menu entries do
 * almost no work themselves: each forwards to a link object such as TheRunCommands or
 * TheScenarioFiles, which is looked up when the entry is chosen, not when the menu is built. Other
 * code reaches selected entries through MenuCommand, to enable them or add handlers. The
 * constructor has to build controls and menus before it installs the window as TheMainFrame and
 * runs Form_Load. Closing goes through QueryUnload, which can keep the window open, and then
 * EndExit.
 */
#include "shell/frmMain.h"

#include <initializer_list>
#include <utility>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include "common/shared_state.h"
#include "panel/panel_command_links.h"
#include "platform/flex_grid.h"
#include "platform/modal.h"
#include "platform/path_label.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"
#include "plots/approach_plot_commands.h"
#include "scatterers/scatter_area_links.h"
#include "scenario/files/new_scenario_commands.h"
#include "scenario/files/scenario_files.h"
#include "scenario/run/run_commands.h"
#include "services/mailbox.h"
#include "services/message_requests.h"
#include "services/not_available.h"
#include "shell/frmAbout.h"
#include "shell/other_ini.h"
#include "shell/program_version.h"
#include "studies/study_menu_link.h"
#include "tools/digitizer/record_digitizer_link.h"
#include "tools/import/import_windows.h"
#include "tools/navdex/navdex_link.h"
#include "tools/scaler/dimension_scaler_link.h"
#include "tools/scaler/visual_iteration_link.h"

namespace tessaly {
namespace {

// The window sees every character typed into any of its controls first and hands it to
// the panel's key hook; the control receives it all the same. A key press that travels up
// from a control to its parents is previewed once.
class KeyPreview : public QObject {
public:
  // As a child of the main window the filter is deleted together with it, and Qt then drops it
  // from the application object. The reference to the window therefore needs no check.
  explicit KeyPreview(frmMain& main) : QObject(&main), main_(main) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Events are told apart by address alone, and a later key press may be created at the address
    // of an earlier one. Forgetting the event at each release keeps such a press from passing for
    // the old one.
    if (event->type() == QEvent::KeyRelease)
      last_event_ = nullptr;
    // An application-wide filter also sees events sent to objects that are not widgets, such as
    // the native window object, for which the cast below would be invalid.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
      return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Keys typed in dialogs and other top-level windows are left alone, as are keys that arrive
    // before the panel's launchers are installed.
    if (widget->window() != &main_ || !ThePanelLaunchers.Installed())
      return false;
    // Qt offers an unaccepted key press to the parent widget as the same event object. The same
    // address, now at an ancestor of the last target, is thus the same key travelling up: a key
    // typed in a text field and passed on to its container reaches the hook once. The same address
    // at the same widget counts as a new press.
    if (event == last_event_ && widget != last_target_ && widget->isAncestorOf(last_target_))
      return false;
    last_event_ = event;
    last_target_ = widget;
    // Ctrl+Z, for example, gives 26. Other keys are passed on only when they yield exactly one
    // character, so arrows and function keys, whose text is empty, never reach the hook.
    const auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl with a letter types the letter's control character (Ctrl+A is 1).
    if ((key->modifiers() & Qt::ControlModifier) && key->key() >= Qt::Key_A &&
        key->key() <= Qt::Key_Z)
      ThePanelLaunchers().Form_KeyPress(main_, key->key() - Qt::Key_A + 1);
    else if (key->text().size() == 1)
      ThePanelLaunchers().Form_KeyPress(main_, key->text().at(0).unicode());
    // Returning false lets the event go on to the control.
    return false;
  }

private:
  frmMain& main_;
  // Used for comparison only and never dereferenced, since the event may be gone by then.
  const QEvent* last_event_ = nullptr;
  // Becomes null if the widget is destroyed; isAncestorOf then answers false and the key is
  // treated as a new one.
  QPointer<QWidget> last_target_;
};

// The menu owns the action, so the pointers kept in the window's members must not be deleted
// separately and are valid only as long as the menu.
QAction* MenuEntry(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  return action;
}

} // namespace

std::string MainWindowCaption() { return std::string("Zeb Sarovan v") + kProgramVersion; }

frmMain::frmMain(std::filesystem::path program_folder, std::string command_line, QWidget* parent)
    : QMainWindow(parent), program_folder_(std::move(program_folder)),
      command_line_(std::move(command_line)) {
  // The session's start-up and change state is the life of one main window: a window made
  // again in the same process starts up as the program does.
  Shared().udtSession = ScenarioSession{};
  setObjectName("frmMain");
  // The window is deleted after an accepted close, so it must be created with new.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromStdString(MainWindowCaption()));
  resize(1280, 860);
  BuildControls();
  BuildMenus();
  // The program-wide dialog belongs to the main window from now on: it centres over it and
  // stays above it.
  MessageForm().setParent(this, MessageForm().windowFlags() | Qt::Dialog);
  // The window is registered only now, with its controls and menus in place, and before Form_Load,
  // so that code called from there can already reach it through TheMainFrame.
  TheMainFrame.Install(this);
  // The filter sits on the application because Qt sends a key to the focused control, and a filter
  // on the window alone would miss it.
  QCoreApplication::instance()->installEventFilter(new KeyPreview(*this));
  Form_Load();
}

frmMain::~frmMain() {
  // The registration is cleared only if it is still this window's. Deletion can come after a
  // successor has installed itself, and that entry must survive.
  if (TheMainFrame.Installed() && &TheMainFrame() == this)
    TheMainFrame.Install(nullptr);
  // The message dialog outlives the main window; it is owned by the program.
  if (MessageForm().parentWidget() == this)
    MessageForm().setParent(nullptr, MessageForm().windowFlags() | Qt::Dialog);
}

// The order of the calls is the order on screen, as each menu is appended to the bar: File,
// Parameters, Run, Tools, Help. Shortcuts have to stay unique within the window, because Qt
// triggers neither action when two enabled ones share a key.
void frmMain::BuildMenus() {
  mnuFile = menuBar()->addMenu("&File");
  mnuFile->setObjectName("mnuFile");
  QMenu* new_scenario = mnuFile->addMenu("&New");
  new_scenario->setObjectName("mnuNew");
  mnuNewLoc = MenuEntry(new_scenario, "mnuNewLoc", "&Localizer");
  mnuNewGS = MenuEntry(new_scenario, "mnuNewGS", "&GlideSlope");
  mnuNewVOR = MenuEntry(new_scenario, "mnuNewVOR", "VOR");
  mnuOpen = MenuEntry(mnuFile, "mnuOpen", "&Open");
  mnuOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  mnuSave = MenuEntry(mnuFile, "mnuSave", "&Save");
  mnuSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  mnuSaveIterative = MenuEntry(mnuFile, "mnuSaveIterative", "Save &Iterative");
  mnuFile->addSeparator();
  QMenu* switch_to = mnuFile->addMenu("Switch to");
  switch_to->setObjectName("mnuSwitch");
  mnuSwitchLoc = MenuEntry(switch_to, "mnuSwitchLoc", "Localizer");
  mnuSwitchGS = MenuEntry(switch_to, "mnuSwitchGS", "Glide Slope");
  mnuFile->addSeparator();
  connect(mnuNewLoc, &QAction::triggered, this, [] { TheNewScenario().NewLocalizer(0, 0); });
  connect(mnuNewGS, &QAction::triggered, this, [] { TheNewScenario().NewGlideSlope(0, 0); });
  connect(mnuNewVOR, &QAction::triggered, this, [] { TheNewScenario().NewVOR(0); });
  connect(mnuSwitchLoc, &QAction::triggered, this, [] { TheNewScenario().SwitchToLocalizer(); });
  connect(mnuSwitchGS, &QAction::triggered, this, [] { TheNewScenario().SwitchToGlideSlope(); });
  for (auto [action, step] :
       {std::pair{mnuOpen, ScenarioStep::Open}, std::pair{mnuSave, ScenarioStep::Save},
        std::pair{mnuSaveIterative, ScenarioStep::SaveIterative}})
    connect(action, &QAction::triggered, this,
            [this, step] { TheScenarioFiles().Run(*this, step, ""); });
  // Exit has to remain the last fixed entry of this menu, since ShowRecentScenarios appends the
  // recent files after whatever stands at the end.
  mnuExit = MenuEntry(mnuFile, "mnuExit", "E&xit");
  connect(mnuExit, &QAction::triggered, this, &QWidget::close);

  QMenu* parameters = menuBar()->addMenu("&Parameters");
  parameters->setObjectName("mnuParameters");
  mnuNavdex = MenuEntry(parameters, "mnuNavdex", "Get Info From Navdex");
  // The settings are requested at each use, and a host that is not set is passed on as an empty
  // string.
  connect(mnuNavdex, &QAction::triggered, this, [this] {
    const OtherSettings settings = ReadOtherSettings(program_folder_);
    TheNavdexLookup().ShowNavdexData(
        *this, {settings.datasheet_host.value_or(""), settings.airnav_host.value_or("")});
  });
  mnuPlotTitles = MenuEntry(parameters, "mnuPlotTitles", "Plot Titles / Parameters");
  mnuPlotTitles->setShortcut(QKeySequence(Qt::Key_F2));
  connect(mnuPlotTitles, &QAction::triggered, this,
          [this] { TheApproachPlot().Run(*this, PlotStep::PlotTitles); });
  mnuUnits = MenuEntry(parameters, "mnuUnits", "Units");
  connect(mnuUnits, &QAction::triggered, this,
          [this] { ThePanelLaunchers().mnuUnits_Click(*this); });
  mnuOtherParams = MenuEntry(parameters, "mnuOtherParams", "Other Parameters and Options");
  mnuOtherParams->setShortcut(QKeySequence(Qt::Key_F3));
  connect(mnuOtherParams, &QAction::triggered, this,
          [this] { ThePanelLaunchers().mnuOtherParams_Click(*this); });

  // Called at this point so that Run lands between Parameters and Tools.
  BuildRunMenu();

  QMenu* tools = menuBar()->addMenu("&Tools");
  tools->setObjectName("mnuTools");
  mnuDigitizer = MenuEntry(tools, "mnuDigitizer", "Record Digitizer");
  connect(mnuDigitizer, &QAction::triggered, this,
          [] { TheRecordDigitizer().mnuDigitizer_Click(); });
  mnuDimensionScaler = MenuEntry(tools, "mnuDimensionScaler", "Dimension Scaler");
  connect(mnuDimensionScaler, &QAction::triggered, this, [] {
    // A pull command left by an earlier pull from the editor must not make this opening pull.
    if (MainMailbox().lblTemp.Caption() == cmdPullScatFromImage)
      MainMailbox().lblTemp.SetCaption("");
    TheDimensionScaler().ShowDimensionScaler("");
  });
  mnuLoadScatTextFile = MenuEntry(tools, "mnuLoadScatTextFile", "Load Scat List Text File");
  connect(mnuLoadScatTextFile, &QAction::triggered, this,
          [this] { TheImportWindows().ShowLoadScatTextFile(*this); });
  QMenu* extract = tools->addMenu("Extract from Data File");
  extract->setObjectName("mnuExtract");
  mnuExtractArray = MenuEntry(extract, "mnuExtractArray", "Array");
  connect(mnuExtractArray, &QAction::triggered, this,
          [this] { TheScenarioFiles().Run(*this, ScenarioStep::ExtractArray, ""); });
  mnuPullScats = MenuEntry(extract, "mnuPullScats", "Scatterers");
  connect(mnuPullScats, &QAction::triggered, this,
          [] { TheScatterExtraction().ExtractScatterers(); });
  // This call also creates mnuVisualIteration, so it has to precede the connect below, which would
  // otherwise use a pointer not yet set.
  BuildViewMenu(tools);
  mnuLine7 = tools->addSeparator();
  mnuLine7->setObjectName("mnuLine7");
  connect(mnuVisualIteration, &QAction::triggered, this,
          [] { TheVisualIteration().ShowVisualIteration(); });

  QMenu* help = menuBar()->addMenu("&Help");
  help->setObjectName("mnuHelp");
  mnuAbout = MenuEntry(help, "mnuAbout", "About");
  connect(mnuAbout, &QAction::triggered, this, [this] {
    // No delete is needed here: the about box removes itself when closed.
    auto* about = new frmAbout(program_folder_, this);
    platform::ShowModal(*about);
  });
}

// Most entries differ only in the RunCommand they carry, so they are connected in the two loops at
// the end. Plot, Run Study and Run Iteration File go to other link objects and are connected on
// the spot. An entry added here does nothing until it is given a pair in a loop or a connect of
// its own.
void frmMain::BuildRunMenu() {
  nmuRun = menuBar()->addMenu("&Run");
  nmuRun->setObjectName("nmuRun");
  mnuExecute = MenuEntry(nmuRun, "mnuExecute", "&Run to Fields");
  mnuFieldsToCDI = MenuEntry(nmuRun, "mnuFieldsToCDI", "Fields to CDI");
  mnuRunFull = MenuEntry(nmuRun, "mnuRunFull", "Run Full");
  mnuRunPlot = MenuEntry(nmuRun, "mnuRunPlot", "Run Full and Plot");
  mnuRunPlot->setShortcut(QKeySequence(Qt::Key_F4));
  mnuPlot = MenuEntry(nmuRun, "mnuPlot", "Plot");
  mnuPlot->setShortcut(QKeySequence(Qt::Key_F7));
  connect(mnuPlot, &QAction::triggered, this,
          [this] { TheApproachPlot().Run(*this, PlotStep::PlotClick); });
  nmuRun->addSeparator();
  mnuOpenPlot = MenuEntry(nmuRun, "mnuOpenPlot", "Open Plot");
  QMenu* iterative = nmuRun->addMenu("Iterative Analysis");
  iterative->setObjectName("mnuIterativeAnalysis");
  mnuIterateExecute = MenuEntry(iterative, "mnuIterateExecute", "&Iterate / Run to Fields");
  mnuIterativeFieldsToCDI =
      MenuEntry(iterative, "mnuIterativeFieldsToCDI", "Run Iterative Fields to CDI");
  mnuItRunFull = MenuEntry(iterative, "mnuItRunFull", "Iterate / Run Full");
  mnuItRunFull->setShortcut(QKeySequence(Qt::Key_F6));
  mnuItRunResults = MenuEntry(iterative, "mnuItRunResults", "Iterate/Run/Get Results");
  mnuItRunResults->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F4));
  mnuItRunStudyPlot = MenuEntry(iterative, "mnuItRunStudyPlot", "It/Run/Study/Plot");
  mnuItRunStudyPlot->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F5));
  mnuGetItResults = MenuEntry(iterative, "mnuGetItResults", "Get Iterative Results");
  mnuCritPlot = MenuEntry(iterative, "mnuCritPlot", "Show Result Plot");
  mnuCritPlot->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5));
  mnuAllowErrorPlot = MenuEntry(iterative, "mnuAllowErrorPlot", "Alowable Error Plot");
  // Kept in a local variable, so CommandAction cannot reach this entry; the same holds for
  // mnuRunItFile below.
  QAction* mnuRunCritStudy = MenuEntry(iterative, "mnuRunCritStudy", "Run Study");
  mnuRunCritStudy->setShortcut(QKeySequence(Qt::Key_F5));
  connect(mnuRunCritStudy, &QAction::triggered, this,
          [this] { TheStudyMenuCommands().RunStudy(*this); });
  QAction* mnuRunItFile = MenuEntry(nmuRun, "mnuRunItFile", "Run Iteration File");
  connect(mnuRunItFile, &QAction::triggered, this,
          [this] { TheStudyMenuCommands().RunIterationFile(*this); });
  nmuRun->addSeparator();
  mnuTest = MenuEntry(nmuRun, "mnuTest", "Run Validation");
  mnuTest->setShortcut(QKeySequence(Qt::Key_F11));
  mnuRunFlip = MenuEntry(nmuRun, "mnuRunFlip", "Run and Flip(Test)");
  mnuRunFlip->setShortcut(QKeySequence(Qt::Key_F9));
  // The lambda copies the command, because the loop variables end with each pass while the
  // connection lasts as long as the window.
  for (auto [action, command] : {std::pair{mnuExecute, RunCommand::RunToFields},
                                 std::pair{mnuFieldsToCDI, RunCommand::FieldsToCDI},
                                 std::pair{mnuRunFull, RunCommand::RunFull},
                                 std::pair{mnuRunPlot, RunCommand::RunFullAndPlot},
                                 std::pair{mnuOpenPlot, RunCommand::OpenPlot},
                                 std::pair{mnuTest, RunCommand::RunValidation}})
    connect(action, &QAction::triggered, this,
            [this, command] { TheRunCommands().Run(*this, command); });
  for (auto [action, command] :
       {std::pair{mnuRunFlip, RunCommand::RunAndFlip},
        std::pair{mnuIterateExecute, RunCommand::IterateRunToFields},
        std::pair{mnuIterativeFieldsToCDI, RunCommand::IterativeFieldsToCDI},
        std::pair{mnuItRunFull, RunCommand::IterateRunFull},
        std::pair{mnuItRunResults, RunCommand::IterateRunGetResults},
        std::pair{mnuItRunStudyPlot, RunCommand::IterateRunStudyPlot},
        std::pair{mnuGetItResults, RunCommand::GetIterativeResults},
        std::pair{mnuCritPlot, RunCommand::ShowResultPlot},
        std::pair{mnuAllowErrorPlot, RunCommand::AllowableErrorPlot}})
    connect(action, &QAction::triggered, this,
            [this, command] { TheRunCommands().Run(*this, command); });
}

// Fills the View submenu and then adds the Visual Iteration entry to the Tools menu itself, beside
// View. That entry is connected in BuildMenus, the View entries here.
void frmMain::BuildViewMenu(QMenu* tools) {
  QMenu* view = tools->addMenu("View");
  view->setObjectName("mnuView");
  mnuViewInputFile = MenuEntry(view, "mnuViewInputFile", "Input File");
  mnuViewInputFile->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
  mnuViewOutputFile = MenuEntry(view, "mnuViewOutputFile", "Output File");
  mnuViewItList = MenuEntry(view, "mnuViewItList", "Iteration List");
  mnuViewOther = MenuEntry(view, "mnuViewOther", "Other");
  mnuVisualIteration = MenuEntry(tools, "mnuVisualIteration", "Visual Iteration Selection");
  for (auto [action, command] : {std::pair{mnuViewInputFile, RunCommand::ViewInputFile},
                                 std::pair{mnuViewOutputFile, RunCommand::ViewOutputFile},
                                 std::pair{mnuViewItList, RunCommand::ViewIterationList},
                                 std::pair{mnuViewOther, RunCommand::ViewOther}})
    connect(action, &QAction::triggered, this,
            [this, command] { TheRunCommands().Run(*this, command); });
}

// Maps the commands open to other code onto their menu entries. EnableCommand, CommandEnabled and
// ConnectCommand use the result without a test, so a value added to MenuCommand needs a case here
// before it is passed to them.
QAction* frmMain::CommandAction(MenuCommand command) const {
  switch (command) {
  case MenuCommand::NewLocalizer:
    return mnuNewLoc;
  case MenuCommand::NewGlideSlope:
    return mnuNewGS;
  case MenuCommand::NewVor:
    return mnuNewVOR;
  case MenuCommand::SwitchToLocalizer:
    return mnuSwitchLoc;
  case MenuCommand::SwitchToGlideSlope:
    return mnuSwitchGS;
  case MenuCommand::PlotTitles:
    return mnuPlotTitles;
  case MenuCommand::PullScatterers:
    return mnuPullScats;
  case MenuCommand::RunFull:
    return mnuRunFull;
  case MenuCommand::Plot:
    return mnuPlot;
  case MenuCommand::OpenPlot:
    return mnuOpenPlot;
  case MenuCommand::IterateRunToFields:
    return mnuIterateExecute;
  }
  return nullptr;
}

// Disabling an action also switches off its shortcut: with Plot disabled, F7 does not plot either.
void frmMain::EnableCommand(MenuCommand command, bool enabled) {
  CommandAction(command)->setEnabled(enabled);
}

bool frmMain::CommandEnabled(MenuCommand command) const {
  return CommandAction(command)->isEnabled();
}

// Adds a handler and replaces none. The connection made while building the menus stays, and Qt
// calls slots in the order they were connected, so the new handler runs after it. Connecting twice
// makes it run twice. The handler must not be empty, as calling an empty std::function throws.
void frmMain::ConnectCommand(MenuCommand command, std::function<void()> handler) {
  connect(CommandAction(command), &QAction::triggered, this,
          [handler = std::move(handler)] { handler(); });
}

void frmMain::ShowScenarioPath(const std::string& path) {
  lblFilename->SetPath(platform::FromWindows1252(path));
}

QString frmMain::ScenarioPathShown() const { return lblFilename->text(); }

// Rebuilds the recent list from scratch at each call. Deleting an action also takes it out of the
// menu, and the separator pointer is reset so that the next call does not delete it again. With an
// empty list the separator goes too, and Exit is last again.
void frmMain::ShowRecentScenarios(const std::vector<std::string>& recent_files) {
  delete mnuRecentSeparator;
  mnuRecentSeparator = nullptr;
  for (QAction* action : mnuRecent)
    delete action;
  mnuRecent.clear();
  if (recent_files.empty())
    return;
  // The recent entries follow Exit, below a separator; each caption is the path itself.
  mnuRecentSeparator = mnuFile->addSeparator();
  mnuRecentSeparator->setObjectName("mnuFile(9)");
  // Numbering goes on from the separator's 9: two files become mnuFile(10) and mnuFile(11).
  int index = 10;
  for (const std::string& path : recent_files) {
    // A single & in a caption marks the access key and is not drawn, so a folder R&D is written
    // R&&D to show as R&D. The handler below gets the untouched path.
    auto* action = new QAction(platform::FromWindows1252(path).replace("&", "&&"), mnuFile);
    action->setObjectName(QString("mnuFile(%1)").arg(index++));
    mnuFile->addAction(action);
    connect(action, &QAction::triggered, this,
            [this, path] { TheScenarioFiles().Run(*this, ScenarioStep::OpenRecent, path); });
    mnuRecent.push_back(action);
  }
}

// Qt reports gaining and losing activation with the same event type, so the current state of the
// window decides which handler runs.
void frmMain::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow())
      Form_Activate();
    else
      Form_Deactivate();
  }
  QMainWindow::changeEvent(event);
}

void frmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // A display without a window manager may never activate the window; the start-up
  // must run all the same.
  if (Shared().udtSession.bytFirstActivation == 0)
    QTimer::singleShot(0, this, [this] {
      // Tested again because a real activation may have come between the posting of the timer and
      // its firing; the start-up would then run twice. With the window as context object, the
      // timer is dropped if the window is destroyed first.
      if (Shared().udtSession.bytFirstActivation == 0)
        Form_Activate();
    });
}

void frmMain::focusInEvent(QFocusEvent* event) {
  Form_GotFocus();
  QMainWindow::focusInEvent(event);
}

// Receives keys that the focused control did not accept and that no menu shortcut took. F10 and
// F12 therefore have to stay free of menu shortcuts to arrive here.
void frmMain::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F10 || event->key() == Qt::Key_F12) {
    // 121 and 123 are the Windows virtual-key codes of F10 and F12. Returning without the base
    // class leaves the event accepted, so it goes no further.
    Form_KeyDown(event->key() == Qt::Key_F10 ? 121 : 123);
    return;
  }
  QMainWindow::keyPressEvent(event);
}

// Every close arrives here, from the Exit entry as from the title bar. Once ended_ is set,
// QueryUnload is skipped and the close cannot be refused.
void frmMain::closeEvent(QCloseEvent* event) {
  // The save the user asked for before exiting did not happen: the work stays open.
  if (!ended_ && !TheScenarioFiles().QueryUnload(*this)) {
    // An ignored close leaves the window open and also prevents the deletion that WA_DeleteOnClose
    // would bring.
    event->ignore();
    return;
  }
  // Runs while the window and its controls still exist; deletion follows only after the event has
  // been accepted.
  EndExit();
  event->accept();
}

} // namespace tessaly
