#include "plots/tolerance_vor_flight_info.h"

#include <gtest/gtest.h>

#include "plots/plot_test_files.h"

namespace tessaly {
namespace {

class ReadVorFlightInfoTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Not 1, so that a missing conversion would show: 40 nautical miles become 40 * 6076 / 0.5 =
    // 486080 units.
    run().dblFeetPerUnit = 0.5;
    run().dblVorStartRadial = -1;
    run().dblVorStartRange = -1;
    run().dblVorStartAlt = -1;
    run().dblVorEndRadial = -1;
    run().dblVorEndAlt = -1;
    run().dblVorStep = -1;
  }
  RunSettings& run() { return state_.udtRunSettings; }
  std::string Scenario(const std::string& segment_line, const std::string& line_end = "\r\n") {
    return folder_.Write("vor.dat", "\"Site\" 1 2 3" + line_end + "1" + line_end + segment_line +
                                        line_end + "more" + line_end);
  }
  // The start radial is written first and the step last, so these checks cover both ends of the
  // reading.
  void ExpectUntouched() {
    EXPECT_EQ(run().dblVorStartRadial, -1);
    EXPECT_EQ(run().dblVorStartRange, -1);
    EXPECT_EQ(run().dblVorStep, -1);
  }

  SharedState state_;
  testing::ScratchFolder folder_;
};

TEST_F(ReadVorFlightInfoTest, OrbitalAndFixSegmentsSetTheSixFields) {
  for (const char* line : {"1   0 40 3000   360 40 3000   1", "1 0 40 3000 360 40 3000 1 fix",
                           "2 0 40 3000 360 40 3000 1    fix"}) {
    for (const char* end : {"\r\n", "\n", "\r"}) {
      SCOPED_TRACE(line);
      // Back to -1 for every pass; otherwise the values of the pass before would satisfy the
      // checks.
      SetUp();
      ReadVORFlightInfo(state_, Scenario(line, end));
      EXPECT_EQ(run().dblVorStartRadial, 0);
      EXPECT_DOUBLE_EQ(run().dblVorStartRange, 40 * 6076 / 0.5);
      EXPECT_EQ(run().dblVorStartAlt, 3000);
      EXPECT_EQ(run().dblVorEndRadial, 360);
      EXPECT_EQ(run().dblVorEndAlt, 3000);
      EXPECT_EQ(run().dblVorStep, 1);
    }
  }
}

TEST_F(ReadVorFlightInfoTest, OtherSegmentsAndUnreadableFilesChangeNothing) {
  // "Fix" is no fix: the comparison is case-sensitive.
  for (const char* line : {"2 0 40 3000 360 40 3000 1", "3 45 2 1000 45 20 1000 0.5",
                           "2 0 40 3000 360 40 3000 1 Fix"}) {
    SCOPED_TRACE(line);
    ReadVORFlightInfo(state_, Scenario(line));
    ExpectUntouched();
  }
  // Two lines only, so there is no segment line to read.
  ReadVORFlightInfo(state_, folder_.Write("short.dat", "\"Site\"\r\n1\r\n"));
  ExpectUntouched();
  state_.strCurrentDatFile = (folder_.Path() / "missing.dat").string();
  ReadVORFlightInfo(state_, "");
  ExpectUntouched();
}

TEST_F(ReadVorFlightInfoTest, AFieldThatIsNoNumberEndsTheReadingAfterTheFieldsBeforeIt) {
  // The range is the field that fails: the radial of 10 before it stays, and everything after it
  // keeps -1.
  ReadVORFlightInfo(state_, Scenario("1 10 x 3000 360 40 3000 1"));
  EXPECT_EQ(run().dblVorStartRadial, 10);
  EXPECT_EQ(run().dblVorStartRange, -1);
  EXPECT_EQ(run().dblVorStep, -1);
}

TEST_F(ReadVorFlightInfoTest, AMissingNameReadsTheCurrentScenario) {
  // Both names below must lead here: the empty one and the one that names no file.
  state_.strCurrentDatFile = Scenario("1 5 10 2000 90 10 2000 2");
  for (const char* name : {"", "/no/such/file.dat"}) {
    SetUp();
    ReadVORFlightInfo(state_, name);
    EXPECT_EQ(run().dblVorStartRadial, 5);
    EXPECT_EQ(run().dblVorStep, 2);
  }
}

} // namespace
} // namespace tessaly
