/*
 * Checks stepping between tables on real files, and zooming and range exchange on plain structs.
 * The stepping tests make their files in a folder of their own, which the fixture creates before
 * and removes after each test, and compare full paths. The zoom tests carry one pair of plot and
 * previous ranges through a sequence of calls, so each expectation there depends on the calls
 * before it.
 */
#include "critical_area/plot_navigation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tessaly {
namespace {

namespace fs = std::filesystem;

class NextFileOfTypeTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The folder name has dots in it on purpose: a search for the extension over the full path
    // would stop at them. The test's name keeps the tests of this fixture out of each other's
    // folder.
    folder_ = fs::temp_directory_path() /
              ("crit.step." + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left, since a stray table would change the
    // neighbours.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string Make(const std::string& name) {
    // The unnamed stream closes at the end of the statement, so the file is complete before its
    // path is handed out.
    std::ofstream(folder_ / name) << "Cat3\r\n";
    return (folder_ / name).string();
  }
  fs::path folder_;
};

TEST_F(NextFileOfTypeTest, WrapsRoundInNameOrderOfItsOwnFolder) {
  const std::string a = Make("a.cas");
  Make("B.cas");
  const std::string c = Make("c.cas");
  // If the extension were ignored, this file would follow c.cas and the step forward would not
  // wrap to a.cas.
  Make("other.cmb");
  std::string step = c;
  NextFileOfType(step, 1);
  EXPECT_EQ(step, a);
  step = a;
  NextFileOfType(step, 0);
  EXPECT_EQ(step, c);
  step = (folder_ / "A.CAS").string(); // matched ignoring case
  NextFileOfType(step, 1);
  EXPECT_EQ(step, (folder_ / "B.cas").string());
}

TEST_F(NextFileOfTypeTest, TwoTablesSwapAndAloneOrUnlistedGivesNothing) {
  const std::string a = Make("one.cmb");
  const std::string b = Make("two.cmb");
  // With two entries both directions meet: from index 0, (0 + 1) % 2 and (0 + 2 - 1) % 2 are both
  // 1.
  for (int dir : {0, 1}) {
    std::string step = a;
    NextFileOfType(step, dir);
    EXPECT_EQ(step, b);
  }
  std::string alone = Make("solo.cas");
  NextFileOfType(alone, 1);
  EXPECT_EQ(alone, "");
  std::string unlisted = (folder_ / "gone.cmb").string();
  NextFileOfType(unlisted, 1);
  EXPECT_EQ(unlisted, "");
  std::string bare_folder = folder_.string() + "/nodot";
  NextFileOfType(bare_folder, 1);
  EXPECT_EQ(bare_folder, "");
}

TEST(KeyboardZoomTest, CentreZoomOutDoublesAndZeroTwiceRestores) {
  PlotSettings plot;
  plot.dblCritXLeft = -2000;
  plot.dblCritXRight = 1000;
  plot.dblCritXInc = 500;
  plot.dblCritYBottom = 0;
  plot.dblCritYTop = 600;
  plot.dblCritYInc = 100;
  CritPreviousRanges last = RangesOf(plot);
  ASSERT_TRUE(KeyboardZoom(plot, last, -500, 300, 2));
  EXPECT_DOUBLE_EQ(plot.dblCritXLeft, -3500);
  EXPECT_DOUBLE_EQ(plot.dblCritXRight, 2500);
  EXPECT_DOUBLE_EQ(plot.dblCritYBottom, -300);
  EXPECT_DOUBLE_EQ(plot.dblCritYTop, 900);
  EXPECT_DOUBLE_EQ(plot.dblCritXInc, 500);

  SwapWithPreviousRanges(plot, last);
  EXPECT_DOUBLE_EQ(plot.dblCritXLeft, -2000);
  EXPECT_DOUBLE_EQ(plot.dblCritYTop, 600);
  // The exchange before this one put the original ranges back, this one returns to the zoomed
  // ranges and the next restores the originals, from which the last zoom starts.
  SwapWithPreviousRanges(plot, last);
  SwapWithPreviousRanges(plot, last);
  EXPECT_DOUBLE_EQ(plot.dblCritXRight, 1000);
  EXPECT_DOUBLE_EQ(plot.dblCritYBottom, 0);

  // At the left edge the left bound stays where it is.
  ASSERT_TRUE(KeyboardZoom(plot, last, -2000, 0, 0.5));
  EXPECT_DOUBLE_EQ(plot.dblCritXLeft, -2000);
  // At the left edge fx is 0, so left stays at -2000 and the halved width of 1500 puts right at
  // -500.
  EXPECT_DOUBLE_EQ(plot.dblCritXRight, -500);
}

TEST(KeyboardZoomTest, ZeroRangeIsLeftAlone) {
  PlotSettings plot;
  plot.dblCritXRight = 10;
  CritPreviousRanges last;
  EXPECT_FALSE(KeyboardZoom(plot, last, 5, 0, 2));
  EXPECT_DOUBLE_EQ(plot.dblCritXRight, 10);
}

} // namespace
} // namespace tessaly
