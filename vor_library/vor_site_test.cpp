#include "vor_site.h"

#include <cmath>

#include <gtest/gtest.h>

#include "constants.h"
#include "wedge_diffraction.h"

namespace orvest {
namespace {

// A Mountain-Top VOR at 113 MHz, antenna 4 ft over a counterpoise at ground level.
VorSite mountain_top_site() { return VorSite(3, 113.0, Vec3(0.0, 0.0, 0.0), 26.0, 4.0, 0.0); }

// A conventional VOR: counterpoise of 26 ft radius 12 ft above the ground, antenna 4 ft
// above it.
VorSite conventional_site() { return VorSite(1, 113.0, Vec3(0.0, 0.0, 12.0), 26.0, 4.0, 0.0); }

TEST(VorSite, DerivedQuantities) {
  const VorSite site = conventional_site();
  EXPECT_DOUBLE_EQ(site.wavelength(), 299792458.0 / 113e6);
  EXPECT_DOUBLE_EQ(site.wavenumber(), TWO_PI / site.wavelength());
  EXPECT_DOUBLE_EQ(site.angular_frequency(), TWO_PI * 113e6);
  EXPECT_DOUBLE_EQ(site.reference_point().z, 12.0 * 0.3048);
  // The Mountain-Top VOR's reference point is its antenna.
  EXPECT_DOUBLE_EQ(mountain_top_site().reference_point().z, 4.0 * 0.3048);
}

TEST(VorSite, DirectFieldAnchors) {
  const VorSite site = mountain_top_site();
  struct Case {
    const char* name;
    int ground_type;
    double range_nmi, height_ft, magnitude;
  };
  const Case kCases[] = {
      {"1 NMi, no ground", 0, 1.0, 4.0, 3.62089e-3},
      {"2 NMi, no ground", 0, 2.0, 4.0, 1.81044e-3},
      {"1 NMi at 1000 ft over a perfect conductor", 1, 1.0, 1000.0, 3.18631e-3},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const GroundMedium ground(c.ground_type);
    const SiteField field =
        site.observation_field(Vec3(c.range_nmi * 1852.0, 0.0, c.height_ft * 0.3048), ground);
    EXPECT_NEAR(abs(field.direct + field.reflected), c.magnitude, 5e-9);
  }
}

TEST(VorSite, FreeSpaceFieldIsThePatternOverDistance) {
  const VorSite site = mountain_top_site();
  const Complex field = site.antenna_field(1000.0, 0.5, AntennaMode::FreeSpace);
  EXPECT_NEAR(abs(field), ANTENNA_FIELD_SCALE * std::cos(0.5) / 1000.0, 1e-15);
  const double phase = std::remainder(site.wavenumber() * 1000.0, TWO_PI);
  EXPECT_NEAR(arg(field), phase, 1e-9);
}

TEST(VorSite, ZeroDistanceGivesNoField) {
  const VorSite site = conventional_site();
  for (const AntennaMode mode : {AntennaMode::FreeSpace, AntennaMode::Counterpoise}) {
    EXPECT_EQ(site.antenna_field(0.0, 0.3, mode), (Complex{0.0, 0.0}));
    EXPECT_EQ(site.antenna_field(std::nan(""), 0.3, mode), (Complex{0.0, 0.0}));
  }
}

TEST(VorSite, CounterpoiseHidesTheAntennaFromPointsBelowItInsideItsRadius) {
  const VorSite site = conventional_site();
  const GroundMedium ground(1);
  const double plane_m = 12.0 * 0.3048;
  const SiteField below = site.observation_field(Vec3(3.0, 0.0, plane_m - 0.01), ground);
  EXPECT_EQ(below.direct, (Complex{0.0, 0.0}));
  EXPECT_EQ(below.reflected, (Complex{0.0, 0.0}));
  const IncidentField incident = site.incident_field(Vec3(3.0, 0.0, plane_m - 0.01), ground, 0.0);
  EXPECT_DOUBLE_EQ(incident.plane_height_m, plane_m);
  EXPECT_DOUBLE_EQ(incident.antenna_height_m, plane_m + 4.0 * 0.3048);

  // At the plane's own height the point is lit; the counterpoise reflects it as a perfect
  // conductor, so direct and image cancel on the plane.
  const SiteField on_plane = site.observation_field(Vec3(3.0, 0.0, plane_m), ground);
  EXPECT_GT(abs(on_plane.direct), 0.0);
  EXPECT_NEAR(abs(on_plane.direct + on_plane.reflected), 0.0, 1e-15);
}

TEST(VorSite, MountainTopIncidentFieldReflectsInTheGivenPlane) {
  const VorSite site = mountain_top_site();
  const GroundMedium ground(1);
  const IncidentField incident = site.incident_field(Vec3(500.0, 0.0, 10.0), ground, -30.0);
  EXPECT_DOUBLE_EQ(incident.plane_height_m, -30.0);
  EXPECT_DOUBLE_EQ(incident.antenna_height_m, 4.0 * 0.3048);
  const double h1 = 4.0 * 0.3048 + 30.0;
  const double h2 = 40.0;
  const Complex image = site.antenna_field(std::hypot(500.0, h1 + h2), -std::atan2(h1 + h2, 500.0),
                                           AntennaMode::FreeSpace);
  EXPECT_EQ(incident.field.reflected, (image * Complex{-1.0, 0.0}));
}

// A point at distance s from the counterpoise edge, seen from the edge at angle phi
// (from the upper face over the top), in the counterpoise frame: distance and elevation
// from the centre.
struct EdgeView {
  double distance_m, elevation_rad;
};
EdgeView seen_from_edge(double phi_rad, double s_m) {
  const double radius = 26.0 * 0.3048;
  const double horizontal = radius - s_m * std::cos(phi_rad);
  const double height = s_m * std::sin(phi_rad);
  return {std::hypot(horizontal, height), std::atan2(height, horizontal)};
}

TEST(VorSite, DiffractedRayTakesOverWhereAGeometricalRaySwitchesOff) {
  // Across the shadow boundary of the direct ray and the reflection boundary of the
  // counterpoise face, the edge's diffracted ray jumps by the switched ray's amplitude so
  // the sum stays continuous. The model takes the edge distance as the distance parameter,
  // which is exact for points far from the edge: at flight distances the step left over is
  // a small fraction of the ray.
  const VorSite site = conventional_site();
  const double edge_angle = std::atan2(4.0, 26.0);
  const double edge_distance_m = std::hypot(4.0, 26.0) * 0.3048;
  struct Case {
    double s_m, largest_step_of_ray;
  };
  constexpr Case kCases[] = {{1852.0, 0.003}, {10000.0, 0.001}};
  for (const double boundary : {PI - edge_angle, PI + edge_angle}) {
    for (const Case& c : kCases) {
      SCOPED_TRACE(testing::Message() << "boundary " << boundary << ", s " << c.s_m);
      const auto field_at = [&](double phi) {
        const EdgeView view = seen_from_edge(phi, c.s_m);
        return site.antenna_field(view.distance_m, view.elevation_rad, AntennaMode::Counterpoise);
      };
      const double ray = ANTENNA_FIELD_SCALE / (c.s_m + edge_distance_m);
      const Complex lit = field_at(boundary - 1e-7);
      const Complex dark = field_at(boundary + 1e-7);
      EXPECT_LT(abs(dark - lit), c.largest_step_of_ray * ray);
      // Exactly on the boundary the cotangent's limit form keeps the field finite.
      const Complex on_boundary = field_at(boundary);
      EXPECT_TRUE(std::isfinite(on_boundary.re) && std::isfinite(on_boundary.im));
      EXPECT_LT(abs(on_boundary - lit), 1.5 * ray);
    }
  }
}

TEST(VorSite, FieldIsSmoothWhileClimbingThroughTheEdgeBoundaries) {
  // At 1 NMi a climb from 200 ft to 1800 ft crosses the counterpoise's reflection boundary
  // for the direct ray and the shadow boundary for the ground image. The field varies
  // smoothly (lobing against the ground); a ray switched off without its diffracted
  // counterpart would change the step from one half foot to the next by about half the
  // ray, 1.8e-3.
  const VorSite site = conventional_site();
  for (const int ground_type : {0, 1, 2}) {
    SCOPED_TRACE(ground_type);
    const GroundMedium ground(ground_type);
    double largest_step_change = 0.0;
    Complex previous_step{0.0, 0.0};
    Complex previous{0.0, 0.0};
    for (int step = 0; step <= 3200; ++step) {
      const double height_m = (200.0 + 0.5 * step) * 0.3048;
      const SiteField field = site.observation_field(Vec3(1852.0, 0.0, height_m), ground);
      const Complex total = field.direct + field.reflected;
      const Complex change = total - previous;
      if (step > 1)
        largest_step_change = std::max(largest_step_change, abs(change - previous_step));
      previous_step = change;
      previous = total;
    }
    EXPECT_LT(largest_step_change, 1.5e-4);
  }
}

TEST(WedgeDiffraction, FarFromTheBoundariesTheTransitionFunctionIsOne) {
  // n = 2, beta away from pi and -pi: T+ + T- tends to cot((pi + beta) / 4) +
  // cot((pi - beta) / 4) as the distance grows.
  const double beta = 1.0;
  const Complex far = wedge_diffraction(1e6, beta, 2.0);
  const double plain = 1.0 / std::tan((PI + beta) / 4.0) + 1.0 / std::tan((PI - beta) / 4.0);
  EXPECT_NEAR(far.re, plain, 1e-3 * std::fabs(plain));
  EXPECT_NEAR(far.im, 0.0, 1e-3 * std::fabs(plain));
}

} // namespace
} // namespace orvest
