/*
 * Writes the starting values for a navaid kind, a flight type and the four traces into the shared
 * records. The Init...Records functions share StartFlightType, which does what is due even when
 * the flight values are kept, and then either stop or fill in the flight. Level runs and orbits
 * switch the X axis to degrees and save the distance code, which the ILS approach restores.
 * Lengths are given in feet and multiplied by the length unit factor; altitudes and angles are
 * stored without it.
 */
#include "panel/navaid_defaults.h"

#include "common/text_basics.h"
#include "plots/tolerance_zone_reset.h"

namespace tessaly {
namespace {

// Codes of bytXUnits and bytXDataUnits.
constexpr uint8_t kXUnitsFeet = 0;
// Also serves as the sign that the axis was switched for an angular flight: the code decides by it
// whether a distance code is to be saved or restored.
constexpr uint8_t kXUnitsDegrees = 3;

// 4 nmi, where the approach starts.
constexpr double kApproachRangeFt = 24304;

// Dividing by feet per second per knot turns 200 ft/s into knots, about 118.5.
float DefaultVelocity() { return static_cast<float>(200 / kFeetPerSecondPerKnot); }

// Level runs and orbits plot against an angle: the distance axis code is kept for the
// approach that follows.
void SwitchXAxisToDegrees(PlotSettings& plot) {
  // Without this test a second switch would save the degrees code over the distance code. Starting
  // from code 1, the first call saves 1, and a repeated call leaves it there.
  if (plot.bytXDataUnits != kXUnitsDegrees)
    plot.bytSavedXUnits = plot.bytXDataUnits;
  plot.bytXDataUnits = plot.bytXUnits = kXUnitsDegrees;
}

// The rows every flight type sets, also while the flight values are kept.
void StartFlightType(SharedState& state, uint8_t filter) {
  ResetFlightInitState(state);
  state.udtRunSettings.bytScaleUpdate |= 1;
  PlotSettings& plot = state.udtPlotSettings;
  // The trace number is used as an index, so a number outside 1 to 4 skips the filter.
  if (plot.bytCurTrace >= 1 && plot.bytCurTrace <= 4)
    plot.bytTraceFilter[plot.bytCurTrace] = filter;
}

// Level runs and orbits: their reference variable, the angle axis and no filter. False when
// the flight values are to be kept.
bool StartAngularFlight(SharedState& state, uint8_t ref_var, bool keep_values) {
  // The reference variable and the axis are set before the values are judged, so a kept flight
  // still plots against the right angle.
  state.udtRunSettings.bytFlightRefVar = ref_var;
  SwitchXAxisToDegrees(state.udtPlotSettings);
  StartFlightType(state, 0);
  return !keep_values;
}

} // namespace

uint8_t DefaultCatalogueIndex(const NameCatalogue& catalogue, uint8_t count,
                              std::string_view name) {
  // Index 1 is the answer when the name is not found, also for an empty catalogue, so the caller
  // cannot tell that from a match at 1. Only the catalogue side is put in upper case, so `name`
  // has to come in upper case. Of two equal names the later one wins.
  uint8_t index = 1;
  for (int i = 1; i <= count && i <= NameCatalogue::kUpper; ++i)
    if (UpperCase1252(catalogue[i].Trimmed()) == name)
      index = static_cast<uint8_t>(i);
  return index;
}

void ApplyPlacementDefaults(ScenarioRecord& scenario, double x_ft, double y_ft, double luf) {
  // The clearance array starts at the same place as the course array. `luf` is display units per
  // foot: with 0.3048 the 10000 ft runway becomes 3048.
  scenario.CourseArrayX = scenario.ClearanceArrayX = x_ft * luf;
  scenario.CourseArrayY = scenario.ClearanceArrayY = y_ft * luf;
  scenario.RunwayLength = 10000 * luf;
  scenario.RunwayWidth = static_cast<float>(150 * luf);
}

void ApplyInitialFlight(RunSettings& run, InitialFlightKind kind, double luf) {
  const bool glide_slope = kind == InitialFlightKind::GlideSlope;
  run.bytScaleUpdate |= 1;
  run.bytFlightCoordSys = 0;
  run.bytCourseSide = 0;
  run.bytFlightRefVar = 0;
  // Start, stop, ranges and the linear step are scaled by `luf`; the altitudes further down are
  // not. A glide slope stops at 0, the other kinds 11000 ft beyond it on the negative side.
  run.dblFlightStart = (glide_slope ? 24304 : 24300) * luf;
  run.dblFlightStop = glide_slope ? 0 : -11000 * luf;
  run.dblFlightRange = kApproachRangeFt * luf;
  run.dblRangeAtIntercept = (kind == InitialFlightKind::Localizer ? 24304 : 24300) * luf;
  run.dblFlightAltitude = 1000;
  run.dblAltAtThreshold = 55;
  run.dblMinAltitude = kind == InitialFlightKind::VorOrTacan ? 50 : 20;
  run.dblFlightAzimuth = 0;
  run.dblFlightElevation = 3.0;
  run.dblFlightLinearStep = 50 * luf;
  // For a VOR or TACAN the angular step keeps the value it had.
  if (kind != InitialFlightKind::VorOrTacan)
    run.dblFlightAngularStep = 0.5;
  run.sngVelocity = DefaultVelocity();
  run.dblUserFlightXOffset = 0;
  run.dblUserFlightYOffset = 0;
}

void ApplyNavaidTraceDefaults(PlotSettings& plot, const ScenarioRecord& scenario, uint8_t run_type,
                              bool vor_kind) {
  // The traces count from 1. The widths, the separation and the capture effect are copied from the
  // scenario, so these must be set before this call.
  for (int i = 1; i <= 4; ++i) {
    plot.bytTraceOutput[i] = 0;
    plot.bytTraceComponent[i] = 2;
    plot.bytTraceFilter[i] = vor_kind ? 0 : 1;
    // Capture effect 1 gives signal code 2, both carriers, and 0 gives the course alone.
    plot.bytTraceSignal[i] = static_cast<uint8_t>(2 * scenario.CaptureEffect);
    plot.bytTracePathCorr[i] = run_type == 1 ? 1 : 0;
    if (vor_kind)
      plot.bytTraceStyle[i] = 0;
    plot.bytTraceOn[i] = 0;
    plot.dblTraceCrsWidth[i] = scenario.CourseWidthDeg;
    plot.dblTraceClrWidth[i] = scenario.ClearanceCourseWidthDeg;
    plot.dblTraceClrCrsSep[i] = scenario.ClrCrsSeparation;
    plot.dblTraceCrsModBal[i] = plot.dblTraceCrsSBOPhase[i] = 0;
    plot.dblTraceClrModBal[i] = plot.dblTraceClrSBOPhase[i] = 0;
    plot.dblTraceCaptureAng[i] = 0;
  }
  plot.bytTraceCount = 1;
  // Has to come after the loop, which switches off the four traces.
  plot.bytTraceOn[1] = 1;
}

void InitTraceDefaults(PlotSettings& plot, uint8_t capture_effect, uint8_t run_type) {
  for (int i = 1; i <= 4; ++i) {
    plot.bytTraceOutput[i] = 0;
    plot.bytTraceFilter[i] = 1;
    plot.bytTraceComponent[i] = 2;
    // Both carriers for an array with a clearance array, else the course alone.
    plot.bytTraceSignal[i] = static_cast<uint8_t>(2 * capture_effect);
    plot.dblTraceCrsWidth[i] = plot.dblTraceClrWidth[i] = 0.7;
    plot.dblTraceCrsModBal[i] = plot.dblTraceCrsSBOPhase[i] = 0;
    plot.dblTraceClrModBal[i] = plot.dblTraceClrSBOPhase[i] = 0;
    // Trace 1 keeps its own separation and capture angle, and traces 2 to 4 take them over, so
    // trace 1 must hold valid values on entry.
    plot.dblTraceClrCrsSep[i] = plot.dblTraceClrCrsSep[1];
    plot.dblTraceCaptureAng[i] = plot.dblTraceCaptureAng[1];
    plot.bytTraceStyle[i] = 0;
    plot.bytTracePathCorr[i] = run_type == 1 ? 1 : 0;
    plot.bytTraceScaleCode[i] = plot.bytTraceAuxCode[i] = 1;
    plot.bytTraceOn[i] = i == 1 ? 1 : 0;
  }
  plot.bytTraceCount = 1;
}

FlightTypeResult InitILS3Records(SharedState& state, uint8_t bytNavType, bool keep_values) {
  RunSettings& run = state.udtRunSettings;
  PlotSettings& plot = state.udtPlotSettings;
  run.bytFlightCoordSys = 0;
  run.bytFlightRefVar = 0;
  // Undoes the switch made by a level run or orbit. It stands before the test for kept values,
  // because the axis must fit the approach in either case.
  if (plot.bytXDataUnits == kXUnitsDegrees)
    plot.bytXDataUnits = plot.bytXUnits = plot.bytSavedXUnits;
  StartFlightType(state, 1);
  // The first member of the result tells whether the flight values were written. The second is
  // true for an approach and false for the angular flights.
  if (keep_values)
    return {false, true};
  const double luf = state.udtScenario.LengthUnitFactor;
  run.dblFlightStart = kApproachRangeFt * luf;
  // The runway length is already in the display unit: the approach ends at the stop end.
  run.dblFlightStop = bytNavType == kNavaidLocalizer ? -state.udtScenario.RunwayLength : 0;
  run.dblRangeAtIntercept = kApproachRangeFt * luf;
  run.dblAltAtThreshold = 55;
  run.dblMinAltitude = 20;
  run.dblFlightAzimuth = 0;
  run.dblFlightElevation = 3.0;
  run.dblFlightLinearStep = 50 * luf;
  run.sngVelocity = DefaultVelocity();
  // Still degrees here means that the saved code was itself degrees, so there is no distance axis
  // to go back to and feet is taken.
  if (plot.bytXDataUnits == kXUnitsDegrees)
    plot.bytXDataUnits = plot.bytXUnits = kXUnitsFeet;
  return {true, true};
}

FlightTypeResult InitLevelRunRecords(SharedState& state, bool keep_values) {
  // When the values are kept, the reference variable, the axis and the filter are already set at
  // this point, and only the numbers below are left out.
  if (!StartAngularFlight(state, 11, keep_values))
    return {false, false};
  RunSettings& run = state.udtRunSettings;
  run.dblFlightStart = 1.5; // degrees of elevation
  run.dblFlightStop = 4.0;
  run.dblFlightAltitude = 1000;
  run.dblFlightAzimuth = 0;
  run.dblFlightLinearStep = 50 * state.udtScenario.LengthUnitFactor;
  run.sngVelocity = DefaultVelocity();
  // The axis is already in degrees from the start of the flight, so this call leaves the saved
  // distance code alone.
  SwitchXAxisToDegrees(state.udtPlotSettings);
  return {true, false};
}

FlightTypeResult InitOrbitRecords(SharedState& state, double varArc, bool keep_values) {
  if (!StartAngularFlight(state, 12, keep_values))
    return {false, false};
  RunSettings& run = state.udtRunSettings;
  // A localizer (0) is flown across its wide sector, a glide slope across its narrow one.
  const double half_arc_deg = varArc == 0 ? 40 : 25;
  // The arc is symmetrical about azimuth 0: -40 to 40 degrees, or -25 to 25. With the step of 0.5
  // degrees that is 160 or 100 steps.
  run.dblFlightStart = -half_arc_deg; // degrees of azimuth
  run.dblFlightStop = half_arc_deg;
  run.dblFlightRange = kApproachRangeFt * state.udtScenario.LengthUnitFactor;
  run.dblFlightAltitude = 1500;
  run.dblFlightAngularStep = 0.5;
  run.sngVelocity = DefaultVelocity();
  SwitchXAxisToDegrees(state.udtPlotSettings);
  return {true, false};
}

void ResetFlightInitState(SharedState& state) {
  // Clears bit 1 and leaves the other flags: 7 becomes 5.
  state.udtPlotSettings.bytPlotFlags &= static_cast<uint8_t>(~2u);
  TheToleranceZoneReset().ClearToleranceZoneLimits();
}

bool KeepFlightValues(const SharedState& state) {
  // Either condition is enough, the suppress byte or the bit in the state word.
  return state.bytSuppressInit == 1 || (state.lngStateBits & kStateKeepFlightValues) != 0;
}

} // namespace tessaly
