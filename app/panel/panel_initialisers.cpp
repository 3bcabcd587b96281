// The navaid initialisers (localizer, glide slope, VOR, TACAN) and the ILS flight-type
// initialisers as the panel runs them: the records take the defaults of navaid_defaults.h,
// and the panel shows them unless the self-validation window drives the initialisers.
#include <exception>
#include <optional>
#include <string>

#include <QLineEdit>

#include "common/file_resolver.h"
#include "common/gs_array.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "navaid/loc_placement.h"
#include "panel/navaid_defaults.h"
#include "panel/panel_record_rules.h"
#include "panel/panel_window.h"
#include "platform/loaded_windows.h"
#include "platform/message_box.h"
#include "scatterers/scat_grid.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "scenario/files/array_clearance.h"
#include "scenario/files/array_definition.h"
#include "scenario/files/catalogue_lookup.h"
#include "scenario/postprocess/carrier_wave_numbers.h"
#include "views/plan_view_area.h"

namespace tessaly {
namespace {

// Looked up at each call by window name. InitLocalizer and InitGlideslope keep the first answer
// for the whole run, while UpdateUseCrsClrField and ShowFlightTypeFilter ask again for themselves.
bool ValidationLoaded() { return platform::IsFormLoaded("frmValidate"); }

std::string PanelNumber(double value) { return FormatWithPattern(value, "####0.00"); }

// CaptureEffect and both frequencies must be set before this runs. With a CaptureEffect other than
// 1 the separation stays empty, which tells SetCarrierWaveNumbers that there is no second carrier.
void SetCarrierWaveNumbersOf(ScenarioRecord& s) {
  std::optional<double> separation_khz;
  if (s.CaptureEffect == 1)
    separation_khz = CarrierSeparationKHz(s.NavaidFrequencyMHz, s.ClearanceFrequencyMHz);
  SetCarrierWaveNumbers(s, separation_khz);
}

// Antenna array 0 is the course array and 1 the clearance array. The call must follow the
// placement defaults, or the arrays would take the previous facility's position. The 1000 is
// stored as it is, whatever the distance unit, unlike the lengths that are multiplied by the unit
// factor.
void PlaceArraysAtScenario(SharedState& shared) {
  ScenarioRecord& s = shared.udtScenario;
  shared.udtScenario.IlsPointCDistance = 1000;
  AntennaArrayRecord& course = shared.udtAntennaArray[0];
  AntennaArrayRecord& clearance = shared.udtAntennaArray[1];
  course.PositionX = s.CourseArrayX;
  course.PositionY = s.CourseArrayY;
  course.PositionZ = s.CourseArrayZ;
  clearance.PositionX = s.ClearanceArrayX;
  clearance.PositionY = s.ClearanceArrayY;
  clearance.PositionZ = s.ClearanceArrayZ;
}

} // namespace

// The first argument is ignored. An exception from the steps ends in a message box, even with the
// validation window loaded, and whatever the steps had already written to the records stays there.
void ParameterPanel::InitLocalizer(uint8_t, uint8_t bytPreserveValues) {
  const bool panel = !ValidationLoaded();
  try {
    InitLocalizerSteps(bytPreserveValues, panel);
  } catch (const std::exception& failure) {
    platform::ShowMessageBox("'" + std::string(failure.what()) + "' in InitLocalizer", "");
  }
}

// Preserving keeps the frequency, the array's X and Y and the runway length of a looked-up
// facility. The widths, the array height, the array choice and the elements go back to their
// defaults either way. The order matters: the array name decides the capture effect, which in turn
// decides the carriers and whether a clearance array is defined.
void ParameterPanel::InitLocalizerSteps(uint8_t bytPreserveValues, bool panel) {
  SharedState& shared = Shared();
  ScenarioRecord& s = shared.udtScenario;
  RunSettings& run = shared.udtRunSettings;
  PlotSettings& plot = shared.udtPlotSettings;
  IterSettings& iter = shared.udtIterSettings;
  const bool preserve = bytPreserveValues != 0;

  shared.strItlFile.clear();
  SetField(Box::NavaidType, "Localizer");
  SetIlsFrequency(109.7f, preserve);
  ResetFlightInitState();
  // The defaults below are written in feet and multiplied by this factor, which is 1 for feet and
  // 0.3048 for metres.
  const double luf = LengthUnitFactorFor(run.bytDistUnits);
  s.LengthUnitFactor = luf;
  if (!preserve)
    ApplyPlacementDefaults(s, -11000, 0, luf);
  s.CourseWidthDeg = 3.64;
  s.ClearanceCourseWidthDeg = 2.2;
  // In metres this gives 5.57 * 0.3048 = 1.697736, which the panel shows as 1.70.
  s.CourseArrayZ = s.ClearanceArrayZ = 5.57 * luf;
  s.VorGroundType = 0;

  // Without WI14-10 in the catalogue the first entry is taken, so the name read back on the next
  // line can differ from the one asked for here.
  s.ArrayCode = DefaultCatalogueIndex(shared.strLocArrayList, shared.bytLocArrayCount, "WI14-10");
  s.ArrayName = shared.strLocArrayList[s.ArrayCode].Padded();
  if (panel)
    SetField(ils_box::ArrayType, s.ArrayName);
  s.CourseElementCode =
      DefaultCatalogueIndex(shared.strLocElementList, shared.bytLocElementCount, "LPD");
  s.CourseElementName = shared.strLocElementList[s.CourseElementCode].Padded();
  // Both arrays start with the same element; the pattern kinds below are simply these two codes.
  s.ClearanceElementCode = s.CourseElementCode;
  s.ClearanceElementName = TrimBlanks(s.CourseElementName);
  shared.udtAntennaArray[0].PatternKind = s.CourseElementCode;
  shared.udtAntennaArray[1].PatternKind = s.ClearanceElementCode;
  if (panel)
    SetField(ils_box::ElementType, s.CourseElementName);

  s.NavaidType = kNavaidLocalizer;
  // Needs the final ArrayName. The result steers the three steps that follow: the course or
  // clearance field, the wave numbers and the definition of array 1.
  s.CaptureEffect = TheArrayClearance().CheckCaptureEffect(s.ArrayName);
  if (s.CaptureEffect == 1)
    UpdateUseCrsClrField(s.CaptureEffect);
  SetCarrierWaveNumbersOf(s);

  // The catalogue name is padded with blanks, so it is trimmed before the extension is added;
  // otherwise the blanks would become part of the file name.
  const std::string array_file =
      ResolveInFolder(ResolveInFolder(shared.strAppPath, "PARA"), TrimBlanks(s.ArrayName) + ".LDU")
          .string();
  define_array(shared, 0, array_file);
  // The clearance array is read from the same file as the course array; only the index tells the
  // two apart.
  if (s.CaptureEffect == 1)
    define_array(shared, 1, array_file);
  PlaceArraysAtScenario(shared);

  // Run type 0 means that no flight has been set up yet. An initialiser called later finds 1 here
  // and leaves the flight as it is.
  const bool first_flight = run.bytRunType == 0;
  if (first_flight)
    ApplyInitialFlight(run, InitialFlightKind::Localizer, luf);
  ApplyModelDefaults(1, "Include", panel);
  iter.intItOptions = 15;
  // Must stay ahead of the block below, because it is given the run type and has to see the 0 of a
  // first run before that becomes 1.
  ApplyNavaidTraceDefaults(plot, s, run.bytRunType, false);
  // Plot units and plot kinds are set on the first run only, so a later change of navaid keeps
  // what has been chosen since.
  if (run.bytRunType == 0) {
    plot.bytY1Units = plot.bytY2Units = 0;
    plot.bytXDataUnits = DefaultPlotXUnits(run.bytDistUnits);
    plot.bytPlotKind = plot.bytPlotKind2 = 1;
    run.bytRunType = 1;
  }
  plot.bytTraceOn[1] = 1;
  plot.bytTraceCount = 1;
  if (!panel)
    return;
  // The setback is counted from the runway's stop end.
  ShowPlacement(SetbackOfArrayX(s.CourseArrayX, s.RunwayLength));
  Field(Box::DistanceUnits).setEnabled(false);
  EnablePlotParms();
}

// The navaid field, the frequency and the flight state are set even when initialisation is
// suppressed; the other scenario values are then left alone. After that check the array and
// element names are turned into catalogue codes, the array choice is refreshed, and only then are
// the capture effect, the array and the carriers worked out.
void ParameterPanel::InitGlideslope(uint8_t bytPreserveValues) {
  SharedState& shared = Shared();
  ScenarioRecord& s = shared.udtScenario;
  RunSettings& run = shared.udtRunSettings;
  PlotSettings& plot = shared.udtPlotSettings;
  IterSettings& iter = shared.udtIterSettings;
  const bool preserve = bytPreserveValues != 0;
  const bool panel = !ValidationLoaded();

  SetField(Box::NavaidType, "Glide Slope");
  SetIlsFrequency(333.2f, preserve);
  ResetFlightInitState();
  if (shared.bytSuppressInit == 1)
    return;
  const double luf = LengthUnitFactorFor(run.bytDistUnits);
  s.LengthUnitFactor = luf;
  filling_ = true; // the capture-effect check takes the array's clearance values
  s.NavaidType = kNavaidGlideSlope;
  s.ArrayName = "CAPT_EFF";
  s.CourseElementName = s.ClearanceElementName = "QV-8976";
  s.CourseElementCount = 3;
  s.AntennaHeightRatio = 2.0;
  // Without CAPT_EFF in the catalogue the first entry stands in, as for an unset code.
  s.ArrayCode = ConvertArrayToNumerical(shared, kNavaidGlideSlope, s.ArrayName).value_or(1);
  if (panel)
    SetField(ils_box::ArrayType, SetToggleBox(ils_box::ArrayType, 0));
  // An element missing from the catalogue gets code 0, whereas a missing array gets code 1.
  s.CourseElementCode = s.ClearanceElementCode =
      ConvertElementToNumerical(shared, kNavaidGlideSlope, s.CourseElementName).value_or(0);
  s.GsAntennaRotationDeg = 0;
  s.VorGroundType = 0;
  s.CourseArrayRotationDeg = 0;
  if (!preserve)
    ApplyPlacementDefaults(s, -1000, 400, luf);
  s.CourseArrayZ = 0;
  s.CaptureEffect = 1;
  s.GlidePathAngleDeg = 3.0;
  s.ClrCrsSeparation = 1.0;
  // An initialiser reached through the refreshed array choice stops at its own suppress check
  // instead of starting the defaults over. The flag was not 1 on entry, or the check above would
  // have returned, so it is lowered again afterwards.
  shared.bytSuppressInit = 1;
  if (panel)
    SetField(ils_box::ArrayType, TrimBlanks(SetToggleBox(ils_box::ArrayType, 0)));
  shared.bytSuppressInit = 0;
  // Codes count from 1. With an empty catalogue the code is still 1 but the count is 0, so the
  // check gets an empty name instead of reading an entry that was not filled.
  const bool listed = s.ArrayCode >= 1 && s.ArrayCode <= shared.bytGsArrayCount;
  // Replaces the 1 set above, which holds only while the array choice is refreshed. The name comes
  // from the catalogue by code, so a fallback to the first entry is judged by its own name.
  s.CaptureEffect = TheArrayClearance().CheckCaptureEffect(
      listed ? shared.strGsArrayList[s.ArrayCode].Trimmed() : "");
  ComputeGsArray(0, s.ArrayName, s, shared.udtAntennaArray, run);
  SetCarrierWaveNumbersOf(s);
  if (panel)
    SetField(ils_box::ElementType, SetToggleBox(ils_box::ElementType, 0));
  PlaceArraysAtScenario(shared);
  if (run.bytRunType == 0) {
    ApplyInitialFlight(run, InitialFlightKind::GlideSlope, luf);
    run.bytRunType = 1;
  }
  ApplyModelDefaults(3, "Include", panel);
  iter.intItOptions = 15;
  plot.bytXDataUnits = plot.bytXUnits = DefaultPlotXUnits(run.bytDistUnits);
  filling_ = false;
  if (panel)
    ShowPlacement(-s.CourseArrayX); // the setback from the threshold
  InitTraceDefaults();
  if (panel)
    SetField(ils_box::ArrayType, SetToggleBox(ils_box::ArrayType, 0));
  if (!panel)
    return;
  for (Box box : {ils_box::MainHeight, ils_box::RunwayLength, Box::DistanceUnits})
    Field(box).setEnabled(false);
  // Comes last, when the placement and the arrays are settled.
  ThePlanView().DrawAllCloseUp();
}

// Preserving keeps the assigned frequency only; the clearance frequency is derived anew each time,
// so 110.3 gives 110.296. The box is written even while the validation window is loaded.
void ParameterPanel::SetIlsFrequency(float default_mhz, bool preserve) {
  ScenarioRecord& s = Shared().udtScenario;
  if (!preserve)
    s.NavaidFrequencyMHz = default_mhz;
  // The clearance carrier of a two-frequency system lies 4 kHz below the assigned frequency.
  s.ClearanceFrequencyMHz = s.NavaidFrequencyMHz - 0.004f;
  SetField(Box::Frequency, FormatWithPattern(s.NavaidFrequencyMHz, "###.00"));
}

// The records and the scatter table's label are written in either case; only the ground box
// depends on the panel flag. The reference bits are cleared before the label is made from them.
void ParameterPanel::ApplyModelDefaults(uint8_t field_calc, const char* ground_text, bool panel) {
  IterSettings& iter = Shared().udtIterSettings;
  iter.bytFieldCalc = field_calc;
  iter.bytGroundType = 0;
  if (panel)
    SetField(Box::GroundPlane, ground_text);
  iter.intScatRefBits = 0;
  SetRefPointLabel(*TheScatterTable().Frame().lblScatRefPoint, iter.intScatRefBits);
}

// The caller works out the setback because its origin differs: for a localizer at X -11000 with a
// runway of 10000 it is 1000 beyond the stop end, while for a glide slope it is -X from the
// threshold. The other boxes come straight from the scenario, which must be final by now.
void ParameterPanel::ShowPlacement(double setback) {
  const ScenarioRecord& s = Shared().udtScenario;
  SetField(ils_box::AntennaSetback, PanelNumber(setback));
  SetField(ils_box::MainOffset, PanelNumber(s.CourseArrayY));
  SetField(ils_box::MainHeight, PanelNumber(s.CourseArrayZ));
  SetField(ils_box::ArrayRotation, PanelNumber(s.CourseArrayRotationDeg));
  SetField(ils_box::RunwayLength, PanelNumber(s.RunwayLength));
}

// First half of the VOR and TACAN set-up. It returns the length factor so that the caller can
// scale its own lengths and pass the same factor to FinishStationDefaults. The scale flag is set
// with an OR, which keeps the other bits.
double ParameterPanel::StartStationDefaults(uint8_t navaid_type) {
  SharedState& shared = Shared();
  shared.udtRunSettings.bytScaleUpdate |= 1;
  const double luf = LengthUnitFactorFor(shared.udtRunSettings.bytDistUnits);
  shared.udtScenario.LengthUnitFactor = luf;
  shared.udtScenario.NavaidType = navaid_type;
  return luf;
}

// Unlike the ILS initialisers, this replaces the flight whatever the run type was. The run type
// becomes 1 before the trace defaults receive it.
void ParameterPanel::FinishStationDefaults(double luf, bool panel) {
  SharedState& shared = Shared();
  RunSettings& run = shared.udtRunSettings;
  ApplyInitialFlight(run, InitialFlightKind::VorOrTacan, luf);
  run.bytRunType = 1;
  ApplyModelDefaults(2, "Perfect Ground", panel);
  SetListDelimiters(shared, TheScatterTable().Frame().strListDelimiter);
  ApplyNavaidTraceDefaults(shared.udtPlotSettings, shared.udtScenario, run.bytRunType, true);
  if (panel)
    Field(Box::DistanceUnits).setEnabled(false);
}

// Preserving keeps the array, the frequency and the ground elevation; the position, the antenna
// height and the counterpoise are reset regardless. A suppressed call still clears strItlFile,
// names the navaid and resets the flight state, but leaves strCurrentDatFile alone.
void ParameterPanel::InitVOR(uint8_t bytPreserveValues) {
  SharedState& shared = Shared();
  ScenarioRecord& s = shared.udtScenario;
  const bool panel = !ValidationLoaded();

  shared.strItlFile.clear();
  SetField(Box::NavaidType, "VOR");
  ResetFlightInitState();
  if (shared.bytSuppressInit == 0) {
    const double luf = StartStationDefaults(kNavaidVor);
    if (bytPreserveValues == 0) {
      s.ArrayCode = 1;
      s.ArrayName = "Conventional";
      s.NavaidFrequencyMHz = 108.0f;
      s.GroundElevation = 0;
      if (panel)
        SetField(vor_box::GroundElevation, WriteGeneralNumber(s.GroundElevation));
    }
    s.StationNorth = 0;
    s.StationEast = 0;
    // These lengths are in feet before scaling; in metres the antenna height becomes 4 * 0.3048 =
    // 1.2192.
    s.AntennaHeight = 4 * luf;
    s.CounterpoiseRadius = 26 * luf;
    s.CounterpoiseHeight = 12 * luf;
    if (panel) {
      SetField(vor_box::PositionNorth, WriteGeneralNumber(s.StationNorth));
      SetField(vor_box::PositionEast, WriteGeneralNumber(s.StationEast));
      SetField(vor_box::AntennaHeight, WriteGeneralNumber(s.AntennaHeight));
      SetField(vor_box::CounterpoiseRadius, WriteGeneralNumber(s.CounterpoiseRadius));
      SetField(vor_box::CounterpoiseHeight, WriteGeneralNumber(s.CounterpoiseHeight));
    }
    shared.udtRunSettings.dblSpeedToFtPerSec = kFeetPerSecondPerKnot;
    shared.udtIterSettings.intItOptions = 15;
    FinishStationDefaults(luf, panel);
    FillVORFlightTypeList(shared.strCurrentDatFile);
  }
  if (panel)
    EnablePlotParms();
}

// There is nothing to preserve here: a call that is not suppressed resets every value below. Both
// file paths are cleared even when it is suppressed.
void ParameterPanel::InitTACAN() {
  SharedState& shared = Shared();
  ScenarioRecord& s = shared.udtScenario;

  shared.strItlFile.clear();
  shared.strCurrentDatFile.clear();
  SetField(Box::NavaidType, "TACAN");
  ResetFlightInitState();
  if (shared.bytSuppressInit == 0) {
    const double luf = StartStationDefaults(kNavaidTacan);
    s.ArrayCode = 1;
    s.ArrayName = "TACAN";
    s.NavaidFrequencyMHz = 960;
    SetField(Box::Frequency, FormatWithPattern(s.NavaidFrequencyMHz, "###0.00"));
    SetField(tacan_box::ArrayType, s.ArrayName);
    s.StationNorth = 0;
    s.StationEast = 0;
    // In metres this is 18.3045 * 0.3048 = 5.5792116.
    s.AntennaHeight = 18.3045 * luf;
    s.GroundElevation = 0;
    SetField(tacan_box::PositionNorth, WriteGeneralNumber(s.StationNorth));
    SetField(tacan_box::PositionEast, WriteGeneralNumber(s.StationEast));
    SetField(tacan_box::BaseHeight, WriteGeneralNumber(s.AntennaHeight));
    SetField(tacan_box::GroundElevation, WriteGeneralNumber(s.GroundElevation));
    // The TACAN panel is written even while the validation window drives the set-up.
    FinishStationDefaults(luf, true);
  }
  EnablePlotParms();
}

// The record is updated before the window check, so validation gets the right value although the
// field is left alone.
void ParameterPanel::UpdateUseCrsClrField(uint8_t bytCaptureEffect) {
  Shared().udtScenario.ClearanceArrayDefined = bytCaptureEffect == 1 ? 1 : 0;
  if (ValidationLoaded())
    return;
  SetField(Box::CourseOrClearance, SetToggleBox(Box::CourseOrClearance, 0));
  EnablePlotParms();
}

void ParameterPanel::ShowFlightTypeFilter(const FlightTypeResult& result) {
  if (ValidationLoaded())
    return;
  EnableField(Box::Filtering, result.filter_allowed);
  SetField(Box::Filtering, result.filter_allowed ? "Low Pass" : "None");
}

// The records are changed while the argument is evaluated, so they are set up even when
// ShowFlightTypeFilter returns early for the validation window. The level run and the orbit work
// the same way.
void ParameterPanel::InitILS3(uint8_t bytNavType) {
  SharedState& shared = Shared();
  ShowFlightTypeFilter(InitILS3Records(shared, bytNavType, KeepFlightValues(shared)));
}

void ParameterPanel::InitLevelRunFlight() {
  SharedState& shared = Shared();
  ShowFlightTypeFilter(InitLevelRunRecords(shared, KeepFlightValues(shared)));
}

void ParameterPanel::InitOrbitFlight(double varArc) {
  SharedState& shared = Shared();
  ShowFlightTypeFilter(InitOrbitRecords(shared, varArc, KeepFlightValues(shared)));
}

// The namespace qualifier is needed: without it the name would find this member, which takes no
// argument.
void ParameterPanel::ResetFlightInitState() { tessaly::ResetFlightInitState(Shared()); }

} // namespace tessaly
