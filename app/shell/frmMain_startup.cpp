// The main window's life cycle: load, first and later activations, the start-up defaults,
// the units toggle and the shutdown.
#include "shell/frmMain.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "panel/panel_link.h"
#include "platform/flex_grid.h"
#include "platform/loaded_windows.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/path_label.h"
#include "platform/picture_box.h"
#include "plots/approach_plot_commands.h"
#include "scatterers/scat_grid.h"
#include "scatterers/scat_grid_layout.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "scenario/files/new_scenario_commands.h"
#include "scenario/files/scenario_files.h"
#include "scenario/run/run_commands.h"
#include "services/settings_file.h"
#include "shell/command_line.h"
#include "shell/first_run.h"
#include "shell/frmRecentUpdates.h"
#include "shell/main_defaults.h"
#include "shell/other_ini.h"
#include "shell/recent_updates.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {

// Prepares the panel and reads the command line, but opens no scenario: the path is only kept in
// command_line_scenario_ until the first activation.
void frmMain::Form_Load() {
  ThePanel().PrepareBoxes();
  TheNewScenario().WriteDefaultGSArrayFiles();
  table_frame_->bytScatEditorFlag2 = 0;
  SharedState& shared = Shared();
  shared.udtSession.bytPlotAfterActivation = 0;
  const CommandLineFile file = ReadCommandLineFile(command_line_);
  command_line_scenario_ = file.scenario_path;
  if (file.plot_after_activation)
    shared.udtSession.bytPlotAfterActivation = 1;
  // Emptied before the read, so a converter path from an earlier window cannot carry over in the
  // shared state.
  shared.strConverterExe.clear();
  ReadOtherINI();
}

// The tessaly:: prefix is needed: inside the class the plain name finds this member, which takes
// no arguments.
void frmMain::ReadOtherINI() { tessaly::ReadOtherINI(program_folder_, Shared().strConverterExe); }

// The free function answers with a failure text, empty on success. A failure is shown to the user
// and goes no further, so callers get no sign of it.
void frmMain::WriteOtherINI() {
  const std::string failure = tessaly::WriteOtherINI(program_folder_, Shared().strConverterExe);
  if (!failure.empty())
    platform::ShowMessageBox(failure, "", platform::MessageBoxIcon::Critical);
}

// Runs the whole start-up at the first activation. Later ones restart the timer that
// Form_Deactivate stopped and, if the command line asked for it, run the plot once.
void frmMain::Form_Activate() {
  plan_frame_->Timer1->start();
  ScenarioSession& session = Shared().udtSession;
  if (session.bytFirstActivation != 0) {
    if (session.bytPlotAfterActivation == 1) {
      // Cleared before the plot runs, so an activation that arrives during the plot does not start
      // a second one.
      session.bytPlotAfterActivation = 0;
      TheApproachPlot().Run(*this, PlotStep::PlotClick);
    }
    return;
  }
  // Set before the work below, which can show message boxes. When such a box closes, the window
  // may be activated again, and that must not begin a second start-up.
  session.bytFirstActivation = 1;
  // A True answer would only close a splash still on the screen; the splash has closed
  // before this window was shown, so the answer changes nothing here.
  const ValidationCheck validation = ValidationNeeded(
      program_folder_, QCoreApplication::applicationFilePath().toStdString(),
      std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "libLanvik.so");
  if (!validation.error.empty())
    platform::ShowMessageBox(validation.error, "");
  SharedState& shared = Shared();
  // The records are reset before InitMainDefaults fills them; the other way round would wipe the
  // defaults.
  ResetSharedRecords(shared);
  shared.intDecimalMode = -1;
  shared.lngStateBits = 0;
  TheNewScenario().ResetScenario();
  InitMainDefaults("");
  // A scenario named on the command line is what the user asked to open; without one, the
  // last scenario of the settings file opens.
  if (!command_line_scenario_.empty()) {
    // A named file that does not exist leaves strCurrentDatFile as InitMainDefaults set it, so
    // after the message the last scenario opens instead.
    if (std::filesystem::exists(command_line_scenario_))
      shared.strCurrentDatFile = command_line_scenario_;
    else
      platform::ShowMessageBox("The scenario " + command_line_scenario_ +
                                   " named on the command line was not found.",
                               "");
  }
  // With no path, or a path whose file has gone, nothing is opened and the start-up defaults stay
  // in place.
  if (!shared.strCurrentDatFile.empty() && std::filesystem::exists(shared.strCurrentDatFile)) {
    // The scenario comes from that file now: the open must take it, whatever the start-up
    // defaults left in the session.
    shared.udtSession.bytScenarioFlags &= ~kScenarioFromNoFile;
    // Sets the lowest bit only; the other bits keep their values.
    shared.udtRunSettings.bytScaleUpdate |= 1;
    TheScenarioFiles().Run(*this, ScenarioStep::GoOpenFile, shared.strCurrentDatFile);
    // Cleared after the open, so that values set while loading do not count as the user's changes.
    shared.udtSession.bytScenarioChanged = 0;
  }
  ShowChangeNotice();
  ThePanel().PromptMoveGSAntennas();
}

// The notice is a child of this window, so Qt frees it with the window at the latest.
void frmMain::ShowChangeNotice() {
  if (!ChangeNoticeNeeded(program_folder_))
    return;
  auto* notice = new frmRecentUpdates(program_folder_, this);
  platform::ShowModal(*notice);
}

void frmMain::Form_Deactivate() { plan_frame_->Timer1->stop(); }

void frmMain::Form_GotFocus() {
  ThePanel().GetValues(0);
  table_frame_->bytScatEditorFlag1 = 0;
  ThePlanView().DrawAllCloseUp();
}

// The codes are Windows virtual-key numbers, not Qt::Key values: 121 is F10 and 123 is F12. Other
// keys do nothing here.
void frmMain::Form_KeyDown(int key_code) {
  if (key_code == 121)
    TheRunCommands().Run(*this, RunCommand::RunAndFlip);
  else if (key_code == 123)
    ToggleUnits();
}

// A failed toggle reports its error and leaves the window open. After a successful one the window
// closes, since the units are read from the program folder as part of the start-up.
void frmMain::ToggleUnits() {
  const DistanceToggle toggle = ToggleDistanceUnit(program_folder_);
  if (!toggle.error.empty()) {
    platform::ShowMessageBox("'" + toggle.error + "' in Form/KeyDown", "");
    return;
  }
  // The message is chosen by the code from before the toggle; an empty text means there is nothing
  // to show, and the window still closes.
  const std::string message = DistanceToggleMessage(toggle.old_code);
  if (!message.empty())
    platform::ShowMessageBox(message, "");
  close();
}

// A unit box is written only when the read yields a text for it. The return value is the last
// scenario's path, which InitMainDefaults makes the current one.
std::string frmMain::ReadUnitsAndLastFile() {
  const UnitsAndLastFile read =
      tessaly::ReadUnitsAndLastFile(program_folder_, Shared().udtRunSettings);
  if (read.distance_box)
    ThePanel().SetField(Box::DistanceUnits, *read.distance_box);
  if (read.speed_box)
    ThePanel().SetField(Box::VelocityUnits, *read.speed_box);
  return read.last_file;
}

// Puts all problems in one box, one to a line, with the advice as the last line. An empty list
// shows nothing.
void frmMain::ReportFailures(const std::vector<std::string>& problems) {
  if (problems.empty())
    return;
  std::string text;
  for (const std::string& problem : problems)
    text += problem + "\n";
  platform::ShowMessageBox(text + "Please check the rights on the program folder.", "",
                           platform::MessageBoxIcon::Critical);
}

// Brings views, shared records, panel and menus to their starting state, then opens the current
// scenario if its file exists. The order matters: defaults come first, the scenario is loaded over
// them, and the scales and menu states follow from the result.
void frmMain::InitMainDefaults(const std::string& strFile) {
  SharedState& shared = Shared();
  const bool decimal_is_point = DecimalIsPoint();
  plan_frame_->udtPlanView.udtEye = VecMake(500, 500, 500);
  plan_frame_->udtPlanView.udtLookAt = VecMake(20, 20, 0);
  plan_frame_->udtPlanView.bytCameraSpeed = kCameraAtRest;
  shared.udtPlotSettings.sngEyeDistanceUnit = 50;
  shared.udtSession.bytScenarioFlags = kScenarioFromNoFile;
  plan_frame_->udtPlanView.bytAnnotationCount = 0;
  shared.udtSession.bytFileBeingOpened = 0;
  setWindowTitle(QString::fromStdString(MainWindowCaption()));
  // This also fills the unit boxes, so the panel must be ready by now.
  shared.strCurrentDatFile = ReadUnitsAndLastFile();
  shared.strAppPath = program_folder_.string();
  lblStartDir->SetPath(QString::fromStdString(shared.strAppPath));
  shared.strScatDir = (program_folder_ / "para").string();
  table_frame_->lblScatDir->setText(QString::fromStdString(shared.strScatDir));
  ReportFailures(CreateWorkingFolders(program_folder_));
  // Zero in the locale's own form: the panel reads these boxes with the locale's decimal
  // sign, and a "0.0" under a comma locale stopped every start with a type mismatch.
  const std::string zero = FormatWithPattern(0.0, "0.0");
  // Three passes over four first boxes, with Next stepping i places on: twelve boxes are set to
  // zero.
  for (int i = 0; i <= 2; ++i)
    for (Box first :
         {Box::IterateXStart, Box::IterateYStart, Box::IterateZStart, Box::IterateAngleStart})
      ThePanel().SetField(Next(first, i), zero);
  ThePanel().GetLELandLDU();
  table_frame_->LayOutScatterTable();
  table_frame_->bytListKeyState = 0;
  plan_frame_->udtPlanView.bytOutlinesLoaded = 0;
  ApplyStartupDefaults(shared, decimal_is_point);
  ThePanel().InitILS3(shared.udtScenario.NavaidType);
  NumberScatGridRows(*table_frame_->grdSelect);
  table_frame_->strListDelimiter = LocaleListDelimiter();
  plan_frame_->udtPlanView.sngZoomFactor = 1.0f;
  // The plan spans x from -12000 to 1000 (-12000 + 13000) and y from 5000 at the top to -5000 at
  // the bottom. The negative height makes y grow upwards.
  plan_frame_->Plotter->ScaleWidth(13000);
  plan_frame_->Plotter->ScaleLeft(-12000);
  plan_frame_->Plotter->ScaleTop(5000);
  plan_frame_->Plotter->ScaleHeight(-10000);
  plan_frame_->udtPlanView.sngPrevCentreX =
      static_cast<float>(plan_frame_->udtPlanView.dblViewCentreX);
  plan_frame_->udtPlanView.sngPrevCentreY =
      static_cast<float>(plan_frame_->udtPlanView.dblViewCentreY);
  PanelLink& panel = ThePanel();
  panel.ShowStartupChoices();
  panel.InitVOR(0);
  panel.InitLocalizer(1, 0);
  // The array's clearance values become the traces'.
  panel.SetFilling(true);
  // Filling is on for this call alone. It must be switched off again before the fields below are
  // set.
  panel.CheckCaptureEffect();
  panel.SetFilling(false);
  const PlotSettings& plot = shared.udtPlotSettings;
  panel.SetField(Box::Filtering,
                 TrimBlanks(FormatWithPattern(plot.dblTraceClrCrsSep[1], "###0.0")));
  panel.SetField(Box::FieldComponent,
                 TrimBlanks(FormatWithPattern(plot.dblTraceCaptureAng[1], "###0.00")));
  // The unit boxes were first set by ReadUnitsAndLastFile; this writes them again from the shared
  // codes. A speed code without a text leaves its box alone.
  panel.SetField(Box::DistanceUnits, DistanceUnitText(shared.udtRunSettings.bytDistUnits));
  if (const auto speed = SpeedUnitText(shared.udtRunSettings.bytSpeedUnits))
    panel.SetField(Box::VelocityUnits, *speed);
  // A path given by the caller wins over the last file of the settings.
  if (!strFile.empty())
    shared.strCurrentDatFile = strFile;
  if (!shared.strCurrentDatFile.empty() && std::filesystem::exists(shared.strCurrentDatFile)) {
    // Raised for the length of the open and lowered at the end of this branch, after the plot
    // points are looked up.
    shared.udtSession.bytFileBeingOpened = 1;
    TheScenarioFiles().Run(*this, ScenarioStep::OpenFile, TrimBlanks(shared.strCurrentDatFile));
    // Clears the lowest bit and keeps the rest: 5 becomes 4.
    shared.lngStateBits &= ~1;
    panel.ShowFacilityValues(1, 0);
    table_frame_->bytScatEditorFlag1 = table_frame_->bytScatEditorFlag2 = 0;
    ThePlanView().DrawAllCloseUp();
    std::filesystem::path plot_points(shared.strCurrentDatFile);
    // The points file sits beside the scenario under the same name: run.dat leads to run.pts. If
    // there is none, strPtsFile is left as it was.
    plot_points.replace_extension(".pts");
    if (std::filesystem::exists(plot_points))
      shared.strPtsFile = plot_points.string();
    shared.udtSession.bytFileBeingOpened = 0;
  } else {
    // Without a scenario the same panel and drawing steps run on the defaults, so the window is
    // never left undrawn.
    panel.ShowFacilityValues(1, 0);
    table_frame_->bytScatEditorFlag1 = table_frame_->bytScatEditorFlag2 = 0;
    ThePlanView().DrawAllCloseUp();
  }
  TheScatterTable().JoinTable();
  ThePlanView().JoinControls();
  TheApproachPlot().Run(*this, PlotStep::SetScales);
  // The empty path asks for the recent list without naming a scenario; EndExit passes the current
  // one. The list is shown even when an error comes back with it.
  const RecentFilesUpdate recent = PreviousMenuUpdate(program_folder_, "", 0, shared);
  if (recent.distance_box)
    panel.SetField(Box::DistanceUnits, *recent.distance_box);
  ShowRecentScenarios(recent.recent_files);
  if (!recent.error.empty())
    platform::ShowMessageBox(recent.error, "", platform::MessageBoxIcon::Critical);
  // Filling the boxes above must not count as a change by the user, so the mark is cleared after
  // them.
  shared.udtSession.bytScenarioChanged = 0;
  ThePlanView().StorePlotterScale();
  mnuLine7->setVisible(false);
  const uint8_t navaid = shared.udtScenario.NavaidType;
  // Only the switch to the other kind is offered: type 0 can go to the glide slope, type 1 to the
  // localizer. With another type both entries are grey.
  mnuSwitchGS->setEnabled(navaid == 0);
  mnuSwitchLoc->setEnabled(navaid == 1);
}

// Ends the session once, however often it is called.
void frmMain::EndExit() {
  if (ended_)
    return;
  // Set before the work, so a call that arrives while a message box is up or windows are unloading
  // returns at once.
  ended_ = true;
  SharedState& shared = Shared();
  // With no current scenario the recent list is not touched.
  if (!shared.strCurrentDatFile.empty()) {
    const RecentFilesUpdate recent =
        PreviousMenuUpdate(program_folder_, shared.strCurrentDatFile, 0, shared);
    if (!recent.error.empty())
      platform::ShowMessageBox(recent.error, "", platform::MessageBoxIcon::Critical);
  }
  // The timer stops first, so no tick arrives while the windows are unloaded and OpenGL is
  // released.
  plan_frame_->Timer1->stop();
  platform::UnloadAllButValidate();
  ThePlanView().ReleaseOpenGL();
}

} // namespace tessaly
