/*
 * Sizes five slots, then writes at the ends of the ranges and just past them, to show that outside
 * numbers change nothing.
 */
#include "plots/output_properties.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(OutputProperties, TraceAndMouseSettingsIgnoreNumbersOutsideTheirRange) {
  OutputProperties properties;
  properties.SizeTraceSlots(5);
  EXPECT_TRUE(properties.isTraceOn(5));
  EXPECT_TRUE(properties.isTagOn(1));
  properties.setTraceOn(2, false);
  properties.setLegend(5, "Flight");
  properties.setTraceColor(3, 0xFF);
  properties.setTraceOn(0, false);
  properties.setTraceOn(6, false);
  EXPECT_FALSE(properties.isTraceOn(2));
  EXPECT_EQ(properties.getLegend(5), "Flight");
  EXPECT_EQ(properties.getTraceColor(3), 0xFF);
  EXPECT_FALSE(properties.isTraceOn(0));
  // No tag was switched off in this test, so the false answer comes from the range check.
  EXPECT_FALSE(properties.isTagOn(6));
  EXPECT_EQ(properties.getLegend(6), "");
  EXPECT_EQ(properties.getTraceColor(0), 0);

  properties.setMouseAction(5, 3);
  properties.setMouseAction(6, 4);
  EXPECT_EQ(properties.getMouseAction(5), 3);
  EXPECT_EQ(properties.getMouseAction(6), 0);
  // Event 0 was not set here and still holds its initial zero.
  EXPECT_EQ(properties.getMouseAction(0), 0);
}

} // namespace
} // namespace tessaly
