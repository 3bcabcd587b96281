#include "views/plan_expand_layout.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(EnlargedPlotLayoutTest, ThePictureGrowsWithTheWindowAndKeepsItsShape) {
  struct Case {
    double window_height;
    double plot_height;
    double plot_width;
  };
  constexpr Case kCases[] = {
      {9700, 8180, 12204.56},      // the smallest window: 1520 twips stay free below
      {11520, 8400, 12532.8},      // 1820 twips more window give 220 more picture
      {15160, 8840, 13189.28},     // two steps more, two times 220
      {13000, 8578.901, 12799.72}, // between steps, in proportion
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.window_height);
    const EnlargedPlotPlace place = EnlargedPlotLayout(c.window_height, 120, 540);
    EXPECT_NEAR(place.plot.height, c.plot_height, 0.01);
    EXPECT_NEAR(place.plot.width, c.plot_width, 0.01);
    EXPECT_EQ(place.plot.left, 120);
    EXPECT_EQ(place.plot.top, 540);
  }
}

} // namespace
} // namespace tessaly
