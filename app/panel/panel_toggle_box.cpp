// SetToggleBox: the one place where a stored choice code becomes the text its panel field
// shows, and where a changed choice carries its consequences into the records and the panel.
#include <exception>
#include <string>

#include <QCheckBox>
#include <QPushButton>

#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/units.h"
#include "navaid/loc_placement.h"
#include "panel/navaid_defaults.h"
#include "panel/panel_frame.h"
#include "panel/panel_record_rules.h"
#include "panel/panel_window.h"
#include "platform/message_box.h"
#include "plots/plot_scales.h"
#include "scenario/files/array_clearance.h"
#include "scenario/files/catalogue_lookup.h"
#include "scenario/files/choice_texts.h"
#include "scenario/iteration/iteration_box_link.h"
#include "services/mailbox.h"
#include "views/plan_view_area.h"

namespace tessaly {
namespace {

// The catalogue entry `code` (code 0 first becomes 1) as the catalogue stores it, padded
// to its 20 characters. A code beyond the catalogue raises the subscript error.
std::string CatalogueEntry(const NameCatalogue& catalogue, uint8_t& code) {
  if (code == 0)
    code = 1;
  return catalogue[code].Padded();
}

// Null for a VOR or an unknown kind: a VOR takes its array names from a fixed text table instead.
// Localizer kinds and the glide slope always get a catalogue, and the course/clearance choice
// relies on this when it uses the result without a test.
const NameCatalogue* ArrayCatalogue(const SharedState& state, uint8_t navaid_type) {
  if (IsLocalizerKind(navaid_type))
    return &state.strLocArrayList;
  if (navaid_type == kNavaidGlideSlope)
    return &state.strGsArrayList;
  if (navaid_type == kNavaidTacan)
    return &state.strTacanArrayList;
  return nullptr;
}

// Null for a VOR and for unknown kinds, whose element text then stays empty.
const NameCatalogue* ElementCatalogue(const SharedState& state, uint8_t navaid_type) {
  if (IsLocalizerKind(navaid_type))
    return &state.strLocElementList;
  if (navaid_type == kNavaidGlideSlope)
    return &state.strGsElementList;
  if (navaid_type == kNavaidTacan)
    return &state.strTacanElementList;
  return nullptr;
}

std::string PlacementText(double value) { return FormatWithPattern(value, "###0.0"); }

} // namespace

// The text travels by reference, so when a step throws, the caller still gets whatever had been
// assigned by then. For example, array code 51 in a shorter catalogue fails before any assignment
// and returns an empty text. A failure also skips EnablePlotParms, so the trace rules are not
// reapplied.
std::string ParameterPanel::SetToggleBox(Box box, uint8_t bytPreserveValues) {
  std::string text;
  try {
    ToggleBoxSteps(box, bytPreserveValues, text);
  } catch (const std::exception& failure) {
    platform::ShowMessageBox("'" + std::string(failure.what()) + "' in SetToggleBox", "");
    return text;
  }
  EnablePlotParms();
  return text;
}

// Reads the code that the caller has already stored, turns it into text and then applies what
// follows from it. A box without a case here leaves the text empty and changes no record.
void ParameterPanel::ToggleBoxSteps(Box box, uint8_t bytPreserveValues, std::string& text) {
  SharedState& shared = Shared();
  ScenarioRecord& scenario = shared.udtScenario;
  RunSettings& run = shared.udtRunSettings;
  PlotSettings& plot = shared.udtPlotSettings;
  IterSettings& iter = shared.udtIterSettings;
  const uint8_t navaid = scenario.NavaidType;
  const bool ils_kind = IsLocalizerKind(navaid) || navaid == kNavaidGlideSlope;
  const int c = plot.bytCurTrace;

  switch (box) {
  case Box::NavaidType:
    NavaidChange(bytPreserveValues, text);
    break;
  case Box::Frequency:
    text = FormatWithPattern(scenario.NavaidFrequencyMHz, "##0.00");
    break;
  case Box::Facility2: // the array of every kind
    if (navaid == kNavaidVor) {
      text = CodeText(kVorArrayTexts, scenario.ArrayCode);
    } else if (const NameCatalogue* catalogue = ArrayCatalogue(shared, navaid)) {
      // The code goes in by reference, so a stored 0 is already 1 in the scenario when ArrayChange
      // runs.
      text = CatalogueEntry(*catalogue, scenario.ArrayCode);
      ArrayChange(bytPreserveValues, text);
      // A re-initialised localizer starts from its default array: show the array the
      // scenario now holds, never one it no longer has.
      text = CatalogueEntry(*catalogue, scenario.ArrayCode);
    }
    ShowTraceValues();
    break;
  case Box::Facility3: // the element of an ILS or a TACAN
    if (const NameCatalogue* catalogue = ElementCatalogue(shared, navaid))
      text = CatalogueEntry(*catalogue, scenario.CourseElementCode);
    ShowTraceValues();
    break;
  case Box::FlightType:
    text = CodeText(kFlightTypeTexts, run.bytRunType);
    // Sets the lowest bit only and keeps the other bits of the flag.
    run.bytScaleUpdate |= 1;
    if (run.bytRunType == 1)
      InitILS3(navaid);
    else if (run.bytRunType == 2)
      InitLevelRunFlight();
    else if (run.bytRunType == 3)
      InitOrbitFlight(navaid);
    else if (run.bytRunType == 4)
      run.bytAnalysisCat = 0;
    // All three axes return to this mode after any flight type, even a code that none of the
    // branches above handles.
    plot.bytScaleModeX = plot.bytScaleModeY1 = plot.bytScaleModeY2 = 2; // Default
    break;
  case Box::Approach:
    text = CodeText(kCourseSideTexts, run.bytCourseSide);
    break;
  case Box::DistanceUnits: {
    text = DistanceUnitText(run.bytDistUnits);
    // Display units per foot, indexed by the unit code: feet, metres, nautical miles. With code 1,
    // a length of 1000 ft becomes 1000 * 0.3048 = 304.8.
    constexpr double kFactors[] = {1, kMetresPerFoot, 1 / kFeetPerNauticalMile};
    // A code of 3 or more would read past the table, so it leaves the previous factor in force.
    if (run.bytDistUnits < 3)
      scenario.LengthUnitFactor = kFactors[run.bytDistUnits];
    plot.bytXDataUnits = plot.bytXUnits;
    break;
  }
  case Box::VelocityUnits:
    text = SpeedUnitText(run.bytSpeedUnits).value_or("");
    break;
  case Box::FieldCalculation:
    text = CodeText(kFieldCalcTexts, iter.bytFieldCalc);
    break;
  case Box::GroundPlane:
    // The same stored code means different things in the two tables: 1 is "Omit" for an ILS, while
    // the VOR and TACAN table goes on to codes such as 4, "Swamp". The navaid kind therefore has
    // to pick the table.
    if (ils_kind)
      text = CodeText(kIlsGroundTexts, iter.bytGroundType);
    else if (navaid == kNavaidVor || navaid == kNavaidTacan)
      text = CodeText(kVorGroundTexts, iter.bytGroundType);
    break;
  case Box::TraceParameter:
    text = CodeText(kIlsTraceOutputTexts, plot.bytTraceOutput[c]);
    TraceParameterChange();
    break;
  case Box::Filtering:
    text = CodeText(kTraceFilterTexts, plot.bytTraceFilter[c]);
    break;
  case Box::FieldComponent:
    text = CodeText(kTraceComponentTexts, plot.bytTraceComponent[c]);
    break;
  case Box::CourseOrClearance:
    // Asks again whether the current array has a clearance block, since the array may have changed
    // since the flag was stored. Other navaid kinds keep the stored flag.
    if (ils_kind) {
      const NameCatalogue* catalogue = ArrayCatalogue(shared, navaid);
      scenario.CaptureEffect =
          TheArrayClearance().CheckCaptureEffect((*catalogue)[scenario.ArrayCode].Trimmed());
    }
    // Without a clearance block the field reads "Course" but the trace's own signal code is not
    // touched, so it shows again once an array with clearance is chosen.
    text = scenario.CaptureEffect == 1 ? CodeText(kTraceSignalTexts, plot.bytTraceSignal[c])
                                       : std::string("Course");
    break;
  case Box::TraceOutput1:
  case Box::TraceOutput2:
  case Box::TraceOutput3:
  case Box::TraceOutput4: {
    // The trace number comes from the box's position, not from the current trace: the third box
    // gives n = 3. This needs the four TraceOutput boxes to have consecutive indexes.
    const int n = Index(box) - Index(Box::TraceOutput1) + 1;
    text = CodeText(kVorTraceOutputTexts, plot.bytTraceOutput[n]);
    SetField(Legend(n), CodeText(kVorTraceLegendTexts, plot.bytTraceOutput[n]));
    break;
  }
  default:
    break;
  }
}

// Rebuilds the scenario and the panel for a newly chosen navaid kind. bytPreserveValues protects
// the array placement only; course widths, or the array and element names of a glide slope, are
// reset in either case. An unknown kind leaves the text empty but still drops the iterations.
void ParameterPanel::NavaidChange(uint8_t bytPreserveValues, std::string& text) {
  SharedState& shared = Shared();
  ScenarioRecord& s = shared.udtScenario;
  PlotSettings& plot = shared.udtPlotSettings;
  // The placement defaults are given in feet; the records hold the display unit.
  auto place_defaults = [&](double x_ft, double y_ft) {
    // With metres as the display unit, -11000 ft is stored as -11000 * 0.3048 = -3352.8. This has
    // to run before the setback and offset fields are filled, because they are computed from the
    // records it changes.
    ApplyPlacementDefaults(s, x_ft, y_ft, s.LengthUnitFactor);
  };
  const uint8_t navaid = s.NavaidType;
  if (IsLocalizerKind(navaid)) {
    text = "Localizer";
    SetField(Box::NavaidType, text);
    if (bytPreserveValues == 0)
      place_defaults(-11000, 0);
    // The setback is counted from the runway's stop end.
    SetField(ils_box::AntennaSetback,
             PlacementText(SetbackOfArrayX(s.CourseArrayX, s.RunwayLength)));
    SetField(ils_box::MainOffset, PlacementText(s.CourseArrayY));
    s.CourseWidthDeg = 3.64;
    s.ClearanceCourseWidthDeg = 2.2;
    for (int i = 1; i <= 4; ++i) {
      plot.dblTraceCrsWidth[i] = 3.64;
      plot.dblTraceClrWidth[i] = 2.2;
      plot.dblTraceCaptureAng[i] = 0;
    }
    MainPanelFrame().cmdCalcWidth->setVisible(true);
    // An offset localizer also passes 0 here and to MainScreenSetup, so both treat every localizer
    // kind alike.
    FlightSetUp(0);
    GetLELandLDU();
    MainScreenSetup(0);
    if (s.ArrayCode == 0)
      s.ArrayCode = 1;
    ShowTraceValues();
  } else if (navaid == kNavaidGlideSlope) {
    text = "Glideslope";
    SetField(Box::NavaidType, text);
    if (bytPreserveValues == 0)
      place_defaults(-1000, 400);
    // The setback is counted from the threshold.
    SetField(ils_box::AntennaSetback, PlacementText(-s.CourseArrayX));
    SetField(ils_box::MainOffset, PlacementText(s.CourseArrayY));
    MainPanelFrame().cmdCalcWidth->setVisible(false);
    FlightSetUp(1);
    s.ArrayName = "CAPT_EFF";
    s.CourseElementName = "QV-8976";
    s.ClearanceElementName = "QV-8976";
    // A name missing from the catalogue gives 0, which the test further down turns into 1, the
    // first entry. The element code has no such step here; a 0 in CourseElementCode becomes 1 when
    // the element box is next shown.
    s.ArrayCode = ConvertArrayToNumerical(shared, kNavaidGlideSlope, "CAPT_EFF").value_or(0);
    s.CourseElementCode =
        ConvertElementToNumerical(shared, kNavaidGlideSlope, "QV-8976").value_or(0);
    s.ClearanceElementCode = s.CourseElementCode;
    s.AntennaHeightRatio = 2;
    GetLELandLDU();
    MainScreenSetup(1);
    if (s.ArrayCode == 0)
      s.ArrayCode = 1;
  } else if (navaid == kNavaidVor || navaid == kNavaidTacan) {
    MainPanelFrame().cmdCalcWidth->setVisible(false);
    text = navaid == kNavaidVor ? "VOR" : "TACAN";
    SetField(Box::NavaidType, text);
    MainScreenSetup(navaid);
    GetLELandLDU();
  }
  UncheckIterateBoxes();
  // Cleared after the boxes, so the mask ends at 0 whatever their click handlers did to it.
  shared.udtIterSettings.bytItParamMask = 0;
}

void ParameterPanel::UncheckIterateBoxes() {
  // The boxes' click handler re-reads the panel unless the mailbox says "SKIP".
  MailboxLabel& mailbox = MainMailbox().lblTemp;
  // Must be set before the first box changes and stay until the last handler has returned.
  mailbox.SetCaption("SKIP");
  for (std::size_t i = 0; i < MainPanelFrame().chkIterate.size(); ++i) {
    QCheckBox* box = MainPanelFrame().chkIterate[i];
    if (!box->isChecked())
      continue;
    box->setChecked(false);
    // setChecked emits no clicked signal, so the handler has to be called by hand.
    TheIterationBoxes().chkIterate_Click(main_, static_cast<int>(i));
    // The click handler leaves the range's boxes as they were: open, they would take a range
    // that is no longer iterated.
    if (i < kIterationTriples.size())
      for (int k = 0; k < 3; ++k)
        EnableField(Next(kIterationTriples[i].start_box, k), false);
  }
  // The caption ends empty; whatever it held before the loop is not restored.
  mailbox.SetCaption("");
}

// Prepares the flight for the run type already chosen. Type 4 and unknown types keep their flight
// values, and unlike a choice in the flight type box, type 4 does not reset bytAnalysisCat here.
void ParameterPanel::FlightSetUp(uint8_t navaid_argument) {
  switch (Shared().udtRunSettings.bytRunType) {
  case 1:
    InitILS3(navaid_argument);
    break;
  case 2:
    InitLevelRunFlight();
    break;
  case 3:
    InitOrbitFlight(navaid_argument);
    break;
  default:
    break;
  }
}

// Applies a new array choice to the records. With bytSuppressInit at 1 the flags and the panel
// still follow the array, but neither the localizer nor the trace defaults are initialised again,
// so the scenario's other values survive.
void ParameterPanel::ArrayChange(uint8_t bytPreserveValues, const std::string& name) {
  SharedState& shared = Shared();
  ScenarioRecord& s = shared.udtScenario;
  const uint8_t navaid = s.NavaidType;
  if (IsLocalizerKind(navaid)) {
    // Reduces any nonzero answer to 1 for a localizer; the glide slope branch stores the answer as
    // it comes.
    s.CaptureEffect = TheArrayClearance().CheckCaptureEffect(name) != 0 ? 1 : 0;
    s.ClearanceArrayDefined = s.CaptureEffect;
    s.CourseArrayDefined = 1;
    if (shared.bytSuppressInit != 1) {
      shared.strCurrentDatFile.clear();
      InitLocalizer(0, bytPreserveValues);
    }
    UpdateUseCrsClrField(s.CaptureEffect);
    // Uses the name in the scenario, not the chosen one, because InitLocalizer may just have
    // replaced the array.
    TheArrayClearance().ReadLocArrayInfo(s.ArrayName);
    ThePlanView().DrawAllCloseUp();
  } else if (navaid == kNavaidGlideSlope) {
    s.CaptureEffect = TheArrayClearance().CheckCaptureEffect(name);
    s.CourseArrayDefined = 1;
    UpdateUseCrsClrField(s.CaptureEffect);
    if (shared.bytSuppressInit != 1)
      InitTraceDefaults();
  } else if (navaid == kNavaidTacan) {
    ThePlanView().DrawAllCloseUp();
  }
}

// Keeps the component and filter choices of the current trace consistent with its output. Codes 3
// and 4, the signal strengths, open the component and close the filter; other outputs fix the
// component at 2, "Total". A field that is closed also has its record set, so no hidden choice
// stays in force.
void ParameterPanel::TraceParameterChange() {
  SharedState& shared = Shared();
  PlotSettings& plot = shared.udtPlotSettings;
  const int c = plot.bytCurTrace;
  if (plot.bytTraceOutput[c] == 3 || plot.bytTraceOutput[c] == 4) {
    // Signal strengths are never filtered.
    plot.bytTraceFilter[c] = 0;
    SetField(Box::Filtering, "None");
    EnableField(Box::FieldComponent, true);
    EnableField(Box::Filtering, false);
  } else {
    plot.bytTraceComponent[c] = 2;
    SetField(Box::FieldComponent, "Total");
    EnableField(Box::FieldComponent, false);
    const uint8_t run_type = shared.udtRunSettings.bytRunType;
    // Only an approach (1) or a user defined flight (4) may be filtered. There the stored filter
    // stays as it is; for a level run or an orbit it falls back to 0.
    const bool filter_allowed = run_type == 1 || run_type == 4;
    EnableField(Box::Filtering, filter_allowed);
    if (!filter_allowed) {
      plot.bytTraceFilter[c] = 0;
      SetField(Box::Filtering, "None");
    }
  }
  // Runs last in both cases, once the output's dependent settings are final.
  CheckForCorrectScales(plot, shared.udtRunSettings.bytRunType, shared.udtScenario.NavaidType);
}

} // namespace tessaly
