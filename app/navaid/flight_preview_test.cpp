/*
 * Checks the ILS preview's geometry without a window: the bounds of each flight kind, the
 * generated points, and the tick steps and labels of the axes. The helpers build scenario and run
 * records, and each test changes only the fields it is about, so an expected value can be worked
 * out by hand from the numbers in sight. Most tests pass 1 display unit per foot, which keeps x
 * and y in feet like the heights. Failures are checked through what the functions hand back: a
 * changed kind for bounds, an empty list for points.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/number_text.h"
#include "navaid/flight_preview_axes.h"
#include "navaid/flight_preview_points.h"
#include "navaid/flight_preview_test_support.h"

namespace tessaly {
namespace {

// Radians per degree, for std::tan; the settings hold their angles in degrees.
constexpr double kDeg = 3.14159265358979 / 180;

using testing::DefaultApproach;
using testing::LevelRun;

// The runway is the same for all tests; only the navaid type and the array's position decide how
// bounds and points differ.
ScenarioRecord Site(std::uint8_t navaid, double array_x, double array_y) {
  ScenarioRecord scenario;
  scenario.NavaidType = navaid;
  scenario.CourseArrayX = array_x;
  scenario.CourseArrayY = array_y;
  scenario.RunwayLength = 10000;
  scenario.RunwayWidth = 150;
  return scenario;
}

// A sweep from -30 to 30 degrees at 10000 ft.
RunSettings Orbit(double step_deg, double altitude_ft) {
  RunSettings run;
  run.bytRunType = kPreviewOrbit;
  run.dblFlightRange = 10000;
  // With a range of 10000 the ends lie at y = 10000 * sin(30) = 5000 on either side of the
  // centreline.
  run.dblFlightStart = -30;
  run.dblFlightStop = 30;
  run.dblFlightAngularStep = step_deg;
  run.dblFlightAltitude = altitude_ft;
  return run;
}

// One table covers all kinds, so a change to the shared separating or widening step shows up in
// several rows at once.
TEST(FlightPreviewBounds, FollowTheFlightKind) {
  const RunSettings level = LevelRun(1, 2, 1000);
  const RunSettings orbit = Orbit(1, 1000);
  RunSettings flat_level = level;
  flat_level.dblFlightStop = flat_level.dblFlightStart;
  RunSettings ground_orbit = orbit;
  ground_orbit.dblFlightAltitude = 0;
  // The distances from the array at which 1000 ft is seen under 1 and 2 degrees: about 57290 and
  // 28636 ft. The smaller angle gives the farther end, so r1 is the upper x bound.
  const double r1 = 1000 / std::tan(1 * kDeg), r2 = 1000 / std::tan(2 * kDeg);
  struct Case {
    const char* name;
    std::uint8_t kind;
    ScenarioRecord scenario;
    RunSettings run;
    FlightBounds expected;
  };
  // The margin is 5 % of the width on each side. For the approach that is 0.05 * 24304 = 1215.2,
  // and the height tops out at 24304 * tan(3) + 55 = 1328.7 plus 66.4. The glide slope's 990 comes
  // from its offset: 400 + 500 = 900, mirrored to -900, then 5 % of 1800 added.
  const std::vector<Case> cases = {
      // On the centreline y is 0 at both ends: separated, symmetric, widened.
      {"localizer approach",
       kPreviewApproach,
       Site(kNavaidLocalizer, 11000, 0),
       DefaultApproach(),
       {-1215.2f, 25519.2f, -550, 550, -66.4f, 1395.2f}},
      // The bounds use the array's offset, the points do not (below).
      {"glide slope approach",
       kPreviewApproach,
       Site(kNavaidGlideSlope, 1000, 400),
       DefaultApproach(),
       {-1215.2f, 25519.2f, -990, 990, -66.4f, 1395.2f}},
      // Wholly on the approach side: the view reaches back to the glide slope's threshold.
      {"level run",
       kPreviewLevelRun,
       Site(kNavaidGlideSlope, 1000, 0),
       level,
       {float(-0.05 * (r1 - 1000)), float(-1000 + r1 + 0.05 * (r1 - 1000)), -550, 550, -50, 1050}},
      {"level run behind the array",
       kPreviewLevelRun,
       Site(kNavaidLocalizer, 100000, 0),
       level,
       {float(-100000 + r2 - 0.05 * (r1 - r2)), float(-100000 + r1 + 0.05 * (r1 - r2)), -550, 550,
        -50, 1050}},
      // Equal elevations would give the view no width.
      {"level run, equal elevations",
       kPreviewLevelRun,
       Site(kNavaidLocalizer, 100000, 0),
       flat_level,
       {float(-100000 + r1 - 550), float(-100000 + r1 + 550), -550, 550, -50, 1050}},
      {"orbit",
       kPreviewOrbit,
       Site(kNavaidLocalizer, 11000, 0),
       orbit,
       {-11000, 11000, -5500, 5500, 0, 1100}},
      // An orbit on the ground has no height to tick.
      {"orbit at altitude 0",
       kPreviewOrbit,
       Site(kNavaidGlideSlope, 1000, 0),
       ground_orbit,
       {-500, 10500, -5500, 5500, -500, 500}},
      {"user-defined flight", 4, Site(kNavaidLocalizer, 11000, 0), DefaultApproach(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // GetFlightBounds can overwrite its kind argument, so it gets a copy and the row keeps the
    // value to compare with.
    std::uint8_t kind = c.kind;
    const FlightBounds b = GetFlightBounds(kind, c.scenario, c.run, 1);
    EXPECT_EQ(kind, c.kind);
    EXPECT_NEAR(b.xmin, c.expected.xmin, 0.5);
    EXPECT_NEAR(b.xmax, c.expected.xmax, 0.5);
    EXPECT_NEAR(b.ymin, c.expected.ymin, 0.5);
    EXPECT_NEAR(b.ymax, c.expected.ymax, 0.5);
    EXPECT_NEAR(b.zmin, c.expected.zmin, 0.5);
    EXPECT_NEAR(b.zmax, c.expected.zmax, 0.5);
    // Kind 4 keeps all its bounds at 0 and has no range to tick; the drawn kinds must yield a step
    // on both axes.
    if (c.kind <= kPreviewOrbit) {
      EXPECT_GT(PickTickStep(b.ymin, b.ymax), 0);
      EXPECT_GT(PickTickStep(b.zmin, b.zmax), 0);
    }
  }
}

// A level run divides the altitude by the tangent of its elevation, so a start of 0 degrees has no
// finite distance. The bounds report this through kind, the points by being empty.
TEST(FlightPreviewBounds, AnElevationWithoutTangentFails) {
  const RunSettings level = LevelRun(0, 2, 1000);
  std::uint8_t kind = kPreviewLevelRun;
  GetFlightBounds(kind, Site(kNavaidGlideSlope, 1000, 0), level, 1);
  EXPECT_EQ(kind, kPreviewBoundsFailed);
  EXPECT_TRUE(MakeLevelRunPoints(Site(kNavaidGlideSlope, 1000, 0), level, 1).size() == 0);
}

TEST(FlightPreviewPoints, ApproachDescendsInsideTheInterceptAndHoldsTheMinimum) {
  const ScenarioRecord site = Site(kNavaidLocalizer, 11000, 0);
  const FlightPoints points = MakeApproachPoints(site, DefaultApproach(), 1);
  // 24304 / 50 = 486.08, so 486 whole steps fit after the first point and the last one stops at
  // 24304 - 24300 = 4, short of the threshold.
  ASSERT_EQ(points.size(), 487u);
  EXPECT_NEAR(points.x.front(), 24304, 0.01);
  EXPECT_NEAR(points.x.back(), 4, 0.01);
  const double intercept_ft = 24304 * std::tan(3 * kDeg) + 55;
  EXPECT_NEAR(points.z[0], intercept_ft, 0.01);
  // Point 1, at 24254, still has the intercept height; each step of 50 ft lowers the path by about
  // 2.6 ft only from point 2 on.
  EXPECT_NEAR(points.z[1], intercept_ft, 0.01) << "descends from the first point inside";
  EXPECT_NEAR(points.z[2], intercept_ft - 50 * std::tan(3 * kDeg), 0.01);
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_GE(points.z[i], 20);
    EXPECT_EQ(points.y[i], 0);
  }

  // Level at the threshold height, raised to the minimum.
  RunSettings level = DefaultApproach();
  // A zero elevation is valid here because the approach multiplies by the tangent instead of
  // dividing by it. The height stays at 10 ft and the minimum of 20 replaces it.
  level.dblFlightElevation = 0;
  level.dblAltAtThreshold = 10;
  for (const float z : MakeApproachPoints(site, level, 1).z)
    EXPECT_EQ(z, 20);
}

TEST(FlightPreviewPoints, ApproachRunsFromStartTowardsStop) {
  // The offset of 400 would show up in y if the points used the array's position.
  const ScenarioRecord glide_slope = Site(kNavaidGlideSlope, 1000, 400);
  RunSettings inbound = DefaultApproach();
  inbound.dblFlightStart = 2000;
  inbound.dblFlightStop = 1000;
  RunSettings outbound = inbound;
  // The step stays +50 in both runs: Start and Stop alone decide the direction. Both ends are
  // included, so 1000 / 50 + 1 = 21 points.
  std::swap(outbound.dblFlightStart, outbound.dblFlightStop);
  const FlightPoints in = MakeApproachPoints(glide_slope, inbound, 1);
  const FlightPoints out = MakeApproachPoints(glide_slope, outbound, 1);
  ASSERT_EQ(in.size(), 21u);
  ASSERT_EQ(out.size(), 21u);
  EXPECT_LT(in.x[1] - in.x[0], 0);
  EXPECT_GT(out.x[1] - out.x[0], 0);
  EXPECT_EQ(in.y[5], 0) << "a glide slope's approach is on the centreline";

  RunSettings no_length = inbound;
  no_length.dblFlightStop = no_length.dblFlightStart;
  RunSettings no_step = inbound;
  no_step.dblFlightLinearStep = 0;
  // 99000 ft in steps of 1 needs far more than kMaxPreviewPoints; the result must be empty, not
  // cut off at the limit.
  RunSettings too_many = inbound;
  too_many.dblFlightStart = 100000;
  too_many.dblFlightLinearStep = 1;
  for (const RunSettings& run : {no_length, no_step, too_many})
    EXPECT_EQ(MakeApproachPoints(glide_slope, run, 1).size(), 0u);
}

TEST(FlightPreviewPoints, LevelRunAndOrbit) {
  // Equal elevations still give a level run two points, whereas an approach with equal ends gives
  // none. The step is set because LevelRun leaves it alone and a step of 0 yields nothing.
  RunSettings level = LevelRun(2, 2, 1000);
  level.dblFlightLinearStep = 1;
  const FlightPoints run = MakeLevelRunPoints(Site(kNavaidLocalizer, 11000, 30), level, 1);
  ASSERT_EQ(run.size(), 2u);
  EXPECT_NEAR(run.x[0], -11000 + 1000 / std::tan(2 * kDeg), 0.05);
  // Unlike the glide slope's approach above, a level run is flown over the array's own y.
  EXPECT_EQ(run.y[0], 30);
  EXPECT_EQ(run.z[1], 1000);

  RunSettings orbit = Orbit(1, 1500);
  const FlightPoints arc = MakeOrbitPoints(orbit);
  // 60 degrees in steps of 1 make 61 points, so index 30 is the centreline at the full range.
  ASSERT_EQ(arc.size(), 61u);
  EXPECT_NEAR(arc.y.front(), -5000, 0.01);
  EXPECT_NEAR(arc.x[30], 10000, 0.01);
  orbit.dblFlightAngularStep = -1; // away from Stop
  EXPECT_EQ(MakeOrbitPoints(orbit).size(), 0u);
  EXPECT_EQ(MakeFlightPoints(4, Site(kNavaidLocalizer, 0, 0), DefaultApproach(), 1).size(), 0u);
}

TEST(FlightPreviewAxes, TickStepsCoverEveryRange) {
  // Each pair is a range and its step. The limits belong to the smaller step: 80000 still gives
  // 5000, 80001 gives 10000. A range of 0.2 gives 0, which is why the bounds separate pairs that
  // close.
  const std::vector<std::pair<float, float>> table = {{80001, 10000}, {80000, 5000},   {1100, 100},
                                                      {8.5f, 1},      {0.21f, 0.025f}, {0.2f, 0}};
  // Both calls span the same range, one with its ends swapped, so the order of the ends must not
  // matter.
  for (const auto& [range, step] : table) {
    EXPECT_FLOAT_EQ(PickTickStep(-range, 0), step) << range;
    EXPECT_FLOAT_EQ(PickTickStep(range, 0), step) << range;
  }
  EXPECT_EQ(TickValues(-1, 1, 0).size(), 0u) << "no step, no ticks, no endless loop";
  // Ticks start at the value nearest 0 and run outwards, first upwards, then downwards. Whole
  // steps are exact in a double, so the vectors can be compared for equality.
  EXPECT_EQ(TickValues(-2.5, 1.2, 1), (std::vector<double>{0, 1, -1, -2}));
  EXPECT_EQ(TickValues(3, 5.5, 1), (std::vector<double>{3, 4, 5}));
  EXPECT_EQ(TickValues(-5.5, -3, 1), (std::vector<double>{-3, -4, -5}));
}

// In nmi the runway axis ticks every tenth of a mile and labels every mile with one
// decimal, and the altitude axis in feet uses the same label form.
TEST(FlightPreviewAxes, NauticalMilesTickByTenthsAndLabelWithOneDecimal) {
  const PreviewUnits nmi = PreviewUnitsOf(2);
  EXPECT_EQ(nmi.label, "(nmi)");
  EXPECT_NEAR(NauticalMileInUnits(nmi.units_per_foot), 1, 1e-6);
  // Tenths from -0.2 to 2.0 are 2 + 1 + 20 = 23 ticks. The ends lie half a step beyond the outer
  // ticks, so rounding in the step cannot add or drop one.
  const std::vector<double> minor =
      TickValues(-0.25, 2.05, NauticalMileInUnits(nmi.units_per_foot) / 10);
  EXPECT_EQ(minor.size(), 23u);
  EXPECT_EQ(TickValues(-0.25, 2.05, NauticalMileInUnits(nmi.units_per_foot)).size(), 3u);
  EXPECT_EQ(FormatWithPattern(2, nmi.label_pattern), "2.0");
  EXPECT_EQ(FormatWithPattern(500, nmi.label_pattern), "500.0");
  {
    // The block limits the comma to this one check; the kilometre label below expects a point
    // again.
    ScopedNumericLocale comma(ScopedNumericLocale::Comma());
    EXPECT_EQ(FormatWithPattern(500, nmi.label_pattern), "500,0");
  }
  // Code 4 stands for any unknown unit. In metres the mile is 6076 * 0.3048 = 1851.96, which the
  // pattern without decimals rounds to 1852.
  for (const std::uint8_t unit : {0, 1, 4}) {
    EXPECT_EQ(FormatWithPattern(1851.96, PreviewUnitsOf(unit).label_pattern), "1852");
    EXPECT_NEAR(NauticalMileInUnits(PreviewUnitsOf(unit).units_per_foot),
                unit == 1 ? 1851.96 : 6076, 0.01);
  }
  EXPECT_EQ(PreviewUnitsOf(4).label, "(feet)") << "an unknown unit draws as feet";

  // Kilometres: labelled every kilometre, with one decimal; feet become kilometres.
  const PreviewUnits km = PreviewUnitsOf(3);
  EXPECT_EQ(km.label, "(km)");
  // 0.3048 metres to the foot, divided by 1000.
  EXPECT_FLOAT_EQ(km.units_per_foot, 0.0003048f);
  EXPECT_EQ(km.runway_axis_step, 1);
  EXPECT_EQ(FormatWithPattern(5, km.label_pattern), "5.0");
  EXPECT_NEAR(nmi.runway_axis_step, 1, 1e-6);
}

} // namespace
} // namespace tessaly
