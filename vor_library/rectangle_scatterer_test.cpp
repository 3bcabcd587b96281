#include "rectangle_scatterer.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "constants.h"
#include "scatterer_test_support.h"

namespace orvest {
namespace {

using orvest_test::evaluate;
using orvest_test::mountain_top_site;
using orvest_test::untouched;

void expect_vec_near(const Vec3& actual, const Vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-15);
  EXPECT_NEAR(actual.y, expected.y, 1e-15);
  EXPECT_NEAR(actual.z, expected.z, 1e-15);
}

TEST(RectangleScatterer, RotationAndTiltTurnTheUnitVectors) {
  const double h = std::sqrt(0.5);
  struct Case {
    double rotation_deg, tilt_deg;
    Vec3 normal, length_axis, height_axis;
  };
  const Case cases[] = {
      // Vertical, running north-south: the normal points east, the length axis south.
      {0, 0, {1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
      // Turned clockwise by 90: the normal points south, the length axis west.
      {90, 0, {0, -1, 0}, {-1, 0, 0}, {0, 0, 1}},
      {45, 0, {h, -h, 0}, {-h, -h, 0}, {0, 0, 1}},
      // Tilted: the top leans east, the normal points down.
      {0, 45, {h, 0, -h}, {0, -1, 0}, {h, 0, h}},
      // Lying flat, face down.
      {0, 90, {0, 0, -1}, {0, -1, 0}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rotation " << c.rotation_deg << ", tilt " << c.tilt_deg);
    const PlateFrame frame = plate_frame(c.rotation_deg, c.tilt_deg);
    expect_vec_near(frame.normal, c.normal);
    expect_vec_near(frame.length_axis, c.length_axis);
    expect_vec_near(frame.height_axis, c.height_axis);
    EXPECT_NEAR(dot(frame.normal, frame.length_axis), 0.0, 1e-15);
    EXPECT_NEAR(dot(frame.normal, frame.height_axis), 0.0, 1e-15);
    EXPECT_NEAR(dot(frame.length_axis, frame.height_axis), 0.0, 1e-15);
  }
}

TEST(RectangleScatterer, CornersLieHalfALengthEitherSideOfTheReferencePoint) {
  const RectangleScatterer plate({100.0, 200.0, 10.0}, 60.0, 30.0, 0.0, 0.0, 0, 0, 0, 0.0);
  expect_vec_near(plate.corner_1(), Vec3(100.0, 230.0, 10.0) * M_PER_FT);
  expect_vec_near(plate.corner_2(), Vec3(100.0, 170.0, 10.0) * M_PER_FT);
}

// Patches are at most 0.4 sqrt(D λ) on a side, D from the station to the nearest of the
// bottom edge's middle and ends. At 113 MHz λ = 2.65306 m.
TEST(RectangleScatterer, PatchCountsFollowTheFresnelZoneOfTheNearestReferencePoint) {
  struct Case {
    double range_ft, length_ft, height_ft;
    int columns, rows;
  };
  const Case cases[] = {
      // D = 304.8 m: patch edge 0.4 sqrt(808.65) = 11.375 m.
      {1000.0, 60.0, 30.0, 2, 1},
      {1000.0, 120.0, 80.0, 4, 3},
      // D = 30.48 m: 3.597 m.
      {100.0, 40.0, 40.0, 4, 4},
      // The nearest corner decides: the plate runs from y = 0 to y = -150 ft past the
      // station's east; D = 15.24 m to corner 1 gives an edge of 2.5436 m.
      {50.0, 300.0, 10.0, 36, 2},
  };
  const VorSite site = mountain_top_site({0.0, 0.0, 0.0});
  const GroundMedium ground(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "range " << c.range_ft << " ft");
    // East of the station, facing it; bottom edge at the antenna's height. The last case
    // moves the middle of the bottom edge south so that corner 1 is the nearest point.
    const double middle_y_ft = c.length_ft > 200.0 ? -c.length_ft / 2.0 : 0.0;
    RectangleScatterer plate({c.range_ft, middle_y_ft, 0.0}, c.length_ft, c.height_ft, 0.0, 0.0, 0,
                             0, 0, 0.0);
    ASSERT_EQ(plate.prepare(site, ground), ElementGrid::Formed);
    EXPECT_EQ(plate.patch_columns(), c.columns);
    EXPECT_EQ(plate.patch_rows(), c.rows);
  }
}

TEST(RectangleScatterer, GridsThatCannotBeFormedLeaveThePlateSilent) {
  // A conventional VOR: its reference point is the counterpoise centre, (0, 0, 20) ft.
  const VorSite site(1, 113.0, {0.0, 0.0, 20.0}, 10.0, 4.0, 0.0);
  const GroundMedium ground(1);
  const Vec3 point_m(-1000.0, 300.0, 200.0);
  struct Case {
    const char* what;
    Vec3 reference_point_ft;
    double length_ft;
    ElementGrid expected;
  };
  const Case cases[] = {
      {"station at the middle of the bottom edge", {0.0, 0.0, 20.0}, 50.0, ElementGrid::NoGrid},
      // Rounding leaves the corner 5e-16 m from the station: a runaway count.
      {"station at a corner", {0.0, -25.0, 20.0}, 50.0, ElementGrid::TooLarge},
      {"infinite length",
       {300.0, 0.0, 0.0},
       std::numeric_limits<double>::infinity(),
       ElementGrid::NoGrid},
      {"runaway patch count", {300.0, 0.0, 0.0}, 1e9, ElementGrid::TooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RectangleScatterer plate(c.reference_point_ft, c.length_ft, 40.0, 0.0, 0.0, 2, 0, 1, 0.0);
    const auto result = evaluate(plate, site, ground, point_m);
    EXPECT_EQ(result.grid, c.expected);
    EXPECT_EQ(result.field, Complex(0.0, 0.0));
    EXPECT_TRUE(untouched(result.record));
    EXPECT_EQ(plate.patch_columns() * plate.patch_rows(), 0);
  }
}

TEST(RectangleScatterer, NegativePlateGivesExactlyTheNegatedField) {
  const VorSite site = mountain_top_site({0.0, 0.0, 30.0});
  const GroundMedium ground(2);
  const Vec3 point_m(-800.0, 1500.0, 300.0);
  for (unsigned char ground_plane : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "ground plane " << int(ground_plane));
    RectangleScatterer positive({300.0, 100.0, 0.0}, 80.0, 40.0, 10.0, 5.0, 2, 0, ground_plane,
                                0.0);
    RectangleScatterer negative({300.0, 100.0, 0.0}, 80.0, 40.0, 10.0, 5.0, 2, 1, ground_plane,
                                0.0);
    const auto plus = evaluate(positive, site, ground, point_m);
    const auto minus = evaluate(negative, site, ground, point_m);
    ASSERT_NE(plus.field, Complex(0.0, 0.0));
    EXPECT_EQ(minus.field, -plus.field);
    EXPECT_EQ(minus.record.scattered_field(), -plus.record.scattered_field());
    // Only the value 1 makes a plate negative.
    RectangleScatterer other_byte({300.0, 100.0, 0.0}, 80.0, 40.0, 10.0, 5.0, 2, 2, ground_plane,
                                  0.0);
    EXPECT_EQ(evaluate(other_byte, site, ground, point_m).field, plus.field);
  }
}

TEST(RectangleScatterer, OnlyTheFaceTheStationSeesReflectsAndOnlyBackToItsSide) {
  const VorSite site = mountain_top_site({0.0, 0.0, 30.0});
  const GroundMedium ground(1);
  struct Case {
    const char* what;
    double rotation_deg;
    Vec3 point_m;
    bool reflects;
  };
  const Case cases[] = {
      // Normal east, station west of the plate: the west face is lit.
      {"lit face, point on the station's side", 0.0, {-500.0, 800.0, 100.0}, true},
      {"lit face, point behind the plate", 0.0, {900.0, 800.0, 100.0}, false},
      // Turned by 180 the normal points west: the station sees the back face.
      {"back face", 180.0, {-500.0, 800.0, 100.0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RectangleScatterer plate({600.0, 0.0, 0.0}, 100.0, 50.0, c.rotation_deg, 0.0, 0, 0, 0, 0.0);
    const auto result = evaluate(plate, site, ground, c.point_m);
    if (c.reflects) {
      EXPECT_GT(abs(result.field), 0.0);
    } else {
      EXPECT_EQ(result.field, Complex(0.0, 0.0));
      EXPECT_TRUE(untouched(result.record));
    }
  }
}

// A steel wall 700 m square whose face lies 100 m east of the antenna, seen from 3 km
// away in the mirror direction at the antenna's height: physical optics must give the
// field of the antenna's image in the wall, as the edges lie some twenty Fresnel zones
// from the specular point. The horizontal field lies in the plane of incidence, where
// steel reflects with R∥ close to +1.
TEST(RectangleScatterer, LargeSteelPlateAtSpecularGeometryGivesTheImageField) {
  const double antenna_z_m = 360.0;
  const VorSite site = mountain_top_site({0.0, 0.0, antenna_z_m / M_PER_FT});
  const GroundMedium no_ground(0);
  RectangleScatterer wall({100.0 / M_PER_FT, 0.0, 10.0 / M_PER_FT}, 700.0 / M_PER_FT,
                          700.0 / M_PER_FT, 0.0, 0.0, 0, 0, 0, 0.0);
  const double mirror_rad = 20.0 * DEG_TO_RAD;
  const double image_distance_m = 3000.0;
  const Vec3 point_m(200.0 - image_distance_m * std::cos(mirror_rad),
                     image_distance_m * std::sin(mirror_rad), site.reference_point().z);
  const auto result = evaluate(wall, site, no_ground, point_m);
  ASSERT_EQ(result.grid, ElementGrid::Formed);

  const Complex image_field = site.antenna_field(image_distance_m, 0.0, AntennaMode::FreeSpace);
  EXPECT_NEAR(abs(result.field) / abs(image_field), 1.0, 0.03);
  EXPECT_NEAR(arg(result.field / image_field) / DEG_TO_RAD, 0.0, 6.0);
}

// Values of testdata/scatterer_reference.py, an independent evaluation from the model's
// description, for a Mountain-Top VOR over a perfect (type 1) and an average (type 2)
// ground.
TEST(RectangleScatterer, AgreesWithTheIndependentReference) {
  struct Case {
    int ground_type;
    bool negative_steel;
    Complex expected;
  };
  const Case cases[] = {
      {1, false, {-2.380428627391068e-05, -2.5402368497897166e-05}},
      {1, true, {0.000115481454102942, 0.00023913266228755192}},
      {2, false, {-2.2180029037261383e-05, -2.5917620575140445e-05}},
      {2, true, {0.00010495365812112847, 0.00023646261214210453}},
  };
  const VorSite site = mountain_top_site({-40.0, 25.0, 1220.0});
  const Vec3 point_m(-2000.0, 4000.0, 900.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "ground " << c.ground_type << (c.negative_steel ? ", negative steel" : ""));
    const GroundMedium ground(c.ground_type);
    const double az = c.negative_steel ? 80.0 : 45.0;
    const double range = c.negative_steel ? 400.0 : 500.0;
    const Vec3 reference_ft(range * std::cos((90.0 - az) * DEG_TO_RAD),
                            range * std::sin((90.0 - az) * DEG_TO_RAD), 1210.0);
    RectangleScatterer plate =
        c.negative_steel ? RectangleScatterer(reference_ft, 40.0, 20.0, 30.0, 0.0, 0, 1, 0, 1200.0)
                         : RectangleScatterer(reference_ft, 60.0, 30.0, 10.0, 5.0, 2, 0, 1, 1210.0);
    const auto result = evaluate(plate, site, ground, point_m);
    EXPECT_NEAR(result.field.re, c.expected.re, 1e-9 * abs(c.expected));
    EXPECT_NEAR(result.field.im, c.expected.im, 1e-9 * abs(c.expected));
  }
}

} // namespace
} // namespace orvest
