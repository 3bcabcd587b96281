/*
 * Feeds single scattered fields into a record and compares the bearing error with hand-derived
 * angles. The constructor fixes the direct field's phase and the observer azimuth, each added
 * field updates the running sums, and the error is computed from those sums on request. Types 1
 * and 3 share one formula; type 2 has its own, which alone depends on the wavenumber.
 */
#include "observation_record.h"

#include <cmath>

#include <gtest/gtest.h>

#include "constants.h"
#include "numerics.h"

namespace orvest {
namespace {

constexpr double kWavenumber113Mhz = 2.0 * 3.141592653589793 * 113e6 / 299792458.0;

TEST(ObservationRecord, BearingErrorOfTheConventionalVor) {
  struct Case {
    const char* name;
    Complex scattered;
    double delta_deg; // observer azimuth minus element azimuth
    double error_deg;
  };
  // With a unit direct field, 0.1 in phase at 90 degrees gives atan(0.1 / 1) = 5.71 degrees. At
  // 180 degrees it only shortens the reference to 0.9, and in quadrature it contributes nothing.
  const Case kCases[] = {
      {"in phase at 90 degrees", {0.1, 0.0}, 90.0, 5.710593137499643},
      {"in quadrature", {0.0, 0.1}, 90.0, 0.0},
      {"in phase at 180 degrees", {0.1, 0.0}, 180.0, 0.0},
      {"opposite phase at 90 degrees", {-0.1, 0.0}, 90.0, -5.710593137499643},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ObservationRecord record({1.0, 0.0}, c.delta_deg * DEG_TO_RAD, kWavenumber113Mhz, 1);
    record.add_scattered_field(c.scattered, 0.0);
    EXPECT_NEAR(record.bearing_error(), c.error_deg, 1e-9);
    EXPECT_EQ(record.scattered_field(), c.scattered);
    EXPECT_EQ(record.total_field(), (Complex{1.0, 0.0} + c.scattered));
  }
}

TEST(ObservationRecord, PhaseIsMeasuredAgainstTheDirectField) {
  // The same geometry with every phase turned by 1 radian gives the same error.
  const Complex direct = unit_phasor(1.0);
  ObservationRecord record(direct, HALF_PI, kWavenumber113Mhz, 3);
  // Both phases are 1 radian, so their difference is 0 and the whole 0.1 counts as in phase.
  record.add_scattered_field(unit_phasor(1.0) * 0.1, 0.0);
  EXPECT_NEAR(record.bearing_error(), 5.710593137499643, 1e-9);
}

TEST(ObservationRecord, NoScatteringOrAZeroFieldGivesNoError) {
  ObservationRecord record({0.3, 0.4}, 1.0, kWavenumber113Mhz, 1);
  EXPECT_EQ(record.bearing_error(), 0.0);
  // A zero field returns before its phase is used, leaving the sums untouched.
  record.add_scattered_field({0.0, 0.0}, 0.5);
  EXPECT_EQ(record.bearing_error(), 0.0);
  EXPECT_EQ(record.scattered_field(), (Complex{0.0, 0.0}));
  // Without any field at all the error is 0, not NaN.
  ObservationRecord shadowed({0.0, 0.0}, 1.0, kWavenumber113Mhz, 1);
  EXPECT_EQ(shadowed.bearing_error(), 0.0);
}

TEST(ObservationRecord, DopplerVorWeightsTheScatteredFieldWithJ1) {
  const double delta = 60.0 * DEG_TO_RAD;
  ObservationRecord record({1.0, 0.0}, delta, kWavenumber113Mhz, 2);
  record.add_scattered_field({0.1, 0.0}, 0.0);
  const double modulation_index = kWavenumber113Mhz * DOPPLER_RADIUS;
  EXPECT_NEAR(modulation_index, 15.73, 0.01);
  // The factor 13.2868416 is twice DOPPLER_RADIUS. At 60 degrees sin(-delta / 2) is -0.5, so the
  // argument of J1 is minus the modulation index, about -15.73.
  const double j = 2.0 * bessel_j1(std::sin(-delta / 2.0) * kWavenumber113Mhz * 13.2868416);
  const double expected = std::atan2(0.1 * j * std::cos(delta / 2.0),
                                     modulation_index + 0.1 * j * std::sin(delta / 2.0)) /
                          DEG_TO_RAD;
  EXPECT_NEAR(record.bearing_error(), expected, 1e-12);
  // Guards against a J1 weight of zero, with which the comparison above would hold trivially.
  EXPECT_NE(record.bearing_error(), 0.0);
}

} // namespace
} // namespace orvest
