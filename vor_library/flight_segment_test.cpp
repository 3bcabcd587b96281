/*
 * Checks the flight segments in two stages: first which records give a point count and which are
 * refused, then where the points of an orbit, a radial and an RNAV leg lie and what distance value
 * each carries. Expected positions are worked out here from written-out unit factors,
 * independently of the library's constants.
 */
#include "flight_segment.h"

#include <cmath>

#include <gtest/gtest.h>

namespace orvest {
namespace {

// The arguments follow the field order of SegmentRecord, which the positional initialisation
// relies on.
SegmentRecord segment(int type, double start_radial, double start_dme, double start_alt,
                      double end_radial, double end_dme, double end_alt, double step) {
  return {type, start_radial, start_dme, start_alt, end_radial, end_dme, end_alt, step};
}

TEST(FlightSegment, PointCounts) {
  struct Case {
    const char* name;
    SegmentRecord record;
    int points;
  };
  // The spans cover both roundings: the 10 degree arc with step 100 gives 1.6, so 1 point, and the
  // RNAV leg of 14.14 NMi gives 15.64, so 15.
  const Case kCases[] = {
      {"orbit through north", segment(1, 350, 5, 3000, 10, 5, 3000, 5), 5},
      {"orbit 0 to 0 is a full circle", segment(1, 0, 5, 3000, 0, 5, 3000, 1), 361},
      {"orbit 0 to 360", segment(1, 0, 5, 3000, 360, 5, 3000, 1), 361},
      {"orbit with a step larger than the arc", segment(1, 10, 5, 3000, 20, 5, 3000, 100), 1},
      {"radial 1 to 10 NMi", segment(2, 90, 1, 1000, 90, 10, 1000, 0.5), 19},
      {"radial inbound", segment(2, 90, 10, 1000, 90, 1, 1000, 0.5), 19},
      {"RNAV leg", segment(3, 0, 10, 1000, 90, 10, 1000, 1), 15},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Stops here on an empty count, which must not be dereferenced below.
    ASSERT_TRUE(flight_point_count(c.record).has_value());
    EXPECT_EQ(*flight_point_count(c.record), c.points);
    EXPECT_EQ(FlightSegment(c.record, 0.0, 0.0).point_count(), c.points);
  }
}

TEST(FlightSegment, SegmentsWithoutAComputableCountAreRefused) {
  struct Case {
    const char* name;
    SegmentRecord record;
  };
  // Each record fails the range check differently: a zero step gives infinity, the negative step
  // gives -6, the 0.2 NMi radial gives 1 where two points are needed, and the tiny step gives
  // about 9e13.
  const Case kCases[] = {
      {"zero step", segment(1, 0, 5, 3000, 90, 5, 3000, 0)},
      {"negative step", segment(2, 0, 1, 3000, 0, 5, 3000, -0.5)},
      {"NaN step", segment(2, 0, 1, 3000, 0, 5, 3000, std::nan(""))},
      {"one-point radial", segment(2, 0, 1, 3000, 0, 1.2, 3000, 0.5)},
      {"one-point RNAV leg", segment(3, 0, 1, 3000, 0, 1, 3000, 0.5)},
      {"orbit ending before it starts", segment(1, 400, 5, 3000, 10, 5, 3000, 5)},
      {"count beyond an int", segment(1, 0, 5, 3000, 90, 5, 3000, 1e-12)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(flight_point_count(c.record).has_value());
  }
}

TEST(FlightSegment, OrbitPointsShowTheirRadialAndMayPassNorth) {
  const FlightSegment orbit(segment(1, 350, 5, 3000, 10, 5, 3000, 5), 100.0, -200.0);
  const double expected_radials[] = {350, 355, 360, 365, 370};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const SegmentPoint point = orbit.segment_point(i);
    // Exact comparison works because these whole degrees and their products are represented
    // exactly in a double.
    EXPECT_EQ(point.distance_value, expected_radials[i]);
    const double angle = (90.0 - expected_radials[i]) * 3.141592653589793 / 180.0;
    EXPECT_NEAR(point.position_m.x, 5 * 1852.0 * std::cos(angle) + 100.0 * 0.3048, 1e-9);
    EXPECT_NEAR(point.position_m.y, 5 * 1852.0 * std::sin(angle) - 200.0 * 0.3048, 1e-9);
    EXPECT_DOUBLE_EQ(point.position_m.z, 3000.0 * 0.3048);
  }
}

TEST(FlightSegment, RadialShowsTheDistanceFromTheVorAndClimbs) {
  // The VOR offset moves the points but not the distance column.
  const FlightSegment radial(segment(2, 90, 1, 1000, 90, 10, 2800, 0.5), 500.0, 500.0);
  ASSERT_EQ(radial.point_count(), 19);
  EXPECT_NEAR(radial.segment_point(0).distance_value, 1.0, 1e-12);
  // 9 NMi over 18 intervals is exactly the requested 0.5 NMi, so refitting the increments changes
  // nothing here.
  EXPECT_NEAR(radial.segment_point(1).distance_value, 1.5, 1e-12);
  EXPECT_NEAR(radial.segment_point(18).distance_value, 10.0, 1e-12);
  EXPECT_NEAR(radial.segment_point(18).position_m.x, 10 * 1852.0 + 500.0 * 0.3048, 1e-9);
  // Index 9 is halfway through the 18 intervals, so the climb from 1000 to 2800 ft has reached
  // 1900 ft.
  EXPECT_NEAR(radial.segment_point(9).position_m.z, 1900.0 * 0.3048, 1e-9);
}

TEST(FlightSegment, RnavShowsTheDistanceStillToFly) {
  // From 10 NMi on radial 0 to 10 NMi on radial 90: a straight leg of 10 sqrt(2) NMi.
  const FlightSegment leg(segment(3, 0, 10, 1000, 90, 10, 1000, 1), 0.0, 0.0);
  ASSERT_EQ(leg.point_count(), 15);
  EXPECT_NEAR(leg.segment_point(0).distance_value, 10.0 * std::sqrt(2.0), 1e-9);
  double previous = leg.segment_point(0).distance_value;
  for (int i = 1; i < leg.point_count(); ++i) {
    const double distance = leg.segment_point(i).distance_value;
    // Strictly falling values show that the column counts down to the leg's end; distance from the
    // VOR would dip mid-leg and rise back to 10 NMi.
    EXPECT_LT(distance, previous);
    previous = distance;
  }
  // The last point must coincide with the leg's end, although 14.14 NMi is no whole number of 1
  // NMi steps.
  EXPECT_NEAR(previous, 0.0, 1e-9);
}

} // namespace
} // namespace orvest
