/*
 * Fills the plot settings with starting values worked out from the scenario and the run settings.
 * set_defaults writes the trace parameters and the analysis category, calls det_def_scale for the
 * axes, and finally reduces the plot to one visible trace. det_def_scale applies the display codes
 * first and the flight code's defaults second, so where both set the first Y axis the flight code
 * wins. Nothing is returned; all results go into the shared state.
 */
#include "plots/legacy_plot_defaults.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/geometry.h"
#include "common/records_scenario.h"
#include "common/units.h"

namespace tessaly {
namespace {

constexpr int32_t kRed = 0x0000FF; // colours as RGB longs: red in the low byte
constexpr int32_t kBlue = 0xFF0000;
constexpr int32_t kGreen = 0x00FF00;
constexpr int32_t kYellow = 0x00FFFF;

// Display-code slots: slot 1 addresses the X axis's unit code, slot 2 Y axis 1's, and the
// divisions and ends of Y axis k; slots beyond the two Y axes are not served.
void ApplyDisplayCodes(PlotSettings& plot) {
  for (int slot = 1; slot <= 2; ++slot) {
    const uint8_t code = plot.bytTraceScaleCode[slot];
    // Codes above 2 leave their slot untouched. Code 0 still resets the unit and sets five
    // divisions, but keeps the Y ends and step as they were.
    if (code > 2)
      continue;
    (slot == 1 ? plot.bytXUnits : plot.bytY1Units) = 0;
    (slot == 1 ? plot.bytY1Scale : plot.bytY2Scale) = 5;
    if (code == 1) {
      plot.dblYTop[slot] = 0;
      plot.dblYBottom[slot] = 1000;
      plot.dblYInc[slot] = 100;
    } else if (code == 2) {
      plot.dblYTop[slot] = 0;
      plot.dblYBottom[slot] = 1;
      plot.dblYInc[slot] = 0.1;
    }
  }
}

// In the defaults below, top is the smaller number and bottom the larger, for example -50 and 50.
struct YDefault {
  double top, bottom, inc;
};

void SetY1(PlotSettings& plot, const YDefault& y) {
  plot.dblYTop[1] = y.top;
  plot.dblYBottom[1] = y.bottom;
  plot.dblYInc[1] = y.inc;
}

// Returns the division limit of the flight code, 0 for a code without defaults.
int FlightCodeDefaults(SharedState& state) {
  PlotSettings& plot = state.udtPlotSettings;
  const RunSettings& run = state.udtRunSettings;
  const ScenarioRecord& scenario = state.udtScenario;
  // The cap keeps the index inside the three-entry tables below, and makes the division limit 7, 8
  // or 9.
  const int units = std::min<int>(run.bytDistUnits, 2);
  const int limit = 7 + units;
  switch (run.bytFlightRefVar) {
  case 0: {
    constexpr double kIncrement[] = {5000, 2000, 1};
    // Feet per display unit, so the 24304 ft end becomes about 7408 in metres and 4 in nautical
    // miles.
    const double unit_ft[] = {1, kFeetPerMetre, kFeetPerNauticalMile};
    plot.dblXInc = kIncrement[units];
    plot.dblXRight = 24304 / unit_ft[units];
    plot.dblXLeft = -scenario.RunwayLength;
    if (run.bytCourseSide == 1) {
      plot.dblXRight = 24304 / unit_ft[units] - scenario.CourseArrayX - scenario.RunwayLength;
      plot.dblXLeft = 0;
    }
    plot.bytXScale = 10;
    SetY1(plot, {-50, 50, 10});
    return limit;
  }
  case 1: {
    constexpr double kIncrement[] = {2500, 1000, 0.5};
    plot.dblXInc = kIncrement[units];
    plot.dblXLeft = run.dblUserFlightYOffset + run.dblFlightStart;
    plot.dblXRight = run.dblUserFlightYOffset + run.dblFlightStop;
    plot.bytXScale = 10;
    SetY1(plot, {-500, 500, 100});
    return limit;
  }
  case 20:
    // For feet and metres only the step is set; the X ends and the Y axis stay as they were.
    if (units < 2) {
      plot.dblXInc = units == 0 ? 5000 : 2000;
    } else {
      plot.dblXRight = run.dblFlightStart;
      plot.dblXLeft = run.dblFlightStop;
      plot.dblXInc = 1;
      plot.bytXScale = 10;
      SetY1(plot, {-250, 250, 50});
    }
    return limit;
  case 22:
  case 11:
  case 21:
    plot.dblXLeft = run.dblFlightStart;
    plot.dblXRight = run.dblFlightStop;
    // This code returns before the step of the Y axis is written, so dblYInc keeps its earlier
    // value.
    if (run.bytFlightRefVar == 22) {
      plot.bytXScale = 10;
      plot.dblXInc = 2000;
      plot.dblYTop[1] = 100;
      plot.dblYBottom[1] = 500;
      return 9;
    }
    plot.bytXScale = 5;
    if (run.bytFlightRefVar == 11) {
      plot.dblXInc = 0.25;
      SetY1(plot, {-250, 250, 50});
      return 9;
    }
    plot.dblXInc = 5;
    SetY1(plot, {-500, 500, 100});
    return 18;
  default:
    return 0;
  }
}

} // namespace

// Goes strictly above the value: with a step of 5000, 24304 gives 25000, but 25000 itself gives
// 30000. The step must not be zero.
double rnd_up(double dblValue, double dblIncr) {
  return dblIncr * (std::floor(dblValue / dblIncr) + 1);
}

// An exact multiple stays where it is, and negatives move away from zero: -1200 with a step of
// 5000 gives -5000.
double rnd_dn(double dblValue, double dblIncr) { return dblIncr * std::floor(dblValue / dblIncr); }

void det_def_scale(SharedState& state) {
  PlotSettings& plot = state.udtPlotSettings;
  ApplyDisplayCodes(plot);
  const int limit = FlightCodeDefaults(state);
  // Ends already in ascending order are kept unrounded. A step of zero or less must stop here,
  // since the code below divides by it and doubles it.
  if (limit == 0 || plot.dblXLeft <= plot.dblXRight || plot.dblXInc <= 0)
    return;
  std::swap(plot.dblXLeft, plot.dblXRight);
  auto round_ends = [&plot] {
    plot.dblXRight = rnd_up(plot.dblXRight, plot.dblXInc);
    plot.dblXLeft = rnd_dn(plot.dblXLeft, plot.dblXInc);
  };
  round_ends();
  // Doubles the step until the divisions fit. With ends 30000 and 0, step 2500 and limit 7, the
  // first rounding gives 0 to 32500, which is 13 divisions; step 5000 then gives 0 to 35000,
  // exactly 7.
  while ((plot.dblXRight - plot.dblXLeft) / plot.dblXInc > limit) {
    plot.dblXInc *= 2;
    round_ends();
  }
}

void set_defaults(SharedState& state) {
  state.strPtsFile = state.strCurrentDatFile;
  PlotSettings& plot = state.udtPlotSettings;
  RunSettings& run = state.udtRunSettings;
  const ScenarioRecord& scenario = state.udtScenario;
  const bool course = scenario.CourseArrayDefined != 0;
  const bool clearance = scenario.ClearanceArrayDefined != 0;
  double width_deg = 0;
  double capture = 0;
  if (IsLocalizerKind(scenario.NavaidType)) {
    // The angle is doubled, turned into degrees and held between 3 and 6, so an angle of 1.2
    // degrees gives 3 and not 2.4.
    if (course)
      width_deg = std::clamp(
          2 * AngleOfVector(350, -scenario.CourseArrayX) * 180 / std::numbers::pi, 3.0, 6.0);
    if (clearance)
      capture = scenario.GlidePathAngleDeg;
  } else {
    width_deg = course ? 0.7 : 0;
    capture = clearance ? 1.7 : 0;
  }
  // Runs over the trace count from before this call, at most the four slots, so the count may be
  // reset to 1 only after this loop.
  for (int n = 1; n <= std::min<int>(plot.bytTraceCount, 4); ++n) {
    plot.bytTraceComponent[n] = 2;
    if (course && clearance) {
      plot.bytTraceSignal[n] = 2;
      plot.strLegend[n] = "CDI";
    }
    if (run.bytRunType == 1) {
      plot.bytTraceFilter[n] = 1;
      plot.bytTracePathCorr[n] = scenario.NavaidType == kNavaidGlideSlope ? 1 : 0;
    }
    // Without a course array the computed width is 0, and the trace keeps the width it had.
    if (course)
      plot.dblTraceCrsWidth[n] = width_deg;
    if (clearance)
      plot.dblTraceCaptureAng[n] = capture;
  }
  if (run.bytRunType == 1)
    run.bytAnalysisCat = run.bytCourseSide == 1 ? 4 : 1;
  else
    run.bytAnalysisCat = 0;
  det_def_scale(state);
  const int32_t colours[] = {kRed, kBlue, kGreen, kYellow};
  // All four slots get a colour, so traces switched on later have one; only the first is on, to
  // match the count of 1 set below.
  for (int n = 1; n <= 4; ++n) {
    plot.lngTraceColor[n] = colours[n - 1];
    plot.bytTraceOn[n] = n == 1 ? 1 : 0;
  }
  plot.bytTraceCount = 1;
  plot.bytCurTrace = 1;
}

} // namespace tessaly
