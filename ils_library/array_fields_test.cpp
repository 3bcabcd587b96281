/*
 * Checks the field sums against closed-form values for a single element, where each field must be
 * one spherical wave. The first test compares direct, image and total fields with separately
 * computed waves, through both the whole-array and the single-element call. The second covers the
 * pattern at right angles to boresight, the vertical direction, free space and an array with no
 * elements.
 */
#include "array_fields.h"

#include <cmath>

#include <gtest/gtest.h>

#include "constants.h"

namespace lanvik {
namespace {

// One isotropic-in-azimuth element ('D' pattern, boresight +x) at (ex, ey, ez).
ArrayRecord one_element(double ex, double ey, double ez, Complex csb, Complex sbo) {
  ArrayRecord array;
  array.element_count = 1;
  array.wavelength = C_FT_PER_S / 110e6;
  array.wave_number = TWO_PI / array.wavelength;
  array.element_position[0] = {ex, ey, ez};
  // The centroid must sit on the element: direct_fields takes the pattern direction from the
  // centroid and element_fields from the element, and the first test expects the same total from
  // both.
  array.centroid_x = ex;
  array.centroid_y = ey;
  array.centroid_z = ez;
  array.csb_current[0] = csb;
  array.sbo_current[0] = sbo;
  return array;
}

ElementPattern dipole() {
  ElementPattern pattern;
  pattern.code = 'D';
  return pattern;
}

// e^{jkR}/R, written independently of the library's complex helpers.
Complex spherical_wave(double k, double r) { return {std::cos(k * r) / r, std::sin(k * r) / r}; }

void expect_relative(Complex actual, Complex expected, double tolerance) {
  const double scale = std::hypot(expected.re, expected.im);
  EXPECT_LE(std::hypot(actual.re - expected.re, actual.im - expected.im), tolerance * scale);
}

TEST(DirectFields, OneElementIsASphericalWaveLessItsGroundImage) {
  const ArrayRecord array = one_element(10.0, 0.0, 12.0, {1.0, 0.0}, {0.0, 0.5});
  const double k = array.wave_number;
  const Vec3 points[] = {{5000.0, 0.0, 300.0}, {12000.0, 0.0, 35.0}, {800.0, 0.0, 1.0}};
  for (const Vec3& p : points) {
    SCOPED_TRACE(p.x);
    Complex csb[2], sbo[2];
    direct_fields(array, dipole(), 'G', p, csb, sbo);
    const double direct_r = std::hypot(p.x - 10.0, p.z - 12.0);
    const double image_r = std::hypot(p.x - 10.0, p.z + 12.0);
    const Complex direct = spherical_wave(k, direct_r);
    const Complex image = spherical_wave(k, image_r);
    expect_relative(csb[0], direct, 1e-9);
    expect_relative(csb[1], {-image.re, -image.im}, 1e-9);
    // At (800, 0, 1) the two paths differ by about 0.03 ft in 790, so the waves nearly cancel and
    // the tolerance applies to the small remainder.
    expect_relative(csb[0] + csb[1], direct - image, 1e-9);
    // The SBO current is 0.5j, and 0.5j times (re + j im) is -0.5 im + 0.5j re.
    expect_relative(sbo[0], {-0.5 * direct.im, 0.5 * direct.re}, 1e-9);

    Complex element_csb[2], element_sbo[2];
    element_fields(array, dipole(), 0, 'G', p, element_csb, element_sbo);
    expect_relative(element_csb[0] + element_csb[1], direct - image, 1e-9);
  }
}

TEST(DirectFields, PatternAppliesOffBoresightButNotStraightAbove) {
  const ArrayRecord array = one_element(0.0, 0.0, 10.0, {1.0, 0.0}, {1.0, 0.0});
  Complex csb[2], sbo[2];
  direct_fields(array, dipole(), 'F', {0.0, 3000.0, 10.0}, csb, sbo);
  EXPECT_NEAR(magnitude(csb[0]) * 3000.0, 0.0, 1e-9) << "due +y: |cos 90 degrees|";
  EXPECT_EQ(csb[1].re, 0.0) << "free space has no image";
  EXPECT_EQ(csb[1].im, 0.0);

  direct_fields(array, dipole(), 'G', {0.0, 0.0, 510.0}, csb, sbo);
  EXPECT_NEAR(magnitude(csb[0]), 1.0 / 500.0, 1e-15) << "no pattern factor above the centroid";
  EXPECT_NEAR(magnitude(csb[1]), 1.0 / 520.0, 1e-15);

  ArrayRecord undefined = array;
  undefined.element_count = 0;
  // The outputs still hold non-zero fields from the call before, so this also shows that they are
  // cleared.
  direct_fields(undefined, dipole(), 'G', {100.0, 0.0, 10.0}, csb, sbo);
  EXPECT_EQ(magnitude(csb[0]) + magnitude(csb[1]) + magnitude(sbo[0]), 0.0);
}

} // namespace
} // namespace lanvik
