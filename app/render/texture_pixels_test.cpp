/*
 * Checks the conversion to padded bottom-up BGR rows against hand-written bytes. One small image
 * is stored in several depths and row orders that must all give the same output; 16-bit and 1-bit
 * pixels and data that is too short have tests of their own.
 */
#include "render/texture_pixels.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(ToBgr24Rows, ExpandsEveryDepthToPaddedBottomUpRows) {
  // A 3 x 2 image: bottom row red, green, blue; top row white, black, grey.
  imaging::BitmapFileContent bitmap;
  bitmap.width = 3;
  bitmap.height = 2;
  const Bytes expected = {0,   0,   255, 0, 255, 0, 255, 0,   0,   0, 0, 0,  // bottom
                          255, 255, 255, 0, 0,   0, 128, 128, 128, 0, 0, 0}; // top

  struct Case {
    const char* what;
    int32_t bpp;
    bool top_down;
    Bytes bits;
    Bytes colour_table;
  };
  // Entries 0 to 5 are red, green, blue, white, black and grey, in the order the pixels appear
  // from the bottom row up.
  const Bytes palette = {0,   0,   255, 0, 0, 255, 0, 0, 255, 0,   0,   0,
                         255, 255, 255, 0, 0, 0,   0, 0, 128, 128, 128, 0};
  // The 9s in the 32-bit case fill the fourth byte, which must not reach the output. In the 4-bit
  // case 0x01, 0x20 hold the indices 0, 1, 2 and a padding nibble.
  const Case cases[] = {
      {"24-bit",
       24,
       false,
       {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 0, 0, 0, 128, 128, 128, 0, 0, 0},
       {}},
      {"24-bit top-down",
       24,
       true,
       {255, 255, 255, 0, 0, 0, 128, 128, 128, 0, 0, 0, 0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0},
       {}},
      {"32-bit",
       32,
       false,
       {0, 0, 255, 9, 0, 255, 0, 9, 255, 0, 0, 9, 255, 255, 255, 9, 0, 0, 0, 9, 128, 128, 128, 9},
       {}},
      {"8-bit palette", 8, false, {0, 1, 2, 0, 3, 4, 5, 0}, palette},
      {"4-bit palette", 4, false, {0x01, 0x20, 0, 0, 0x34, 0x50, 0, 0}, palette},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    bitmap.bpp = c.bpp;
    bitmap.topDown = c.top_down;
    bitmap.bits = c.bits;
    bitmap.colourTable = c.colour_table;
    EXPECT_EQ(ToBgr24Rows(bitmap), expected);
  }
}

TEST(ToBgr24Rows, SixteenBitAndOneBitPixels) {
  imaging::BitmapFileContent bitmap;
  bitmap.width = 2;
  bitmap.height = 1;
  bitmap.bpp = 16;
  bitmap.bits = {0x1F, 0x00, 0x00, 0x7C}; // 5-5-5: full blue, full red
  // The second pixel is 0x7C00, so red is 31 and widens to 255. Six colour bytes are padded to
  // eight.
  EXPECT_EQ(ToBgr24Rows(bitmap), (Bytes{255, 0, 0, 0, 0, 255, 0, 0}));

  bitmap.bpp = 1;
  bitmap.bits = {0x40, 0, 0, 0}; // second pixel set
  bitmap.colourTable = {0, 0, 0, 0, 10, 20, 30, 0};
  EXPECT_EQ(ToBgr24Rows(bitmap), (Bytes{0, 0, 0, 10, 20, 30, 0, 0}));
}

TEST(ToBgr24Rows, TooFewBitsGiveNothing) {
  imaging::BitmapFileContent bitmap;
  bitmap.width = 4;
  bitmap.height = 4;
  bitmap.bpp = 24;
  // Four rows of 12 bytes need 48 bytes, so 10 are too few.
  bitmap.bits.assign(10, 0);
  EXPECT_TRUE(ToBgr24Rows(bitmap).empty());
}

} // namespace
} // namespace tessaly
