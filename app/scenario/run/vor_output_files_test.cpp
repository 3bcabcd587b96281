#include "scenario/run/vor_output_files.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "scenario/run/run_test_support.h"

namespace tessaly {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

TEST(GetSegsFromOutFile, ListsTheSegmentsOfAPlotFile) {
  const ScopedNumericLocale point(ScopedNumericLocale::Point());
  uint8_t count = 99;
  std::vector<uint8_t> segments;
  getSegsFromOutFile(testing::FixturePath("run_vor_two_of_three.PTS").string(), count, segments);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(segments, (std::vector<uint8_t>{0, 1, 2}));
}

TEST(GetSegsFromOutFile, AnythingButAPlotFileHasNoSegments) {
  testing::TestFolder folder;
  WriteBytes(folder.path() / "listing.prn", "\"   Segment\"\r\n1; 1; 5\r\n");
  WriteBytes(folder.path() / "short.pts",
             "   Data File:  a     Output File:  a\r\n   Flight Segments:  3      Traces:  1\r\n");
  struct Case {
    std::string path;
    uint8_t count;
  };
  const Case cases[] = {
      {"", 0},
      {(folder.path() / "absent.pts").string(), 0},
      {(folder.path() / "listing.prn").string(), 0},
      // a cut-off plot file keeps its stated count and lists what it holds
      {(folder.path() / "short.pts").string(), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    uint8_t count = 99;
    std::vector<uint8_t> segments;
    getSegsFromOutFile(c.path, count, segments);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(segments, std::vector<uint8_t>{0});
  }
}

TEST(ConvertSciNotToStandNot, RewritesNumbersInPlainNotationAndKeepsTheOriginal) {
  const ScopedNumericLocale point(ScopedNumericLocale::Point());
  testing::TestFolder folder;
  const std::string original = "\"  Distance\"; \" Brg Error\"\r\n"
                               "1.00000E+000; 2.50000E-001\r\n"
                               "3; -1.5e+002; n/a\r\n"
                               "ERROR:  Invalid input data.\r\n";
  WriteBytes(folder.path() / "run.prn", original);
  std::string file = (folder.path() / "run.dat").string();
  std::vector<std::string> reported;
  EXPECT_TRUE(ConvertSciNotToStandNot(
      file, [&reported](const std::string& line) { reported.push_back(line); }));
  EXPECT_EQ(file, (folder.path() / "run.PRN").string());
  EXPECT_EQ(ReadBytes(folder.path() / "run.prn"), "\"  Distance\"; \" Brg Error\"\r\n"
                                                  "    1.000000;     0.250000\r\n"
                                                  "3;  -150.000000; n/a\r\n");
  EXPECT_EQ(ReadBytes(folder.path() / "run.org"), original);
  EXPECT_EQ(reported, std::vector<std::string>{"ERROR:  Invalid input data."});
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "VORCNVRT.TMP"));
}

TEST(ConvertSciNotToStandNot, MissingListingChangesNothing) {
  testing::TestFolder folder;
  std::string file = (folder.path() / "none.dat").string();
  EXPECT_FALSE(ConvertSciNotToStandNot(file, {}));
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

} // namespace
} // namespace tessaly
