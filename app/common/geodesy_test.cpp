#include "common/geodesy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/angles.h"

namespace tessaly {
namespace {

udtScatGeometry At(double latitude, double longitude) {
  udtScatGeometry g;
  g.Latitude = latitude;
  g.Longitude = longitude;
  return g;
}

// A surveyed point on the site plane against independent values: range and forward
// azimuth by Karney's algorithm (geographiclib 2.0, Geodesic.WGS84.Inverse), each pair
// confirmed by the ODE integration of testdata/geodesic_reference.py (LOCAL_PAIRS) to
// 2e-7 ft. The points lie 1 and 10 nmi from site references in both hemispheres and
// across the date line, and at the middle and the stop end of 7706 ft runways (the
// threshold as reference, the runway's azimuth 15 and 250 degrees).
struct LocalCase {
  const char* name;
  double ref_lat, ref_lon, lat, lon;
  double range_ft, azimuth_deg;
};

const LocalCase kLocalCases[] = {
    {"north-west, 1 nmi at 40", 38.8512, -77.0402, 38.8639786922, -77.0264842223, 6076.000008,
     40.0000000401},
    {"north-west, 10 nmi at 200", 38.8512, -77.0402, 38.6944112605, -77.1130074306, 60759.999997,
     200.0000000025},
    {"south-east, 1 nmi at 300", -33.9461, 151.1772, -33.9377506779, 151.1598521171, 6076.000011,
     299.9999998964},
    {"south-east, 10 nmi at 115", -33.9461, 151.1772, -34.0165266608, 151.3589156084, 60759.999985,
     114.9999999947},
    {"east across the date line, 10 nmi", -17.7553, 179.995, -17.7698065314, -179.8310193401,
     60760.000015, 94.9999999888},
    {"west across the date line, 1 nmi", 64.8, -179.999, 64.8028795294, 179.9626220838, 6076.000004,
     279.9999999358},
    {"north-west runway, midway", 38.8455, -77.0461, 38.8557184052, -77.0425982900, 3853.000010,
     15.0000001704},
    {"north-west runway, stop end", 38.8455, -77.0461, 38.8659366874, -77.0390955778, 7705.999993,
     15.0000000417},
    {"south-east runway, midway", -33.9399, 151.1753, -33.9435206052, 151.1633625324, 3852.999993,
     249.9999997091},
    {"south-east runway, stop end", -33.9399, 151.1753, -33.9471400506, 151.1514240541, 7705.999982,
     250.0000000597},
};

// How far the converted point stands from where the reference range and azimuth put it.
double PositionError(const udtScatGeometry& point, const LocalCase& c) {
  const double azimuth_rad = c.azimuth_deg * kDegToRad;
  return std::hypot(point.End1X - c.range_ft * std::sin(azimuth_rad),
                    point.End1Y - c.range_ft * std::cos(azimuth_rad));
}

TEST(LatLongToLocal, PlacesSurveyedPointsWithinAHundredthOfAFoot) {
  double worst_ft = 0;
  for (const LocalCase& c : kLocalCases) {
    SCOPED_TRACE(c.name);
    udtScatGeometry point = At(c.lat, c.lon);
    ASSERT_TRUE(LatLongToLocal(At(c.ref_lat, c.ref_lon), point));
    EXPECT_NEAR(point.CentreRange, c.range_ft, 0.01);
    EXPECT_NEAR(point.CentreAzimuth, c.azimuth_deg, 1e-6);
    const double error_ft = PositionError(point, c);
    EXPECT_LT(error_ft, 0.01);
    worst_ft = std::max(worst_ft, error_ft);
    EXPECT_EQ(point.Longitude, c.lon); // the point's own coordinates stay
  }
  RecordProperty("worst_position_error_ft", std::to_string(worst_ft));
}

// The runway's bearing and the points placed against it come from one conversion: a point
// on the geodesic from the threshold to the stop end lies on the centre line.
TEST(LatLongToLocal, RunwayPointsLieOnTheCentreLineTheEndsDraw) {
  struct Runway {
    const char* name;
    const LocalCase* midway;
    const LocalCase* stop_end;
  };
  const Runway kRunways[] = {{"north-west", &kLocalCases[6], &kLocalCases[7]},
                             {"south-east", &kLocalCases[8], &kLocalCases[9]}};
  for (const Runway& runway : kRunways) {
    SCOPED_TRACE(runway.name);
    const udtScatGeometry threshold = At(runway.stop_end->ref_lat, runway.stop_end->ref_lon);
    udtScatGeometry stop_end = At(runway.stop_end->lat, runway.stop_end->lon);
    ASSERT_TRUE(LatLongToLocal(threshold, stop_end));
    const double bearing_deg = stop_end.CentreAzimuth;
    for (const LocalCase* on_line : {runway.midway, runway.stop_end}) {
      udtScatGeometry point = At(on_line->lat, on_line->lon);
      ASSERT_TRUE(LatLongToLocal(threshold, point));
      const double off_deg = (point.CentreAzimuth - bearing_deg) * kDegToRad;
      EXPECT_NEAR(point.CentreRange * std::sin(off_deg), 0, 0.01) << on_line->name;
      EXPECT_NEAR(point.CentreRange * std::cos(off_deg), on_line->range_ft, 0.01) << on_line->name;
    }
  }
}

TEST(LatLongToLocal, PointsWithoutADirectionGiveZerosAndAntipodesNothing) {
  struct Case {
    const char* name;
    udtScatGeometry reference, point;
  };
  // The same point, also when written with the other sign of the date line: no distance
  // and no direction.
  const Case kSame[] = {{"the reference itself", At(45, 10), At(45, 10)},
                        {"180 east is 180 west", At(-20, 180), At(-20, -180)}};
  for (const Case& c : kSame) {
    SCOPED_TRACE(c.name);
    udtScatGeometry point = c.point;
    point.CentreRange = point.CentreAzimuth = point.End1X = point.End1Y = 7;
    ASSERT_TRUE(LatLongToLocal(c.reference, point));
    EXPECT_EQ(point.CentreRange, 0);
    EXPECT_EQ(point.CentreAzimuth, 0);
    EXPECT_EQ(point.End1X, 0);
    EXPECT_EQ(point.End1Y, 0);
  }

  // Nearly antipodal points on the equator: the geodesic does not settle, nothing is written.
  udtScatGeometry antipodal = At(0.5, 179.5);
  antipodal.CentreRange = 1;
  antipodal.CentreAzimuth = 2;
  antipodal.End1X = 3;
  antipodal.End1Y = 4;
  EXPECT_FALSE(LatLongToLocal(At(0, 0), antipodal));
  EXPECT_EQ(antipodal.CentreRange, 1);
  EXPECT_EQ(antipodal.CentreAzimuth, 2);
  EXPECT_EQ(antipodal.End1X, 3);
  EXPECT_EQ(antipodal.End1Y, 4);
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
