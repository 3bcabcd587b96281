#include "scenario/run/field_warnings.h"

#include <gtest/gtest.h>

#include "common/text_lines.h"
#include "scenario/run/run_test_support.h"

namespace tessaly {
namespace {

TEST(FieldWarnings, TheListingsNotCalculatedWarningsInItsWords) {
  struct Case {
    const char* name;
    std::vector<std::string> listing;
    std::vector<std::string> warnings;
  };
  const Case kCases[] = {
      {"a plate facing away",
       {"  PLATE   1", "WARNING! 100.0 % of reflective plate 1 is not facing",
        "the system.  Part or all of the field is not calculated.", " TOTAL FIELD"},
       {"WARNING! 100.0 % of reflective plate 1 is not facing the system.  Part or all of the "
        "field is not calculated."}},
      {"a moving plate, then a plate in part",
       {"WARNING! Reflective plate 3 is not facing the system 100.0 %",
        "of the time.  Part or all of the field is not calculated.",
        "WARNING! 12.5 % of reflective plate 4 is not facing",
        "the system.  Part or all of the field is not calculated."},
       {"WARNING! Reflective plate 3 is not facing the system 100.0 % of the time.  Part or all "
        "of the field is not calculated.",
        "WARNING! 12.5 % of reflective plate 4 is not facing the system.  Part or all of the "
        "field is not calculated."}},
      // A warning that lost nothing of the field is no such warning.
      {"another warning", {"WARNING! Flight path starts below the ground.", "", "END"}, {}},
      {"a clean listing", {"  PLATE   1", " TOTAL FIELD"}, {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NotCalculatedWarnings(c.listing), c.warnings);
  }
}

// The note beside the case follows the latest run: written for a run that warned, removed by
// a run that computed in full, whatever became of the listing in the scratch folder since.
TEST(FieldWarnings, TheNoteBesideTheCaseFollowsItsLatestRun) {
  testing::TestFolder folder;
  std::filesystem::create_directories(folder.path() / "Scratch");
  std::filesystem::create_directories(folder.path() / "data");
  const std::string scenario = (folder.path() / "data/cs_1.dat").string();
  const std::string plot = (folder.path() / "data/cs_1.PTS").string();
  testing::WriteBytes(folder.path() / "Scratch/cs_1.OUT",
                      "WARNING! 100.0 % of reflective plate 1 is not facing\r\nthe system.  Part "
                      "or all of the field is not calculated.\r\n");
  std::string error;
  const std::vector<std::string> warnings =
      RecordFieldWarnings(folder.path().string(), scenario, error);
  EXPECT_EQ(error, "");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(NotComputedNotePath(plot), (folder.path() / "data/cs_1.ncw").string());
  std::filesystem::remove(folder.path() / "Scratch/cs_1.OUT"); // erased after the run
  EXPECT_EQ(ReadNotComputedNote(plot), warnings);
  const std::string message = FieldWarningsMessage(scenario, warnings);
  EXPECT_NE(message.find("cs_1.dat"), std::string::npos);
  EXPECT_NE(message.find(warnings[0]), std::string::npos);

  testing::WriteBytes(folder.path() / "Scratch/cs_1.out", " TOTAL FIELD\r\n");
  EXPECT_TRUE(RecordFieldWarnings(folder.path().string(), scenario, error).empty());
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "data/cs_1.ncw"));
  EXPECT_TRUE(ReadNotComputedNote(plot).empty());
}

} // namespace
} // namespace tessaly
