/*
 * Feeds short text records through read_system and read_array and checks the results against
 * values that can be worked out by hand. read_records does the shared work: it writes the text to
 * a file, runs both readers on the one input in that order, and returns their results with the
 * system, the arrays and the listing text. The order matters because the array reader relies on
 * the system type and wavelengths taken from the SY record. The last two tests turn to the SY
 * side, with the clearance weight and the two-frequency wavelengths.
 */
#include "array_reader.h"

#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "constants.h"
#include "gauss_random.h"
#include "run_listing.h"
#include "system_record.h"
#include "test_support.h"
#include "text_input.h"

namespace lanvik {
namespace {

// Reads an SY record and then one array record, as the command loop does.
struct ArrayRead {
  // Kept apart from `result` because read_records goes on to the array record even when the SY
  // record failed.
  int system_result = 0;
  int result = 0;
  SystemRecord system;
  ArraySet arrays;
  std::string listing;
};

// The texts leave out the SY and CO lines themselves, since both readers start on the line after
// the command. `initial` puts values into the arrays beforehand, so that a test can see what a
// read leaves alone.
ArrayRead read_records(const std::string& sy_lines, const std::string& array_lines,
                       int index = COURSE_ARRAY, std::optional<std::uint32_t> seed = {},
                       ArraySet initial = {}) {
  test::TempFolder folder;
  test::write_file(folder.path() / "in.dat", sy_lines + array_lines);
  TextLineReader input;
  input.open(folder.path() / "in.dat");
  RunListing listing;
  listing.create(folder.path() / "out.txt");
  ArrayRead read;
  read.arrays = initial;
  GaussRandom random;
  read.system_result = read_system(input, listing, read.system, read.arrays);
  read.result = read_array(input, listing, "CO", index, read.system, read.arrays, random,
                           ArrayReadOptions{seed});
  // Closing first puts the buffered text on disk before the file is read back.
  listing.close();
  read.listing = test::read_file(folder.path() / "out.txt");
  return read;
}

const std::string LOCALIZER = "LOC SINGLE AUTO GROUND\n110\n";
const std::string GLIDE_SLOPE = "GS SINGLE AUTO GROUND\n330\n";

std::string elements(int count) {
  std::ostringstream text;
  text << count << " F M D\n100 20 0 0\n";
  // The elements stand 1 ft apart in y. The label keeps a single digit, so label and padding stay
  // six characters wide for element 79 as for element 0.
  for (int i = 0; i < count; ++i)
    text << "E" << i % 10 << "    0 " << i << " 8 1 0 1 0\n";
  text << "D 0\n";
  return text.str();
}

// The count must stay below MAX_ARRAY_ELEMENTS: 79 passes and 80 already fails.
TEST(ArrayReader, ElementCountLimits) {
  const ArrayRead accepted = read_records(LOCALIZER, elements(79));
  EXPECT_EQ(accepted.result, 0) << accepted.listing;
  EXPECT_EQ(accepted.arrays.record[0].element_count, 79);

  const ArrayRead too_many = read_records(LOCALIZER, elements(80));
  EXPECT_EQ(too_many.result, -1);
  EXPECT_EQ(too_many.listing, "ERROR! 80 is too many array elements.  Limit: 80\r\n");
  EXPECT_EQ(too_many.arrays.record[0].element_count, 0) << "a failed array stays undefined";

  const ArrayRead none = read_records(LOCALIZER, "0 F M D\n0 0 0 0\nD 0\n");
  EXPECT_EQ(none.result, -1);
  EXPECT_EQ(none.listing, "ERROR! 0 is too few array elements.  Minimum: 1\r\n");
}

TEST(ArrayReader, LocalizerSidebandsAreInQuadratureGlideSlopeSidebandsAsRead) {
  const std::string one = "1 F M D\n0 0 0 0\nE1    0 0 0 1 0 1 0\nD 0\n";
  const ArrayRead localizer = read_records(LOCALIZER, one);
  ASSERT_EQ(localizer.result, 0) << localizer.listing;
  // A small error in the quarter-cycle angle shows up in full in the cosine but only squared in
  // the sine, so the real part gets the wider tolerance.
  EXPECT_NEAR(localizer.arrays.record[0].sbo_current[0].re, 0.0, 1e-11);
  EXPECT_NEAR(localizer.arrays.record[0].sbo_current[0].im, 1.0, 1e-15);
  EXPECT_EQ(localizer.arrays.record[0].csb_current[0].re, 1.0);

  const ArrayRead glide = read_records(GLIDE_SLOPE, one);
  EXPECT_EQ(glide.arrays.record[0].sbo_current[0].re, 1.0);
  EXPECT_EQ(glide.arrays.record[0].sbo_current[0].im, 0.0);
}

TEST(ArrayReader, PositionsUnitsAndCurrents) {
  // Rotated by 90 degrees, spacing in metres, amplitudes in dB, phases in radians.
  const ArrayRead read =
      read_records(GLIDE_SLOPE, "2 M D R\n100 50 3 90\nA1    1 0 2 -6.0206 1.5707963267949 0 0\n"
                                "A2    -1 0 2 0 0 20 3.14159265359\nD 0\n");
  ASSERT_EQ(read.result, 0) << read.listing;
  const ArrayRecord& array = read.arrays.record[0];
  // The array origin is in feet and only the element offsets are converted. Turned by 90 degrees,
  // A1's offset of 1 m along x becomes 1 m along y, so x stays 100 and y is 50 + 3.28.
  EXPECT_NEAR(array.element_position[0].x, 100.0, 1e-9);
  EXPECT_NEAR(array.element_position[0].y, 50.0 + FT_PER_M, 1e-9);
  EXPECT_NEAR(array.element_position[0].z, 3.0 + 2.0 * FT_PER_M, 1e-12);
  EXPECT_NEAR(array.element_position[1].y, 50.0 - FT_PER_M, 1e-9);
  EXPECT_NEAR(array.centroid_y, 50.0, 1e-9);
  // 10^(-6.0206 / 20) is 0.5, and a phase of pi/2 puts it on the imaginary axis.
  EXPECT_NEAR(array.csb_current[0].im, 0.5, 1e-5) << "-6.02 dB at 90 degrees";
  EXPECT_NEAR(array.sbo_current[1].re, -10.0, 1e-9) << "20 dB at pi radians";
  EXPECT_NEAR(read.arrays.pattern[0].boresight, 90.0 * DEG_TO_RAD, 1e-15);
}

TEST(ArrayReader, FarFieldDistanceIsTwiceTheApertureSquaredOverTheWavelength) {
  const ArrayRead read = read_records(GLIDE_SLOPE, "2 F M D\n0 0 0 0\nA1    0 -10 0 1 0 0 0\n"
                                                   "A2    0 10 0 1 0 0 0\nD 0\n");
  ASSERT_EQ(read.result, 0) << read.listing;
  // The aperture D is the 20 ft from y = -10 to y = 10. With a wavelength of about 2.98 ft the
  // distance is 2 * 400 / 2.98, about 268 ft.
  const double wavelength = C_FT_PER_S / 330e6;
  EXPECT_NEAR(read.arrays.far_field_distance, 2.0 * 20.0 * 20.0 / wavelength, 1e-9);

  ArraySet earlier;
  earlier.far_field_distance = 123.0;
  const ArrayRead single =
      read_records(GLIDE_SLOPE, "1 F M D\n0 0 0 0\nA1    0 0 0 1 0 0 0\nD 0\n", 0, {}, earlier);
  EXPECT_EQ(single.arrays.far_field_distance, 123.0) << "one element: D = 0";
}

TEST(ArrayReader, WavelengthSpacingUsesTheCentreWavelength) {
  const ArrayRead read = read_records("LOC CAPTURE AUTO GROUND\n110 16\n",
                                      "1 W M D\n0 0 0 0\nA1    0 1 0 1 0 0 0\nD 0\n");
  ASSERT_EQ(read.result, 0) << read.listing;
  // An offset of 1 wavelength is measured at the centre frequency of 110 MHz, while the course
  // array radiates 8 kHz away from it and so has a slightly different wavelength of its own.
  EXPECT_DOUBLE_EQ(read.arrays.record[0].element_position[0].y, C_FT_PER_S / 110e6);
  EXPECT_NE(read.arrays.record[0].wavelength, C_FT_PER_S / 110e6);
}

TEST(ArrayReader, RandomErrorsAreReproducibleWithASeed) {
  // The fifth value on the second line is the flag that turns the random errors on.
  const std::string record = "2 F M D\n0 0 0 0 1\nA1    0 0 0 1 0 1 0\nA2    0 1 0 1 0 1 0\nD 0\n";
  const ArrayRead first = read_records(GLIDE_SLOPE, record, 0, 1234u);
  const ArrayRead second = read_records(GLIDE_SLOPE, record, 0, 1234u);
  ASSERT_EQ(first.result, 0) << first.listing;
  const Complex a = first.arrays.record[0].csb_current[1];
  const Complex b = second.arrays.record[0].csb_current[1];
  EXPECT_EQ(a.re, b.re);
  EXPECT_EQ(a.im, b.im);
  EXPECT_NE(a.re, 1.0) << "the errors were applied";
  EXPECT_NEAR(magnitude(a), 1.0, 0.05) << "about 1 % in amplitude";
}

TEST(SystemRecord, ClearanceWeightFollowsTheHalfSeparation) {
  struct Case {
    double separation_khz;
    double weight;
  };
  // The function takes half the separation without its sign: 30 kHz and -30 kHz both become 15 and
  // give 0.5.
  constexpr Case cases[] = {{8, 1.0}, {10, 1.0}, {30, 0.5}, {84, 0.001}, {-30, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.separation_khz);
    EXPECT_NEAR(clearance_weight_for(std::fabs(c.separation_khz / 2.0)), c.weight, 1e-12);
  }
}

TEST(SystemRecord, TwoFrequencyWavelengths) {
  const ArrayRead read =
      read_records("gs capture far free\n330 16\n", "1 F M D\n0 0 0 0\nA1    0 0 0 1 0 0 0\nD 0\n");
  ASSERT_EQ(read.system_result, 0) << read.listing;
  EXPECT_EQ(read.system.system_letter, 'G');
  EXPECT_EQ(read.system.two_frequency, 1);
  EXPECT_EQ(read.system.far_field_code, 'F');
  EXPECT_EQ(read.system.ground_code, 'F');
  // Half of the 16 kHz separation goes to each side of 330 MHz, the course above and the clearance
  // below. The clearance wavelength is there although no CL record was read.
  EXPECT_DOUBLE_EQ(read.arrays.record[0].wavelength, C_FT_PER_S / 330.008e6);
  EXPECT_DOUBLE_EQ(read.arrays.record[1].wavelength, C_FT_PER_S / 329.992e6);
  EXPECT_DOUBLE_EQ(read.system.centre_wavelength, C_FT_PER_S / 330e6);
}

} // namespace
} // namespace lanvik
