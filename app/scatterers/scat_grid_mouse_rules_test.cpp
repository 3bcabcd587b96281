#include "scatterers/scat_grid_mouse_rules.h"

#include <string>

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

// The table holds feet for a feet display and metres for every other one (its files do
// the same), so the tip reads the cell in that unit: nautical miles and kilometres too.
TEST(ScatGridMouseRules, ValueTipReadsTheCellInTheTableUnit) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  const std::string metres = "328.08 ft;100.00 m;0.05 nmi";
  EXPECT_EQ(ValueTipText("100", 0), "100.00 ft;30.48 m;0.02 nmi");
  for (const uint8_t dist_units : {1, 2, 3})
    EXPECT_EQ(ValueTipText("100", dist_units), metres) << int(dist_units);
  EXPECT_EQ(ValueTipText("steel", 2), "");
}

TEST(ScatGridMouseRules, ReleaseCountsAsSingleCellWhenTheCornerSumsAgree) {
  EXPECT_TRUE(IsSingleCellRelease(3, 4, 3, 4));
  EXPECT_TRUE(IsSingleCellRelease(1, 3, 2, 2)); // a diagonal drag with equal sums
  EXPECT_FALSE(IsSingleCellRelease(1, 3, 2, 3));
  EXPECT_FALSE(IsSingleCellRelease(5, 0, 5, 11)); // whole rows selected
}

} // namespace
} // namespace tessaly
