#include "wire_scatterer.h"

#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "constants.h"
#include "scatterer_test_support.h"

namespace orvest {
namespace {

using orvest_test::evaluate;
using orvest_test::mountain_top_site;
using orvest_test::untouched;

TEST(WireScatterer, RotationAndTiltTurnTheAxis) {
  const double h = std::sqrt(0.5);
  struct Case {
    double rotation_deg, tilt_deg;
    Vec3 axis, across;
  };
  const Case cases[] = {
      {0, 0, {0, 0, 1}, {1, 0, 0}},     // vertical
      {0, 90, {0, -1, 0}, {1, 0, 0}},   // horizontal, from north to south
      {90, 90, {-1, 0, 0}, {0, -1, 0}}, // horizontal, from east to west
      // Leaning from the vertical towards the compass azimuth rotation + 180 (south).
      {0, 45, {0, -h, h}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rotation " << c.rotation_deg << ", tilt " << c.tilt_deg);
    const WireFrame frame = wire_frame(c.rotation_deg, c.tilt_deg);
    EXPECT_NEAR(frame.axis.x, c.axis.x, 1e-15);
    EXPECT_NEAR(frame.axis.y, c.axis.y, 1e-15);
    EXPECT_NEAR(frame.axis.z, c.axis.z, 1e-15);
    EXPECT_NEAR(frame.across.x, c.across.x, 1e-15);
    EXPECT_NEAR(frame.across.y, c.across.y, 1e-15);
    EXPECT_EQ(frame.across.z, 0.0);
  }
}

TEST(WireScatterer, WiresUpTo200FeetGetTheFiniteLengthCorrection) {
  struct Case {
    double length_ft;
    bool long_wire;
  };
  for (const Case c :
       {Case{150.0, false}, Case{200.0, false}, Case{200.0001, true}, Case{1500.0, true}}) {
    SCOPED_TRACE(c.length_ft);
    EXPECT_EQ(WireScatterer({0, 0, 0}, c.length_ft, 0.05, 0, 90, 0, 0).long_wire(), c.long_wire);
  }
  // Across the boundary the geometry hardly changes but the correction drops out.
  const VorSite site = mountain_top_site({0.0, 0.0, 30.0});
  const GroundMedium ground(2);
  const Vec3 point_m(-1200.0, 2500.0, 300.0);
  WireScatterer at_limit({600.0, 300.0, 25.0}, 200.0, 0.05, 30.0, 90.0, 0, 0.0);
  WireScatterer just_over({600.0, 300.0, 25.0}, 200.0001, 0.05, 30.0, 90.0, 0, 0.0);
  const Complex with_correction = evaluate(at_limit, site, ground, point_m).field;
  const Complex without = evaluate(just_over, site, ground, point_m).field;
  EXPECT_GT(abs(with_correction - without), 0.01 * abs(without));
}

TEST(WireScatterer, SinKLOfZeroLeavesTheRecordUntouched) {
  // At 0 MHz the wavenumber is 0, so sin(k L) is exactly 0 whatever the wire.
  const VorSite site = mountain_top_site({0.0, 0.0, 30.0}, 0.0);
  for (double length_ft : {150.0, 1500.0}) {
    SCOPED_TRACE(length_ft);
    WireScatterer wire({300.0, 200.0, 25.0}, length_ft, 0.05, 45.0, 90.0, 0, 0.0);
    const auto result = evaluate(wire, site, GroundMedium(1), {-900.0, 1200.0, 300.0});
    EXPECT_EQ(result.grid, ElementGrid::Formed);
    EXPECT_EQ(result.field, Complex(0.0, 0.0));
    EXPECT_TRUE(untouched(result.record));
    EXPECT_EQ(wire.segment_count(), 0);
  }
}

TEST(WireScatterer, EndOnSegmentsInduceNothing) {
  // A horizontal wire running east (rotation 270, tilt 90: g points exactly north) with the
  // station in its vertical plane: every segment sees the wave arrive in that plane
  // (î·g = 0), so no segment is driven.
  const VorSite site = mountain_top_site({0.0, 0.0, 30.0});
  WireScatterer wire({300.0, 0.0, 25.0}, 150.0, 0.1, 270.0, 90.0, 0, 0.0);
  const auto result = evaluate(wire, site, GroundMedium(1), {-900.0, 1200.0, 300.0});
  EXPECT_EQ(result.grid, ElementGrid::Formed);
  EXPECT_GT(wire.segment_count(), 0);
  EXPECT_EQ(result.field, Complex(0.0, 0.0));
  EXPECT_TRUE(untouched(result.record));
}

TEST(WireScatterer, GroundPlaneFlagChangesNothing) {
  const VorSite site = mountain_top_site({0.0, 0.0, 30.0});
  const GroundMedium ground(2);
  const Vec3 point_m(-900.0, 1200.0, 300.0);
  for (double length_ft : {150.0, 800.0}) {
    SCOPED_TRACE(length_ft);
    WireScatterer without({300.0, 200.0, 25.0}, length_ft, 0.05, 45.0, 80.0, 0, 0.0);
    WireScatterer with({300.0, 200.0, 25.0}, length_ft, 0.05, 45.0, 80.0, 1, 0.0);
    const Complex field = evaluate(without, site, ground, point_m).field;
    ASSERT_NE(field, Complex(0.0, 0.0));
    EXPECT_EQ(evaluate(with, site, ground, point_m).field, field);
  }
}

TEST(WireScatterer, PointLevelWithTheWireSeesItAndAWireOnItsGroundGivesNothing) {
  const VorSite site = mountain_top_site({0.0, 0.0, 30.0});
  // A horizontal wire 25 ft above its ground, seen from a point at exactly its height: the
  // image's path is longer there, so the field is continuous through that height, with no
  // null. The same wire lying on its ground is cancelled by its image.
  WireScatterer level({300.0, 200.0, 25.0}, 150.0, 0.05, 45.0, 90.0, 0, 0.0);
  const Complex at_level =
      evaluate(level, site, GroundMedium(1), {-900.0, 1200.0, 25.0 * M_PER_FT}).field;
  const Complex just_above =
      evaluate(level, site, GroundMedium(1), {-900.0, 1200.0, 25.0 * M_PER_FT + 0.01}).field;
  EXPECT_GT(abs(at_level), 0.0);
  EXPECT_LT(abs(at_level - just_above), 1e-2 * abs(at_level));
  WireScatterer on_ground({300.0, 200.0, 0.0}, 150.0, 0.05, 45.0, 90.0, 0, 0.0);
  EXPECT_EQ(evaluate(on_ground, site, GroundMedium(1), {-900.0, 1200.0, 300.0}).field,
            Complex(0.0, 0.0));
}

TEST(WireScatterer, StationAtTheWireLeavesItSilent) {
  // A conventional VOR: the reference point is the counterpoise centre, (0, 0, 20) ft.
  const VorSite site(1, 113.0, {0.0, 0.0, 20.0}, 10.0, 4.0, 0.0);
  WireScatterer wire({0.0, 0.0, 20.0}, 150.0, 0.05, 45.0, 90.0, 0, 0.0);
  const auto result = evaluate(wire, site, GroundMedium(1), {-900.0, 1200.0, 300.0});
  EXPECT_EQ(result.grid, ElementGrid::NoGrid);
  EXPECT_TRUE(untouched(result.record));
}

TEST(WireScatterer, PointOnTheWireAxisGetsAFiniteField) {
  // Seen exactly along its axis (ŝ·u = 1) the end correction of a short wire is 0/0; it
  // takes its limit, so the field and the bearing stay numbers.
  const VorSite site = mountain_top_site({-100.0, 50.0, 30.0});
  WireScatterer wire({300.0, 0.0, 25.0}, 150.0, 0.1, 270.0, 90.0, 0, 0.0);
  const auto result = evaluate(wire, site, GroundMedium(2), {2000.0, 0.0, 25.0 * M_PER_FT});
  EXPECT_TRUE(std::isfinite(result.field.re) && std::isfinite(result.field.im));
  EXPECT_TRUE(std::isfinite(result.record.bearing_error()));
}

TEST(WireScatterer, EndStraightAboveTheStationGetsAFiniteField) {
  // A short horizontal wire running north-south whose north end lies exactly straight
  // above the station's reference point: the end correction sees the station at
  // horizontal distance 0 and must clamp it as the segments do.
  WireScatterer wire({0.0, -75.0, 100.0}, 150.0, 0.05, 0.0, 90.0, 0, 0.0);
  ASSERT_FALSE(wire.long_wire());
  // The axis carries a rounding remainder in x; the station is put on it to the last bit.
  double station_x_ft = wire.end_1().x / M_PER_FT;
  while (station_x_ft * M_PER_FT < wire.end_1().x)
    station_x_ft = std::nextafter(station_x_ft, 1.0);
  while (station_x_ft * M_PER_FT > wire.end_1().x)
    station_x_ft = std::nextafter(station_x_ft, -1.0);
  const VorSite site = mountain_top_site({station_x_ft, 0.0, 30.0});
  ASSERT_EQ(site.reference_point().x, wire.end_1().x);
  ASSERT_EQ(site.reference_point().y, wire.end_1().y);
  const auto result = evaluate(wire, site, GroundMedium(2), {-1200.0, 2500.0, 300.0});
  ASSERT_EQ(result.grid, ElementGrid::Formed);
  EXPECT_TRUE(std::isfinite(result.field.re) && std::isfinite(result.field.im));
  EXPECT_GT(abs(result.field), 0.0);
  EXPECT_TRUE(std::isfinite(result.record.bearing_error()));
}

TEST(WireScatterer, PointOnASegmentCentreIsAnError) {
  // The line-source field has no value at the segment's own centre; a NaN there would
  // reach the listing.
  const VorSite site = mountain_top_site({0.0, 0.0, 30.0});
  const GroundMedium ground(2);
  WireScatterer wire({600.0, 300.0, 25.0}, 150.0, 0.05, 30.0, 90.0, 0, 0.0);
  ASSERT_EQ(wire.prepare(site, ground), ElementGrid::Formed);
  ASSERT_GT(wire.segment_count(), 0);
  const Vec3 step = wire.frame().axis * (150.0 * M_PER_FT / wire.segment_count());
  const Vec3 first_centre_m = wire.end_1() + step * 0.5;
  ObservationRecord record = orvest_test::fresh_record(site, first_centre_m);
  EXPECT_THROW(wire.ScatteredField(first_centre_m, site, ground, record), std::domain_error);
}

// Values of testdata/scatterer_reference.py (an independent evaluation from the model's
// description): a 150 ft wire tilted 80 degrees, 25 ft above its ground.
TEST(WireScatterer, AgreesWithTheIndependentReference) {
  struct Case {
    int ground_type;
    Complex expected;
  };
  const Case cases[] = {
      {1, {8.148243639200942e-07, -1.009699428001004e-06}},
      {2, {8.275647619075872e-07, -9.355219095255261e-07}},
  };
  const VorSite site = mountain_top_site({-40.0, 25.0, 1220.0});
  const Vec3 reference_ft(300.0 * std::cos(-110.0 * DEG_TO_RAD),
                          300.0 * std::sin(-110.0 * DEG_TO_RAD), 1215.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ground_type);
    WireScatterer wire(reference_ft, 150.0, 0.05, 45.0, 80.0, 0, 1190.0);
    const auto result = evaluate(wire, site, GroundMedium(c.ground_type), {-2000.0, 4000.0, 900.0});
    EXPECT_NEAR(result.field.re, c.expected.re, 1e-9 * abs(c.expected));
    EXPECT_NEAR(result.field.im, c.expected.im, 1e-9 * abs(c.expected));
  }
}

} // namespace
} // namespace orvest
