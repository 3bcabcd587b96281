/*
 * Runs the re-sampling on real files in a folder of its own for each test and compares the output
 * bytes, so number format, delimiter and line ends are checked together. Larger inputs come from
 * testdata by relative path, small ones are written by the test itself. The failure tests also
 * look at what is left on disk. The step format, step text and output name are checked at the end
 * without the fixture.
 */
#include "tools/adjust_to_step.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include <gtest/gtest.h>

#include "common/file_size_limit_test_support.h"
#include "common/locale_seam.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF as it stands. A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AdjustToStepTest : public ::testing::Test {
protected:
  void SetUp() override {
    // One folder per test: the tests run in parallel.
    folder_ = fs::temp_directory_path() /
              (std::string("shell_adjust_") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that ended before TearDown may have left, since the folder name is the
    // same on each run.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string Out(const char* name) { return (folder_ / name).string(); }

  // Constructed with the fixture, before SetUp, and held until the test is over; the comma test
  // puts a second one on top of it.
  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
  fs::path folder_;
};

TEST_F(AdjustToStepTest, ResamplesTheWorkedExampleByteForByte) {
  ASSERT_EQ(AdjustToStep("testdata/align_step_example.csv", Out("example.adj"), ",", 0.1f),
            AdjustResult::Written);
  EXPECT_EQ(ReadBytes(Out("example.adj")), ReadBytes("testdata/align_step_example.adj"));
}

TEST_F(AdjustToStepTest, SkipsHeadingsAndRepeatedXAcrossLineEnds) {
  float step = 0;
  ASSERT_TRUE(ReadAlignStep("-0.5", step)); // a negative step works as its size
  EXPECT_EQ(step, 0.5f);
  // The step read from "-0.5" is passed on as it came out, so the two functions are tested as a
  // pair.
  ASSERT_EQ(AdjustToStep("testdata/align_heading_tab.txt", Out("tab.adj"), "\t", step),
            AdjustResult::Written);
  EXPECT_EQ(ReadBytes(Out("tab.adj")), ReadBytes("testdata/align_heading_tab.adj"));
}

// The slope is (10 - 0) / (0 - 1) = -10. The extra first row has index 1 + 1 = 2 and value 10 - 10
// * 2 = -10; the loop then writes index 1 with value 0 and stops before index 0.
TEST_F(AdjustToStepTest, FallingXStepsDownward) {
  std::ofstream(Out("down.csv"), std::ios::binary) << "1,0\r\n0,10\r\n";
  ASSERT_EQ(AdjustToStep(Out("down.csv"), Out("down.adj"), ",", 1), AdjustResult::Written);
  EXPECT_EQ(ReadBytes(Out("down.adj")), "02,-10\r\n01,00\r\n");
}

TEST_F(AdjustToStepTest, CommaLocaleReadsAndWritesCommas) {
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  // A blank separates the fields because the comma is the decimal mark here. The slope is 1 / 0.2
  // = 5, so the indexes -1, 0 and 1 give -0.5, 0 and 0.5.
  std::ofstream(Out("comma.txt"), std::ios::binary) << "0 0\r\n0,2 1\r\n";
  ASSERT_EQ(AdjustToStep(Out("comma.txt"), Out("comma.adj"), " ", 0.1f), AdjustResult::Written);
  EXPECT_EQ(ReadBytes(Out("comma.adj")), "-0,1 -0,5\r\n0,0 0,0\r\n0,1 0,5\r\n");
}

TEST_F(AdjustToStepTest, FailuresLeaveNoOutput) {
  EXPECT_EQ(AdjustToStep(Out("missing.csv"), Out("missing.adj"), ",", 0.1f),
            AdjustResult::CannotReadInput);
  EXPECT_FALSE(fs::exists(Out("missing.adj")));

  // The unnamed stream closes at the end of the statement, so the bytes are in the file before the
  // next line reads it.
  std::ofstream(Out("far.csv"), std::ios::binary) << "0,0\r\n1,1\r\n";
  // x = 1 divided by the step 0.00001 is about 100000, beyond the highest index of 32767.
  EXPECT_EQ(AdjustToStep(Out("far.csv"), Out("far.adj"), ",", 0.00001f),
            AdjustResult::GridIndexTooLarge);
  EXPECT_FALSE(fs::exists(Out("far.adj")));
}

// An output the user marked read-only is refused by name, and a write the system stops
// half-way gives the system's reason; either way the old output stays as it was.
TEST_F(AdjustToStepTest, AnOutputThatCannotBeWrittenKeepsTheOldOneAndSaysWhy) {
  struct Case {
    const char* name;
    fs::perms mode;
    bool size_limited;
    // The % stands for the output path, which is known only at run time and filled in below.
    const char* reason;
  };
  const Case cases[] = {
      {"read-only output", fs::perms::owner_read, false,
       "cannot replace \"%\": the file is read-only"},
      {"full disk", fs::perms::owner_read | fs::perms::owner_write, true,
       "cannot write \"%\": File too large"},
  };
  // A thousand grid points: more than the size limit lets through.
  std::ofstream(Out("long.csv"), std::ios::binary) << "0,0\r\n1000,1000\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string output = Out("long.adj");
    std::ofstream(output, std::ios::binary) << "old\r\n";
    fs::permissions(output, c.mode);
    std::string failure;
    // Starts as the one value that would fail the check below, so the expected result must come
    // from the call.
    AdjustResult result = AdjustResult::Written;
    {
      // Lives in an inner block so that the limit ends right after the call, before the test
      // touches files again. The output has 1001 rows of at least seven bytes, well over 4096.
      std::optional<testing::ScopedFileSizeLimit> limit;
      if (c.size_limited)
        limit.emplace(4096);
      result = AdjustToStep(Out("long.csv"), output, ",", 1, &failure);
    }
    std::string expected = c.reason;
    expected.replace(expected.find('%'), 1, output);
    EXPECT_EQ(result, AdjustResult::CannotWriteOutput);
    EXPECT_EQ(failure, expected);
    EXPECT_EQ(ReadBytes(output), "old\r\n");
    // The two entries are long.csv and long.adj, so a temporary file left behind by the failed
    // write would show up here.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
    // Gives back the write permission and removes the file so that the next case can create its
    // own old output.
    fs::permissions(output, fs::perms::owner_all);
    fs::remove(output);
  }
}

// The steps 0.5 and 2 cover the fallback: 2 is a whole number, yet it gets seven decimals because
// only 1, 10 and 100 are matched.
TEST(StepNumberFormat, ByStep) {
  struct Case {
    float step;
    const char* format;
  };
  const Case cases[] = {{1, "#######00"},
                        {10, "#######00"},
                        {100, "#######00"},
                        {0.1f, "########0.0"},
                        {0.01f, "########0.00"},
                        {0.001f, "########0.000"},
                        {0.0001f, "########0.0000"},
                        {0.00001f, "########0.00000"},
                        {0.000001f, "########0.000000"},
                        {0.5f, "########0.0000000"},
                        {2, "########0.0000000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    EXPECT_EQ(StepNumberFormat(c.step), c.format);
  }
}

TEST(ReadAlignStep, ZeroMeansAHundredthAndTextIsRefused) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  // Starts at a value that neither 0 nor the default could leave, so the assignment is seen to
  // happen.
  float step = 7;
  ASSERT_TRUE(ReadAlignStep("0", step));
  EXPECT_EQ(step, 0.01f);
  EXPECT_FALSE(ReadAlignStep("fine", step));
}

TEST(AdjustedFileName, SitsBesideTheInput) {
  EXPECT_EQ(AdjustedFileName("/data/runs/trace.csv"), "/data/runs/trace.adj");
  EXPECT_EQ(AdjustedFileName("trace.csv"), "trace.adj");
}

} // namespace
} // namespace tessaly
