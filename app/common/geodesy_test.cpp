#include "common/geodesy.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/angles.h"

namespace tessaly {
namespace {

udtScatGeometry At(double latitude, double longitude) {
  udtScatGeometry g;
  g.Latitude = latitude;
  g.Longitude = longitude;
  return g;
}

TEST(LatLongToLocal, FlatEarthOffsetsInFeet) {
  const udtScatGeometry reference = At(45, 10);
  udtScatGeometry same = At(45, 10);
  same.CentreRange = same.CentreAzimuth = same.End1X = same.End1Y = 7;
  LatLongToLocal(reference, same);
  EXPECT_EQ(same.CentreRange, 0);
  EXPECT_EQ(same.CentreAzimuth, 0);
  EXPECT_EQ(same.End1X, 0);
  EXPECT_EQ(same.End1Y, 0);

  udtScatGeometry north = At(45 + 1.0 / 60, 10); // one minute of latitude
  LatLongToLocal(reference, north);
  EXPECT_NEAR(north.End1Y, 6076, 1e-8);
  EXPECT_EQ(north.End1X, 0);
  EXPECT_EQ(north.CentreAzimuth, 0);
  EXPECT_NEAR(north.CentreRange, 6076, 1e-8);

  udtScatGeometry east = At(0, 10 + 1.0 / 60);
  LatLongToLocal(At(0, 10), east);
  EXPECT_NEAR(east.End1X, 6076, 1e-8);
  EXPECT_EQ(east.CentreAzimuth, 90);
}

TEST(LatLongToLocal, WrapsTheLongitudeDifferenceAcrossTheDateLine) {
  udtScatGeometry point = At(0, -179.99);
  LatLongToLocal(At(0, 179.99), point);
  EXPECT_NEAR(point.End1X, 0.02 * 60 * 6076, 1e-6);
  EXPECT_GT(point.End1X, 0);
}

// Reference values from testdata/geodesic_reference.py, written for these tests:
// "ode" integrates the geodesic's differential equations on the WGS-84 ellipsoid
// (a = 6378137 m, f = 1/298.257223563) and shoots on azimuth and length, independent of
// Vincenty's series; "prog" is Vincenty's series with the program's own constants. The
// program's second-eccentricity numerator (272330009384.9453 instead of the
// 272331606681.9453 of a = 6378137 m) shifts distances by about 1e-8 of their length
// (12 cm over 20000 km), so the independent check allows 2e-8 relative.
struct GeodesicCase {
  const char* name;
  double lat1, lon1, lat2, lon2;
  double ode_range_ft, ode_azimuth_deg;
  double prog_range_ft, prog_azimuth_deg;
};

const GeodesicCase kGeodesicCases[] = {
    {"short", 51.4700, -0.4543, 51.4775, -0.4614, 3180.264527, 329.411409807, 3180.264487,
     329.411409808},
    {"continental", 40.6413, -73.7781, 33.9416, -118.4085, 13067846.943801, 273.887299296,
     13067846.843288, 273.887299296},
    {"southern", -33.9461, 151.1772, -37.6690, 144.8410, 2315687.604257, 232.373618736,
     2315687.588665, 232.373618736},
    {"transequatorial", 1.3644, 103.9915, -33.9249, 18.4241, 31784842.603746, 236.032095979,
     31784842.514090, 236.032095979},
    {"near antipodal", -33.0, 18.0, 31.0, -160.0, 64704056.484747, 216.367238013, 64704056.003369,
     216.367238008},
};

TEST(GeodesicInverse, AgreesWithIndependentReferences) {
  for (const auto& c : kGeodesicCases) {
    SCOPED_TRACE(c.name);
    udtScatGeometry point = At(c.lat2, c.lon2);
    GeodesicInverse(At(c.lat1, c.lon1), point, 1);
    EXPECT_NEAR(point.CentreRange, c.ode_range_ft, 2e-8 * c.ode_range_ft);
    EXPECT_NEAR(point.CentreAzimuth, c.ode_azimuth_deg, 1e-7);
    EXPECT_NEAR(point.CentreRange, c.prog_range_ft, 1e-5);
    EXPECT_NEAR(point.CentreAzimuth, c.prog_azimuth_deg, 1e-8);
    const double azimuth_rad = point.CentreAzimuth * kDegToRad;
    EXPECT_NEAR(point.End1X, point.CentreRange * std::sin(azimuth_rad), 1e-6);
    EXPECT_NEAR(point.End1Y, point.CentreRange * std::cos(azimuth_rad), 1e-6);
    EXPECT_EQ(point.Latitude, c.lat2); // inputs stay
  }
}

TEST(GeodesicInverse, WestPositiveLongitudes) {
  // With the flag 0 a larger positive longitude lies farther west.
  udtScatGeometry point = At(40, 75.1);
  GeodesicInverse(At(40, 75), point, 0);
  EXPECT_NEAR(point.CentreAzimuth, 270, 0.1);
  EXPECT_LT(point.End1X, 0);

  // The same pair with east-positive longitudes mirrored gives the same range.
  udtScatGeometry east = At(40, -75.1);
  GeodesicInverse(At(40, -75), east, 1);
  EXPECT_DOUBLE_EQ(east.CentreRange, point.CentreRange);
  EXPECT_DOUBLE_EQ(east.CentreAzimuth, point.CentreAzimuth);
}

TEST(GeodesicInverse, LeavesOutputsAloneWhenItCannotAnswer) {
  udtScatGeometry same = At(10, 20);
  same.CentreRange = 123;
  same.End1X = 4;
  same.End1Y = 5;
  GeodesicInverse(At(10, 20), same, 1);
  EXPECT_EQ(same.CentreAzimuth, 99999);
  EXPECT_EQ(same.CentreRange, 123);
  EXPECT_EQ(same.End1X, 4);

  // Nearly antipodal points on the equator: the iteration does not settle.
  udtScatGeometry antipodal = At(0.5, 179.5);
  antipodal.CentreRange = 1;
  antipodal.CentreAzimuth = 2;
  antipodal.End1X = 3;
  antipodal.End1Y = 4;
  GeodesicInverse(At(0, 0), antipodal, 1);
  EXPECT_EQ(antipodal.CentreRange, 1);
  EXPECT_EQ(antipodal.CentreAzimuth, 2);
  EXPECT_EQ(antipodal.End1X, 3);
  EXPECT_EQ(antipodal.End1Y, 4);
}

} // namespace
} // namespace tessaly
