/*
 * Checks pattern tables on their way from input text to completed points, and the values computed
 * from them. Most cases write a small input file, run read_pattern on it and compare the result
 * code, the points or the error listing. BuiltInShapes instead sets the code by hand and calls
 * element_pattern directly. Table angles are in degrees while element_pattern takes radians, hence
 * the DEG_TO_RAD factors.
 */
#include "element_pattern.h"

#include <gtest/gtest.h>

#include "constants.h"
#include "pattern_reader.h"
#include "run_listing.h"
#include "test_support.h"
#include "text_input.h"

namespace lanvik {
namespace {

// Reads a pattern line (and table lines) as the array reader does.
struct PatternRead {
  int result = 0;
  ElementPattern pattern;
  std::string listing;
};

PatternRead read_pattern_text(const std::string& text, double rotation_rad = 0.0) {
  test::TempFolder folder;
  test::write_file(folder.path() / "in.dat", text);
  TextLineReader input;
  input.open(folder.path() / "in.dat");
  RunListing listing;
  listing.create(folder.path() / "out.txt");
  PatternRead read;
  read.result = read_pattern(input, listing, 4, "CO", rotation_rad, read.pattern);
  // Closed before the file is read back, so the comparison sees the finished text.
  listing.close();
  read.listing = test::read_file(folder.path() / "out.txt");
  return read;
}

TEST(ElementPattern, TablesAreCompletedToTheFullCircle) {
  struct Case {
    const char* text;
    int points;
  };
  // Mirroring does not repeat the 0-degree point: 17 points give 33, 32 give 63 and 19 give 37.
  // The three-point table ends at 20 degrees, so 180 is appended first and 4 points become 7.
  const Case cases[] = {
      {"F 0\n", 33},
      {"M 0\n", 63},
      {"19 0 M\n1 1 1 1 1 1 1 1 1 1\n1 1 1 1 1 1 1 1 1\n", 37},
      {"3 0 M\n1 0.5 0.25\n", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const PatternRead read = read_pattern_text(c.text);
    ASSERT_EQ(read.result, 0) << read.listing;
    EXPECT_EQ(read.pattern.point_count, c.points);
    EXPECT_EQ(read.pattern.angle[0], -180.0);
    EXPECT_EQ(read.pattern.angle[static_cast<std::size_t>(c.points - 1)], 180.0);
  }
  const PatternRead three = read_pattern_text("3 0 M\n1 0.5 0.25\n");
  const double angles[] = {-180, -20, -10, 0, 10, 20, 180};
  const double values[] = {0, 0.25, 0.5, 1, 0.5, 0.25, 0};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(three.pattern.angle[static_cast<std::size_t>(i)], angles[i]);
    EXPECT_EQ(three.pattern.value[static_cast<std::size_t>(i)], values[i]);
  }
}

TEST(ElementPattern, GivenAnglesKeepAFullTableAndCloseAPartialOne) {
  // The angles already reach from -180 to 180, so nothing is added. The word after the third angle
  // must not disturb the reading.
  const PatternRead full = read_pattern_text("-3 0 M\n-180 0 180 rest\n0.2 1 0.2\n");
  ASSERT_EQ(full.result, 0) << full.listing;
  EXPECT_EQ(full.pattern.point_count, 3);

  // The angles are spread over two lines, and 'D' marks values in decibels: -6 becomes 10^(-6/20)
  // = 0.501187 and 0 becomes 1.
  const PatternRead partial = read_pattern_text("-3 0 D\n-90 0\n90\n-6 0 -6\n");
  ASSERT_EQ(partial.result, 0) << partial.listing;
  ASSERT_EQ(partial.pattern.point_count, 5);
  const double angles[] = {-180, -90, 0, 90, 180};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(partial.pattern.angle[static_cast<std::size_t>(i)], angles[i]);
  EXPECT_EQ(partial.pattern.value[0], 0.0) << "-180 takes the value appended at 180";
  EXPECT_NEAR(partial.pattern.value[1], 0.501187, 1e-6) << "-6 dB";
  EXPECT_EQ(partial.pattern.value[2], 1.0);
}

TEST(ElementPattern, TableSizeLimits) {
  std::string values_360;
  for (int i = 0; i < 360; ++i)
    values_360 += "1 ";
  const PatternRead accepted = read_pattern_text("360 0 M\n" + values_360 + "\n");
  EXPECT_EQ(accepted.result, 0) << accepted.listing;
  EXPECT_LE(accepted.pattern.point_count, MAX_PATTERN_POINTS);

  const PatternRead refused = read_pattern_text("361 0 M\n" + values_360 + "1\n");
  EXPECT_EQ(refused.result, -1);
  // The whole listing is compared, so the refusal must write this one line and nothing else.
  EXPECT_EQ(refused.listing, "ERROR! 361 is too many radiation pattern points. Limit: 361\r\n");
}

TEST(ElementPattern, BuiltInShapes) {
  ElementPattern dipole;
  dipole.code = 'D';
  EXPECT_EQ(element_pattern(dipole, 0.0, 0.3), 1.0);
  // The library's pi is rounded, so the cosine here is about 1e-13 and not closer to zero; the
  // tolerance allows for that.
  EXPECT_NEAR(element_pattern(dipole, 90.0 * DEG_TO_RAD, 0.0), 0.0, 1e-11);

  ElementPattern glide;
  glide.code = 'G';
  EXPECT_EQ(element_pattern(glide, 0.4, 0.0), 1.0) << "psi is 0 in the horizontal plane";
  EXPECT_NEAR(element_pattern(glide, 0.0, 0.5), 1.0, 1e-15) << "psi is 0 on the boresight";
}

TEST(ElementPattern, TableValuesAreInterpolatedWithPositiveAnglesTowardMinusY) {
  const PatternRead read = read_pattern_text("-3 0 M\n-180 0 30\n0 1 0.4\n");
  ASSERT_EQ(read.result, 0) << read.listing;
  const ElementPattern& pattern = read.pattern;
  // Azimuth -15 is table angle +15, halfway between 1 at 0 degrees and 0.4 at 30, which gives 0.7.
  EXPECT_NEAR(element_pattern(pattern, -15.0 * DEG_TO_RAD, 0.0), 0.7, 1e-9);
  // Table angle -15 lies 165 degrees along the 180-degree rise from 0 to 1.
  EXPECT_NEAR(element_pattern(pattern, 15.0 * DEG_TO_RAD, 0.0), 165.0 / 180.0, 1e-9);
  // Table angle 105 is halfway between 0.4 at 30 degrees and 0 at 180.
  EXPECT_NEAR(element_pattern(pattern, -(30.0 + 75.0) * DEG_TO_RAD, 0.0), 0.2, 1e-9)
      << "the appended 180-degree point has the value of -180";
  // 350 degrees becomes table angle -350, which wraps to 10, the same as for azimuth -10.
  EXPECT_NEAR(element_pattern(pattern, 350.0 * DEG_TO_RAD, 0.0),
              element_pattern(pattern, -10.0 * DEG_TO_RAD, 0.0), 1e-12);
}

TEST(ElementPattern, BoresightAddsTheArrayRotation) {
  // The line gives 90 degrees and the array adds 10, so the boresight is 100. A formula pattern
  // has no table, so its point count stays 0.
  const PatternRead read = read_pattern_text("D 90\n", 10.0 * DEG_TO_RAD);
  ASSERT_EQ(read.result, 0);
  EXPECT_EQ(read.pattern.code, 'D');
  EXPECT_EQ(read.pattern.point_count, 0);
  EXPECT_DOUBLE_EQ(read.pattern.boresight, 100.0 * DEG_TO_RAD);
}

} // namespace
} // namespace lanvik
