/*
 * Checks the scale recomputation through its public calls and compares the plot settings they
 * leave behind. StateFor turns a compact setup into a full shared state with a pending rescale
 * request, every axis in Default mode and marker titles, so a test can tell what was written from
 * what was left alone. A table of scenarios covers the default axes, and the single tests cover
 * requests, changed axes, run type changes and the question about user flights. Several single
 * tests borrow table rows by index (0, 1 and 10), so a new row belongs at the end of the table.
 * The last tests call the helpers for units and scale families directly on a PlotSettings.
 */
#include "plots/default_scales.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/process_locale_test_support.h"
#include "common/records_scenario.h"
#include "plots/plot_scales.h"

namespace tessaly {
namespace {

// Trace output codes for the ILS rows. The VOR and TACAN rows write their codes as plain numbers,
// where 0 leads to the bearing axis and 1 to the strength axis.
constexpr uint8_t kCdi = 0, kFlag = 2, kStrength = 3;

// What a case sets up.
struct ScaleSetup {
  uint8_t navaid;
  uint8_t run_type;
  std::vector<uint8_t> outputs; // trace outputs
  // Also selects the X unit code in StateFor, which tells only metres and nautical miles apart
  // from feet; another factor would be given unit code 0.
  double x_factor = kXFactorFeet;
  double feet_per_unit = 1;
  double course_array_x = 0;
  // An analyze_as of 0 means not chosen yet, which makes a user flight ask. The user-flight rows
  // use 9, which is set but matches none of the codes 1 to 3, so the flight keeps its own scales.
  uint8_t coord_sys = 0, ref_var = 0, analyze_as = 0, vor_flight = 0;
};

// Expected axis. The first value may be larger than the second, and the increment then is
// negative: 250 down to -250 in 10 divisions gives -50.
struct Axis {
  double first, second, inc; // X left, right; Y top, bottom
  int divisions;
  int units;
};

struct ScaleCase {
  const char* name;
  ScaleSetup in;
  Axis x, y1;
  const char* title1;
  // Where the Y axis crosses X; 99999 is the marker value a localizer approach stores instead of a
  // position.
  float cross_x;
  int flag;
};

// Builds the state a recomputation starts from. Fields not set here keep the defaults of the
// records, which is why a row with no X table, such as the VOR fix flight, expects zeros.
SharedState StateFor(const ScaleSetup& c) {
  SharedState state;
  state.udtScenario.NavaidType = c.navaid;
  state.udtScenario.CourseArrayX = c.course_array_x;
  RunSettings& run = state.udtRunSettings;
  run.bytRunType = c.run_type;
  // Bit 1 is the request; without it SetScales would leave the window and titles as they are.
  run.bytScaleUpdate = 1;
  run.dblFeetPerUnit = c.feet_per_unit;
  run.bytFlightCoordSys = c.coord_sys;
  run.bytFlightRefVar = c.ref_var;
  PlotSettings& plot = state.udtPlotSettings;
  // Mode 2 is Default. An axis in mode 1 (Manual) would keep its values and hide the table's
  // result.
  plot.bytScaleModeX = plot.bytScaleModeY1 = plot.bytScaleModeY2 = 2;
  plot.dblXUnitFactor = c.x_factor;
  // Exact comparison of doubles works here because the rows pass the very constants they are
  // compared with.
  plot.bytXUnits = c.x_factor == kXFactorMetres ? 1 : c.x_factor == kXFactorNauticalMiles ? 2 : 0;
  plot.bytXDataUnits = plot.bytXUnits;
  plot.bytUserAnalyzeAs = c.analyze_as;
  plot.bytVorFlightType = c.vor_flight;
  // Marker titles: a row that expects "Kept title" proves that no title was written, while an
  // empty expected title proves that one was cleared.
  plot.strPlotTitle1 = "Kept title";
  plot.strPlotTitle2 = "Kept second";
  // VOR and TACAN plots count their traces in a field of their own, so the count must go where the
  // navaid's code reads it.
  const bool vor = c.navaid == kNavaidVor || c.navaid == kNavaidTacan;
  (vor ? plot.bytVorTraceCount : plot.bytTraceCount) = static_cast<uint8_t>(c.outputs.size());
  // Trace slots start at 1, so the first output goes to slot 1.
  for (std::size_t n = 0; n < c.outputs.size(); ++n)
    plot.bytTraceOutput[static_cast<int>(n) + 1] = c.outputs[n];
  return state;
}

// With this factor the metres row has its course array at -3048 * 3.28084 = -10000 ft, the same
// place as in the feet row.
constexpr double kMetreUnit = 3.280839895013123; // feet per display unit

// Cases spanning the X tables (localizer, glide slope with its coordinate table, VOR) and the
// Y tables. A VOR fix flight keeps its X axis, which stays at the record's zeros.
// clang-format off
const ScaleCase kCases[] = {
  // name, {navaid, run, outputs, f, ft/unit, course X, coord, ref, as, VOR flight},
  //   X {left, right, inc, divisions, units}, Y1 {top, bottom, inc, divisions, units}, title, cross, flag
  {"GsLevelRunCdi", {kNavaidGlideSlope, 2, {kCdi}},
   {4, 1.8, -0.1, 22, 3}, {250, -250, -50, 10, 0}, "Glide Slope Constant Alt. Approach", 3, 1},
  {"LocApproachFeet", {kNavaidLocalizer, 1, {kCdi}, kXFactorFeet, 1, -10000},
   {-10000, 30380, 6076, 7, 0}, {100, -100, -20, 10, 0}, "Localizer Low Approach", 99999, 1},
  {"LocApproachMetres", {kNavaidLocalizer, 1, {kCdi}, kXFactorMetres, kMetreUnit, -3048},
   {-3048, 9260, 1000, 12, 1}, {100, -100, -20, 10, 0}, "Localizer Low Approach", 99999, 1},
  {"LocOrbitFlag", {kNavaidLocalizer, 3, {kFlag}},
   {-40, 40, 5, 16, 3}, {0, 1000, 100, 10, 0}, "Localizer Clearance Orbit", 0, 1},
  {"OffsetLocOrbitStrength", {kNavaidOffsetLocalizer, 3, {kStrength}},
   {-40, 40, 5, 16, 3}, {0, 1, 0.1, 10, 2}, "Localizer Clearance Orbit", 0, 1},
  {"GsApproachStrengthNmi", {kNavaidGlideSlope, 1, {kStrength}, kXFactorNauticalMiles, 6076},
   {0, 5, 1, 5, 2}, {0, 1, 1.0 / 11, 11, 2}, "Glide Slope Low Approach", 0, 1},
  {"GsOrbitCdi", {kNavaidGlideSlope, 3, {kCdi}},
   {-25, 25, 5, 10, 3}, {500, -500, -100, 10, 0}, "Glideslope Transverse Structure", 0, 1},
  {"GsUserSphericalAngleFlag", {kNavaidGlideSlope, 4, {kFlag}, kXFactorFeet, 1, 0, 1, 1, 9},
   {0, 90, 10, 9, 3}, {0, 500, 50, 10, 0}, "", 0, 1},
  {"GsUserCartesianRangeCdi", {kNavaidGlideSlope, 4, {kCdi}, kXFactorFeet, 1, 0, 0, 2, 9},
   {0, 5000, 500, 10, 0}, {400, -400, -80, 10, 0}, "", 0, 1},
  {"GsUserCylindricalFlag", {kNavaidGlideSlope, 4, {kFlag}, kXFactorFeet, 1, 0, 2, 0, 9},
   {0, 5, 0.5, 10, 2}, {0, 500, 50, 10, 0}, "", 0, 1},
  {"VorOrbitalStrength", {kNavaidVor, 3, {1}},
   {0, 360, 30, 12, 0}, {0, 1, 0.1, 10, 3}, "VOR Orbital Pattern", 0, 1},
  {"VorFixBearing", {kNavaidVor, 2, {0}, kXFactorFeet, 1, 0, 0, 0, 0, 3},
   {0, 0, 0, 0, 0}, {-5, 5, 1, 10, 0}, "Kept title", 0, 1},
  {"TacanRadialBearing", {kNavaidTacan, 2, {0}, kXFactorFeet, 6076, 0, 0, 0, 0, 1},
   {0, 20.0 / 6076, 2.0 / 6076, 10, 0}, {-5, 5, 1, 10, 0}, "Kept title", 0, 1},
};
// clang-format on

class SetScalesTable : public testing::TestWithParam<ScaleCase> {};

// The previous run type starts at 0, so no row counts as leaving a user flight. The question
// function is empty because each user-flight row already has its analysed-as code set.
TEST_P(SetScalesTable, GivesTheDefaultAxesAndTitles) {
  const ScaleCase& c = GetParam();
  SharedState state = StateFor(c.in);
  uint8_t prev_run_type = 0;
  ScalePanelChoice panel;
  // The flight type is given twice, here and in the plot settings by StateFor, and the two must
  // agree.
  panel.vor_flight_type = c.in.vor_flight;
  const uint8_t flag = SetScales(state, panel, prev_run_type, nullptr);
  const PlotSettings& plot = state.udtPlotSettings;
  EXPECT_EQ(flag, c.flag);
  EXPECT_DOUBLE_EQ(plot.dblXLeft, c.x.first);
  EXPECT_DOUBLE_EQ(plot.dblXRight, c.x.second);
  // Increments are quotients such as 1/11, so they are compared within a tolerance.
  EXPECT_NEAR(plot.dblXInc, c.x.inc, 1e-12);
  // The count is checked apart from the increment because an X window need not hold a whole number
  // of steps: in the feet row 40380 / 6076 is about 6.6 and 7 is expected.
  EXPECT_EQ(plot.bytXScale, c.x.divisions);
  EXPECT_EQ(plot.bytXUnits, c.x.units);
  EXPECT_DOUBLE_EQ(plot.dblYTop[1], c.y1.first);
  EXPECT_DOUBLE_EQ(plot.dblYBottom[1], c.y1.second);
  EXPECT_NEAR(plot.dblYInc[1], c.y1.inc, 1e-12);
  EXPECT_EQ(plot.bytY1Scale, c.y1.divisions);
  EXPECT_EQ(plot.bytY1Units, c.y1.units);
  EXPECT_EQ(plot.strPlotTitle1.Trimmed(), c.title1);
  EXPECT_EQ(plot.sngY1AxisX, c.cross_x);
  EXPECT_EQ(prev_run_type, c.in.run_type);
  EXPECT_EQ(state.udtRunSettings.bytScaleUpdate & 1, 0);
}

// GoogleTest builds the test name from the row's name, so names must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, SetScalesTable, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A localizer has Y defaults for approach and orbit only. On a level run the axis code returns
// before it writes anything, so the title and the zero division count survive and the result is 0.
TEST(SetScales, ALocalizerLevelRunHasNoDefaultAndSetsNoTitle) {
  ScaleSetup c = kCases[1].in;
  c.run_type = 2;
  SharedState state = StateFor(c);
  uint8_t prev = 0;
  EXPECT_EQ(SetScales(state, {}, prev, nullptr), 0);
  EXPECT_EQ(state.udtPlotSettings.strPlotTitle1.Trimmed(), "Kept title");
  EXPECT_EQ(state.udtPlotSettings.bytY1Scale, 0);
}

// Row 10 is the VOR orbital row. Without traces no Y axis is in use, so the count is 0 and there
// is nothing to draw, although the flight type has defaults.
TEST(SetScales, ThreeVorFamiliesOrNoTraceGiveNoPlot) {
  ScaleSetup c = kCases[10].in;
  c.outputs = {};
  SharedState state = StateFor(c);
  uint8_t prev = 0;
  EXPECT_EQ(SetScales(state, {}, prev, nullptr), 0);
  EXPECT_EQ(state.udtPlotSettings.bytYAxisCount, 0);
}

// The first call clears the request. The run type is then changed without a new request, so the
// approach window must stay, and prev must still name run type 1, the last one recomputed.
TEST(SetScales, ASecondCallWithoutARequestChangesNothing) {
  SharedState state = StateFor(kCases[1].in);
  uint8_t prev = 0;
  ASSERT_EQ(SetScales(state, {}, prev, nullptr), 1);
  const PlotSettings before = state.udtPlotSettings;
  state.udtRunSettings.bytRunType = 3;
  EXPECT_EQ(SetScales(state, {}, prev, nullptr), 1);
  EXPECT_EQ(state.udtPlotSettings.dblXLeft, before.dblXLeft);
  EXPECT_EQ(state.udtPlotSettings.strPlotTitle1, before.strPlotTitle1);
  EXPECT_EQ(prev, 1);
}

TEST(SetScales, ScalesReadFromAScenarioKeepTheirValuesButTheAxesFollowTheTraces) {
  // A localizer scenario whose plot block gives CDI and signal strength, opened after a
  // scenario with CDI alone: no rescaling is asked for, yet the strength trace needs the
  // second axis drawn.
  ScaleSetup c = kCases[1].in;
  c.outputs = {kCdi, kStrength};
  SharedState state = StateFor(c);
  PlotSettings& plot = state.udtPlotSettings;
  // No request, as after reading a scenario; only the assignment of traces to axes may still
  // change.
  state.udtRunSettings.bytScaleUpdate = 0;
  plot.bytYAxisCount = 1;
  plot.dblYTop[2] = -110;
  plot.dblYBottom[2] = 0;
  // Equal to the run type of the row, so nothing here looks like a change of run.
  uint8_t prev = 1;
  EXPECT_EQ(SetScales(state, {}, prev, nullptr), 1);
  EXPECT_EQ(plot.bytYAxisCount, 2);
  // CDI is trace 1 and takes axis 1; signal strength belongs to another family and moves trace 2
  // to axis 2.
  EXPECT_EQ(plot.bytTraceAxis[2], 2);
  EXPECT_EQ(plot.dblYTop[2], -110);
  EXPECT_EQ(plot.dblYBottom[2], 0);
  EXPECT_EQ(plot.strPlotTitle1.Trimmed(), "Kept title");
}

// A glide-slope approach with a CDI and a strength axis, every axis in Default mode, as a
// scenario's plot block leaves it; the dialog's user changed some axes only.
TEST(SetScalesOfAxes, OnlyTheChangedAxesTakeTheirDefaultAndTitlesOnlyUnderAutoTitling) {
  struct Case {
    const char* name;
    ScaleAxes axes;
    bool titles;
    // Which axes should end up with default values.
    bool x_default, y1_default, y2_default;
    const char* title1;
  };
  const Case kAxisCases[] = {
      {"Nothing", {false, false, false}, false, false, false, false, "Kept title"},
      {"Y1Only", {false, true, false}, false, false, true, false, "Kept title"},
      {"Y2WithAutoTitling",
       {false, false, true},
       true,
       false,
       false,
       true,
       "Glide Slope Low Approach"},
      {"XOnlyUnderAutoTitling", {true, false, false}, true, true, false, false, "Kept title"},
      {"All", {}, true, true, true, true, "Glide Slope Low Approach"},
  };
  for (const Case& c : kAxisCases) {
    SCOPED_TRACE(c.name);
    SharedState state = StateFor({kNavaidGlideSlope, 1, {kCdi, kStrength}});
    PlotSettings& plot = state.udtPlotSettings;
    // The starting values differ from the glide slope defaults, so an overwritten axis shows: the
    // Y tops become 100 and -110 instead of 7, and the second axis gets 11 divisions instead of 7.
    plot.dblXLeft = 0;
    plot.dblXRight = 5;
    plot.dblXInc = 0.5;
    plot.bytXScale = 10;
    for (int axis : {1, 2}) {
      plot.dblYTop[axis] = 7;
      plot.dblYBottom[axis] = -7;
      plot.dblYInc[axis] = 0.125;
    }
    plot.bytY2Scale = 7;
    plot.sngY1AxisX = 99999;
    // A previous run type of 4 would reset the modes to Default, so the approach's own type is
    // used.
    uint8_t prev = 1;
    EXPECT_EQ(SetScalesOfAxes(state, {}, prev, nullptr, c.axes, c.titles), 1);
    EXPECT_EQ(plot.dblXInc != 0.5, c.x_default);
    EXPECT_EQ(plot.dblYTop[1] != 7, c.y1_default);
    EXPECT_EQ(plot.dblYTop[2] != 7, c.y2_default);
    EXPECT_EQ(plot.bytY2Scale != 7, c.y2_default);
    EXPECT_EQ(plot.strPlotTitle1.Trimmed(), c.title1);
    // Titles come with a default Y row, so changing X alone clears nothing even with titles
    // allowed.
    EXPECT_EQ(plot.strPlotTitle2.Trimmed(),
              c.titles && (c.y1_default || c.y2_default) ? "" : "Kept second");
    // The crossing point belongs to the Y row and not to the titles: it is taken whenever either Y
    // axis gets its default, also with titles off.
    EXPECT_EQ(plot.sngY1AxisX == 99999, !c.y1_default && !c.y2_default);
    // The modes stay what the user left them.
    EXPECT_EQ(plot.bytScaleModeX, 2);
    EXPECT_EQ(plot.bytScaleModeY1, 2);
    EXPECT_EQ(plot.bytScaleModeY2, 2);
    // The request is used up even when no axis was allowed to change.
    EXPECT_EQ(state.udtRunSettings.bytScaleUpdate & 1, 0);
  }
}

// Previous run type 4 with a current approach means a user flight was left, so Manual modes go
// back to Default. That call stores 1 in prev, so a Manual mode set afterwards survives the next
// recomputation.
TEST(SetScales, LeavingAUserFlightResetsTheModesToDefaultOnce) {
  SharedState state = StateFor(kCases[1].in);
  PlotSettings& plot = state.udtPlotSettings;
  plot.bytScaleModeX = plot.bytScaleModeY1 = plot.bytScaleModeY2 = 1;
  uint8_t prev = 4;
  EXPECT_EQ(SetScales(state, {}, prev, nullptr), 1);
  EXPECT_EQ(plot.bytScaleModeX, 2);
  EXPECT_EQ(plot.dblXLeft, -10000);
  plot.bytScaleModeX = 1;
  // The first call cleared the request, so it has to be raised again.
  state.udtRunSettings.bytScaleUpdate = 1;
  EXPECT_EQ(SetScales(state, {}, prev, nullptr), 1);
  EXPECT_EQ(plot.bytScaleModeX, 1);
}

// Row 0 has analysed-as 0, so the first recomputation asks. The answer "2" is stored and gives the
// level run title; the second finds the code set and must not ask again.
TEST(SetScales, AUserFlightIsAskedHowToAnalyseOnlyWhileUnset) {
  ScaleSetup c = kCases[0].in;
  c.run_type = 4;
  SharedState state = StateFor(c);
  int asked = 0;
  uint8_t prev = 0;
  const AskUserAnalyzeAs ask = [&asked] {
    ++asked;
    return std::string("2");
  };
  EXPECT_EQ(SetScales(state, {}, prev, ask), 1);
  EXPECT_EQ(state.udtPlotSettings.bytUserAnalyzeAs, 2);
  EXPECT_EQ(state.udtPlotSettings.strPlotTitle1.Trimmed(), "Glide Slope Constant Alt. Approach");
  state.udtRunSettings.bytScaleUpdate = 1;
  SetScales(state, {}, prev, ask);
  EXPECT_EQ(asked, 1);
}

TEST(SetScales, AnalysedAsAnswersOutsideOneToThreeMeanApproach) {
  for (const auto& [answer, expected] : std::vector<std::pair<std::string, int>>{
           {"1", 1}, {"3", 3}, {"", 3}, {"28", 3}, {"abc", 3}, {"4", 3}, {"-1", 3}})
    EXPECT_EQ(UserAnalyzeAsFromAnswer(answer), expected) << answer;
}

// Fractions round to the nearest code (0.9 gives 1, 2.4 gives 2), and text, nan and inf fall back
// to 3. A decimal point must work even when the process locale uses a comma.
TEST(SetScales, AnalysedAsAnswerReadsAlikeUnderAPointAndACommaProcessLocale) {
  for (const auto kind : {ScopedProcessLocale::Kind::Point, ScopedProcessLocale::Kind::Comma}) {
    ScopedProcessLocale locale(kind);
    for (const auto& [answer, expected] : std::vector<std::pair<std::string, int>>{
             {"2", 2}, {" 1 ", 1}, {"0.9", 1}, {"2.4", 2}, {"x2", 3}, {"nan", 3}, {"inf", 3}})
      EXPECT_EQ(UserAnalyzeAsFromAnswer(answer), expected) << answer;
  }
  // Under a comma locale the comma is accepted as the decimal sign too, so "0,9" rounds to 1.
  ScopedProcessLocale comma(ScopedProcessLocale::Kind::Comma);
  EXPECT_EQ(UserAnalyzeAsFromAnswer("0,9"), 1);
}

struct UnitCase {
  std::vector<uint8_t> outputs;
  uint8_t run_type;
  uint8_t x_units_before;
  int y1_units, y2_units, x_units;
};

// Y units follow the family on each axis: CDI then strength gives 0 and 3, strength then flag
// gives 3 and 0. X code 3 becomes 0 on an approach, while code 1 becomes 3 on a level run.
TEST(CheckForCorrectScales, FitsAxisUnitsToFamiliesAndRuns) {
  const UnitCase cases[] = {
      {{kCdi, kStrength}, 1, 3, 0, 3, 0}, {{kStrength, kFlag}, 2, 1, 3, 0, 3},
      {{kFlag}, 3, 0, 0, 3, 0},           {{kCdi, kFlag, kStrength}, 4, 3, 3, 3, 0},
      {{kStrength}, 4, 2, 3, 3, 2},
  };
  for (const UnitCase& c : cases) {
    PlotSettings plot;
    plot.bytY1Units = plot.bytY2Units = 0;
    plot.bytXUnits = plot.bytXDataUnits = c.x_units_before;
    plot.bytTraceCount = static_cast<uint8_t>(c.outputs.size());
    for (std::size_t n = 0; n < c.outputs.size(); ++n)
      plot.bytTraceOutput[static_cast<int>(n) + 1] = c.outputs[n];
    CheckForCorrectScales(plot, c.run_type, kNavaidLocalizer);
    // The run type is cast because a uint8_t would be printed as a character.
    EXPECT_EQ(plot.bytY1Units, c.y1_units) << int(c.run_type);
    EXPECT_EQ(plot.bytY2Units, c.y2_units) << int(c.run_type);
    EXPECT_EQ(plot.bytXUnits, c.x_units) << int(c.run_type);
    EXPECT_EQ(plot.bytXDataUnits, c.x_units) << int(c.run_type);
  }
}

// Two axes can carry two families. With a third, both results are the no-family value, rather than
// the first two being kept.
TEST(GetScale1and2, ThreeIlsFamiliesGiveNoScale) {
  PlotSettings plot;
  plot.bytTraceCount = 3;
  plot.bytTraceOutput[1] = kCdi;
  plot.bytTraceOutput[2] = kFlag;
  plot.bytTraceOutput[3] = kStrength;
  uint8_t s1 = 0, s2 = 0;
  GetScale1and2(plot, kNavaidLocalizer, s1, s2);
  EXPECT_EQ(s1, kNoScaleFamily);
  EXPECT_EQ(s2, kNoScaleFamily);
}

} // namespace
} // namespace tessaly
