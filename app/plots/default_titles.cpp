/*
 * Writes the default window, divisions, increment and titles of one Y axis into the plot settings.
 * ApplyDefaultYAxis classifies the run and hands over to the localizer, glide slope or VOR code;
 * each picks a row, stores it with SetAxis and then sets titles and the crossing point.
 * FollowTraceUnitsOnDefaultAxis rewrites only the window, taking its row from the same
 * IlsSignalRow, so both entry points agree on deviation and flag axes. A false result means there
 * is no default, and the plot settings are then unchanged.
 */
#include "plots/default_titles.h"

#include <optional>
#include <string>

#include "common/records_scenario.h"
#include "plots/trace_data_units.h"

namespace tessaly {
namespace {

// A marker stored in place of an X position; of the rows here only the localizer approach uses it.
constexpr float kAxisAtLeftEdge = 99999;

// Values at the two ends of the axis, not minimum and maximum: a flag axis has 0 at the top and
// 1000 at the bottom. The divisions must not be 0, since SetAxis divides by them.
struct YRow {
  double top = 0;
  double bottom = 0;
  int divisions = 10;
};

// Unit codes of an axis: ILS 0 uA, 2 relative amplitude, 3 dB; VOR 0 degrees, 2 dB,
// 3 relative.
constexpr uint8_t kUnitDb = 3;
constexpr uint8_t kUnitRelative = 2;
// Codes 2 and 3 have swapped meanings between ILS and VOR, so the two sets must not be mixed.
constexpr uint8_t kVorUnitDb = 2;
constexpr uint8_t kVorUnitRelative = 3;

uint8_t& AxisUnits(PlotSettings& plot, int axis) {
  return axis == 1 ? plot.bytY1Units : plot.bytY2Units;
}

uint8_t& AxisDivisions(PlotSettings& plot, int axis) {
  return axis == 1 ? plot.bytY1Scale : plot.bytY2Scale;
}

// The increment runs from top to bottom and carries the sign: 100 to -100 in 10 divisions gives
// -20, 0 to 1000 gives 100. The unit code is left to the caller.
void SetAxis(PlotSettings& plot, int axis, const YRow& row) {
  plot.dblYTop[axis] = row.top;
  plot.dblYBottom[axis] = row.bottom;
  AxisDivisions(plot, axis) = static_cast<uint8_t>(row.divisions);
  plot.dblYInc[axis] = (row.bottom - row.top) / row.divisions;
}

// A strength axis in dB or in relative amplitude; the unit code follows the choice.
bool StrengthInDb(PlotSettings& plot, int axis) {
  uint8_t& units = AxisUnits(plot, axis);
  // Codes 0 and 1 are no strength units, for example 0 left from a CDI axis; they turn into dB.
  if (units < 2)
    units = kUnitDb;
  if (units == kUnitDb)
    return true;
  // Relative stays relative, and a code above 3 is brought back to it.
  units = kUnitRelative;
  return false;
}

double FlagFullScale(const PlotSettings& plot) { return plot.bytFlagPercent == 1 ? 100 : 1000; }

void SetIlsTitle(PlotSettings& plot, const char* title, float cross_x) {
  plot.strPlotTitle1 = title;
  plot.strPlotTitle2 = "";
  plot.sngY1AxisX = cross_x;
}

bool LocalizerHasDefault(ScaledRun run) {
  return run == ScaledRun::Approach || run == ScaledRun::Orbit;
}

// The default window of a localizer's deviation or flag axis, in microamperes (flags in the
// percent the plot may show them in).
std::optional<YRow> LocalizerSignalRow(const PlotSettings& plot, uint8_t family, ScaledRun run) {
  // Expects a run that LocalizerHasDefault accepts; any run other than an approach gets the
  // orbit's 500.
  if (family == 1)
    return run == ScaledRun::Approach ? YRow{100, -100, 10} : YRow{500, -500, 10};
  if (family == 2)
    return YRow{0, FlagFullScale(plot), 10};
  return std::nullopt;
}

// A run classed as Other has defaults only when it is a user-defined flight, so an unknown run
// type gets none.
bool GlideSlopeHasDefault(ScaledRun run, bool user_flight) {
  return run != ScaledRun::Other || user_flight;
}

std::optional<YRow> GlideSlopeSignalRow(const PlotSettings& plot, uint8_t family, ScaledRun run,
                                        bool user_flight) {
  const bool user_other = run == ScaledRun::Other && user_flight;
  if (family == 1) {
    // Indexed by the value of ScaledRun, so the order here must match its enumerators.
    constexpr double kHalfRange[] = {100, 250, 500, 400}; // by approach, level, orbit, other
    const double half = kHalfRange[static_cast<int>(run)];
    return YRow{half, -half, 10};
  }
  if (family == 2)
    return YRow{0, user_other ? 500 : FlagFullScale(plot), 10};
  return std::nullopt;
}

// The default window of an ILS deviation or flag axis in the unit of the traces it carries.
std::optional<YRow> IlsSignalRow(const SharedState& state, int axis, uint8_t family) {
  const PlotSettings& plot = state.udtPlotSettings;
  const uint8_t navaid = state.udtScenario.NavaidType;
  const uint8_t run_type = state.udtRunSettings.bytRunType;
  const ScaledRun run = ScaledRunOf(run_type, plot.bytUserAnalyzeAs);
  std::optional<YRow> row;
  // Only ILS navaids get a row; a VOR or TACAN falls through both tests and returns none.
  if (IsLocalizerKind(navaid) && LocalizerHasDefault(run))
    row = LocalizerSignalRow(plot, family, run);
  else if (navaid == kNavaidGlideSlope && GlideSlopeHasDefault(run, run_type == 4))
    row = GlideSlopeSignalRow(plot, family, run, run_type == 4);
  if (row) {
    // Both ends are scaled before SetAxis derives the increment, so the number of divisions stays
    // the same and zero stays in place.
    const double factor = DefaultWindowFactor(plot, navaid, axis, family);
    row->top *= factor;
    row->bottom *= factor;
  }
  return row;
}

bool LocalizerYAxis(SharedState& state, int axis, uint8_t family, ScaledRun run) {
  PlotSettings& plot = state.udtPlotSettings;
  if (!LocalizerHasDefault(run))
    return false;
  const bool approach = run == ScaledRun::Approach;
  YRow row;
  // Deviation and flag families get a row here. Strength has none and is handled next, because its
  // window depends on the axis's unit code.
  if (const std::optional<YRow> signal = IlsSignalRow(state, axis, family))
    row = *signal;
  else if (family == 3)
    row = StrengthInDb(plot, axis) ? YRow{-110, 0, 11} : YRow{0, 1, 10};
  else
    return false;
  SetAxis(plot, axis, row);
  if (approach)
    SetIlsTitle(plot, "Localizer Low Approach", kAxisAtLeftEdge);
  else
    SetIlsTitle(plot, "Localizer Clearance Orbit", 0);
  return true;
}

bool GlideSlopeYAxis(SharedState& state, int axis, uint8_t family, ScaledRun run,
                     bool user_flight) {
  PlotSettings& plot = state.udtPlotSettings;
  if (!GlideSlopeHasDefault(run, user_flight))
    return false;
  const bool user_other = run == ScaledRun::Other && user_flight;
  YRow row;
  if (const std::optional<YRow> signal = IlsSignalRow(state, axis, family)) {
    row = *signal;
  } else if (family == 3) {
    if (user_other) {
      row = {-100, 0, 10};
    } else {
      // An approach shows eleven divisions in either unit; the other runs only in dB.
      const bool db = StrengthInDb(plot, axis);
      // In relative amplitude an approach therefore steps by 1/11, the other runs by 0.1.
      row = db ? YRow{-110, 0, 11} : YRow{0, 1, run == ScaledRun::Approach ? 11 : 10};
    }
  } else {
    return false;
  }
  SetAxis(plot, axis, row);
  switch (run) {
  case ScaledRun::Approach:
    SetIlsTitle(plot, "Glide Slope Low Approach", 0);
    break;
  case ScaledRun::LevelRun:
    // The level run's X window goes from 4 to 1.8 and does not contain 0, so the axis crosses at
    // 3.
    SetIlsTitle(plot, "Glide Slope Constant Alt. Approach", 3);
    break;
  case ScaledRun::Orbit:
    SetIlsTitle(plot, "Glideslope Transverse Structure", 0);
    break;
  case ScaledRun::Other:
    SetIlsTitle(plot, "", 0);
    break;
  }
  return true;
}

void SetVorTitle(PlotSettings& plot) {
  static constexpr const char* kTitles[] = {"VOR Orbital Pattern", "VOR Radial Pattern",
                                            "VOR RNAV Pattern"};
  // Must come before the lookup, since the table has entries for types 0 to 2 only.
  if (plot.bytVorFlightType > 2)
    return; // a fix flight keeps the titles it has
  plot.strPlotTitle1 = kTitles[plot.bytVorFlightType];
  plot.strPlotTitle2 = "";
}

bool VorYAxis(PlotSettings& plot, int axis, uint8_t family, bool strength_in_db) {
  if (plot.bytVorFlightType > 3)
    return false;
  if (family == 2) {
    SetAxis(plot, axis, strength_in_db ? YRow{-110, 0, 11} : YRow{0, 1, 10});
    AxisUnits(plot, axis) = strength_in_db ? kVorUnitDb : kVorUnitRelative;
    SetVorTitle(plot);
    // The general trace count follows the VOR count here, but is at least 1.
    plot.bytTraceCount = plot.bytVorTraceCount == 0 ? 1 : plot.bytVorTraceCount;
  } else if (family == 1) {
    SetAxis(plot, axis, {-5, 5, 10});
    AxisUnits(plot, axis) = 0;
    // A bearing axis fills in a title only when there is none, whereas a strength axis replaces
    // it.
    if (plot.strPlotTitle1.Trimmed().empty())
      SetVorTitle(plot);
  } else {
    return false;
  }
  plot.sngY1AxisX = 0;
  return true;
}

} // namespace

// Analysed-as codes run opposite to run types: 3 is an approach and 1 an orbit. A user flight with
// another code, such as 0 or 9, is Other.
ScaledRun ScaledRunOf(uint8_t run_type, uint8_t user_analyze_as) {
  if (run_type == 1 || (run_type == 4 && user_analyze_as == 3))
    return ScaledRun::Approach;
  if (run_type == 2 || (run_type == 4 && user_analyze_as == 2))
    return ScaledRun::LevelRun;
  if (run_type == 3 || (run_type == 4 && user_analyze_as == 1))
    return ScaledRun::Orbit;
  return ScaledRun::Other;
}

// Whatever is neither a localizer kind nor a glide slope is treated as VOR, TACAN included. Only
// that branch uses strength_in_db; ILS axes go by their unit code.
bool ApplyDefaultYAxis(SharedState& state, int axis, uint8_t family, bool strength_in_db) {
  PlotSettings& plot = state.udtPlotSettings;
  const uint8_t navaid = state.udtScenario.NavaidType;
  const uint8_t run_type = state.udtRunSettings.bytRunType;
  const ScaledRun run = ScaledRunOf(run_type, plot.bytUserAnalyzeAs);
  if (IsLocalizerKind(navaid))
    return LocalizerYAxis(state, axis, family, run);
  if (navaid == kNavaidGlideSlope)
    return GlideSlopeYAxis(state, axis, family, run, run_type == 4);
  return VorYAxis(plot, axis, family, strength_in_db);
}

// Returns false for strength axes and for VOR. It does not look at the axis's scale mode, so
// calling it for a Manual axis would overwrite the user's window.
bool FollowTraceUnitsOnDefaultAxis(SharedState& state, int axis, uint8_t family) {
  const std::optional<YRow> row = IlsSignalRow(state, axis, family);
  if (!row)
    return false;
  SetAxis(state.udtPlotSettings, axis, *row);
  return true;
}

} // namespace tessaly
