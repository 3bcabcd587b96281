#include "cylinder_scatterer.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "constants.h"
#include "scatterer_test_support.h"

namespace orvest {
namespace {

using orvest_test::evaluate;
using orvest_test::mountain_top_site;
using orvest_test::untouched;

// Compass azimuth (degrees, 0-360) of a horizontal direction.
double compass_deg(const Vec3& direction) {
  double deg = std::atan2(direction.x, direction.y) / DEG_TO_RAD;
  return deg < 0.0 ? deg + 360.0 : deg;
}

TEST(CylinderScatterer, RotationAndTiltTurnTheFrame) {
  const double h = std::sqrt(0.5);
  struct Case {
    double rotation_deg, tilt_deg;
    Vec3 x_axis, y_axis, axis;
  };
  const Case cases[] = {
      {0, 0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {90, 0, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      // Tilted by 45 towards the rotation's azimuth, north.
      {0, 45, {1, 0, 0}, {0, h, -h}, {0, h, h}},
      {90, 45, {0, -1, 0}, {h, 0, -h}, {h, 0, h}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rotation " << c.rotation_deg << ", tilt " << c.tilt_deg);
    const CylinderFrame frame = cylinder_frame(c.rotation_deg, c.tilt_deg);
    for (const auto& [actual, expected] :
         {std::pair{frame.x_axis, c.x_axis}, std::pair{frame.y_axis, c.y_axis},
          std::pair{frame.axis, c.axis}}) {
      EXPECT_NEAR(actual.x, expected.x, 1e-15);
      EXPECT_NEAR(actual.y, expected.y, 1e-15);
      EXPECT_NEAR(actual.z, expected.z, 1e-15);
    }
  }
}

TEST(CylinderScatterer, SectorsRunClockwiseFromStartToEnd) {
  struct Case {
    double start_deg, end_deg, span_deg;
  };
  const Case cases[] = {
      {350.0, 10.0, 20.0}, // across north: the negative difference wraps
      {0.0, 90.0, 90.0},   {90.0, 0.0, 270.0}, {30.0, 30.0, 360.0}, // equal ends: the full circle
      {0.0, 360.0, 360.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start_deg << " to " << c.end_deg);
    EXPECT_NEAR(cylinder_sector(c.start_deg, c.end_deg).span_rad / DEG_TO_RAD, c.span_deg, 1e-12);
  }
}

TEST(CylinderScatterer, FacetsOfTheNorthEastQuarterFaceNorthEast) {
  const VorSite site = mountain_top_site({0.0, 0.0, 30.0});
  CylinderScatterer quarter({-300.0, -300.0, 0.0}, 40.0, 60.0, 0.0, 0.0, 0.0, 90.0, 2, 0, 0, 0.0);
  ASSERT_EQ(quarter.prepare(site, GroundMedium(1)), ElementGrid::Formed);
  const int n = quarter.facets_around();
  ASSERT_GE(n, 3);
  EXPECT_EQ(n % 2, 1);
  const double facet_deg = 90.0 / n;
  for (int j = 0; j < n; ++j) {
    SCOPED_TRACE(j);
    EXPECT_NEAR(compass_deg(quarter.facet_direction(j)), 90.0 - (j + 0.5) * facet_deg, 1e-9);
  }
}

TEST(CylinderScatterer, FullCircleHasAnOddFacetCountOfAtLeastThree) {
  // Far away and thin: the Fresnel zone alone would allow a single facet.
  const VorSite site = mountain_top_site({0.0, 0.0, 30.0});
  CylinderScatterer tower({0.0, 20000.0, 0.0}, 2.0, 30.0, 0.0, 0.0, 45.0, 45.0, 0, 0, 0, 0.0);
  ASSERT_EQ(tower.prepare(site, GroundMedium(1)), ElementGrid::Formed);
  EXPECT_EQ(tower.facets_around(), 3);
  EXPECT_EQ(tower.rings(), 1);
}

TEST(CylinderScatterer, StationWithinTheRadiusLeavesTheCylinderSilent) {
  const VorSite site = mountain_top_site({0.0, 0.0, 10.0});
  const GroundMedium ground(1);
  for (double diameter_ft : {24.0, 40.0, 400.0}) {
    SCOPED_TRACE(diameter_ft);
    // The bottom centre lies 10 ft from the antenna: D is at most the radius.
    CylinderScatterer tank({0.0, 10.0, 10.0}, diameter_ft, 30.0, 0.0, 0.0, 0.0, 0.0, 2, 0, 1, 0.0);
    const auto result = evaluate(tank, site, ground, {-500.0, 300.0, 100.0});
    EXPECT_EQ(result.grid, ElementGrid::NoGrid);
    EXPECT_EQ(result.field, Complex(0.0, 0.0));
    EXPECT_TRUE(untouched(result.record));
  }
}

TEST(CylinderScatterer, NegativeCylinderGivesExactlyTheNegatedField) {
  const VorSite site = mountain_top_site({0.0, 0.0, 30.0});
  const GroundMedium ground(2);
  const Vec3 point_m(-1500.0, 900.0, 250.0);
  CylinderScatterer positive({200.0, 400.0, 0.0}, 30.0, 80.0, 20.0, 3.0, 0.0, 0.0, 3, 0, 1, 0.0);
  CylinderScatterer negative({200.0, 400.0, 0.0}, 30.0, 80.0, 20.0, 3.0, 0.0, 0.0, 3, 1, 1, 0.0);
  const auto plus = evaluate(positive, site, ground, point_m);
  const auto minus = evaluate(negative, site, ground, point_m);
  ASSERT_NE(plus.field, Complex(0.0, 0.0));
  EXPECT_EQ(minus.field, -plus.field);
  EXPECT_EQ(minus.record.scattered_field(), -plus.record.scattered_field());
}

TEST(CylinderScatterer, SectorFacingAwayFromTheStationGivesNothing) {
  const VorSite site = mountain_top_site({0.0, 0.0, 30.0});
  const GroundMedium ground(1);
  // The station lies south-west; the half shell from compass 315 round to 135 through
  // north only shows the station its inside.
  CylinderScatterer shell({300.0, 300.0, 0.0}, 40.0, 60.0, 0.0, 0.0, 315.0, 135.0, 2, 0, 1, 0.0);
  const auto result = evaluate(shell, site, ground, {-800.0, 200.0, 150.0});
  ASSERT_EQ(result.grid, ElementGrid::Formed);
  EXPECT_EQ(result.field, Complex(0.0, 0.0));
}

TEST(CylinderScatterer, FieldConvergesAsTheFacetsShrink) {
  const VorSite site = mountain_top_site({0.0, 0.0, 40.0});
  const GroundMedium ground(2);
  const Vec3 point_m(-2500.0, 1800.0, 400.0);
  std::vector<Complex> fields;
  for (double fraction : {0.25, 0.125, 0.0625, 0.03125}) {
    CylinderScatterer tower({150.0, 250.0, 0.0}, 16.0, 200.0, 0.0, 0.0, 0.0, 0.0, 2, 0, 1, 0.0,
                            fraction);
    fields.push_back(evaluate(tower, site, ground, point_m).field);
  }
  // Each halving of the facet size at least halves the distance to the finest grid's
  // field, and the grid of half the production size is within 2 % of it.
  const Complex finest = fields.back();
  for (std::size_t i = 1; i + 1 < fields.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_LT(abs(fields[i] - finest), 0.5 * abs(fields[i - 1] - finest));
  }
  EXPECT_LT(abs(fields[1] - finest), 0.02 * abs(finest));
}

// Values of testdata/scatterer_reference.py (an independent evaluation from the model's
// description): a wooden half shell of 20 ft diameter and 40 ft height with its ground.
TEST(CylinderScatterer, AgreesWithTheIndependentReference) {
  struct Case {
    int ground_type;
    Complex expected;
  };
  const Case cases[] = {
      {1, {1.1943257702901692e-06, -2.124172835640964e-06}},
      {2, {1.2158148059594987e-06, -2.0490220222958752e-06}},
  };
  const VorSite site = mountain_top_site({-40.0, 25.0, 1220.0});
  const Vec3 reference_ft(800.0 * std::cos(60.0 * DEG_TO_RAD), 800.0 * std::sin(60.0 * DEG_TO_RAD),
                          1195.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ground_type);
    CylinderScatterer shell(reference_ft, 20.0, 40.0, 15.0, 10.0, 90.0, 330.0, 7, 0, 1, 1195.0);
    const auto result =
        evaluate(shell, site, GroundMedium(c.ground_type), {-2000.0, 4000.0, 900.0});
    EXPECT_NEAR(result.field.re, c.expected.re, 1e-9 * abs(c.expected));
    EXPECT_NEAR(result.field.im, c.expected.im, 1e-9 * abs(c.expected));
  }
}

} // namespace
} // namespace orvest
