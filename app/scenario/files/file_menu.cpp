#include "scenario/files/file_menu.h"

#include <exception>
#include <filesystem>
#include <stdexcept>

#include <QLabel>

#include "common/paths.h"
#include "common/records_scenario.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "common/units.h"
#include "panel/panel_link.h"
#include "platform/file_dialog.h"
#include "platform/flex_grid.h"
#include "platform/loaded_windows.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"
#include "plots/approach_plot_commands.h"
#include "scatterers/scat_grid.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "scenario/files/array_extraction.h"
#include "scenario/files/array_extraction_window.h"
#include "scenario/files/capture_effect_window.h"
#include "scenario/files/choice_texts.h"
#include "scenario/files/dat_reader_window.h"
#include "scenario/files/dat_writer_window.h"
#include "scenario/files/file_menu_messages.h"
#include "scenario/files/file_menu_paths.h"
#include "scenario/files/file_menu_recent.h"
#include "scenario/files/kept_scenario.h"
#include "scenario/files/obstacle_kml_window.h"
#include "scenario/files/plot_params_block.h"
#include "scenario/files/scenario_files.h"
#include "scenario/files/scenario_save.h"
#include "scenario/files/scenario_writer.h"
#include "scenario/files/sim_params.h"
#include "scenario/iteration/iteration_link.h"
#include "services/main_frame.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

constexpr int16_t kStepSelectedScatterers = 1024; // intItOptions

void ReportFailure(const std::exception& failure, const char* procedure) {
  platform::ShowMessageBox(std::string("'") + failure.what() + "' in " + procedure, "");
}

std::string FirstLineOf(const std::string& path) {
  const auto lines = ReadTextLines(path);
  if (!lines)
    throw std::runtime_error("Permission denied: " + path);
  return lines->empty() ? std::string() : lines->front();
}

const char* NavaidBoxText(uint8_t navaid_type) {
  switch (navaid_type) {
  case kNavaidLocalizer:
    return "Localizer";
  case kNavaidGlideSlope:
    return "Glideslope";
  case kNavaidVor:
    return "VOR";
  case kNavaidTacan:
    return "TACAN";
  default:
    return nullptr;
  }
}

// The reader writes the boxes of what the file names; the choices it leaves to the navaid's
// initialiser or to the program's units show the records too, never the texts the scenario
// open before left in them.
void ShowIlsChoices() {
  const SharedState& shared = Shared();
  const RunSettings& run = shared.udtRunSettings;
  const IterSettings& iteration = shared.udtIterSettings;
  PanelLink& panel = ThePanel();
  panel.SetField(Box::FlightType, TrimBlanks(CodeText(kFlightTypeTexts, run.bytRunType)));
  panel.SetField(Box::Approach, CodeText(kCourseSideTexts, run.bytCourseSide));
  panel.SetField(Box::DistanceUnits, DistanceUnitText(run.bytDistUnits));
  if (const std::optional<std::string> speed = SpeedUnitText(run.bytSpeedUnits))
    panel.SetField(Box::VelocityUnits, *speed);
  panel.SetField(Box::FieldCalculation, CodeText(kFieldCalcTexts, iteration.bytFieldCalc));
  panel.SetField(Box::GroundPlane, CodeText(kIlsGroundTexts, iteration.bytGroundType));
}

// What every successful read does after the reader: the panel, the iteration settings
// beside the file, the plan view and the recent list.
void ShowOpenedScenario(QWidget& main, const std::string& strFilename, uint8_t skip_navaid) {
  SharedState& shared = Shared();
  PanelShowFacilityValues(skip_navaid, 0);
  if (!IsVorKind(shared.udtScenario.NavaidType))
    ShowIlsChoices();
  ReadItParamsFromDataFile(strFilename);
  ThePlanView().DrawAllCloseUp();
  UpdateRecentList(main, shared.strCurrentDatFile);
}

void ReadScenario(QWidget& main, const std::string& strFilename) {
  SharedState& shared = Shared();
  uint8_t& navaid = shared.udtScenario.NavaidType;
  if (!IsCommandFormFirstLine(FirstLineOf(strFilename))) {
    navaid = kNavaidVor;
    shared.udtIterSettings.intScatRefBits = 0;
    ReadDatFile(shared.strCurrentDatFile);
    PanelMainScreenSetup(navaid);
    if (!shared.strCurrentDatFile.empty())
      ShowOpenedScenario(main, strFilename, 0);
    return;
  }
  navaid = kNavaidLocalizer; // the system block names the kind
  ThePanel().GetLELandLDU();
  ReadDatFile(shared.strCurrentDatFile);
  PanelMainScreenSetup(navaid);
  if (const char* text = NavaidBoxText(navaid))
    ThePanel().SetField(Box::NavaidType, text);
  if (!shared.strCurrentDatFile.empty()) {
    rd_sim_params(shared, shared.strCurrentDatFile);
    ShowOpenedScenario(main, strFilename, 1);
  }
}

uint8_t VorFlag() { return IsVorKind(Shared().udtScenario.NavaidType) ? 1 : 0; }

// True when the scenario may be given up: No, or Yes and the save happened.
bool SaveOnRequest(QWidget& main, const std::string& question) {
  switch (platform::ShowYesNoCancelMessageBox(question, "Save Request")) {
  case platform::YesNoCancel::No:
    return true;
  case platform::YesNoCancel::Cancel:
    return false;
  case platform::YesNoCancel::Yes:
    break;
  }
  if (SaveFile(main, 0, VorFlag(), 0, 0) != 1)
    return false;
  Shared().udtSession.bytScenarioChanged = 0;
  return true;
}

// After an open from the menu the scenario is the file as read.
void AfterMenuOpen(QWidget& /*main*/) {
  Shared().udtSession.bytScenarioChanged = 0;
  ThePanel().PromptMoveGSAntennas();
}

// Loads the file; false, with the scenario shown before left whole, when the file is missing
// or could not be read (the user was told why).
bool OpenScenarioFile(QWidget& main, const std::string& strFilename) {
  SharedState& shared = Shared();
  if (!std::filesystem::is_regular_file(strFilename)) {
    ShowPlainMessageOK("File Not Found Error", strFilename);
    return false;
  }
  // The reader fills the records, the panel and the table as it goes: a file it cannot make
  // sense of would leave half of it over the scenario the user had.
  const KeptScenario kept = KeepScenario();
  bool opened = false;
  try {
    TheApproachPlot().Run(main, PlotStep::ClosePlotOfReplacedScenario);
    PanelResetFlightInitState();
    // The plan's outlines belong to the scenario being replaced; the redraw reads anew.
    ThePlanView().Frame().udtPlanView.bytOutlinesLoaded = 0;
    shared.udtSession.bytFileBeingOpened = 1;
    shared.udtSession.bytScenarioFlags &= ~kScenarioFromNoFile;
    shared.strDataDir = FolderFromPath(strFilename);
    ClearScatGrid(*TheScatterTable().Frame().grdSelect, shared.udtScenario.NavaidType);
    shared.strCurrentDatFile = strFilename;
    ShowCurrentFile(main);
    shared.strScatDir = GetScattererDirectory(main);
    shared.strItlFile = ItlFileFor(strFilename);
    // What the file does not set is the new kind's own: its scales are worked out afresh
    // unless the file's plot parameters bring them.
    ResetScenarioPlotSettings(shared.udtPlotSettings, shared.udtRunSettings.bytDistUnits);
    shared.udtSession.bytPrevRunType = 0;
    shared.udtRunSettings.bytScaleUpdate |= 1;
    ReadScenario(main, strFilename);
    // The reader empties the path when it could not make sense of the file.
    opened = !shared.strCurrentDatFile.empty();
  } catch (const std::exception& failure) {
    ReportFailure(failure, "OpenFile");
  }
  if (opened) {
    shared.strCurrentDatFile = strFilename;
    // The navaid initialisers the reader runs empty the iteration list's path, as they do
    // for a new scenario; an opened scenario keeps the list beside it.
    shared.strItlFile = ItlFileFor(strFilename);
    return true;
  }
  RestoreScenario(kept);
  shared.udtSession.bytFileBeingOpened = 0;
  // A scenario that names the file it failed on (the last scenario at start-up, a re-open)
  // must never be saved silently over that file.
  if (shared.strCurrentDatFile == strFilename) {
    shared.strCurrentDatFile.clear();
    shared.udtSession.bytScenarioChanged = 1;
    ShowCurrentFile(main);
  }
  return false;
}

} // namespace

bool GoOpenFile(QWidget& main, uint8_t bytNoDialog) {
  SharedState& shared = Shared();
  try {
    // A new scenario, or none, has no file to re-open.
    std::string candidate;
    if (!shared.strCurrentDatFile.empty() &&
        (shared.udtSession.bytScenarioFlags & kScenarioFromNoFile) == 0)
      candidate = shared.strCurrentDatFile;
    if (bytNoDialog == 0) {
      platform::FileDialogRequest request;
      request.title = "Open";
      request.initial_folder = shared.strDataDir;
      request.filter = "*.dat|*.dat";
      const std::optional<std::string> chosen =
          platform::AskFileName(&TheMainFrame().Window(), request);
      if (!chosen)
        return false;
      candidate = *chosen;
      shared.strDataDir = FolderFromPath(candidate);
    }
    if (candidate.empty() || candidate == "*.dat")
      return false;
    shared.udtSession.bytFileBeingOpened = 1;
    const bool opened = OpenScenarioFile(main, candidate);
    shared.udtSession.bytFileBeingOpened = 0;
    // The open said why it failed, once; the opened file is at the top of the recent list.
    if (!opened)
      return false;
    if (IsVorKind(shared.udtScenario.NavaidType))
      PanelFillVORFlightTypeList(shared.strCurrentDatFile);
    shared.strDataDir = FolderFromPath(candidate);
    shared.udtIterSettings.intItOptions &= ~kStepSelectedScatterers;
  } catch (const std::exception& failure) {
    ReportFailure(failure, "GoOpenFile");
  }
  return true;
}

void OpenFile(QWidget& main, const std::string& strFilename) {
  OpenScenarioFile(main, strFilename);
}

std::string GetScattererDirectory([[maybe_unused]] QWidget& main) {
  const SharedState& shared = Shared();
  const std::string folder = ScattererDirectoryOf(shared.strCurrentDatFile, shared.strAppPath);
  if (!platform::IsFormLoaded("frmValidate"))
    TheScatterTable().Frame().lblScatDir->setText(platform::FromWindows1252(folder));
  return folder;
}

void mnuFileOpen_Click(QWidget& main) {
  if (!QuerySaveChanges(main))
    return;
  // A cancelled dialog leaves the scenario as it was: still changed if it was, and its
  // antennas asked about once already.
  if (GoOpenFile(main, 0))
    AfterMenuOpen(main);
}

void mnuFileRecent_Click(QWidget& main, const std::string& path) {
  const std::string file = TrimBlanks(path);
  // A file that is gone is said before anything is asked about the scenario on screen,
  // which stays as it is.
  if (!std::filesystem::is_regular_file(file)) {
    OfferRemovingMissingRecentFile(main, file);
    return;
  }
  if (!QuerySaveChanges(main))
    return;
  const bool opened = OpenScenarioFile(main, file);
  Shared().udtSession.bytFileBeingOpened = 0;
  if (opened)
    AfterMenuOpen(main);
}

void mnuFileSave_Click(QWidget& main, uint8_t bytMode) {
  if (SaveFile(main, bytMode, VorFlag(), 0, 0) == 1)
    Shared().udtSession.bytScenarioChanged = 0;
}

bool Form_QueryUnload(QWidget& main) { return SaveOnRequest(main, "Save file before exiting?"); }

bool QuerySaveChanges(QWidget& main) {
  if (Shared().udtSession.bytScenarioChanged == 0)
    return true;
  return SaveOnRequest(main, "Save changes to the current scenario?");
}

namespace {

class FileMenu final : public ScenarioFiles {
public:
  void Run(QWidget& main, ScenarioStep step, const std::string& path) override {
    switch (step) {
    case ScenarioStep::GoOpenFile:
      GoOpenFile(main, 1);
      break;
    case ScenarioStep::OpenFile:
      OpenFile(main, path);
      break;
    case ScenarioStep::Open:
      mnuFileOpen_Click(main);
      break;
    case ScenarioStep::OpenRecent:
      mnuFileRecent_Click(main, path);
      break;
    case ScenarioStep::Save:
      mnuFileSave_Click(main, 0);
      break;
    case ScenarioStep::SaveIterative:
      mnuFileSave_Click(main, 1);
      break;
    case ScenarioStep::ExtractArray:
      mnuExtractArray_Click(main);
      break;
    case ScenarioStep::ObstacleKml:
      Command4_Click(main);
      break;
    }
  }
  bool QueryUnload(QWidget& main) override { return Form_QueryUnload(main); }
};

class DatFileWriter final : public ScenarioWriter {
public:
  bool Write(QWidget& main, const std::filesystem::path& path, uint8_t array_code,
             const std::vector<uint8_t>& use) override {
    DatFileSteps steps;
    steps.bytItFacType = array_code;
    steps.bytUse = use;
    return WriteDatFile(main, path, steps);
  }
};

} // namespace

ScenarioFiles& FileMenuScenarioFiles() {
  static FileMenu files;
  return files;
}

ScenarioWriter& DatFileScenarioWriter() {
  static DatFileWriter writer;
  return writer;
}

} // namespace tessaly
