#include "panel/panel_space_commands.h"

#include <array>

#include <QLabel>
#include <QLineEdit>

#include "common/gs_array.h"
#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "platform/text_1252.h"
#include "plots/default_scales.h"
#include "scenario/files/catalogue_lookup.h"
#include "panel/choice_list_cycle.h"
#include "panel/panel_launchers.h"
#include "panel/panel_subsystem_hooks.h"
#include "panel/panel_typing.h"
#include "panel/panel_window.h"
#include "services/mailbox.h"
#include "shell/frmMain.h"
#include "panel/panel_neighbour_links.h"
#include "shell/subsystem_seams.h"
#include "views/plan_view_frame.h"
#include "views/plan_view_area.h"

namespace tessaly {
namespace {

constexpr int kFlightTypeField = 9;
constexpr int kVelocityUnitsField = 12;
constexpr int kDistanceUnitsField = 11;

void Cycle(ParameterPanel& panel, int index) {
  CycleNavaidChoice(Shared(), index, panel.FieldText(0), panel.FieldText(1));
}

void ShowChoice(ParameterPanel& panel, int index) {
  panel.SetField(index, TrimBlanks(panel.SetToggleBox(index, 0)));
}

void FrequencyFromField(ParameterPanel& panel) {
  ScenarioRecord& scenario = Shared().udtScenario;
  scenario.NavaidFrequencyMHz = static_cast<float>(LocaleValue(panel.FieldText(1)).value_or(0));
  scenario.ClearanceFrequencyMHz = scenario.NavaidFrequencyMHz - 0.004f;
}

void ElementSpace(ParameterPanel& panel) {
  ScenarioRecord& scenario = Shared().udtScenario;
  if (scenario.NavaidType == kNavaidVor)
    return;
  Cycle(panel, 3);
  ShowChoice(panel, 3);
  if (scenario.NavaidType == kNavaidTacan)
    return;
  const std::string name = TrimBlanks(panel.FieldText(3));
  // A clearance element of its own is kept; one that followed the course element still does.
  if (TrimBlanks(scenario.ClearanceElementName) == TrimBlanks(scenario.CourseElementName))
    scenario.ClearanceElementName = name;
  scenario.CourseElementName = name;
}

void ArraySpace(frmMain& main, ParameterPanel& panel) {
  SharedState& shared = Shared();
  ScenarioRecord& scenario = shared.udtScenario;
  Cycle(panel, 2);
  const bool localizer = IsLocalizerKind(scenario.NavaidType);
  if (localizer)
    shared.bytSuppressInit = 1;
  ShowChoice(panel, 2);
  shared.bytSuppressInit = 0;
  if (localizer || scenario.NavaidType == kNavaidGlideSlope) {
    const std::string name = TrimBlanks(panel.FieldText(2));
    scenario.CaptureEffect = CheckCaptureEffectHook(main, name);
    scenario.ArrayName = name;
  }
}

void Refresh([[maybe_unused]] frmMain& main) {
  ThePlanView().Frame().udtPlanView.bytOutlinesLoaded = 0;
  ThePlanView().DrawAllCloseUp();
}

// The channel a new navaid kind starts on, in MHz.
constexpr std::array<float, 4> kDefaultFrequencyMHz = {108.10f, 329.15f, 108.00f, 1000.00f};
// The TACAN base height of a fresh scenario, in feet.
constexpr double kTacanBaseHeightFt = 18.3045;

void NavaidSpace(frmMain& main, ParameterPanel& panel) {
  SharedState& shared = Shared();
  ScenarioRecord& s = shared.udtScenario;
  if (auto* lda = main.findChild<QLabel*>("lblLDA"))
    lda->hide();
  Cycle(panel, 0);
  ShowChoice(panel, 0);
  const uint8_t kind = s.NavaidType < kDefaultFrequencyMHz.size() ? s.NavaidType : 0;
  // The set-up of the new kind writes its own frequency and station values; the kind's
  // defaults are written after it, so that a fresh kind always starts from them.
  auto default_frequency = [&] {
    panel.SetField(1, FormatWithPattern(kDefaultFrequencyMHz[kind], "##0.00"));
    FrequencyFromField(panel);
  };
  if (kind == kNavaidLocalizer) {
    panel.GetLELandLDU();
    shared.strCurrentDatFile.clear();
    panel.InitLocalizer(0, 0);
    ShowChoice(panel, 2);
    ShowChoice(panel, 3);
    default_frequency();
    ClearScatGridHook(main);
    Refresh(main);
  } else if (kind == kNavaidGlideSlope) {
    shared.strCurrentDatFile.clear();
    panel.GetLELandLDU();
    panel.InitGlideslope(0);
    ShowChoice(panel, 2);
    ShowChoice(panel, 3);
    default_frequency();
    std::string name = s.ArrayName;
    PrepareGsArray(name, s, shared.udtAntennaArray);
    ComputeGsArray(0, s.ArrayName, s, shared.udtAntennaArray, shared.udtRunSettings);
    panel.ShowTraceValues();
  } else {
    shared.strCurrentDatFile.clear();
    if (kind == kNavaidVor) {
      const std::array<const char*, 3> types = {"Conventional", "Doppler", "Mountain-Top"};
      for (std::size_t i = 0; i < types.size(); ++i)
        shared.strLocArrayList[static_cast<int>(i) + 1] = types[i];
      shared.bytLocArrayCount = 3;
      s.ArrayCode = 1;
    } else {
      shared.bytLocArrayCount = 1;
      s.ArrayName = "TACAN";
      s.ArrayCode = ConvertArrayToNumerical(shared, kind, "TACAN").value_or(0);
      s.CourseElementCode = ConvertElementToNumerical(shared, kind, "DIPOLE").value_or(0);
      s.StationNorth = 0;
      s.StationEast = 0;
      s.AntennaHeight = s.LengthUnitFactor * kTacanBaseHeightFt;
      s.GroundElevation = 0;
    }
    panel.FillVORFlightTypeList("");
    panel.ShowFacilityValues(1, 0);
    default_frequency();
    if (kind == kNavaidVor) {
      panel.SetField(2, "Conventional");
    } else {
      panel.SetField(2, "TACAN");
      ShowChoice(panel, 3);
      panel.SetField(4, "0.00");
      panel.SetField(5, "0.00");
      panel.SetField(6, WriteGeneralNumber(s.AntennaHeight));
      panel.SetField(7, "0");
    }
    ClearScatGridHook(main);
    Refresh(main);
  }
  ShowChoice(panel, 14);
}

// Legends of the trace parameters, by parameter code.
constexpr std::array<const char*, 5> kParameterLegends = {"CDI Dgtl", "CDI Anlg.", "Flag", "CSB SS",
                                                          "SBO SS"};
constexpr uint8_t kCdiDigital = 0;
constexpr uint8_t kFirstSignalStrength = 3;
constexpr uint8_t kDegreesUnit = 3;

void TraceParameterSpace(frmMain& /*main*/, ParameterPanel& panel) {
  SharedState& shared = Shared();
  PlotSettings& plot = shared.udtPlotSettings;
  const int c = plot.bytCurTrace;
  Cycle(panel, 30);
  panel.SetField(30, TrimBlanks(panel.SetToggleBox(30, 0)));
  const uint8_t parameter = plot.bytTraceOutput[c];
  // The digital course deviation is shown low-pass filtered, as the receiver shows it.
  plot.bytTraceFilter[c] = parameter == kCdiDigital ? 1 : 0;
  ShowChoice(panel, 32);
  int last = 0;
  panel.GetValues(last);
  uint8_t scale1 = 0;
  uint8_t scale2 = 0;
  GetScale1and2(Shared(), scale1, scale2);
  auto y_units = [](uint8_t scale, uint8_t& units) {
    if (scale < 3)
      units = 0;
    else if (units == 0)
      units = 3;
  };
  y_units(scale1, plot.bytY1Units);
  y_units(scale2, plot.bytY2Units);
  const uint8_t run_type = shared.udtRunSettings.bytRunType;
  const bool angular_run = run_type == 2 || run_type == 3;
  if (!angular_run && plot.bytXUnits == kDegreesUnit) {
    plot.bytXUnits = 0;
    plot.bytXDataUnits = 0;
  } else if (angular_run && plot.bytXUnits != 0) {
    plot.bytXUnits = kDegreesUnit;
    plot.bytXDataUnits = kDegreesUnit;
  }
  if (parameter < kParameterLegends.size()) {
    plot.strLegend[c] = kParameterLegends[parameter];
    plot.bytTraceSignal[c] =
        parameter >= kFirstSignalStrength
            ? 0
            : static_cast<uint8_t>(2 * shared.udtScenario.ClearanceArrayDefined);
    ShowChoice(panel, 34);
  }
  panel.SetField(25 + c, plot.strLegend[c].Trimmed());
}

} // namespace

void PanelSpaceCommand(frmMain& main, int index) {
  ParameterPanel& panel = PanelOf(main);
  RunSettings& run = Shared().udtRunSettings;
  switch (index) {
  case 0:
    NavaidSpace(main, panel);
    break;
  case 1:
    Cycle(panel, 1);
    ShowChoice(panel, 1);
    FrequencyFromField(panel);
    break;
  case 2:
    ArraySpace(main, panel);
    break;
  case 3:
    ElementSpace(panel);
    break;
  case kFlightTypeField:
    Cycle(panel, index);
    ShowChoice(panel, index);
    run.bytScaleUpdate |= 1;
    break;
  case kDistanceUnitsField: {
    Cycle(panel, index);
    ShowChoice(panel, index);
    int last = 0;
    panel.GetValues(last);
    ThePlanView().Frame().udtPlanView.bytOutlinesLoaded = 0;
    ThePlanView().DrawAllCloseUp();
    break;
  }
  case kVelocityUnitsField: {
    Cycle(panel, index);
    ShowChoice(panel, index);
    double velocity = run.sngVelocity;
    run.sngVelocity =
        static_cast<float>(ConvertSpeedValue(velocity, run.bytPrevSpeedUnits, run.bytSpeedUnits));
    break;
  }
  case 30:
    TraceParameterSpace(main, panel);
    break;
  case 10:
  case 13:
  case 14:
  case 32:
  case 33:
  case 34:
  case 46:
  case 47:
  case 48:
  case 49:
    Cycle(panel, index);
    ShowChoice(panel, index);
    break;
  default:
    break;
  }
}

void PanelF3Command(frmMain& main, int index) {
  if (index == 2) {
    ShowArrayEditor(main);
  } else if (index == 3 && IsLocalizerKind(Shared().udtScenario.NavaidType)) {
    const std::string name = TrimBlanks(PanelOf(main).FieldText(3));
    MainMailbox().lblTemp.SetCaption(name);
    if (PanelEditors().ShowElementEditor)
      PanelEditors().ShowElementEditor(main, name);
  } else if (index == kFlightTypeField && PanelNeighbours().imgFlightType_Click) {
    PanelNeighbours().imgFlightType_Click(main);
  }
}

} // namespace tessaly
