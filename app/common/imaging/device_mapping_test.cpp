#include "common/imaging/device_mapping.h"

#include <gtest/gtest.h>

namespace imaging {
namespace {

TEST(DeviceMappingTest, MapsBothWaysAndGivesZeroForAZeroExtent) {
  DeviceMapping mapping;
  mapping.windowOrgX = 10;
  mapping.windowOrgY = 20;
  mapping.windowExtX = 100;
  mapping.windowExtY = -50;
  mapping.viewportOrgX = 5;
  mapping.viewportOrgY = 7;
  mapping.viewportExtX = 200;
  mapping.viewportExtY = 100;
  double x = 60, y = 45;
  LogicalToDevice(x, y, mapping);
  EXPECT_DOUBLE_EQ(x, 105);
  EXPECT_DOUBLE_EQ(y, -43);
  DeviceToLogical(x, y, mapping);
  EXPECT_DOUBLE_EQ(x, 60);
  EXPECT_DOUBLE_EQ(y, 45);

  mapping.windowExtX = 0;
  mapping.viewportExtY = 0;
  x = 60;
  y = 45;
  LogicalToDevice(x, y, mapping);
  EXPECT_EQ(x, 0);
  x = 60;
  DeviceToLogical(x, y, mapping);
  EXPECT_EQ(y, 0);
}

TEST(DeviceMappingTest, AnchoredTextPutsTheAnchorSpotOnThePoint) {
  struct Case {
    int anchor;
    double angleDeg;
    std::int32_t x, y;
  };
  // Text of 40 x 10 pixels anchored at (100, 50).
  constexpr Case kCases[] = {
      {0, 0, 100, 50},  // top left
      {4, 0, 80, 45},   // centred
      {8, 0, 60, 40},   // bottom right
      {2, 0, 100, 40},  // bottom left
      {6, 0, 60, 50},   // top right
      {3, 90, 100, 70}, // top centre, turned upward: the left end lies below
      {2, 90, 90, 50},  // bottom left, turned: the top edge lies to the left
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "anchor " << c.anchor << " angle " << c.angleDeg);
    const TextOrigin bare = AnchoredTextOrigin(100, 50, c.anchor, c.angleDeg, 40, 10);
    EXPECT_EQ(bare.x, c.x);
    EXPECT_EQ(bare.y, c.y);
    const TextOrigin mapped = RotatedTextOrigin(100, 50, c.anchor, c.angleDeg, 40, 10, {});
    EXPECT_EQ(mapped.x, c.x);
    EXPECT_EQ(mapped.y, c.y);
  }
}

TEST(DeviceMappingTest, AnchorCodesSplitIntoColumnAndRow) {
  EXPECT_EQ(AnchorOf(7).h, 2);
  EXPECT_EQ(AnchorOf(7).v, 1);
  EXPECT_EQ(AnchorOf(1).h, 0);
  EXPECT_EQ(AnchorOf(1).v, 1);
}

} // namespace
} // namespace imaging
