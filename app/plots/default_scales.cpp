/*
 * Works out the plot's axis limits, divisions, increments and units from the navaid, the kind of
 * run and the scale families of the traces, and writes them into the plot settings. SetScales only
 * counts the axes unless the run settings ask for an update. Otherwise it settles the units first,
 * since the X rules depend on them, then X, then each Y axis, and answers 1 when all axes in use
 * have a scale. SetScalesOfAxes wraps it for chosen axes by passing the others off as Manual and
 * putting their modes back.
 */
#include "plots/default_scales.h"

#include <cmath>
#include <cstdlib>

#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/records_scenario.h"
#include "common/run_time_error.h"
#include "plots/default_titles.h"
#include "plots/plot_scales.h"

namespace tessaly {
namespace {

// X unit codes.
constexpr uint8_t kXFeet = 0;
constexpr uint8_t kXMetres = 1;
constexpr uint8_t kXNauticalMiles = 2;
constexpr uint8_t kXDegrees = 3;
constexpr uint8_t kXKilometres = 4;

// Coordinate systems of a user-defined flight.
constexpr uint8_t kCartesian = 0;
constexpr uint8_t kSpherical = 1;

constexpr uint8_t kModeManual = 1;
constexpr uint8_t kModeDefault = 2;

// Lengths of the default approach: from the course array to 5 nmi beyond, and the short
// ranges of the user-defined flights, in feet.
constexpr double kApproachEndFt = 30380;
constexpr double kShortRangeFt = 10000;
constexpr double kUserRangeFt = 5000;

// state and plot refer to the same record, so the rules write straight into the caller's settings;
// f is a copy of the factor.
struct XContext {
  SharedState& state;
  PlotSettings& plot;
  double f;        // feet to X unit
  uint8_t family1; // of Y axis 1
};

void SetXUnits(PlotSettings& plot, uint8_t units) {
  plot.bytXUnits = units;
  plot.bytXDataUnits = units;
}

// The increment carries the direction: 4 to 1.8 in 22 divisions gives -2.2 / 22 = -0.1. divisions
// must not be 0.
void FixedX(PlotSettings& plot, double left, double right, int divisions) {
  plot.dblXLeft = left;
  plot.dblXRight = right;
  plot.bytXScale = CheckedByte(divisions);
  plot.dblXInc = (right - left) / divisions;
}

void FixedDegreesX(PlotSettings& plot, double left, double right, int divisions) {
  SetXUnits(plot, kXDegrees);
  FixedX(plot, left, right, divisions);
}

// One division per nautical mile, thousand metres or kilometre, 6076 ft in feet.
void StepRuleX(PlotSettings& plot, double left, double right) {
  plot.dblXLeft = left;
  plot.dblXRight = right;
  switch (plot.bytXUnits) {
  case kXFeet:
    plot.dblXInc = 6076;
    break;
  case kXMetres:
    plot.dblXInc = 1000;
    break;
  case kXNauticalMiles:
  case kXKilometres:
    plot.dblXInc = 1;
    break;
  default:
    break;
  }
  // Meant for a left limit at or below 0, whose distance from 0 is added. In feet, -9000 to 30380
  // gives 39380 / 6076 = 6.48, so 6 divisions.
  const double span = std::floor(std::fabs(left)) + std::floor(right);
  plot.bytXScale = CheckedByte(static_cast<int64_t>(std::nearbyint(span / plot.dblXInc)));
  if (plot.bytXDataUnits == kXDegrees)
    SetXUnits(plot, kXFeet);
}

// Rounded up to a whole X unit; in feet 30380 is five of the 6076 ft steps.
double ApproachEnd(const XContext& x) { return CeilInt(kApproachEndFt * x.f); }

void LocalizerApproachX(const XContext& x) {
  const RunSettings& run = x.state.udtRunSettings;
  // Two conversions: scenario units to feet, then feet to the X unit. SetScales has replaced a
  // zero dblFeetPerUnit by 1 before this runs.
  const double left = LowerBoundInt(x.state.udtScenario.CourseArrayX * run.dblFeetPerUnit * x.f);
  StepRuleX(x.plot, left, ApproachEnd(x));
}

void LocalizerUserFlightX(const XContext& x) {
  const RunSettings& run = x.state.udtRunSettings;
  const uint8_t system = run.bytFlightCoordSys;
  const uint8_t reference = run.bytFlightRefVar;
  PlotSettings& plot = x.plot;
  // A combination of system and reference that matches no branch leaves the X axis as it was.
  if (system == kCartesian) {
    if (reference == 0)
      LocalizerApproachX(x);
    else if (reference == 1)
      StepRuleX(plot, CeilInt(-kApproachEndFt * x.f), ApproachEnd(x));
    else if (reference == 2)
      StepRuleX(plot, 0, CeilInt(kShortRangeFt * x.f));
    return;
  }
  if (reference == 0 && system <= 2) {
    StepRuleX(plot, 0, ApproachEnd(x));
  } else if (system == kSpherical && reference == 1) {
    plot.dblXLeft = 0;
    plot.dblXRight = 90;
    plot.dblXInc = 10;
    plot.bytXScale = 9;
    plot.bytXDataUnits = kXDegrees;
  } else if ((system == kSpherical && reference == 2) || (system == 2 && reference == 1)) {
    plot.dblXLeft = 0;
    plot.dblXRight = 360;
    plot.dblXInc = 30;
    plot.bytXScale = 12;
    plot.bytXDataUnits = kXDegrees;
  } else if (system == 2 && reference == 2) {
    StepRuleX(plot, 0, CeilInt(kShortRangeFt * x.f));
  }
}

void LocalizerX(const XContext& x, ScaledRun run, uint8_t run_type) {
  if (x.family1 < 1 || x.family1 > 3)
    return;
  if (run == ScaledRun::Approach) {
    LocalizerApproachX(x);
  } else if (run == ScaledRun::Orbit) {
    FixedDegreesX(x.plot, -40, 40, 16);
    if (x.family1 == 2)
      x.plot.bytY1Scale = 10;
  } else if (x.family1 == 1 && run_type == 4) {
    LocalizerUserFlightX(x);
  }
}

// A user-defined glide-slope flight by its coordinate system and reference variable; the
// deviation column differs from the flag and strength column only in its distance rows.
void GlideSlopeUserFlightX(const XContext& x) {
  const RunSettings& run = x.state.udtRunSettings;
  const uint8_t system = run.bytFlightCoordSys;
  const uint8_t reference = run.bytFlightRefVar;
  const bool deviation = x.family1 == 1;
  PlotSettings& plot = x.plot;
  // The tests go from angles to distances, so the last two branches are left with reference 0 and,
  // in the Cartesian system, reference 1.
  const bool angular_1 = reference == 1 && system != kCartesian;
  if (angular_1) {
    FixedDegreesX(plot, 0, 90, 9);
  } else if (system == kSpherical && reference >= 2) {
    FixedDegreesX(plot, 0, 360, 12);
  } else if (reference >= 2) {
    if (system != kCartesian || !deviation)
      SetXUnits(plot, kXFeet);
    // The flag and strength columns are in feet at this point, so 5000 stands as it is; the
    // deviation column converts it by f.
    FixedX(plot, 0, deviation ? kUserRangeFt * x.f : kUserRangeFt, 10);
  } else if (deviation) {
    FixedX(plot, 0, ApproachEnd(x), 10);
  } else {
    const bool metric_range = system != kCartesian && run.bytDistUnits != 0;
    SetXUnits(plot, metric_range ? kXKilometres : kXNauticalMiles);
    FixedX(plot, 0, 5, 10);
  }
}

void GlideSlopeX(const XContext& x, ScaledRun run, uint8_t run_type) {
  const uint8_t family = x.family1;
  if (family < 1 || family > 3)
    return;
  if (run == ScaledRun::Approach) {
    StepRuleX(x.plot, 0, ApproachEnd(x));
  } else if (run == ScaledRun::Orbit) {
    FixedDegreesX(x.plot, -25, 25, 10);
    if (family == 3)
      x.plot.bytY1Scale = 10;
  } else if (run == ScaledRun::LevelRun && (family < 3 || run_type == 2)) {
    // Runs from 4 down to 1.8 degrees in steps of -0.1. Family 3 keeps its X axis on run type 2,
    // while its runs of type 4 scaled as a level run go on to the user flight rule.
    if (family < 3)
      FixedDegreesX(x.plot, 4, 1.8, 22);
  } else if (run_type == 4) {
    GlideSlopeUserFlightX(x);
  }
}

void VorX(const XContext& x, double g) {
  PlotSettings& plot = x.plot;
  switch (plot.bytVorFlightType) {
  case 0:
    if (x.family1 > 1)
      SetXUnits(plot, kXFeet);
    FixedX(plot, 0, 360, 12);
    break;
  case 1:
    if (plot.bytXDataUnits == kXDegrees)
      SetXUnits(plot, kXFeet);
    FixedX(plot, 0, 20 * g, 10);
    break;
  case 2:
    if (x.family1 > 1)
      SetXUnits(plot, kXFeet);
    FixedX(plot, 0, 20 * g, 10);
    break;
  default:
    break;
  }
}

void DefaultX(SharedState& state, uint8_t family1, double g) {
  PlotSettings& plot = state.udtPlotSettings;
  const uint8_t navaid = state.udtScenario.NavaidType;
  const uint8_t run_type = state.udtRunSettings.bytRunType;
  const ScaledRun run = ScaledRunOf(run_type, plot.bytUserAnalyzeAs);
  const XContext x{state, plot, plot.dblXUnitFactor, family1};
  if (IsLocalizerKind(navaid))
    LocalizerX(x, run, run_type);
  else if (navaid == kNavaidGlideSlope)
    GlideSlopeX(x, run, run_type);
  else
    VorX(x, g);
}

// The ILS axis units follow the family: deviation and flag in uA, strength never in uA.
void FitIlsAxisUnits(uint8_t family, uint8_t& units) {
  // Units 0 and 1 do not fit strength and become 2, while 2 and above stay as chosen.
  if (family < 3)
    units = 0;
  else if (units < 2)
    units = 2;
}

void UserFlightXUnits(PlotSettings& plot, const RunSettings& run) {
  const uint8_t system = run.bytFlightCoordSys;
  const uint8_t reference = run.bytFlightRefVar;
  if ((system == kSpherical && (reference == 1 || reference == 2)) ||
      (system == 2 && reference == 1))
    SetXUnits(plot, kXDegrees);
  // The factor is looked at last and wins over the degrees set above, which remain when it is none
  // of these three. The comparison is exact, so the factor has to be one of the constants
  // themselves.
  const double f = plot.dblXUnitFactor;
  if (f == kXFactorNauticalMiles)
    SetXUnits(plot, kXNauticalMiles);
  else if (f == kXFactorMetres)
    SetXUnits(plot, kXMetres);
  else if (f == kXFactorKilometres)
    SetXUnits(plot, kXKilometres);
}

// Back from a user-defined flight: every axis to Default, the X unit from the factor.
void LeaveUserFlight(PlotSettings& plot, const RunSettings& run) {
  // Setting the modes here makes SetScales recompute the axes in the same call, since it tests the
  // modes afterwards.
  plot.bytScaleModeX = plot.bytScaleModeY1 = plot.bytScaleModeY2 = kModeDefault;
  const double f = plot.dblXUnitFactor;
  if (f == kXFactorFeet)
    SetXUnits(plot, run.bytDistUnits != 0 ? kXKilometres : kXFeet);
  else if (f == kXFactorNauticalMiles)
    SetXUnits(plot, kXNauticalMiles);
}

uint8_t AxisMode(const PlotSettings& plot, int axis) {
  return axis == 1 ? plot.bytScaleModeY1 : plot.bytScaleModeY2;
}

} // namespace

uint8_t UserAnalyzeAsFromAnswer(const std::string& answer) {
  // An unreadable answer or one outside 0 to 3 counts as 3. In the default rounding mode a half
  // goes to the even number, so 2.5 gives 2. A 0 is accepted, but SetScales takes it as not yet
  // answered and asks again on its next update of such a flight.
  const std::optional<double> value = ReadPointOrLocaleNumber(answer);
  if (!value || *value < 0 || *value > 3)
    return 3;
  return static_cast<uint8_t>(std::nearbyint(*value));
}

namespace {

// The Y axes the traces call for: their families and how many axes they fill.
void CountAxesInUse(PlotSettings& plot, uint8_t navaid, uint8_t& s1, uint8_t& s2) {
  GetScale1and2(plot, navaid, s1, s2);
  plot.bytY1Kind = s1;
  plot.bytY2Kind = s2;
  // Without a first family the count is 0, even if s2 holds one.
  plot.bytYAxisCount = s1 == kNoScaleFamily ? 0 : (s2 == kNoScaleFamily ? 1 : 2);
}

} // namespace

uint8_t SetScales(SharedState& state, const ScalePanelChoice& panel, uint8_t& bytPrevRunType,
                  const AskUserAnalyzeAs& ask_analyze_as) {
  RunSettings& run = state.udtRunSettings;
  PlotSettings& plot = state.udtPlotSettings;
  const uint8_t navaid = state.udtScenario.NavaidType;
  uint8_t s1 = kNoScaleFamily, s2 = kNoScaleFamily;
  if ((run.bytScaleUpdate & 1) == 0) {
    // The scales a scenario's plot block brought stay as they are, but the axes follow its
    // traces: a count left from the scenario before would draw a trace against an axis
    // that is not shown.
    CountAxesInUse(plot, navaid, s1, s2);
    return 1;
  }
  // Guards the division below and the conversions in the X rules; the 1 stays in the run settings.
  if (run.dblFeetPerUnit == 0)
    run.dblFeetPerUnit = 1;
  const bool ils_kind = navaid != kNavaidVor && navaid != kNavaidTacan;
  const double g = (ils_kind ? kFeetPerNauticalMile : 1) / run.dblFeetPerUnit;
  if (panel.vor_flight_type >= 0)
    plot.bytVorFlightType = static_cast<uint8_t>(panel.vor_flight_type);

  CountAxesInUse(plot, navaid, s1, s2);
  // At least one axis is required, so a plot with no family ends with 0 of 1 scaled and the answer
  // 0.
  int axes_in_use = plot.bytYAxisCount == 0 ? 1 : plot.bytYAxisCount;
  int axes_scaled = 0;
  if (s1 != kNoScaleFamily) {
    if (ils_kind) {
      FitIlsAxisUnits(s1, plot.bytY1Units);
      FitIlsAxisUnits(s2, plot.bytY2Units);
    }
    // The question is put only while no answer is stored, and comes before DefaultX, which chooses
    // the kind of run by it.
    if (run.bytRunType == 4) {
      if (plot.bytUserAnalyzeAs == 0 && ask_analyze_as)
        plot.bytUserAnalyzeAs = UserAnalyzeAsFromAnswer(ask_analyze_as());
      UserFlightXUnits(plot, run);
    } else if (bytPrevRunType == 4) {
      LeaveUserFlight(plot, run);
    }
    if (plot.bytScaleModeX == kModeDefault)
      DefaultX(state, s1, g);
    if (!ils_kind)
      plot.bytTraceCount = plot.bytVorTraceCount == 0 ? 1 : plot.bytVorTraceCount;
    const uint8_t families[] = {s1, s2};
    for (int axis = 1; axis <= axes_in_use; ++axis) {
      // Manual and mode 3 count as scaled without any change; Default counts only when
      // ApplyDefaultYAxis reports success; an axis in another mode keeps the answer at 0.
      const uint8_t mode = AxisMode(plot, axis);
      if (mode == 1 || mode == 3)
        ++axes_scaled;
      else if (mode == kModeDefault &&
               ApplyDefaultYAxis(state, axis, families[axis - 1], panel.strength_in_db))
        ++axes_scaled;
    }
  }
  bytPrevRunType = run.bytRunType;
  // Clears the request in bit 0 and leaves the other bits: 3 becomes 2.
  run.bytScaleUpdate &= static_cast<uint8_t>(~1u);
  return axes_scaled == axes_in_use ? 1 : 0;
}

uint8_t SetScalesOfAxes(SharedState& state, const ScalePanelChoice& panel, uint8_t& bytPrevRunType,
                        const AskUserAnalyzeAs& ask_analyze_as, const ScaleAxes& axes,
                        bool titles) {
  PlotSettings& plot = state.udtPlotSettings;
  uint8_t* const modes[] = {&plot.bytScaleModeX, &plot.bytScaleModeY1, &plot.bytScaleModeY2};
  const bool chosen[] = {axes.x, axes.y1, axes.y2};
  uint8_t kept_modes[3] = {};
  // An axis left out stands as Manual for the recomputation: its values stay, and it still
  // counts as an axis with a scale.
  for (int k = 0; k < 3; ++k) {
    kept_modes[k] = *modes[k];
    if (!chosen[k] && *modes[k] == kModeDefault)
      *modes[k] = kModeManual;
  }
  // Copies, because the recomputation may overwrite the titles.
  const FixedText<101> title1 = plot.strPlotTitle1;
  const FixedText<101> title2 = plot.strPlotTitle2;
  const uint8_t flag = SetScales(state, panel, bytPrevRunType, ask_analyze_as);
  // Only an axis still on Manual gets its mode back: if LeaveUserFlight has set it to Default
  // during the call, the new mode stands.
  for (int k = 0; k < 3; ++k)
    if (!chosen[k] && *modes[k] == kModeManual)
      *modes[k] = kept_modes[k];
  if (!titles) {
    plot.strPlotTitle1 = title1;
    plot.strPlotTitle2 = title2;
  }
  return flag;
}

void GetScale1and2(SharedState& state, uint8_t& bytScale1, uint8_t& bytScale2) {
  GetScale1and2(state.udtPlotSettings, state.udtScenario.NavaidType, bytScale1, bytScale2);
}

} // namespace tessaly
