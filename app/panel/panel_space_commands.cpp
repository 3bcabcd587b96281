/*
 * Steps a panel box to its next choice and brings the records, the dependent boxes and the plan
 * view into line with it; a second command opens the editor that belongs to a box.
 * PanelSpaceCommand selects the work by box. The usual order is Cycle on the shared records, then
 * ShowChoice to put the result into the box, then whatever is read back or converted from it. A
 * new navaid kind goes furthest, as it sets up the whole facility again.
 */
#include "panel/panel_space_commands.h"

#include <array>

#include <QLabel>
#include <QLineEdit>

#include "common/gs_array.h"
#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "navaid/flight_editor_link.h"
#include "panel/choice_list_cycle.h"
#include "panel/panel_launchers.h"
#include "panel/panel_typing.h"
#include "panel/panel_window.h"
#include "platform/text_1252.h"
#include "plots/default_scales.h"
#include "scatterers/scatter_table_reset.h"
#include "scenario/files/array_clearance.h"
#include "scenario/files/catalogue_lookup.h"
#include "services/mailbox.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

// Hands over the navaid and frequency texts as the boxes show them, so both boxes must be up to
// date before a step.
void Cycle(ParameterPanel& panel, Box box) {
  CycleNavaidChoice(Shared(), Index(box), panel.FieldText(Box::NavaidType),
                    panel.FieldText(Box::Frequency));
}

void ShowChoice(ParameterPanel& panel, Box box) {
  panel.SetField(box, TrimBlanks(panel.SetToggleBox(box, 0)));
}

// Text that is not a number gives 0. The clearance frequency is placed 0.004 MHz below the main
// one: 108.10 gives 108.096.
void FrequencyFromField(ParameterPanel& panel) {
  ScenarioRecord& scenario = Shared().udtScenario;
  scenario.NavaidFrequencyMHz =
      static_cast<float>(LocaleValue(panel.FieldText(Box::Frequency)).value_or(0));
  scenario.ClearanceFrequencyMHz = scenario.NavaidFrequencyMHz - 0.004f;
}

// A VOR leaves before anything is stepped. A TACAN steps and shows its element but leaves the
// course and clearance names alone.
void ElementSpace(ParameterPanel& panel) {
  ScenarioRecord& scenario = Shared().udtScenario;
  if (scenario.NavaidType == kNavaidVor)
    return;
  Cycle(panel, Box::Facility3); // the element of an ILS or a TACAN
  ShowChoice(panel, Box::Facility3);
  if (scenario.NavaidType == kNavaidTacan)
    return;
  const std::string name = TrimBlanks(panel.FieldText(ils_box::ElementType));
  // A clearance element of its own is kept; one that followed the course element still does.
  if (TrimBlanks(scenario.ClearanceElementName) == TrimBlanks(scenario.CourseElementName))
    scenario.ClearanceElementName = name;
  // Replaced last, because the comparison above needs the old name. If both were A, both become
  // the new name; a clearance element B stays B.
  scenario.CourseElementName = name;
}

void ArraySpace(ParameterPanel& panel) {
  SharedState& shared = Shared();
  ScenarioRecord& scenario = shared.udtScenario;
  Cycle(panel, Box::Facility2); // the array of every kind
  const bool localizer = IsLocalizerKind(scenario.NavaidType);
  // Set only while the box text is fetched for a localizer. It is put to 0 afterwards for every
  // kind, whatever it was before.
  if (localizer)
    shared.bytSuppressInit = 1;
  ShowChoice(panel, Box::Facility2);
  shared.bytSuppressInit = 0;
  if (localizer || scenario.NavaidType == kNavaidGlideSlope) {
    const std::string name = TrimBlanks(panel.FieldText(ils_box::ArrayType));
    // Checked with the name just shown in the box, so it must follow ShowChoice.
    scenario.CaptureEffect = TheArrayClearance().CheckCaptureEffect(name);
    scenario.ArrayName = name;
  }
}

void Refresh([[maybe_unused]] QWidget& main) {
  // Cleared before drawing, so the redraw starts with the outlines marked as not loaded.
  ThePlanView().Frame().udtPlanView.bytOutlinesLoaded = 0;
  ThePlanView().DrawAllCloseUp();
}

// The channel a new navaid kind starts on, in MHz.
constexpr std::array<float, 4> kDefaultFrequencyMHz = {108.10f, 329.15f, 108.00f, 1000.00f};
// The TACAN base height of a fresh scenario, in feet.
constexpr double kTacanBaseHeightFt = 18.3045;

// The next kind is worked out before the step, wrapping from TACAN to localizer, so that the
// question about the scatterers comes while nothing has changed yet. After that each kind runs its
// own set-up, writes its default frequency, and all of them end with the ground plane box.
void NavaidSpace(QWidget& main, ParameterPanel& panel) {
  SharedState& shared = Shared();
  ScenarioRecord& s = shared.udtScenario;
  // Every kind but the glide slope starts with an empty table.
  const uint8_t next =
      s.NavaidType >= kNavaidTacan ? kNavaidLocalizer : static_cast<uint8_t>(s.NavaidType + 1);
  // A refusal leaves the old kind in place. The glide slope is not asked about, since its branch
  // does not clear the scatterer table.
  if (next != kNavaidGlideSlope && !panel.MayEmptyScatterersFor(next))
    return;
  if (auto* lda = main.findChild<QLabel*>("lblLDA"))
    lda->hide();
  Cycle(panel, Box::NavaidType);
  ShowChoice(panel, Box::NavaidType);
  // A kind outside the table counts as 0, which keeps the index into the default frequencies in
  // range.
  const uint8_t kind = s.NavaidType < kDefaultFrequencyMHz.size() ? s.NavaidType : 0;
  // The set-up of the new kind writes its own frequency and station values; the kind's
  // defaults are written after it, so that a fresh kind always starts from them.
  auto default_frequency = [&] {
    // The box is written first and then read back, so the box, the record and the clearance
    // frequency all come from one value. A glide slope gets 329.15 and 329.146.
    panel.SetField(Box::Frequency, FormatWithPattern(kDefaultFrequencyMHz[kind], "##0.00"));
    FrequencyFromField(panel);
  };
  if (kind == kNavaidLocalizer) {
    panel.GetLELandLDU();
    // Cleared before the set-up runs, so that the previous scenario's file is no longer the
    // current one.
    shared.strCurrentDatFile.clear();
    panel.InitLocalizer(0, 0);
    ShowChoice(panel, ils_box::ArrayType);
    ShowChoice(panel, ils_box::ElementType);
    default_frequency();
    TheScatterTableReset().ClearScatGrid();
    Refresh(main);
  } else if (kind == kNavaidGlideSlope) {
    shared.strCurrentDatFile.clear();
    panel.GetLELandLDU();
    panel.InitGlideslope(0);
    ShowChoice(panel, ils_box::ArrayType);
    ShowChoice(panel, ils_box::ElementType);
    default_frequency();
    std::string name = s.ArrayName;
    // Has to come before ComputeGsArray, which works on the same udtAntennaArray. The default
    // frequency is already in the record by now.
    PrepareGsArray(name, s, shared.udtAntennaArray);
    ComputeGsArray(0, s.ArrayName, s, shared.udtAntennaArray, shared.udtRunSettings);
    panel.ShowTraceValues();
  } else {
    shared.strCurrentDatFile.clear();
    if (kind == kNavaidVor) {
      const std::array<const char*, 3> types = {"Conventional", "Doppler", "Mountain-Top"};
      // The list counts from 1, so types[0] goes to entry 1; ArrayCode 1 below goes with that
      // entry.
      for (std::size_t i = 0; i < types.size(); ++i)
        shared.strLocArrayList[static_cast<int>(i) + 1] = types[i];
      shared.bytLocArrayCount = 3;
      s.ArrayCode = 1;
    } else {
      shared.bytLocArrayCount = 1;
      s.ArrayName = "TACAN";
      // A name that is not found gives code 0.
      s.ArrayCode = ConvertArrayToNumerical(shared, kind, "TACAN").value_or(0);
      s.CourseElementCode = ConvertElementToNumerical(shared, kind, "DIPOLE").value_or(0);
      s.StationNorth = 0;
      s.StationEast = 0;
      // Converts feet to the record's length unit: a factor of 1 stores 18.3045.
      s.AntennaHeight = s.LengthUnitFactor * kTacanBaseHeightFt;
      s.GroundElevation = 0;
    }
    panel.FillVORFlightTypeList("");
    // The 1 keeps ShowFacilityValues off the choice boxes, which are filled one by one below. Its
    // numbers come from the station values just set, so those must be stored first.
    panel.ShowFacilityValues(1, 0);
    default_frequency();
    if (kind == kNavaidVor) {
      panel.SetField(vor_box::VorType, "Conventional");
    } else {
      panel.SetField(tacan_box::ArrayType, "TACAN");
      ShowChoice(panel, tacan_box::ElementType);
      panel.SetField(tacan_box::PositionNorth, "0.00");
      panel.SetField(tacan_box::PositionEast, "0.00");
      // Replaces the two-decimal text from ShowFacilityValues with the full number, 18.3045
      // instead of 18.30 at a factor of 1.
      panel.SetField(tacan_box::BaseHeight, WriteGeneralNumber(s.AntennaHeight));
      panel.SetField(tacan_box::GroundElevation, "0");
    }
    TheScatterTableReset().ClearScatGrid();
    Refresh(main);
  }
  ShowChoice(panel, Box::GroundPlane);
}

// Legends of the trace parameters, by parameter code.
constexpr std::array<const char*, 5> kParameterLegends = {"CDI Dgtl", "CDI Anlg.", "Flag", "CSB SS",
                                                          "SBO SS"};
constexpr uint8_t kCdiDigital = 0;
// Codes from here on, 3 and 4, are the two signal strength legends above.
constexpr uint8_t kFirstSignalStrength = 3;
constexpr uint8_t kDegreesUnit = 3;

// Changes the current trace's output, then makes its filter, axis units, signal and legend agree
// with it. The new output is read from the record, so the step has to come first.
void TraceParameterSpace(QWidget& /*main*/, ParameterPanel& panel) {
  SharedState& shared = Shared();
  PlotSettings& plot = shared.udtPlotSettings;
  const int c = plot.bytCurTrace;
  Cycle(panel, Box::TraceParameter);
  panel.SetField(Box::TraceParameter, TrimBlanks(panel.SetToggleBox(Box::TraceParameter, 0)));
  const uint8_t parameter = plot.bytTraceOutput[c];
  // The digital course deviation is shown low-pass filtered, as the receiver shows it.
  plot.bytTraceFilter[c] = parameter == kCdiDigital ? 1 : 0;
  ShowChoice(panel, Box::Filtering);
  int last = 0;
  // The panel's values are read before the scales are worked out from the shared records.
  panel.GetValues(last);
  uint8_t scale1 = 0;
  uint8_t scale2 = 0;
  GetScale1and2(Shared(), scale1, scale2);
  // A scale below 3 forces unit 0. From 3 up, unit 0 becomes 3 but another unit is kept: scale 4
  // with unit 2 stays at 2.
  auto y_units = [](uint8_t scale, uint8_t& units) {
    if (scale < 3)
      units = 0;
    else if (units == 0)
      units = 3;
  };
  y_units(scale1, plot.bytY1Units);
  y_units(scale2, plot.bytY2Units);
  const uint8_t run_type = shared.udtRunSettings.bytRunType;
  // Run types 2 and 3 plot against an angle. Degrees left over from such a run go back to 0 for
  // other types, while for an angular run a non-zero unit becomes degrees and 0 is kept.
  const bool angular_run = run_type == 2 || run_type == 3;
  if (!angular_run && plot.bytXUnits == kDegreesUnit) {
    plot.bytXUnits = 0;
    plot.bytXDataUnits = 0;
  } else if (angular_run && plot.bytXUnits != 0) {
    plot.bytXUnits = kDegreesUnit;
    plot.bytXDataUnits = kDegreesUnit;
  }
  // A parameter without a legend in the table keeps the trace's old legend and signal. Signal
  // strengths get signal 0; the others get 2 when ClearanceArrayDefined is 1 and 0 when it is 0.
  if (parameter < kParameterLegends.size()) {
    plot.strLegend[c] = kParameterLegends[parameter];
    plot.bytTraceSignal[c] =
        parameter >= kFirstSignalStrength
            ? 0
            : static_cast<uint8_t>(2 * shared.udtScenario.ClearanceArrayDefined);
    ShowChoice(panel, Box::CourseOrClearance);
  }
  panel.SetField(Legend(c), plot.strLegend[c].Trimmed());
}

} // namespace

// An index whose box has no case here is ignored, so the caller may pass any box.
void PanelSpaceCommand(QWidget& main, int index) {
  ParameterPanel& panel = PanelOf(main);
  RunSettings& run = Shared().udtRunSettings;
  const Box box = BoxAt(index);
  switch (box) {
  case Box::NavaidType:
    NavaidSpace(main, panel);
    break;
  case Box::Frequency:
    Cycle(panel, box);
    ShowChoice(panel, box);
    FrequencyFromField(panel);
    break;
  case Box::Facility2:
    ArraySpace(panel);
    break;
  case Box::Facility3:
    ElementSpace(panel);
    break;
  case Box::FlightType:
    Cycle(panel, box);
    ShowChoice(panel, box);
    // Sets the lowest bit only; other pending scale updates stay.
    run.bytScaleUpdate |= 1;
    break;
  case Box::DistanceUnits: {
    Cycle(panel, box);
    ShowChoice(panel, box);
    int last = 0;
    // The values are read under the new distance unit before the plan view is redrawn from them.
    panel.GetValues(last);
    ThePlanView().Frame().udtPlanView.bytOutlinesLoaded = 0;
    ThePlanView().DrawAllCloseUp();
    break;
  }
  case Box::VelocityUnits: {
    Cycle(panel, box);
    ShowChoice(panel, box);
    // Converted after the step, when bytSpeedUnits holds the new choice, so the speed stays the
    // same and only its number changes.
    double velocity = run.sngVelocity;
    run.sngVelocity =
        static_cast<float>(ConvertSpeedValue(velocity, run.bytPrevSpeedUnits, run.bytSpeedUnits));
    break;
  }
  case Box::TraceParameter:
    TraceParameterSpace(main, panel);
    break;
  case Box::Approach:
  case Box::FieldCalculation:
  case Box::GroundPlane:
  case Box::Filtering:
  case Box::FieldComponent:
  case Box::CourseOrClearance:
  case Box::TraceOutput1:
  case Box::TraceOutput2:
  case Box::TraceOutput3:
  case Box::TraceOutput4:
    Cycle(panel, box);
    ShowChoice(panel, box);
    break;
  default:
    break;
  }
}

// The array editor opens for every navaid kind, the element editor only for a localizer kind; on a
// glide slope, VOR or TACAN the element box does nothing here.
void PanelF3Command(QWidget& main, int index) {
  if (index == Index(Box::Facility2)) {
    ShowArrayEditor(main);
  } else if (index == Index(ils_box::ElementType) &&
             IsLocalizerKind(Shared().udtScenario.NavaidType)) {
    const std::string name = TrimBlanks(PanelOf(main).FieldText(ils_box::ElementType));
    // The caption is set before the editor is opened with the same name.
    MainMailbox().lblTemp.SetCaption(name);
    EditElementPattern(main, name);
  } else if (index == Index(Box::FlightType)) {
    TheFlightEditor().imgFlightType_Click();
  }
}

} // namespace tessaly
