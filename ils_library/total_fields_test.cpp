/*
 * Puts small input fixtures through complete runs with test::run_input and checks what they leave:
 * the listing text and the .fld field file. The field file is read back as raw bytes, so helpers
 * turn a point index and a slot into a byte offset past the header, while the listing is cut into
 * lines whose layout is checked character by character. Run state and line counts are asserted
 * first, so a failed run ends the test before its output is indexed. Expected values come from
 * formulas or from a second run, not from stored output.
 */
#include "total_fields.h"

#include <cmath>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "binary_io.h"
#include "constants.h"
#include "field_file.h"
#include "test_support.h"

namespace lanvik {
namespace {

using test::crlf;

// Double `slot` (0-17) of the scattered (false) or incident (true) block of point i.
double block_double(const std::string& fld, std::size_t point, bool incident, int slot) {
  // A point's record holds three position doubles (24 bytes), 18 scattered doubles (144 bytes) and
  // then the incident ones. Incident slot 2 of point 0 therefore lies 24 + 144 + 16 = 184 bytes
  // past the header.
  const std::size_t offset = FIELD_FILE_HEADER_BYTES + FIELD_FILE_POINT_BYTES * point + 24 +
                             (incident ? 144 : 0) + 8 * static_cast<std::size_t>(slot);
  return get_f64_le(reinterpret_cast<const unsigned char*>(fld.data()) + offset);
}

double position(const std::string& fld, std::size_t point, int axis) {
  const std::size_t offset = FIELD_FILE_HEADER_BYTES + FIELD_FILE_POINT_BYTES * point + 8 * axis;
  return get_f64_le(reinterpret_cast<const unsigned char*>(fld.data()) + offset);
}

// The listing's lines, without their CR LF ends.
std::vector<std::string> listing_lines(const std::string& listing) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < listing.size();) {
    // With no CR LF left, end is npos: substr clips the huge length to the rest of the text, and
    // start then moves to the size to end the loop. An unterminated last line is thus kept, and an
    // empty listing gives no lines.
    const std::size_t end = listing.find("\r\n", start);
    lines.push_back(listing.substr(start, end - start));
    start = end == std::string::npos ? listing.size() : end + 2;
  }
  return lines;
}

// "%10.2f %10.2f %10.2f" and then " %10.4e %10.4e" per array.
bool is_table_line(const std::string& line, int arrays) {
  // Three 10-wide columns and two blanks make 32 characters and an array adds two 11-wide columns,
  // so a line is 54 long for one array and 76 for two. The length is tested first because the
  // indexing after it relies on it; a number too wide for its column fails here as well.
  if (line.size() != 32 + 22 * static_cast<std::size_t>(arrays) || line[10] != ' ' ||
      line[21] != ' ' || line[7] != '.' || line[18] != '.' || line[29] != '.')
    return false;
  // One magnitude takes 11 characters: in " 1.2345e-03" the point is at offset 2 and the e at
  // offset 7.
  for (std::size_t column = 32; column < line.size(); column += 11)
    if (line[column] != ' ' || line[column + 2] != '.' || line[column + 7] != 'e')
      return false;
  return true;
}

std::int32_t point_count(const std::string& fld) {
  std::int32_t count = 0;
  // Lowest byte first: 03 00 00 00 gives 3. Going through unsigned char keeps a byte of 0x80 or
  // more from spreading its sign over the higher bits.
  for (int i = 0; i < 4; ++i)
    count |= static_cast<std::int32_t>(static_cast<unsigned char>(fld[static_cast<std::size_t>(i)]))
             << (8 * i);
  return count;
}

TEST(TotalFields, DirectRunWritesTheTableAndThePackedFieldFile) {
  test::TempFolder folder;
  const test::RunOutcome run =
      test::run_input(folder, "loc", test::read_fixture("localizer_direct.dat"));
  ASSERT_EQ(run.state, 2) << run.listing;
  EXPECT_EQ(run.percent, 100);

  const std::vector<std::string> lines = listing_lines(run.listing);
  // A blank line, the title, the heading, three points and the end line.
  ASSERT_EQ(lines.size(), 7u) << run.listing;
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "Total Fields");
  EXPECT_EQ(lines[2], "   Feet       Feet       Feet     Magnitude  Magnitude");
  EXPECT_EQ(lines[3].substr(0, 21), "   2000.00       0.00");
  for (std::size_t i = 3; i < 6; ++i)
    EXPECT_TRUE(is_table_line(lines[i], 1)) << lines[i];
  EXPECT_EQ(lines[6], "End of Run.");

  const std::string fld = test::read_file(folder.path() / "scratch" / "loc.fld");
  ASSERT_EQ(fld.size(), FIELD_FILE_HEADER_BYTES + 3 * FIELD_FILE_POINT_BYTES);
  EXPECT_EQ(point_count(fld), 3);
  const double sample_time = get_f64_le(reinterpret_cast<const unsigned char*>(fld.data()) + 4);
  const double time_constant = get_f64_le(reinterpret_cast<const unsigned char*>(fld.data()) + 12);
  // The quotient is about 3.576; the tolerance allows for rounding in the run's own geometry.
  EXPECT_NEAR(sample_time, 500.0 / std::cos(3.0 * DEG_TO_RAD) / 140.0, 1e-9);
  EXPECT_NEAR(time_constant, 84.39 / 140.0, 1e-12);
  EXPECT_EQ(position(fld, 0, 0), 2000.0);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    for (int slot = 0; slot < 18; ++slot)
      EXPECT_EQ(block_double(fld, i, false, slot), 0.0) << "no scatterers";
    for (int slot : {2, 3, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})
      EXPECT_EQ(block_double(fld, i, true, slot), 0.0) << "no clearance, no weighted magnitudes";
    // Slots 4 and 6 must add up to twice slot 0, and slots 5 and 7 to twice slot 1, the real and
    // imaginary parts being checked apart.
    for (int part : {0, 1})
      EXPECT_NEAR(block_double(fld, i, true, 4 + part) + block_double(fld, i, true, 6 + part),
                  2.0 * block_double(fld, i, true, part), 1e-15);
    // An all-zero block would also pass the sums above, so a nonzero field is required.
    EXPECT_NE(block_double(fld, i, true, 0), 0.0);
  }
}

TEST(TotalFields, FileFormStoresGiveTheSameFieldFile) {
  test::TempFolder memory_folder, file_folder;
  const std::string input = test::read_fixture("localizer_direct.dat");
  const test::RunOutcome memory = test::run_input(memory_folder, "loc", input);
  const test::RunOutcome file = test::run_input(file_folder, "loc", input, {true, {}, {}});
  ASSERT_EQ(memory.state, 2);
  ASSERT_EQ(file.state, 2) << file.listing;
  EXPECT_EQ(test::read_file(file_folder.path() / "scratch" / "loc.fld"),
            test::read_file(memory_folder.path() / "scratch" / "loc.fld"));
  EXPECT_EQ(file.listing, memory.listing);
  // The work files must be gone once the run has ended.
  for (const char* name : {"flight.tmp", "fields.tmp", "fields1.tmp"})
    EXPECT_FALSE(std::filesystem::exists(file_folder.path() / "scratch" / name)) << name;
}

TEST(TotalFields, OneElementIsItsSphericalWaveLessTheGroundImage) {
  test::TempFolder folder;
  const test::RunOutcome run =
      test::run_input(folder, "one", test::read_fixture("single_element.dat"));
  ASSERT_EQ(run.state, 2) << run.listing;
  const std::string fld = test::read_file(folder.path() / "scratch" / "one.fld");
  const std::int32_t n = point_count(fld);
  ASSERT_GT(n, 100);
  ASSERT_EQ(fld.size(),
            FIELD_FILE_HEADER_BYTES + static_cast<std::size_t>(n) * FIELD_FILE_POINT_BYTES);
  // Radians per foot: the speed of light in feet per second over 330.5 MHz gives a wavelength of
  // about 2.976 feet, so k is about 2.111.
  const double k = 2.0 * 3.14159265359 / (299792458.0 * 3.280839895013123 / 330.5e6);
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); i += 13) {
    SCOPED_TRACE(i);
    const double x = position(fld, i, 0);
    EXPECT_EQ(position(fld, i, 1), 0.0);
    EXPECT_EQ(position(fld, i, 2), 500.0);
    // The element is 10 feet up and its image 10 feet below ground, so at height 500 the vertical
    // legs are 490 and 510. At x = 2000 the two paths are about 2059.15 and 2064.00 feet.
    const double direct_r = std::hypot(x, 500.0 - 10.0);
    const double image_r = std::hypot(x, 500.0 + 10.0);
    const double expected_re = std::cos(k * direct_r) / direct_r - std::cos(k * image_r) / image_r;
    const double expected_im = std::sin(k * direct_r) / direct_r - std::sin(k * image_r) / image_r;
    // The error is the distance between two complex numbers, set against the size of the whole
    // field, so a part that happens to pass near zero is not judged by itself.
    const double error = std::hypot(block_double(fld, i, true, 0) - expected_re,
                                    block_double(fld, i, true, 1) - expected_im);
    EXPECT_LE(error, 1e-9 * std::hypot(expected_re, expected_im));
  }
}

TEST(TotalFields, TwoFrequencyRunListsBothArrays) {
  test::TempFolder folder;
  const test::RunOutcome run =
      test::run_input(folder, "capture", test::read_fixture("two_frequency.dat"));
  ASSERT_EQ(run.state, 2) << run.listing;
  const std::vector<std::string> lines = listing_lines(run.listing);
  ASSERT_EQ(lines.size(), 10u) << run.listing;
  EXPECT_EQ(lines[2], "   Feet       Feet       Feet     Magnitude  Magnitude"
                      "  Magnitude  Magnitude");
  for (std::size_t i = 3; i < 9; ++i)
    EXPECT_TRUE(is_table_line(lines[i], 2)) << lines[i];
  const std::string fld = test::read_file(folder.path() / "scratch" / "capture.fld");
  ASSERT_EQ(point_count(fld), 6);
  EXPECT_NE(block_double(fld, 0, true, 2), 0.0) << "clearance CSB";
  // The clearance array obeys the same sum rule as the course array, with slots 8 and 10 against
  // slot 2.
  EXPECT_NEAR(block_double(fld, 0, true, 8) + block_double(fld, 0, true, 10),
              2.0 * block_double(fld, 0, true, 2), 1e-15);
}

} // namespace
} // namespace lanvik
