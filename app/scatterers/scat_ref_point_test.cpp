#include "scatterers/scat_ref_point.h"

#include <gtest/gtest.h>

#include "scatterers/scat_grid_layout.h"

namespace tessaly {
namespace {

TEST(ScatRefPoint, ClicksRunThroughTheTenPointsAndBack) {
  const char* const kLabels[] = {"Top Left", "Top",      "Top Right", "Left",      "Center",
                                 "Right",    "Bot Left", "Bottom",    "Bot Right", "Scat (0,0)"};
  int16_t bits = 0;
  for (const char* label : kLabels) {
    bits = NextScatRefBits(bits);
    EXPECT_EQ(RefPointLabelText(bits), label);
  }
  EXPECT_EQ(bits, 0);
}

TEST(ScatRefPoint, OtherBitsOfTheLowByteStayAndTheHighByteClears) {
  struct Case {
    int16_t before;
    int16_t after;
  };
  constexpr Case kCases[] = {
      {0x21, 0x23},   // bits 0 and 5 kept, code 0 -> 1
      {0xE3, 0xE5},   // bits 0, 5, 6, 7 kept, code 1 -> 2
      {0xF3, 0xE1},   // code 9 -> 0, bits 0, 5, 6, 7 kept
      {0x7F02, 0x04}, // high byte cleared
      {0x1E, 0x00},   // code 15 (shown as the origin) -> 0
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.before);
    EXPECT_EQ(NextScatRefBits(c.before), c.after);
  }
}

} // namespace
} // namespace tessaly
