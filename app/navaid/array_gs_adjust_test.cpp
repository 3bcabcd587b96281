/*
 * Pins the glide-slope adjustment functions to worked numbers: the setback in feet and metres, the
 * recalled ratio, the reading of a box and the rows each array type fills. Tests that format or
 * read numbers first set a point locale, so their texts do not depend on the machine's settings.
 */
#include "navaid/array_gs_adjust.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/number_text.h"
#include "common/units.h"

namespace tessaly {
namespace {

TEST(GsAdjust, SetbackPutsThePath55FeetOverTheThreshold) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  EXPECT_EQ(FormatWithPattern(GsSetback(3, 1), "####0.00"), "1050.42");
  EXPECT_NEAR(GsSetback(2.5, 1), 1260.5071, 5e-5);
  EXPECT_EQ(FormatWithPattern(GsSetback(3, FeetPerDistanceUnit(1)), "####0.00"), "320.17");
  EXPECT_DOUBLE_EQ(FeetPerDistanceUnit(0), 1);
  EXPECT_DOUBLE_EQ(FeetPerDistanceUnit(1), kFeetPerMetre);
  // A nautical mile counts as a round 6076 ft, and the test holds the constant to that.
  EXPECT_DOUBLE_EQ(FeetPerDistanceUnit(2), 6076);
}

TEST(GsAdjust, ZeroOrEmptyRatioRecallsTheArraysDefault) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    const char* array_name;
    const char* box;
    double stored;
    const char* shown;
    double ratio;
  };
  // The typed "4" comes back without decimals and leaves 1.5 stored, while the last case replaces
  // a stored 3.125 by the default 3. MY_GS has no default, so its own 2.5 is shown.
  constexpr Case kCases[] = {
      {"SB_REF", "0", 1.5, "3.00", 3},   {"null_ref", "0", 1.5, "2.00", 2},
      {"CAPT_EFF", "", 1.5, "2.00", 2},  {"CAPT_EFF", "none", 1.5, "2.00", 2},
      {"MY_GS", "0", 2.5, "2.50", 2.5},  {"SB_REF", "4", 1.5, "4", 1.5},
      {"SB_REF", "0", 3.125, "3.00", 3},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.array_name << " '" << c.box << "'");
    ScenarioRecord scenario;
    scenario.ArrayName = c.array_name;
    scenario.AntennaHeightRatio = c.stored;
    EXPECT_EQ(RecallAntennaHeightRatio(c.box, scenario), c.shown);
    EXPECT_DOUBLE_EQ(scenario.AntennaHeightRatio, c.ratio);
  }
}

TEST(GsAdjust, BoxValues) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  EXPECT_EQ(GsBoxValue("", 3), 3.0);
  EXPECT_EQ(GsBoxValue("  ", 0), 0.0);
  EXPECT_EQ(GsBoxValue("2.75", 3), 2.75);
  EXPECT_EQ(GsBoxValue("steep", 3), std::nullopt);
}

TEST(GsAdjust, RowsFilledByArrayType) {
  ScenarioRecord scenario;
  // Each table starts at its own ten and counts up by index, so a value tells which table and
  // element it came from: 51 is the second clearance Y.
  for (int i = 0; i < 3; ++i) {
    scenario.CourseElemX[i] = 10 + i;
    scenario.CourseElemY[i] = 20 + i;
    scenario.CourseElemZ[i] = 30 + i;
    scenario.ClearanceElemX[i] = 40 + i;
    scenario.ClearanceElemY[i] = 50 + i;
    scenario.ClearanceElemZ[i] = 60 + i;
  }
  const auto capture = GsGridPositions("capt_eff", scenario);
  ASSERT_EQ(capture.size(), 5u);
  EXPECT_EQ(capture[2].grid, 1);
  EXPECT_EQ(capture[2].row, 3);
  EXPECT_EQ(capture[2].z, 32); // row 3 takes the third element
  EXPECT_EQ(capture[4].grid, 2);
  EXPECT_EQ(capture[4].row, 2);
  EXPECT_EQ(capture[4].y, 51);
  for (const char* type : {"NULL_REF", "SB_REF"}) {
    const auto rows = GsGridPositions(type, scenario);
    ASSERT_EQ(rows.size(), 2u) << type;
    EXPECT_EQ(rows[0].x, 10);
    EXPECT_EQ(rows[1].grid, 1);
  }
  EXPECT_TRUE(GsGridPositions("MY_GS", scenario).empty());
}

} // namespace
} // namespace tessaly
