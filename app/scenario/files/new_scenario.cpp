#include "scenario/files/new_scenario.h"

#include <string>
#include <vector>

#include <QLabel>
#include <QRadioButton>

#include "common/atomic_file.h"
#include "common/file_resolver.h"
#include "common/gs_array.h"
#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "navaid/builtin_gs_arrays.h"
#include "navaid/vor_segment_file.h"
#include "panel/panel_link.h"
#include "panel/panel_record_rules.h"
#include "panel/panel_window.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "plots/approach_plot_commands.h"
#include "scatterers/scat_grid.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/scatter_table_reset.h"
#include "scenario/files/catalogue_lookup.h"
#include "scenario/files/file_menu.h"
#include "scenario/files/new_scenario_commands.h"
#include "scenario/files/plot_params_block.h"
#include "services/main_frame.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

// The plan view opens on the runway's surroundings: x from -12000 to +1000 ft, y from
// +5000 ft at the top down to -5000 ft.
void SetInitialPlanExtent() {
  ThePlanView().Frame().Plotter->ScaleWidth(13000);
  ThePlanView().Frame().Plotter->ScaleLeft(-12000);
  ThePlanView().Frame().Plotter->ScaleTop(5000);
  ThePlanView().Frame().Plotter->ScaleHeight(-10000);
}

// Resets the records a New command owns, keeping the display units (and, for the ILS
// commands, the scenario when it is preserved and the length factor).
void ResetForNewIls(SharedState& s, bool preserve_values) {
  const uint8_t dist_units = s.udtRunSettings.bytDistUnits;
  const uint8_t speed_units = s.udtRunSettings.bytSpeedUnits;
  const double length_factor = s.udtScenario.LengthUnitFactor;
  if (!preserve_values)
    s.udtScenario = ScenarioRecord{};
  s.udtRunSettings = RunSettings{};
  s.udtIterSettings = IterSettings{};
  s.udtRunSettings.bytDistUnits = dist_units;
  s.udtRunSettings.bytSpeedUnits = speed_units;
  s.udtScenario.LengthUnitFactor = length_factor;
  // The array geometry computed next divides by this factor.
  UpdateFeetPerUnit(s.udtRunSettings);
}

void SetIlsModelOptions(SharedState& s, uint8_t field_calc) {
  IterSettings& iteration = s.udtIterSettings;
  iteration.intItOptions = 159;
  iteration.intScatRefBits = 0;
  iteration.dblUserUnitScale = 1;
  iteration.bytAnalysisOptions = 3;
  iteration.bytFieldCalc = field_calc;
  iteration.bytGroundType = 1;
  SetListDelimiters(s, TheScatterTable().Frame().strListDelimiter);
  // The restricted analysis runs from 4 nmi to 3500 ft.
  iteration.dblRestrictFar = 24304 * s.udtScenario.LengthUnitFactor;
  iteration.dblRestrictNear = 3500 * s.udtScenario.LengthUnitFactor;
}

std::string FirstCatalogueEntry(const NameCatalogue& catalogue) { return catalogue[1].Trimmed(); }

// What the previous scenario left on the plot and the plan goes with it: the new one starts
// from the plot settings of a program just started, in the distance unit in force.
void ForgetPreviousScenario(SharedState& s) {
  TheApproachPlot().Run(TheMainFrame().Window(), PlotStep::ClosePlotOfReplacedScenario);
  ResetScenarioPlotSettings(s.udtPlotSettings, s.udtRunSettings.bytDistUnits);
  s.udtSession.bytPrevRunType = 0;
  ThePlanView().Frame().udtPlanView.bytOutlinesLoaded = 0;
}

// The kind's own titles and scales, at once: a save before the first plot writes them, not
// the previous scenario's.
void SetNewScenarioScales() { TheApproachPlot().Run(TheMainFrame().Window(), PlotStep::SetScales); }

void SelectFullZoom() { ThePlanView().Frame().optAutoZoom[1]->setChecked(true); }

void ShowFailures(const std::vector<std::string>& failures) {
  if (failures.empty())
    return;
  std::string text;
  for (const std::string& failure : failures)
    text += (text.empty() ? "" : "\r\n") + failure;
  platform::ShowMessageBox(text, "");
}

struct NewIlsKind {
  uint8_t navaid_type;
  uint8_t field_calc;
};

// The steps both ILS New commands share up to the kind's own placement defaults.
void StartNewIls(bool preserve_values, const NewIlsKind& kind) {
  SharedState& s = Shared();
  s.udtPlotSettings.bytOtherReload = 1;
  ForgetPreviousScenario(s);
  ResetForNewIls(s, preserve_values);
  s.udtScenario.NavaidType = kind.navaid_type;
  s.udtRunSettings.bytScaleUpdate = 1;
  s.udtRunSettings.bytRunType = 1;
  NumberScatGridRows(*TheScatterTable().Frame().grdSelect);
  SetIlsModelOptions(s, kind.field_calc);
  // Before the initialisers read the panel back into the records.
  ShowIterationRanges(ThePanel(), s.udtIterSettings);
}

// The panel and the table for the new kind, before its initialiser runs. Only a localizer
// computes its course width from the array ("Calc").
void LayOutNewIls(PanelLink& panel, uint8_t navaid_type, uint8_t preserve_scatterers) {
  panel.ShowCalcWidth(navaid_type == kNavaidLocalizer);
  panel.InitILS3(navaid_type);
  panel.MainScreenSetup(navaid_type);
  if (preserve_scatterers == 0)
    TheScatterTableReset().ClearScatGrid();
  panel.GetLELandLDU();
}

// The steps both ILS New commands share after the kind's initialiser ran.
void FinishNewIls(PanelLink& panel, uint8_t preserve_values) {
  SharedState& s = Shared();
  panel.ShowTraceValues();
  s.strCurrentDatFile.clear();
  s.strItlFile.clear();
  TheMainFrame().ShowScenarioPath(s.strCurrentDatFile);
  panel.ShowFacilityValues(0, preserve_values);
  SelectFullZoom();
  TheScatterTableReset().SetScatGridHeader();
  panel.SetFilling(false);
  SetNewScenarioScales();
  ThePlanView().DrawAllCloseUp();
}

} // namespace

void NewLocalizerClick(uint8_t preserve_values, uint8_t preserve_scatterers) {
  SharedState& s = Shared();
  PanelLink& panel = ThePanel();
  StartNewIls(preserve_values != 0, {kNavaidLocalizer, 0});
  ScenarioRecord& scenario = s.udtScenario;
  const double luf = scenario.LengthUnitFactor;
  ThePlanView().Frame().udtPlanView.sngZoomFactor = 1;
  SetInitialPlanExtent();
  panel.SetFilling(true);
  s.udtSession.bytScenarioFlags |= kScenarioFromNoFile;
  if (preserve_values == 0) {
    scenario.CourseArrayX = scenario.ClearanceArrayX = -11000 * luf;
    scenario.CourseArrayY = scenario.ClearanceArrayY = 0;
    panel.SetField(ils_box::MainOffset, "0");
    scenario.NavaidFrequencyMHz = 109.7F;
    scenario.RunwayWidth = static_cast<float>(150 * luf);
    scenario.RunwayLength = 10000 * luf;
  }
  scenario.CourseWidthDeg = 3.64;
  scenario.ClearanceCourseWidthDeg = 2.2;
  scenario.CourseElementCode = scenario.ClearanceElementCode = 1;
  scenario.CourseElementName = scenario.ClearanceElementName =
      FirstCatalogueEntry(s.strLocElementList);
  PlotSettings& plot = s.udtPlotSettings;
  for (int t = 1; t <= 4; ++t) {
    plot.dblTraceCrsWidth[t] = 3.64;
    plot.dblTraceClrWidth[t] = 2.2;
    plot.dblTraceCaptureAng[t] = 0;
  }
  LayOutNewIls(panel, kNavaidLocalizer, preserve_scatterers);
  panel.InitLocalizer(0, preserve_values);
  FinishNewIls(panel, preserve_values);
}

void NewGlideSlopeClick(uint8_t preserve_values, uint8_t preserve_scatterers) {
  SharedState& s = Shared();
  PanelLink& panel = ThePanel();
  s.udtPlotSettings.bytOtherReload = 1;
  RefreshBuiltInGsArrays(TheMainFrame().ProgramFolder());
  StartNewIls(preserve_values != 0, {kNavaidGlideSlope, 3});
  ScenarioRecord& scenario = s.udtScenario;
  const double luf = scenario.LengthUnitFactor;
  SetInitialPlanExtent();
  panel.GetLELandLDU();
  panel.SetFilling(true);
  s.udtSession.bytScenarioFlags |= kScenarioFromNoFile;
  if (preserve_values == 0) {
    scenario.NavaidFrequencyMHz = 333.2F;
    scenario.RunwayLength = 10000;
    scenario.RunwayWidth = 150;
    scenario.CourseArrayX = scenario.ClearanceArrayX = -1000 * luf;
    scenario.CourseArrayY = scenario.ClearanceArrayY = 400 * luf;
  }
  scenario.CourseWidthDeg = scenario.ClearanceCourseWidthDeg = 0.7;
  scenario.ClrCrsSeparation = 1.0;
  scenario.ArrayName = "CAPT_EFF";
  scenario.CourseElementName = "QV-8976";
  scenario.ClearanceElementName = TrimBlanks(scenario.CourseElementName);
  scenario.ArrayCode = ConvertArrayToNumerical(s, kNavaidGlideSlope, "CAPT_EFF").value_or(0);
  scenario.CourseElementCode = scenario.ClearanceElementCode =
      ConvertElementToNumerical(s, kNavaidGlideSlope, "QV-8976").value_or(0);
  PlotSettings& plot = s.udtPlotSettings;
  for (int t = 1; t <= 4; ++t) {
    plot.dblTraceCrsWidth[t] = 0.7;
    plot.dblTraceCaptureAng[t] = 1.7;
    plot.dblTraceClrCrsSep[t] = 1.0;
  }
  LayOutNewIls(panel, kNavaidGlideSlope, preserve_scatterers);
  panel.InitGlideslope(preserve_values);
  PrepareGsArray(scenario.ArrayName, scenario, s.udtAntennaArray);
  FinishNewIls(panel, preserve_values);
}

void NewVORClick(uint8_t preserve_values) {
  SharedState& s = Shared();
  PanelLink& panel = ThePanel();
  s.udtPlotSettings.bytOtherReload = 1;
  panel.ShowOffsetLabel(false);
  const ScenarioRecord looked_up = s.udtScenario;
  panel.ShowCalcWidth(false);
  s.udtScenario.NavaidType = kNavaidVor;
  panel.MainScreenSetup(kNavaidVor);
  TheScatterTableReset().SetScatGridHeader();
  panel.GetLELandLDU();
  s.udtRunSettings.bytScaleUpdate = 1;
  s.udtRunSettings.bytRunType = 1;
  ForgetPreviousScenario(s);
  panel.SetFilling(true);
  s.udtSession.bytScenarioFlags |= kScenarioFromNoFile;

  const uint8_t dist_units = s.udtRunSettings.bytDistUnits;
  const uint8_t speed_units = s.udtRunSettings.bytSpeedUnits;
  s.udtScenario = ScenarioRecord{};
  s.udtRunSettings = RunSettings{};
  s.udtIterSettings = IterSettings{};
  ShowIterationRanges(panel, s.udtIterSettings);
  s.udtScenario.NavaidType = kNavaidVor;
  s.udtRunSettings.bytDistUnits = dist_units;
  s.udtRunSettings.bytSpeedUnits = speed_units;
  // The request to work the scales out again must outlive the reset of the run settings.
  s.udtRunSettings.bytScaleUpdate = 1;
  UpdateFeetPerUnit(s.udtRunSettings);
  if (preserve_values == 1) {
    ScenarioRecord& scenario = s.udtScenario;
    scenario.ReferenceLat = looked_up.ReferenceLat;
    scenario.ReferenceLon = looked_up.ReferenceLon;
    scenario.GroundElevation = looked_up.GroundElevation;
    scenario.ArrayCode = looked_up.ArrayCode;
    scenario.NavaidFrequencyMHz = looked_up.NavaidFrequencyMHz;
    scenario.ArrayName = looked_up.ArrayName;
  }
  // The flight of the previous VOR or TACAN scenario must not be offered for this one.
  std::error_code ignored;
  std::filesystem::remove(VorFlightFilePath(TheMainFrame().ProgramFolder().string()), ignored);
  s.bytSuppressInit = 0;
  TheScatterTableReset().ClearScatGrid();
  panel.InitVOR(preserve_values);
  panel.ShowFacilityValues(0, 0);
  // The new scenario has no file yet: a save or a run must not write it over the previous
  // scenario's file.
  s.strCurrentDatFile.clear();
  s.strItlFile.clear();
  TheMainFrame().ShowScenarioPath(s.strCurrentDatFile);
  panel.SetFilling(false);
  SetNewScenarioScales();
  ThePlanView().DrawAllCloseUp();
}

void ResetScenario() {
  Shared().bytSuppressInit = 0;
  ResetScenarioSession(Shared().udtSession);
  ThePanel().SetFilling(false);
  ResetPlanViewForScenario(ThePlanView().Frame().udtPlanView);
  TheScatterTable().Frame().bytListKeyState = 0;
  TheScatterTable().Frame().strListDelimiter.clear();
}

void WriteDefaultGSArrayFilesShown(const std::filesystem::path& program_folder) {
  ShowFailures(WriteDefaultGSArrayFiles(program_folder));
}

void RefreshBuiltInGsArrays(const std::filesystem::path& program_folder) {
  const std::filesystem::path para = ResolveInFolder(program_folder, "para");
  std::vector<std::string> failures;
  for (const char* name : {"CAPT_EFF", "NULL_REF", "SB_REF"}) {
    const std::filesystem::path factory = ResolveInFolder(para, std::string(name) + "_DEFAULT.txt");
    std::error_code ignored;
    if (!std::filesystem::exists(factory, ignored)) {
      WriteDefaultGSArrayFilesShown(program_folder);
      continue;
    }
    const std::filesystem::path array_file = ResolveInFolder(para, std::string(name) + ".gdu");
    std::string error;
    const std::optional<std::string> bytes = ReadWholeFile(factory);
    if (!bytes)
      failures.push_back("Could not read " + factory.string());
    else if (!WriteFileAtomically(array_file, *bytes, error))
      failures.push_back("Could not write " + array_file.string() + ": " + error);
  }
  ShowFailures(failures);
}

namespace {

// The commands replace the scenario: edits not yet saved are offered for saving first, and
// the scenario they make has no edits of its own.
template <typename Command> void ReplaceScenario(Command command) {
  if (!QuerySaveChanges(TheMainFrame().Window()))
    return;
  command();
  Shared().udtSession.bytScenarioChanged = 0;
}

class MainWindowCommands : public NewScenarioCommands {
public:
  void NewLocalizer(uint8_t preserve_values, uint8_t preserve_scatterers) override {
    ReplaceScenario([=] { NewLocalizerClick(preserve_values, preserve_scatterers); });
  }
  void NewGlideSlope(uint8_t preserve_values, uint8_t preserve_scatterers) override {
    ReplaceScenario([=] { NewGlideSlopeClick(preserve_values, preserve_scatterers); });
  }
  void NewVOR(uint8_t preserve_values) override {
    ReplaceScenario([=] { NewVORClick(preserve_values); });
  }
  void SwitchToLocalizer() override {
    if (Shared().udtScenario.NavaidType == kNavaidGlideSlope)
      ReplaceScenario([] { NewLocalizerClick(0, 1); });
  }
  void SwitchToGlideSlope() override {
    if (Shared().udtScenario.NavaidType == kNavaidLocalizer)
      ReplaceScenario([] { NewGlideSlopeClick(0, 1); });
  }
  void ResetScenario() override { tessaly::ResetScenario(); }
  void WriteDefaultGSArrayFiles() override {
    WriteDefaultGSArrayFilesShown(TheMainFrame().ProgramFolder());
  }
};

} // namespace

NewScenarioCommands& MainWindowNewScenario() {
  static MainWindowCommands commands;
  return commands;
}

} // namespace tessaly
