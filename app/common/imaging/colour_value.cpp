// System colour indices follow the long-standing Windows numbering (scroll bar 0, desktop 1,
// ..., button face 15, ...); the values are the classic default scheme, since a Linux desktop
// has no such table to ask.
#include "common/imaging/colour_value.h"

#include <array>

namespace imaging {

namespace {
constexpr std::array<std::uint32_t, 31> kClassicSystemColours = {
    RGB(200, 200, 200), RGB(0, 0, 0),       RGB(153, 180, 209), RGB(180, 180, 180),
    RGB(240, 240, 240), RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),
    RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(180, 180, 180), RGB(244, 247, 252),
    RGB(171, 171, 171), RGB(0, 120, 215),   RGB(255, 255, 255), RGB(240, 240, 240),
    RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),
    RGB(255, 255, 225), RGB(0, 0, 0),       RGB(0, 102, 204),   RGB(185, 209, 234),
    RGB(215, 228, 242), RGB(0, 120, 215),   RGB(240, 240, 240)};
} // namespace

std::uint32_t TranslateColour(std::uint32_t colour) {
  if ((colour & 0x80000000u) != 0) {
    const std::uint32_t index = colour & 0xFFFFu;
    return index < kClassicSystemColours.size() ? kClassicSystemColours[index] : 0u;
  }
  return colour & 0x00FFFFFFu;
}

} // namespace imaging

namespace imaging {

int NearestTableEntry(const std::uint8_t* table, int count, std::uint8_t red, std::uint8_t green,
                      std::uint8_t blue) {
  int best = 0;
  int bestDistance = -1;
  for (int entry = 0; entry < count; ++entry) {
    const std::uint8_t* bgr = table + 4 * entry;
    const int db = bgr[0] - blue;
    const int dg = bgr[1] - green;
    const int dr = bgr[2] - red;
    const int distance = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || distance < bestDistance) {
      best = entry;
      bestDistance = distance;
      if (distance == 0) {
        break;
      }
    }
  }
  return best;
}

} // namespace imaging
