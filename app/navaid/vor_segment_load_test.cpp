/*
 * Loads small scenario files from testdata and compares whole grid rows, once in nautical miles
 * and once in kilometres. Further tests check the row limit and the difference between a file
 * without a segment count and a path that names no file.
 */
#include "navaid/vor_segment_load.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

constexpr float kKmPerNmi = 1.8519648f;

class VorSegmentLoadTest : public ::testing::Test {
protected:
  // Fixes the decimal point, since the expected cells are compared as text.
  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
};

TEST_F(VorSegmentLoadTest, LoadsOrbitRadialAndTheMarkedFix) {
  const VorSegmentLoad nmi = LoadVorSegments("testdata/vorflight_scenario.dat", 1, 20);
  EXPECT_EQ(nmi.failure, "");
  EXPECT_EQ(nmi.left_out, 0);
  EXPECT_EQ(nmi.rows, (std::vector<VorSegmentRow>{
                          {"orbital", "90", "10.00", "3000", "180", "10.00", "3000", "1"},
                          {"Radial", "45", "2.00", "1500", "45", "12.00", "4500", "0.50"},
                          {"Fix", "30", "5.00", "2000", "390", "5.00", "2000", "10"},
                      }));
  // Ranges and the radial step are scaled: 12.00 becomes 22.22 and 0.50 becomes 0.93. The orbit
  // step of 1 and the fix step of 10 are degrees and stay.
  const VorSegmentLoad km = LoadVorSegments("testdata/vorflight_scenario.dat", kKmPerNmi, 20);
  EXPECT_EQ(km.rows, (std::vector<VorSegmentRow>{
                         {"orbital", "90", "18.52", "3000", "180", "18.52", "3000", "1"},
                         {"Radial", "45", "3.70", "1500", "45", "22.22", "4500", "0.93"},
                         {"Fix", "30", "9.26", "2000", "390", "9.26", "2000", "10"},
                     }));
}

TEST_F(VorSegmentLoadTest, StopsAtTheLastWrittenRowAndCountsWhatDidNotFit) {
  const VorSegmentLoad load = LoadVorSegments("testdata/vorflight_scenario.dat", 1, 1);
  ASSERT_EQ(load.rows.size(), 1u);
  EXPECT_EQ(load.left_out, 2);
  // With no room at all, the three announced segments are all left out.
  EXPECT_EQ(LoadVorSegments("testdata/vorflight_scenario.dat", 1, 0).left_out, 3);
}

TEST_F(VorSegmentLoadTest, FilesWithoutSegmentsChangeNothing) {
  const VorSegmentLoad ils = LoadVorSegments("testdata/vorflight_ils.dat", 1, 20);
  EXPECT_TRUE(ils.no_segments);
  EXPECT_TRUE(ils.rows.empty());
  // The pattern is taken literally and names no regular file.
  for (const char* path : {"", "testdata/none.dat", "*.dat"}) {
    const VorSegmentLoad none = LoadVorSegments(path, 1, 20);
    EXPECT_FALSE(none.no_segments);
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(none.failure, "");
  }
}

} // namespace
} // namespace tessaly
