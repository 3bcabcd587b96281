#include "scenario/postprocess/far_field.h"

#include <cmath>
#include <complex>

#include <gtest/gtest.h>

#include "scenario/files/sim_params_test_support.h"

namespace tessaly {
namespace {

using scenario_test::ScenarioTest;
using namespace std::complex_literals;

constexpr double kDeg = 0.017453292519943278;

class FarFieldTest : public ScenarioTest {
protected:
  // One glide-slope element, CSB 1 and SBO 0.5j, at (x, 0, z) with an all-pass pattern.
  void OneElement(double x_ft, double z_ft) {
    state_.udtScenario.NavaidType = kNavaidGlideSlope;
    state_.udtScenario.WaveNumber[0] = 2.1;
    AntennaArrayRecord& a = state_.udtAntennaArray[0];
    a.ElementCount = 1;
    a.PositionX = x_ft;
    a.ElemX[0] = x_ft;
    a.ElemZ[0] = z_ft;
    a.Centroid[0] = x_ft;
    a.Centroid[2] = z_ft;
    a.CsbCurrent[0] = {1, 0};
    a.SboCurrent[0] = {0, 0.5};
    a.PatternKind = 0;
    a.PatternPoints = 2;
    a.PatternAngleDeg[0] = -180;
    a.PatternAngleDeg[1] = 180;
    a.PatternGain[0] = 1;
    a.PatternGain[1] = 1;
  }
  std::complex<double> Csb(double angle_deg) {
    ComplexPair csb, sbo;
    EXPECT_EQ(far_field(state_, 0, angle_deg, csb, sbo), 0);
    sbo_ = {sbo.Re, sbo.Im};
    return {csb.Re, csb.Im};
  }
  std::complex<double> sbo_;
};

TEST_F(FarFieldTest, GroundAddsTheMirroredElementWithReflectionMinusOne) {
  OneElement(-1000, 20);
  const double e = 3 * kDeg, d = 1e6;
  const double px = -1000 + std::cos(e) * d, pz = std::sin(e) * d;
  const double r_direct = std::hypot(px + 1000, pz - 20);
  const double r_image = std::hypot(px + 1000, pz + 20);
  const std::complex<double> direct = std::polar(1.0, 2.1 * r_direct) / r_direct;
  const std::complex<double> image = std::polar(1.0, 2.1 * r_image) / r_image;

  state_.udtIterSettings.bytGroundType = 1;
  std::complex<double> csb = Csb(3);
  EXPECT_NEAR(std::abs(csb - direct), 0, 1e-15);
  EXPECT_NEAR(std::abs(sbo_ - 0.5i * direct), 0, 1e-15);

  state_.udtIterSettings.bytGroundType = 0;
  csb = Csb(3);
  EXPECT_NEAR(std::abs(csb - (direct - image)), 0, 1e-15);
}

TEST_F(FarFieldTest, ElementPatternFactors) {
  AntennaArrayRecord a;
  a.PatternPoints = 3;
  a.PatternAngleDeg[0] = -180;
  a.PatternAngleDeg[1] = 0;
  a.PatternAngleDeg[2] = 180;
  a.PatternGain[0] = 0.2;
  a.PatternGain[1] = 1;
  a.PatternGain[2] = 0.4;
  struct Case {
    uint8_t kind;
    uint8_t points;
    double azimuth_rad;
    double expected;
    double azimuth_after_deg;
  };
  const Case cases[] = {
      {0, 3, -90 * kDeg, 0.7, 90},                   // negated: +90 lies between 0 and 180
      {0, 3, 180 * kDeg, 0.2, -180},                 // wrapped to -180: the first gain
      {0, 3, -179.9999999 * kDeg, 0.4, 179.9999999}, // up to the last angle: the last gain
      {0, 2, -90 * kDeg, 0.6, 90}, // a table ending at 0 closes at 180 with its -180 gain
      {2, 3, 0, 1, 0},             // kinds 2 and 4 use the table too
      {1, 0, 60 * kDeg, 0.5, -60}, // dipole |cos|
      {3, 0, 0, 1, 0},             // GRN-27 on its boresight at the horizon
      {7, 0, 0, 0, 0},             // unknown kind
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    a.PatternKind = c.kind;
    a.PatternPoints = c.points;
    double azimuth = c.azimuth_rad;
    EXPECT_NEAR(Elem_factor(a, azimuth, 0), c.expected, 1e-9);
    EXPECT_NEAR(azimuth, c.azimuth_after_deg, 1e-9);
  }
}

// A half pattern from 0 to 180 degrees is mirrored, as the computation library mirrors it,
// so that both sides of the course see the element; a table ending short of 180 degrees
// falls to zero there.
TEST_F(FarFieldTest, TablesAreCompletedToTheFullCircleAsTheLibraryCompletesThem) {
  AntennaArrayRecord half;
  half.PatternKind = 0;
  half.PatternPoints = 3;
  const double angles[] = {0, 90, 180}, gains[] = {1, 0.5, 0.1};
  for (int i = 0; i < 3; ++i) {
    half.PatternAngleDeg[i] = angles[i];
    half.PatternGain[i] = gains[i];
  }
  struct Case {
    double azimuth_deg;
    double expected;
  };
  const Case cases[] = {{45, 0.75}, {-45, 0.75}, {-135, 0.3}, {180, 0.1}, {0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.azimuth_deg);
    double azimuth = c.azimuth_deg * kDeg;
    EXPECT_NEAR(Elem_factor(half, azimuth, 0), c.expected, 1e-9);
  }
  AntennaArrayRecord short_table = half;
  short_table.PatternPoints = 2; // 0 and 90 degrees only
  double azimuth = -135 * kDeg;  // looked up at +135, halfway from 90 to the added 180
  EXPECT_NEAR(Elem_factor(short_table, azimuth, 0), 0.25, 1e-9);
}

TEST_F(FarFieldTest, BoresightIsSubtractedAsHeldInRadians) {
  OneElement(-1000, 20);
  AntennaArrayRecord& a = state_.udtAntennaArray[0];
  a.PatternKind = 1; // dipole: |cos| of the azimuth off the boresight
  state_.udtIterSettings.bytGroundType = 1;
  const double plain = std::abs(Csb(3));
  a.PatternBoresight = 60 * kDeg;
  EXPECT_NEAR(std::abs(Csb(3)) / plain, 0.5, 1e-6);
}

TEST_F(FarFieldTest, AFailureInsideIsShownAndLeavesTheErrorFlag) {
  OneElement(-1000, 20);
  state_.udtAntennaArray[0].PositionY = 2e6; // no point on the far sphere
  ComplexPair csb, sbo;
  EXPECT_EQ(far_field(state_, 0, 3, csb, sbo), -1);
  EXPECT_EQ(boxes_,
            (std::vector<std::string>{"'Invalid procedure call or argument' in far_field"}));
  EXPECT_EQ(state_.udtIterSettings.bytErrorFlag, 1);
}

} // namespace
} // namespace tessaly
