/*
 * Checks the three line and cell builders of the flip test on small inputs written out here and on
 * one pair of scenario fixtures. Results are compared as exact text, so a change of padding,
 * decimals or number format fails these tests as surely as wrong arithmetic.
 */
#include "scenario/run/run_flip_files.h"

#include <gtest/gtest.h>

#include "common/text_lines.h"
#include "scenario/run/run_test_support.h"

namespace tessaly {
namespace {

TEST(RunFlipFilesTest, TheFirstScattererIsMirroredAcrossTheCentreLine) {
  struct Case {
    const char* y_offset;
    const char* angle;
    const char* mirrored_y;
    const char* mirrored_angle;
  };
  // The angles cover both sides of the 360 limit and the limit itself. The "0" offset also pins
  // that negating zero is written without a minus sign.
  const Case cases[] = {
      {"120", "30", "-120", "-210"},
      {"-75.5", "-600", "75.5", "60"}, // -180 + 600 = 420 turns back by 360
      {"0", "-540", "0", "0"},         // exactly 360 turns back too
      {"", "", "0", "-180"},           // empty cells count as 0
      {"12", "179.5", "-12", "-359.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.y_offset) + " / " + c.angle);
    const MirroredCells mirrored = MirrorScatterer(c.y_offset, c.angle);
    EXPECT_EQ(mirrored.y_offset, c.mirrored_y);
    EXPECT_EQ(mirrored.angle, c.mirrored_angle);
  }
}

TEST(RunFlipFilesTest, TheSumPlotHoldsBothRunsAndTheirSum) {
  std::vector<std::string> original;
  std::vector<std::string> mirrored;
  for (int n = 1; n <= 14; ++n) {
    original.push_back("header " + std::to_string(n));
    mirrored.push_back("other header " + std::to_string(n));
  }
  // The first 38 characters end two blanks after "study"; the old count and " extra" lie beyond
  // them and must give way to the "3".
  original[1] = "   Approach plot of run 27 for study    1 extra";
  // The caption and the blank line have to disappear, and the 99 in a third field must be ignored.
  const std::vector<std::string> data_original = {"  Range(nmi)     DDM", "",
                                                  "    -2.000    12.3456", "  0.5   -0.25  99",
                                                  "     1.5000     0.1000"};
  // "ignored" is paired with the original's blank line and goes with it. "1.5" is spelled unlike
  // the original's "1.5000", which shows whose distance text is kept.
  const std::vector<std::string> data_mirrored = {
      "  Range(nmi)     DDM", "ignored", "    -2.000    -2.0004", "  0.5    0.5", "1.5 0.2"};
  original.insert(original.end(), data_original.begin(), data_original.end());
  mirrored.insert(mirrored.end(), data_mirrored.begin(), data_mirrored.end());

  const std::vector<std::string> sum = SumPlotLines(original, mirrored);
  // 14 header lines and 3 points; two of the five data lines are dropped.
  ASSERT_EQ(sum.size(), 17u);
  EXPECT_EQ(sum[0], "header 1");
  EXPECT_EQ(sum[1], "   Approach plot of run 27 for study  3");
  EXPECT_EQ(sum[13], "header 14");
  // Single-precision sums: 12.3456 - 2.0004 is 10.3452 and shows as 10.345.
  EXPECT_EQ(sum[14], "      -2.000      12.346      -2.000      10.345");
  EXPECT_EQ(sum[15], "         0.5      -0.250       0.500       0.250");
  EXPECT_EQ(sum[16], "      1.5000       0.100       0.200       0.300");
  for (std::size_t n = 14; n < sum.size(); ++n)
    EXPECT_EQ(sum[n].size(), 48u);

  // Fewer trace lines make a shorter header: the points after it are summed all the same.
  const std::vector<std::string> short_header = {"   Data File:  run",
                                                 "   Flight Points:    2       Traces:  1",
                                                 "",
                                                 "      (feet)",
                                                 "      2000.0       1.000",
                                                 "      1500.0       2.000"};
  const std::vector<std::string> short_sum = SumPlotLines(short_header, short_header);
  ASSERT_EQ(short_sum.size(), 6u);
  EXPECT_EQ(short_sum[1], "   Flight Points:    2       Traces:  3");
  EXPECT_EQ(short_sum[3], "      (feet)");
  EXPECT_EQ(short_sum[4], "      2000.0       1.000       1.000       2.000");
  EXPECT_EQ(short_sum[5], "      1500.0       2.000       2.000       4.000");
}

TEST(RunFlipFilesTest, TheSumScenarioPlotsTheThreeTraces) {
  const auto original = ReadTextLines(testing::FixturePath("ils_scatterers_plain.dat"));
  const auto expected = ReadTextLines(testing::FixturePath("flip_plain_Sum.dat"));
  ASSERT_TRUE(original && expected);
  EXPECT_EQ(SumScenarioLines(*original), *expected);

  // Without a plot block the comparison block follows the whole scenario.
  const std::vector<std::string> bare = {"SY  System Parameters", "PS", "EN  End of Input"};
  // "PS" without a following blank is not taken for the plot record, so all three lines stay and
  // the 19 block lines follow, 22 in all.
  const std::vector<std::string> sum = SumScenarioLines(bare);
  ASSERT_EQ(sum.size(), bare.size() + 19);
  EXPECT_EQ(std::vector<std::string>(sum.begin(), sum.begin() + 3), bare);
  // In the expected fixture the block fills indexes 56 to 74, which are its 19 lines; the first
  // and the last are compared.
  EXPECT_EQ(sum[3], expected->at(56));
  EXPECT_EQ(sum.back(), expected->at(74));
}

} // namespace
} // namespace tessaly
