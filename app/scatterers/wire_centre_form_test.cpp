#include "scatterers/wire_centre_form.h"

#include <cmath>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

struct WireCentre {
  double range, azim, height, length, rot, tilt;
};

WireCentre Convert(double r1, double az1, double z1, double r2, double az2, double z2) {
  WireCentre c{};
  cnvrt_wire(r1, az1, z1, r2, az2, z2, c.range, c.azim, c.height, c.length, c.rot, c.tilt);
  return c;
}

// Range and bearing (degrees clockwise from north) of the plan point (east, north).
struct Polar {
  double range, bearing;
};
Polar PolarOf(double east, double north) {
  return {std::hypot(east, north), std::atan2(east, north) * 180 / M_PI};
}

TEST(WireCentreForm, QuarterCircleChord) {
  const WireCentre c = Convert(100, 0, 10, 100, 90, 10);
  EXPECT_NEAR(c.range, 70.7107, 1e-4);
  EXPECT_NEAR(c.azim, 45, 1e-9);
  EXPECT_DOUBLE_EQ(c.height, 10);
  EXPECT_NEAR(c.length, 141.42, 0.005);
  EXPECT_NEAR(c.rot, -45, 1e-9);
  EXPECT_NEAR(c.tilt, -90, 1e-9);
}

// A centre on the origin takes east as its bearing: the azimuth comes out as 360, not 0.
// (Round bearings such as 0 and 180 leave the centre some 1e-13 off the origin, as the
// degree factor is not exactly pi / 180; a negative range mirrors an end exactly.)
TEST(WireCentreForm, CentreOnTheOrigin) {
  struct Case {
    double r1, az1, z1, r2, az2, z2, length;
  };
  constexpr Case kCases[] = {{100, 30, 0, -100, 30, 0, 200}, {0, 0, 0, 0, 0, 25, 25}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.length);
    const WireCentre w = Convert(c.r1, c.az1, c.z1, c.r2, c.az2, c.z2);
    EXPECT_LT(w.range, 1e-14);
    EXPECT_NEAR(w.azim, 360, 1e-9);
    EXPECT_NEAR(w.length, c.length, 1e-9);
  }
}

TEST(WireCentreForm, RotationFoldsIntoPlusMinus180) {
  struct Case {
    const char* name;
    double centre_bearing_deg, heading_deg, rot;
  };
  // 270 - 45 = 225 on the right of the centre's bearing; 90 - 290 = -200 on its left.
  constexpr Case kCases[] = {{"225", 90, 45, -135}, {"-200", 200, 290, 160}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const double b = c.centre_bearing_deg * M_PI / 180;
    const double h = c.heading_deg * M_PI / 180;
    const double ce = 500 * std::sin(b), cn = 500 * std::cos(b);
    const double de = 20 * std::sin(h), dn = 20 * std::cos(h);
    const Polar end1 = PolarOf(ce - de, cn - dn);
    const Polar end2 = PolarOf(ce + de, cn + dn);
    const WireCentre w = Convert(end1.range, end1.bearing, 0, end2.range, end2.bearing, 0);
    EXPECT_NEAR(w.rot, c.rot, 1e-9);
    EXPECT_NEAR(w.length, 40, 1e-9);
  }
}

TEST(WireCentreForm, VerticalWireStandsStraight) {
  struct Case {
    double z1, z2, tilt;
  };
  // Centre bearing 45, heading taken as 90: the left-hand branch, tilt = elevation - 90.
  constexpr Case kCases[] = {{0, 20, 0}, {20, 0, -180}, {5, 5, -90}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.z2 - c.z1);
    const WireCentre w = Convert(100, 45, c.z1, 100, 45, c.z2);
    EXPECT_TRUE(std::isfinite(w.rot));
    EXPECT_NEAR(w.tilt, c.tilt, 1e-9);
    EXPECT_NEAR(w.length, std::abs(c.z2 - c.z1), 1e-12);
    EXPECT_NEAR(w.azim, 45, 1e-9);
    EXPECT_NEAR(w.height, (c.z1 + c.z2) / 2, 1e-12);
  }
}

} // namespace
} // namespace tessaly
