/*
 * Checks the case lookup on a small in-memory list and the signal codes on a table of trace
 * settings. The lookup test runs through FindIterationCase into the ILS texts of
 * CaseTipOfListLine, so one expected array covers both the match and the field layout.
 */
#include "plots/plot_menus.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(FindIterationCase, TakesTheFirstMatchingLineAndLongPaths) {
  // With 260 characters in the folder, the fields after the path start beyond character 255, which
  // 8-bit positions could not reach.
  const std::string long_folder = "/cases/" + std::string(260, 'x') + "/";
  const std::vector<std::string> lines = {
      "header", "\"/cases/other.pts\",0,1,2,3,\"LOC_A\",\"Hangar\",4,5,6,7,\"E3\",0.5,10",
      "\"" + long_folder + "Run_1.PTS\",0,10,20,30,\"LOC_CE\",\"\",40,50,60,70,\"P12\",1.5,-20",
      "\"" + long_folder + "run_1.pts\",0,99,99,99,\"SECOND\",\"\",0,0,0,0,\"E\",0,0"};
  const std::optional<IterationCaseTip> tip =
      FindIterationCase(lines, long_folder + "run_1.pts", ",");
  ASSERT_TRUE(tip.has_value());
  const std::array<std::string, 13> expected = {"LOC_CE", "10", "20", "30", "12", "1.5",      "-20",
                                                "(none)", "40", "50", "60", "70", "Run_1.PTS"};
  EXPECT_EQ(tip->lblOut, expected);
  EXPECT_EQ(tip->lblElementPair, "Pair:");

  const std::optional<IterationCaseTip> element = FindIterationCase(lines, "/cases/other.pts", ",");
  ASSERT_TRUE(element.has_value());
  EXPECT_EQ(element->lblElementPair, "Element:");
  EXPECT_EQ(element->lblOut[4], "E3") << "only a pair loses its lead letter";
  EXPECT_EQ(element->lblOut[7], "Hangar");

  EXPECT_FALSE(FindIterationCase(lines, "/cases/none.pts", ",").has_value());
  // The only line matches the file but stands at index 0, where the search does not look.
  EXPECT_FALSE(FindIterationCase({"\"/cases/other.pts\",0"}, "/cases/other.pts", ","))
      << "the header line is no case";
}

TEST(CompareCodes, StrengthsOfCourseAndClearance) {
  const struct {
    uint8_t output1, signal1, output2, signal2;
    int missing;
    uint8_t code1, code2;
  } cases[] = {
      {3, 0, 4, 1, 0, 1, 4}, {4, 0, 3, 1, 0, 2, 3}, {1, 0, 3, 1, 1, 0, 0}, {3, 0, 2, 1, 2, 1, 0}};
  for (const auto& c : cases) {
    PlotSettings plot;
    plot.bytTraceOutput[1] = c.output1;
    plot.bytTraceSignal[1] = c.signal1;
    plot.bytTraceOutput[2] = c.output2;
    plot.bytTraceSignal[2] = c.signal2;
    const CompareCodesResult result = CompareCodes(plot);
    EXPECT_EQ(result.missing_trace, c.missing);
    // Codes count only when both traces are strengths. In the first row, course output 3 becomes 1
    // and clearance output 4 stays 4.
    if (c.missing == 0) {
      EXPECT_EQ(result.codes[0], c.code1);
      EXPECT_EQ(result.codes[1], c.code2);
    }
  }
}

} // namespace
} // namespace tessaly
