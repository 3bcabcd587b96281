/*
 * Pins the numbers and side effects of the starting records: the catalogue lookup, the approach,
 * level-run and orbit flight types, the initial flights and the trace defaults. The flight-type
 * tests share a fixture that is built anew for each test, but the cases looped over inside one
 * test run in order on the same state. Stored lengths are expected to follow the length unit
 * factor, while altitudes are expected to stay as they are. The remaining tests build their own
 * small records.
 */
#include "panel/navaid_defaults.h"

#include <gtest/gtest.h>

#include "common/units.h"
#include "plots/tolerance_zone_reset.h"

namespace tessaly {
namespace {

TEST(DefaultCatalogueIndexTest, FindsTheDefaultNameAsTheCatalogueHoldsIt) {
  struct Case {
    const char* what;
    std::vector<const char*> names;
    uint8_t expected;
  };
  // Positions count from 1. An absent name and an empty catalogue both give 1, so a result of 1
  // does not prove a match.
  const Case kCases[] = {
      {"absent: the first entry", {"SB-8", "NULL-12"}, 1},
      {"letter case and blanks around do not count", {"SB-8", "  wi14-10 "}, 2},
      {"the later of two matches", {"WI14-10", "SB-8", "Wi14-10"}, 3},
      {"an empty catalogue", {}, 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    NameCatalogue catalogue;
    uint8_t count = 0;
    for (const char* name : c.names)
      AppendCatalogueName(catalogue, count, name);
    EXPECT_EQ(DefaultCatalogueIndex(catalogue, count, "WI14-10"), c.expected);
  }
}

// Counts the clearings of the tolerance evaluation's zone limits that the flight types ask for.
struct CountedZoneReset : ToleranceZoneReset {
  void ClearToleranceZoneLimits() override { ++cleared; }
  int cleared = 0;
};

// Gives each test a fresh state and a counting zone reset, installed globally for as long as the
// fixture lives.
class FlightTypeTest : public ::testing::Test {
protected:
  FlightTypeTest() {
    state_.udtScenario.LengthUnitFactor = 1;
    // Trace 2 is current and its filter starts on, so a flight type that forbids filtering has to
    // clear it visibly, and one that allows it has to leave the 1 alone.
    state_.udtPlotSettings.bytCurTrace = 2;
    state_.udtPlotSettings.bytTraceFilter[2] = 1;
    TheToleranceZoneReset.Install(&zones_);
  }
  // The destructor body runs before zones_ is destroyed, so the global link never points to a dead
  // object.
  ~FlightTypeTest() override { TheToleranceZoneReset.Install(nullptr); }
  SharedState state_;
  CountedZoneReset zones_;
};

TEST_F(FlightTypeTest, OrbitArcFollowsTheNavaidKind) {
  struct Case {
    double arc;
    double start_deg, stop_deg;
  };
  // Arc 0 gives the wide sweep of 40 degrees to either side; the nonzero values 1 and 4 both give
  // 25.
  constexpr Case kCases[] = {{0, -40, 40}, {1, -25, 25}, {4, -25, 25}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.arc);
    const FlightTypeResult result = InitOrbitRecords(state_, c.arc, false);
    EXPECT_TRUE(result.values_set);
    EXPECT_FALSE(result.filter_allowed);
    EXPECT_EQ(state_.udtRunSettings.dblFlightStart, c.start_deg);
    EXPECT_EQ(state_.udtRunSettings.dblFlightStop, c.stop_deg);
    EXPECT_EQ(state_.udtRunSettings.dblFlightAltitude, 1500);
    EXPECT_EQ(state_.udtRunSettings.bytFlightRefVar, 12);
    EXPECT_EQ(state_.udtPlotSettings.bytTraceFilter[2], 0);
  }
}

// The runway length is already in the display unit: the approach ends at its stop end.
TEST_F(FlightTypeTest, ApproachEndsAtTheStopEndInEveryUnit) {
  struct Case {
    double luf;
    double runway;
    uint8_t nav_type;
    double stop;
  };
  // A runway of 10000 ft is 3048 m. Scaling the stored 3048 by the unit factor again would end the
  // approach near -929 instead of -3048. For the glide slope and the offset localizer the stop is
  // 0 whatever the runway length.
  const Case kCases[] = {{1, 10000, kNavaidLocalizer, -10000},
                         {1 / kFeetPerMetre, 3048, kNavaidLocalizer, -3048},
                         {1 / kFeetPerMetre, 3048, kNavaidGlideSlope, 0},
                         {1, 10000, kNavaidOffsetLocalizer, 0}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.stop);
    state_.udtScenario.LengthUnitFactor = c.luf;
    state_.udtScenario.RunwayLength = c.runway;
    const FlightTypeResult result = InitILS3Records(state_, c.nav_type, false);
    EXPECT_TRUE(result.filter_allowed);
    EXPECT_EQ(state_.udtRunSettings.dblFlightStop, c.stop);
    // Unlike the runway length, this default is given in feet and must be scaled: 24304 ft becomes
    // about 7408 m. The threshold altitude below stays 55 in both units.
    EXPECT_DOUBLE_EQ(state_.udtRunSettings.dblFlightStart, 24304 * c.luf);
    EXPECT_DOUBLE_EQ(state_.udtRunSettings.dblFlightLinearStep, 50 * c.luf);
    EXPECT_EQ(state_.udtRunSettings.dblAltAtThreshold, 55);
    EXPECT_EQ(state_.udtPlotSettings.bytTraceFilter[2], 1);
  }
}

TEST_F(FlightTypeTest, LevelRunKeepsTheDistanceAxisForTheNextApproach) {
  PlotSettings& plot = state_.udtPlotSettings;
  plot.bytXDataUnits = plot.bytXUnits = 2; // nmi
  // The level run saves the old code 2 and then sets both axis codes to 3.
  InitLevelRunRecords(state_, false);
  EXPECT_EQ(plot.bytSavedXUnits, 2);
  EXPECT_EQ(plot.bytXDataUnits, 3);
  EXPECT_EQ(plot.bytXUnits, 3);
  // The axis already holds 3 here. Saving it again would overwrite the 2, and the next approach
  // could not return to it.
  InitLevelRunRecords(state_, false); // a second time keeps the saved code
  EXPECT_EQ(plot.bytSavedXUnits, 2);
  InitILS3Records(state_, kNavaidLocalizer, false);
  EXPECT_EQ(plot.bytXDataUnits, 2);
  EXPECT_EQ(plot.bytXUnits, 2);
}

TEST_F(FlightTypeTest, KeptFlightValuesChangeOnlyAxisCodesAndTheFilter) {
  // This bit alone makes KeepFlightValues true, as no file is being read.
  state_.lngStateBits |= kStateKeepFlightValues;
  ASSERT_TRUE(KeepFlightValues(state_));
  RunSettings& run = state_.udtRunSettings;
  // Arbitrary marker values, so that any write to the flight fields shows up.
  run.dblFlightStart = 123;
  run.dblFlightStop = 456;
  run.dblFlightAltitude = 789;
  const FlightTypeResult result = InitLevelRunRecords(state_, KeepFlightValues(state_));
  EXPECT_FALSE(result.values_set);
  EXPECT_EQ(run.dblFlightStart, 123);
  EXPECT_EQ(run.dblFlightStop, 456);
  EXPECT_EQ(run.dblFlightAltitude, 789);
  EXPECT_EQ(state_.udtPlotSettings.bytXDataUnits, 3);
  EXPECT_EQ(state_.udtPlotSettings.bytTraceFilter[2], 0);

  // With the state bits cleared, only bytSuppressInit is left to make KeepFlightValues true.
  state_.lngStateBits = 0;
  state_.bytSuppressInit = 1;
  EXPECT_TRUE(KeepFlightValues(state_));
}

TEST_F(FlightTypeTest, EveryFlightTypeStartsByClearingTheFlightState) {
  // 7 has the three lowest bits set. The expected 5 shows that only the bit of value 2 is cleared
  // and its neighbours survive.
  state_.udtPlotSettings.bytPlotFlags = 7;
  // Passing true for keep_values proves that the reset comes before the early stop. The flag is
  // already cleared after this first call, so it is the counter that shows the other two calls
  // reset as well.
  InitILS3Records(state_, 0, true);
  InitLevelRunRecords(state_, true);
  InitOrbitRecords(state_, 0, true);
  EXPECT_EQ(zones_.cleared, 3);
  EXPECT_EQ(state_.udtPlotSettings.bytPlotFlags, 5); // "Remove Alignment Biases" cleared
}

TEST(InitialFlightTest, LengthsScaleAltitudesDoNot) {
  RunSettings run;
  const double metre = 1 / kFeetPerMetre;
  ApplyInitialFlight(run, InitialFlightKind::Localizer, metre);
  EXPECT_DOUBLE_EQ(run.dblFlightStart, 24300 * metre);
  EXPECT_DOUBLE_EQ(run.dblFlightStop, -11000 * metre);
  EXPECT_EQ(run.dblFlightAltitude, 1000);
  EXPECT_EQ(run.dblAltAtThreshold, 55);
  EXPECT_EQ(run.dblMinAltitude, 20);
  // 200 divided by 1.68780986 is 118.49676, compared in single precision because the field is a
  // float.
  EXPECT_FLOAT_EQ(run.sngVelocity, 118.49676f);
  // Only the lowest bit is tested, so other scale bits may hold anything.
  EXPECT_EQ(run.bytScaleUpdate & 1, 1);

  // The marker 7 must survive, as the VOR or TACAN flight leaves the angular step untouched.
  run.dblFlightAngularStep = 7;
  ApplyInitialFlight(run, InitialFlightKind::VorOrTacan, 1);
  EXPECT_EQ(run.dblMinAltitude, 50);
  EXPECT_EQ(run.dblFlightAngularStep, 7);
}

TEST(TraceDefaultsTest, TraceOneAloneOnWithNarrowWidths) {
  PlotSettings plot;
  // Trace arrays are indexed by trace number, 1 to 4. Starting with every trace on and a width of
  // 3.64 makes sure the defaults really overwrite old values.
  for (int i = 1; i <= 4; ++i) {
    plot.bytTraceOn[i] = 1;
    plot.dblTraceCrsWidth[i] = 3.64;
  }
  // Only trace 1 receives these two values; finding them in traces 2 to 4 afterwards proves the
  // copy.
  plot.dblTraceCaptureAng[1] = 1.7;
  plot.dblTraceClrCrsSep[1] = -18;
  // A legend typed by the user must outlive the reset.
  plot.strLegend[2] = "Mine";
  InitTraceDefaults(plot, 1, 1);
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(plot.dblTraceCrsWidth[i], 0.7);
    EXPECT_EQ(plot.dblTraceClrWidth[i], 0.7);
    EXPECT_EQ(plot.bytTraceOn[i], i == 1 ? 1 : 0);
    EXPECT_EQ(plot.bytTraceSignal[i], 2);
    EXPECT_EQ(plot.dblTraceCaptureAng[i], 1.7);
    EXPECT_EQ(plot.dblTraceClrCrsSep[i], -18);
    EXPECT_EQ(plot.bytTracePathCorr[i], 1);
    EXPECT_EQ(plot.bytTraceScaleCode[i], 1);
    EXPECT_EQ(plot.bytTraceAuxCode[i], 1);
  }
  EXPECT_EQ(plot.bytTraceCount, 1);
  EXPECT_EQ(plot.strLegend[2].Trimmed(), "Mine");
}

} // namespace
} // namespace tessaly
