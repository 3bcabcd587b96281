/*
 * Pins the byte order of both packings and the limits of the level colours.
 */
#include "render/scene_colours.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(SceneColours, UnpacksBothColourPackings) {
  EXPECT_EQ(ColorToVector(0x0000FF), (udtVector{1, 0, 0})); // Windows value: red low
  EXPECT_EQ(ColorToVector(0xFF0000), (udtVector{0, 0, 1}));
  EXPECT_EQ(RgbColourToVector(0xFF0000), (udtVector{1, 0, 0}));
  // Three different bytes, so any mix-up of channels shows.
  const udtVector light_blue = RgbColourToVector(0x38ADEC);
  EXPECT_FLOAT_EQ(light_blue.x, 0x38 / 255.0f);
  EXPECT_FLOAT_EQ(light_blue.y, 0xAD / 255.0f);
  EXPECT_FLOAT_EQ(light_blue.z, 0xEC / 255.0f);
  EXPECT_EQ(ColorToVector(-1), (udtVector{1, 1, 1})); // only the three low bytes count
}

TEST(LevelColor, StepsEveryTwentyFivePercent) {
  struct Case {
    float value;
    uint8_t high_flag;
    udtVector expected;
  };
  // Values on and just below a limit show that each limit belongs to the step above it: 24.99 is
  // white, 25 green. Negative values count as the lowest step, and a flag of 2 shows that any
  // non-zero flag selects yellow.
  const Case cases[] = {
      {-5, 0, {1, 1, 1}},   {0, 0, {1, 1, 1}},     {24.99f, 0, {1, 1, 1}},
      {25, 0, {0, 1, 0}},   {49.9f, 0, {0, 1, 0}}, {50, 0, {0, 0, 0.5f}},
      {75, 0, {1, 0, 0}},   {100, 1, {1, 1, 0}},   {100, 0, {0.1f, 0.1f, 0.1f}},
      {1000, 2, {1, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(LevelColor(c.value, c.high_flag), c.expected);
  }
}

} // namespace
} // namespace tessaly
