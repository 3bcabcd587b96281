/*
 * Exercises the way from editor grid to flown points: waypoint counting, point spacing, conversion
 * to Cartesian feet, chord velocities, refusal of faulty grids, default increments and the cut at
 * 500 points. The generation tests build a grid padded to 100 rows and a RunSettings, call
 * GenerateProfile, then check the returned points or the formatted block. The settings are a
 * named, modifiable object because GenerateProfile can write increments back into them. Sizes are
 * asserted before single points are indexed, since a failed generation returns none.
 */
#include "navaid/user_flight_generation.h"

#include <cmath>

#include <gtest/gtest.h>

#include "navaid/user_flight_parameters.h"
#include "navaid/user_flight_test_support.h"

namespace tessaly {
namespace {

using testing::FlightGrid;
using testing::FlightSettings;

// Feet in one metre, 1 / 0.3048; passed as dblFeetPerUnit it makes the metre the display unit.
constexpr double kFeetPerMetre = 3.280839895013123;

// The position columns of a point line: x left in 11, y and z right in 11.
std::string PositionColumns(const UserProfilePoint& point) {
  return FormatProfilePoint(point).substr(0, 33);
}

// Row 4 lacks column 2 and is skipped, row 5 still counts, and row 6 lacks column 1 and ends the
// count before the complete row 7: rows 1, 2, 3 and 5 make 4.
TEST(UserFlightGeneration, CountWaypointsStopsAtTheFirstRowWithoutX) {
  const UserFlightGrid grid = FlightGrid({{"1", "1", "1"},
                                          {"2", "2", "2"},
                                          {"3", "3", "3"},
                                          {"4", "", "4"},
                                          {"5", "5", "5"},
                                          {"", "6", "6"},
                                          {"7", "7", "7"}});
  EXPECT_EQ(CountWaypoints(grid), 4);
  // Text in column 3 drops only its own row, so the second row is still reached.
  EXPECT_EQ(CountWaypoints(FlightGrid({{"1", "1", "x"}, {"2", "2", "2"}})), 1);
}

TEST(UserFlightGeneration, ExampleFlightMatchesTheFixture) {
  RunSettings run = FlightSettings(0, 0, 50);
  const GeneratedProfile generated = GenerateProfile(testing::ExampleGrid(), run);
  ASSERT_EQ(generated.outcome, GenerationOutcome::Generated);
  EXPECT_EQ(generated.waypoints_used, 2);
  EXPECT_FALSE(generated.cut);
  // The point block and the parameter block, joined in this order, must equal the stored file
  // exactly, so a change to either writer shows up here.
  const std::string complete = testing::ProfileFixture("profile_cartesian_x.flt");
  EXPECT_EQ(generated.block + WriteProfileParameters(testing::ExampleGrid(), run), complete);
}

TEST(UserFlightGeneration, PointsFollowTheReferenceVariable) {
  struct Case {
    const char* name;
    RunSettings run;
    UserFlightGrid grid;
    std::size_t points;
    const char* first;
    const char* last;
  };
  // A segment's steps are its reference span over the increment, rounded up, and the flight has
  // one point more. Metres: 1000 / 15 = 66.7 gives 67 steps and 68 points. Arc: 90 / 1 gives 91
  // points, with 10000 cos 3° = 9986.295 across and 10000 sin 3° = 523.360 up. Climb: 1000 / 50
  // gives 21 points.
  const Case cases[] = {
      // N = ceiling(1000 / 300) = 4: the points lie 250 ft apart.
      {"increment 300", FlightSettings(0, 0, 300), testing::ExampleGrid(), 5,
       "0.000            0.000    100.000", "1000.000         0.000    150.000"},
      // X is in metres, Z in feet whatever the display unit.
      {"metres", FlightSettings(0, 0, 15, 1, kFeetPerMetre),
       FlightGrid({{"0", "0", "100"}, {"1000", "0", "100"}}), 68,
       "0.000            0.000    100.000", "3280.840         0.000    100.000"},
      {"spherical arc", FlightSettings(1, 2, 50, 1),
       FlightGrid({{"10000", "3", "0"}, {"10000", "3", "90"}}), 91,
       "9986.295         0.000    523.360", "0.000         9986.295    523.360"},
      {"cylindrical climb", FlightSettings(2, 2, 50),
       FlightGrid({{"5000", "0", "100"}, {"5000", "0", "1100"}}), 21,
       "5000.000         0.000    100.000", "5000.000         0.000   1100.000"},
      // A segment back along the reference variable counts its points the same way.
      {"backwards", FlightSettings(0, 1, 50), FlightGrid({{"0", "100", "100"}, {"0", "0", "100"}}),
       3, "0.000          100.000    100.000", "0.000            0.000    100.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunSettings run = c.run;
    const GeneratedProfile generated = GenerateProfile(c.grid, run);
    ASSERT_EQ(generated.outcome, GenerationOutcome::Generated);
    ASSERT_EQ(generated.points.size(), c.points);
    EXPECT_EQ(PositionColumns(generated.points.front()), c.first);
    EXPECT_EQ(PositionColumns(generated.points.back()), c.last);
    // The first four characters hold the point count; the rest is left out because the zeros
    // passed here are not each case's own settings.
    EXPECT_EQ(generated.block.substr(0, 4), FormatProfileHeader(int(c.points), 0, 0).substr(0, 4));
  }
}

// Rounding up to 4 steps shrinks the spacing from 300 to 250 ft instead of leaving a short last
// step.
TEST(UserFlightGeneration, IncrementSpacingIsEven) {
  RunSettings run = FlightSettings(0, 0, 300);
  const GeneratedProfile generated = GenerateProfile(testing::ExampleGrid(), run);
  ASSERT_EQ(generated.points.size(), 5u);
  for (std::size_t k = 0; k < 5; ++k)
    EXPECT_DOUBLE_EQ(generated.points[k].x_ft, 250.0 * double(k));
}

TEST(UserFlightGeneration, VelocitiesFollowTheChordsAtTheGroundSpeed) {
  RunSettings climb = FlightSettings(2, 2, 50);
  const GeneratedProfile vertical =
      GenerateProfile(FlightGrid({{"5000", "0", "100"}, {"5000", "0", "1100"}}), climb);
  // A pure climb has a vertical chord, so the whole 200 ft/s goes into the last of the three
  // velocity columns, which start at character 33. The final point is included although no chord
  // leaves it.
  for (const UserProfilePoint& point : vertical.points)
    EXPECT_EQ(FormatProfilePoint(point).substr(33), "      0.000      0.000    200.000");

  RunSettings arc = FlightSettings(1, 2, 50, 1);
  const GeneratedProfile generated =
      GenerateProfile(FlightGrid({{"10000", "3", "0"}, {"10000", "3", "90"}}), arc);
  const std::vector<UserProfilePoint>& p = generated.points;
  ASSERT_EQ(p.size(), 91u);
  // The 90 chords join neighbouring points on a circle of radius 9986.295 ft and are about 174.29
  // ft long. The expected velocity follows the chord, not the tangent of the arc; the horizontal
  // length is enough because the height stays the same.
  for (std::size_t k = 0; k + 1 < p.size(); ++k) {
    const double dx = p[k + 1].x_ft - p[k].x_ft, dy = p[k + 1].y_ft - p[k].y_ft;
    const double chord = std::hypot(dx, dy);
    EXPECT_NEAR(p[k].vx_ft_per_s, dx / chord * 200, 1e-3);
    EXPECT_NEAR(p[k].vy_ft_per_s, dy / chord * 200, 1e-3);
    EXPECT_NEAR(p[k].vz_ft_per_s, 0, 1e-9) << "the arc is level";
  }
  // No chord starts at the last point, so it repeats the velocity of the one before it.
  EXPECT_EQ(p[90].vx_ft_per_s, p[89].vx_ft_per_s);
  EXPECT_EQ(p[90].vy_ft_per_s, p[89].vy_ft_per_s);
}

TEST(UserFlightGeneration, FaultyWaypointsGenerateNothing) {
  struct Case {
    const char* name;
    RunSettings run;
    UserFlightGrid grid;
    GenerationOutcome outcome;
  };
  // Equal X values of 500 leave no span to divide, and 1000 ft at 0.01 ft would take 100000 steps.
  // With the skipped row, rows 1 and 3 still make a count of 2, so the outcome is Failed and not
  // TooFewWaypoints.
  const Case cases[] = {
      {"equal reference values", FlightSettings(0, 0, 50),
       FlightGrid({{"500", "0", "100"}, {"500", "100", "100"}}), GenerationOutcome::Failed},
      {"one waypoint", FlightSettings(0, 0, 50), FlightGrid({{"500", "0", "100"}}),
       GenerationOutcome::TooFewWaypoints},
      // Row 2 is skipped by the count but is the second waypoint of the first segment.
      {"skipped row inside the flight", FlightSettings(0, 0, 50),
       FlightGrid({{"0", "0", "100"}, {"500", "x", "100"}, {"1000", "0", "100"}}),
       GenerationOutcome::Failed},
      {"more than 32767 points in a segment", FlightSettings(0, 0, 0.01), testing::ExampleGrid(),
       GenerationOutcome::Failed},
      // At range 0 every point of the segment lies at the origin: no chord to fly along.
      {"points on one spot", FlightSettings(1, 1, 50, 1),
       FlightGrid({{"0", "0", "0"}, {"0", "10", "0"}}), GenerationOutcome::Failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunSettings run = c.run;
    const GeneratedProfile generated = GenerateProfile(c.grid, run);
    EXPECT_EQ(generated.outcome, c.outcome);
    EXPECT_TRUE(generated.block.empty());
    EXPECT_TRUE(generated.points.empty());
  }
}

TEST(UserFlightGeneration, ZeroIncrementsBecomeTheDefaults) {
  RunSettings run = FlightSettings(0, 0, 0, 0, kFeetPerMetre);
  const GeneratedProfile generated =
      GenerateProfile(FlightGrid({{"0", "0", "100"}, {"100", "0", "100"}}), run);
  // The default of 50 ft is stored in the display unit, here 50 / 3.28084 = 15.24 m, and reaches
  // the caller through the settings passed in.
  EXPECT_DOUBLE_EQ(run.dblFlightLinearStep, 50 / kFeetPerMetre);
  EXPECT_EQ(run.dblFlightAngularStep, 1);
  // 100 m is 328.08 ft: seven steps of at most 50 ft, and the end point.
  EXPECT_EQ(generated.points.size(), 8u);
}

TEST(UserFlightGeneration, LongFlightsAreCutAtTheFileLimit) {
  // 700 steps of 50 ft: the last 201 points, the last waypoint among them, do not fit.
  RunSettings run = FlightSettings(0, 0, 50);
  // The first segment takes 20000 / 50 = 400 steps and the second 300, 701 points in all, so the
  // cut falls inside the second segment.
  const GeneratedProfile generated = GenerateProfile(
      FlightGrid({{"0", "0", "100"}, {"20000", "0", "100"}, {"35000", "0", "100"}}), run);
  ASSERT_EQ(generated.outcome, GenerationOutcome::Generated);
  EXPECT_TRUE(generated.cut);
  ASSERT_EQ(generated.points.size(), 500u);
  EXPECT_EQ(generated.block.substr(0, 10), " 500    00");
  // The 500th point has index 499 and lies at 24950 ft; it keeps the full ground speed although it
  // is no waypoint.
  EXPECT_DOUBLE_EQ(generated.points.back().x_ft, 499 * 50.0);
  EXPECT_DOUBLE_EQ(generated.points.back().vx_ft_per_s, 200);
}

} // namespace
} // namespace tessaly
