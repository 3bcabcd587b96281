#include "common/imaging/gif_lzw.h"

#include <gtest/gtest.h>

namespace imaging {
namespace {

TEST(GifLzwTest, CodesOfAShortRunPackedLeastSignificantBitFirst) {
  // Codes: clear 4, 0, 6 ("0 0"), 0, end 5; the end code goes out 4 bits wide because code 8
  // was taken before it.
  std::vector<std::uint8_t> out;
  LzwCompress({0, 0, 0, 0}, 3, out);
  EXPECT_EQ(out, (std::vector<std::uint8_t>{2, 0x84, 0x51}));
}

TEST(GifLzwTest, SubBlocksHoldAtMost254Bytes) {
  std::vector<std::uint8_t> pixels(5000);
  std::uint32_t seed = 7;
  for (auto& pixel : pixels) {
    seed = seed * 1664525u + 1013904223u;
    pixel = static_cast<std::uint8_t>(seed >> 24);
  }
  std::vector<std::uint8_t> out;
  LzwCompress(pixels, 9, out);
  std::size_t at = 0;
  int blocks = 0;
  while (at < out.size()) {
    ASSERT_GE(out[at], 1);
    ASSERT_LE(out[at], 254);
    at += 1 + out[at];
    ++blocks;
  }
  EXPECT_EQ(at, out.size());
  EXPECT_GT(blocks, 20);
}

} // namespace
} // namespace imaging
