/*
 * Checks antenna placement, path angle and current copying for the glide-slope arrays. Heights are
 * compared in two ways: loosely with the exact quarter-wave formula, to show that the physics
 * holds, and tightly with the program's own 492 / f expression. A fixture supplies a scenario, a
 * record pair and settings, which ComputeGsArray fills in place. Marker values such as 7 and 42
 * show which entries a call leaves untouched.
 */
#include "common/gs_array.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/angles.h"
#include "common/run_time_error.h"

namespace tessaly {
namespace {

constexpr double kFeetPerMetreDisplay = 3.28083989501;

// One foot per unit makes stored positions read directly as feet; tests of the display unit
// override it after construction. The array name given here supplies the default height ratio,
// while the type is passed to ComputeGsArray separately.
struct GsFixture {
  ScenarioRecord scenario;
  AntennaArrayPair arrays;
  RunSettings settings;
  GsFixture(const std::string& array_name, float frequency_mhz, double course_array_y_ft) {
    scenario.NavaidType = kNavaidGlideSlope;
    scenario.ArrayName = array_name;
    scenario.NavaidFrequencyMHz = frequency_mhz;
    scenario.GlidePathAngleDeg = 3;
    scenario.CourseArrayX = -1000;
    scenario.CourseArrayY = course_array_y_ft;
    settings.dblFeetPerUnit = 1;
  }
};

// h = lambda / (4 sin theta): the lower antenna of a null-reference array puts the
// first lobe maximum of its ground image pair at the path angle.
double QuarterWaveHeightFt(double frequency_mhz, double theta_deg) {
  // At 329.15 MHz the wavelength is 2.988 ft, so 3 degrees gives about 14.27 ft.
  const double wavelength_ft = kSpeedOfLightFeetPerSecond / (frequency_mhz * 1e6);
  return wavelength_ft / (4 * std::sin(theta_deg * kDegToRad));
}

// The program's half wavelength 492 / f differs from lambda / 2 by 4.4e-4 of it.
constexpr double kApproximation = 5e-4;

// The mast stands on the centre line, so lateral offsets must vanish and the heights can be judged
// alone.
TEST(ComputeGsArray, NullReferenceHeightsAreHAnd2H) {
  GsFixture gs("NULL_REF", 329.15f, 0);
  ComputeGsArray(0, "NULL_REF", gs.scenario, gs.arrays, gs.settings);
  const double h = QuarterWaveHeightFt(329.15f, 3);
  const double lower = gs.scenario.CourseElemZ[0];
  const double upper = gs.scenario.CourseElemZ[1];
  EXPECT_NEAR(lower, h, kApproximation * h);
  EXPECT_NEAR(upper, 2 * h, kApproximation * 2 * h);
  // The record holds the frequency in single precision, so the expected value widens 329.15f; the
  // double 329.15 is a different number and would fail this tight comparison.
  EXPECT_DOUBLE_EQ(upper, 492 / static_cast<double>(329.15f) / std::sin(3 * kDegToRad));
  EXPECT_DOUBLE_EQ(lower, upper / 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(gs.scenario.ClearanceElemZ[i], gs.scenario.CourseElemZ[i]);
    EXPECT_EQ(gs.scenario.CourseElemY[i], 0); // mast on the centre line
    EXPECT_EQ(gs.arrays[0].ElemX[i], -1000);
    EXPECT_EQ(gs.arrays[1].ElemZ[i], gs.scenario.CourseElemZ[i]);
  }
}

// Element i stands at (i + 1) times the quarter-wave height, and the tolerance grows with it
// because the error of 492 / f is relative.
TEST(ComputeGsArray, CaptureEffectHeightsAreH2HAnd3H) {
  GsFixture gs("CAPT_EFF", 329.15f, 0);
  ComputeGsArray(0, "CAPT_EFF", gs.scenario, gs.arrays, gs.settings);
  const double h = QuarterWaveHeightFt(329.15f, 3);
  EXPECT_EQ(gs.scenario.CourseElementCount, 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(gs.scenario.CourseElemZ[i], (i + 1) * h, kApproximation * (i + 1) * h);
    EXPECT_EQ(gs.arrays[0].ElemZ[i], gs.scenario.CourseElemZ[i]);
  }
  // 246 is half of 492: the lowest antenna is placed at half the height of the middle one.
  EXPECT_DOUBLE_EQ(gs.scenario.CourseElemZ[0],
                   246 / (static_cast<double>(329.15f) * std::sin(3 * kDegToRad)));
  // The clearance array is the lower and the upper antenna.
  EXPECT_EQ(gs.scenario.ClearanceElemZ[0], gs.scenario.CourseElemZ[0]);
  EXPECT_EQ(gs.scenario.ClearanceElemZ[1], gs.scenario.CourseElemZ[2]);
}

// Four times 3 degrees is 12, so the lower antenna stands at 1.4909 / 0.2079 = 7.17 ft and the
// upper at 21.5 ft.
TEST(ComputeGsArray, SidebandReferenceUsesTheSineOfFourTimesTheAngle) {
  GsFixture gs("SB_REF", 330, 0);
  gs.scenario.AntennaHeightRatio = 0; // taken from the array name: 3
  ComputeGsArray(0, "SB_REF", gs.scenario, gs.arrays, gs.settings);
  const double lower = 492 / 330.0 / std::sin(4 * 3 * kDegToRad);
  EXPECT_DOUBLE_EQ(gs.scenario.CourseElemZ[0], lower);
  EXPECT_DOUBLE_EQ(gs.scenario.CourseElemZ[1], 3 * lower);
}

TEST(ComputeGsArray, OffsetMastShiftsTheAntennasAcross) {
  GsFixture gs("NULL_REF", 330, 400);
  ComputeGsArray(0, "NULL_REF", gs.scenario, gs.arrays, gs.settings);
  const double hl = gs.scenario.CourseElemZ[0];
  const double hu = gs.scenario.CourseElemZ[1];
  // K is 400 / (2 * 400 * 400) and each antenna takes half of it, which leaves the factor 100 over
  // 400 squared.
  const double expected = 100 * (hu * hu - hl * hl) / (400.0 * 400.0);
  EXPECT_NEAR(gs.scenario.CourseElemY[0], expected, 1e-12);
  EXPECT_NEAR(gs.scenario.CourseElemY[1], -expected, 1e-12);

  // With the mast on the other side K changes sign, so the lower antenna now moves toward negative
  // y. The capture effect uses the whole of K, hence 200 in place of 100.
  GsFixture other_side("CAPT_EFF", 330, -400);
  ComputeGsArray(0, "CAPT_EFF", other_side.scenario, other_side.arrays, other_side.settings);
  const double l = other_side.scenario.CourseElemZ[0];
  const double m = other_side.scenario.CourseElemZ[1];
  const double u = other_side.scenario.CourseElemZ[2];
  EXPECT_NEAR(other_side.scenario.CourseElemY[0], -200 * (m * m - l * l) / (400.0 * 400.0), 1e-12);
  EXPECT_EQ(other_side.scenario.CourseElemY[1], 0);
  EXPECT_NEAR(other_side.scenario.CourseElemY[2], 200 * (u * u - m * m) / (400.0 * 400.0), 1e-12);
}

TEST(ComputeGsArray, FixesFrequencyAndAngleDefaults) {
  GsFixture gs("CAPT_EFF", 250, 0);
  gs.scenario.GlidePathAngleDeg = 0; // 3 degrees are used, the record keeps 0
  ComputeGsArray(0, "CAPT_EFF", gs.scenario, gs.arrays, gs.settings);
  EXPECT_EQ(gs.scenario.NavaidFrequencyMHz, 329);
  EXPECT_EQ(gs.scenario.GlidePathAngleDeg, 0);
  // The expected height uses both replacements, 329 MHz and 3 degrees, although only the frequency
  // is written to the record.
  EXPECT_DOUBLE_EQ(gs.scenario.CourseElemZ[1], 492 / (329 * std::sin(3 * kDegToRad)));

  GsFixture unknown("LOC_ARRAY", 200, 0);
  ComputeGsArray(0, "null_ref", unknown.scenario, unknown.arrays, unknown.settings);
  EXPECT_EQ(unknown.scenario.NavaidFrequencyMHz, 329); // the type is compared exactly
  EXPECT_EQ(unknown.scenario.CourseElemZ[0], 0);
}

// Heights are worked out in feet and divided by the unit once, on storing.
TEST(ComputeGsArray, StoresTheDisplayUnit) {
  GsFixture gs("NULL_REF", 330, 0);
  gs.settings.dblFeetPerUnit = kFeetPerMetreDisplay;
  ComputeGsArray(0, "NULL_REF", gs.scenario, gs.arrays, gs.settings);
  const double upper_ft = 492 / 330.0 / std::sin(3 * kDegToRad);
  EXPECT_DOUBLE_EQ(gs.scenario.CourseElemZ[1], upper_ft / kFeetPerMetreDisplay);
  EXPECT_EQ(gs.scenario.CourseElemY[1], 0);

  // The mast offset is entered in display units, about 121.92, so that it comes to 400 ft inside
  // the calculation. Using it unconverted would make the lateral shift far too large.
  GsFixture offset("NULL_REF", 330, 400 / kFeetPerMetreDisplay);
  offset.settings.dblFeetPerUnit = kFeetPerMetreDisplay;
  ComputeGsArray(0, "NULL_REF", offset.scenario, offset.arrays, offset.settings);
  const double lower_ft = upper_ft / 2;
  const double y_ft = 100 * (upper_ft * upper_ft - lower_ft * lower_ft) / (400.0 * 400.0);
  EXPECT_NEAR(offset.scenario.CourseElemY[0], y_ft / kFeetPerMetreDisplay, 1e-9);
}

TEST(ComputeGsArray, ModeOneLeavesAMastBeyondTheThresholdLineAlone) {
  GsFixture gs("NULL_REF", 330, 2000); // 55 / tan 3 degrees is about 1049 ft
  // The marker 7 must survive the mode 1 call; mode 0 skips the distance test and overwrites it.
  gs.scenario.CourseElemZ[0] = 7;
  ComputeGsArray(1, "NULL_REF", gs.scenario, gs.arrays, gs.settings);
  EXPECT_EQ(gs.scenario.CourseElemZ[0], 7);
  ComputeGsArray(0, "NULL_REF", gs.scenario, gs.arrays, gs.settings);
  EXPECT_NE(gs.scenario.CourseElemZ[0], 7);
}

TEST(GsPathAngle, ComputesForTheStandardTypesOnly) {
  const float f = 330;
  const double wavelength_ft = kSpeedOfLightFeetPerSecond / (330.0 * 1e6);
  std::string type = "sb_ref";
  // The heights add up to 40 ft, so the sine is 2.98 / 80 = 0.0373, an angle of about 2.14
  // degrees.
  EXPECT_NEAR(GsPathAngle(type, 10, 30, f), std::asin(wavelength_ft / (2 * 40)) * kRadToDeg, 1e-12);
  EXPECT_EQ(type, "SB_REF");
  type = "NULL_REF";
  EXPECT_NEAR(GsPathAngle(type, 14.3, 28.6, f), std::asin(wavelength_ft / (4 * 14.3)) * kRadToDeg,
              1e-12);
  type = "other";
  // Zero heights would make the quotient infinite, so a plain 3 shows that the heights are not
  // used for this type.
  EXPECT_EQ(GsPathAngle(type, 0, 0, f), 3);
  type = "CAPT_EFF";
  // The quotient is 2.98 / 0.4, about 7.45, which is beyond 1 and has no arcsine.
  EXPECT_THROW(GsPathAngle(type, 0.1, 0.2, f), RunTimeError); // heights too low
  ProgramError().Clear();
}

TEST(PrepareGsArray, CopiesElementsOneToCountAndLeavesElementZero) {
  ScenarioRecord scenario;
  AntennaArrayPair arrays;
  scenario.CourseElementCount = 2;
  scenario.ClearanceElementCount = 1;
  scenario.CourseElementCode = 2;
  scenario.ClearanceElementCode = 1;
  for (int i = 0; i <= 2; ++i) {
    // Each amplitude differs from its index, so a copy shifted by one element would show: element
    // 1 must arrive as 2, not 1 or 3.
    scenario.CourseCsbAmp[i] = i + 1;
    scenario.CourseCsbPhase[i] = 0;
    scenario.CourseSboAmp[i] = 2;
    scenario.CourseSboPhase[i] = kHalfPi; // radians
  }
  scenario.ClearanceCsbAmp[1] = 3;
  arrays[0].CsbCurrent[0] = {42, 42};
  std::string type = "null_ref";
  PrepareGsArray(type, scenario, arrays);
  EXPECT_EQ(type, "NULL_REF");
  EXPECT_EQ(arrays[0].ElementCount, 2);
  EXPECT_EQ(arrays[0].PatternKind, 2);
  EXPECT_EQ(arrays[1].ElementCount, 1);
  EXPECT_EQ(arrays[1].PatternKind, 1);
  EXPECT_EQ(arrays[0].CsbCurrent[0], (ComplexPair{42, 42}));
  EXPECT_EQ(arrays[0].CsbCurrent[1], (ComplexPair{2, 0}));
  EXPECT_EQ(arrays[0].CsbCurrent[2], (ComplexPair{3, 0}));
  // The cosine of the double nearest pi/2 is not exactly 0, so the quadrature currents need a
  // tolerance, while those at phase 0 compare exactly.
  EXPECT_NEAR(arrays[0].SboCurrent[1].Re, 0, 1e-14);
  EXPECT_NEAR(arrays[0].SboCurrent[1].Im, 2, 1e-14);
  EXPECT_EQ(arrays[1].CsbCurrent[1], (ComplexPair{3, 0}));
}

// The copy loop includes the count itself, so a count of 50 reaches index 50, one past the last
// entry. The error must come from that access, as no earlier step checks the count.
TEST(PrepareGsArray, ACountBeyondTheElementTablesRaisesTheSubscriptError) {
  ScenarioRecord scenario;
  AntennaArrayPair arrays;
  scenario.CourseElementCount = 50; // the tables end at 49
  std::string type = "NULL_REF";
  // The catch lets the error number be checked as well as the throw; ADD_FAILURE reports a call
  // that returns normally.
  try {
    PrepareGsArray(type, scenario, arrays);
    ADD_FAILURE();
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.Number(), kErrSubscriptOutOfRange);
  }
  ProgramError().Clear();
}

} // namespace
} // namespace tessaly
