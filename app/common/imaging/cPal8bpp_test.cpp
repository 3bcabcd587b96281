/*
 * Checks the palette through its public calls: the fixed layouts, the copy in and out, the
 * nearest-colour search and the optimal palette of small images. EntryOf turns an entry into a
 * red, green, blue tuple so that one comparison covers all three components, and ImageOf builds
 * the pictures for most of the CreateOptimal tests.
 */
#include "common/imaging/cPal8bpp.h"

#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "common/imaging/cDib.h"
#include "common/imaging/colour_value.h"

namespace imaging {
namespace {

std::tuple<int, int, int> EntryOf(const cPal8bpp& palette, int entry) {
  return {palette.rgbR(entry), palette.rgbG(entry), palette.rgbB(entry)};
}

// Makes an image one row high with colours[x] at column x, so the order of the list is the order
// of the pixels from left to right.
cDib ImageOf(const std::vector<std::uint32_t>& colours, std::int32_t bpp = 32) {
  cDib dib;
  dib.Create(static_cast<std::int32_t>(colours.size()), 1, bpp);
  for (std::size_t x = 0; x < colours.size(); ++x) {
    dib.SetPixelColour(static_cast<std::int32_t>(x), 0, colours[x]);
  }
  return dib;
}

TEST(cPal8bppTest, GreyScalesAndTheGreyTest) {
  cPal8bpp palette;
  palette.CreateGreyScale(1);
  ASSERT_EQ(palette.Entries(), 16);
  for (int entry = 0; entry < 16; ++entry) {
    EXPECT_EQ(EntryOf(palette, entry), std::make_tuple(17 * entry, 17 * entry, 17 * entry));
  }
  EXPECT_TRUE(palette.IsGreyScale());
  palette.CreateGreyScale(0);
  EXPECT_EQ(palette.Entries(), 2);
  EXPECT_EQ(EntryOf(palette, 1), std::make_tuple(255, 255, 255));
  // An unknown level must return before Initialize runs, or the two entries made above would be
  // lost.
  palette.CreateGreyScale(7); // no such layout: unchanged
  EXPECT_EQ(palette.Entries(), 2);
  palette.Initialize(0);
  EXPECT_FALSE(palette.IsGreyScale());
  // Entry 1 of this layout is (128, 0, 0), which is enough to fail the grey test.
  palette.CreateEGA();
  EXPECT_FALSE(palette.IsGreyScale());
}

TEST(cPal8bppTest, StandardColoursHalftoneAndWebsafeLayouts) {
  cPal8bpp palette;
  palette.CreateEGA();
  EXPECT_EQ(EntryOf(palette, 3), std::make_tuple(128, 128, 0));
  EXPECT_EQ(EntryOf(palette, 7), std::make_tuple(192, 192, 192));
  EXPECT_EQ(EntryOf(palette, 12), std::make_tuple(0, 0, 255));

  palette.CreateHalftone(4);
  ASSERT_EQ(palette.Entries(), 216);
  // With six levels per component, red steps at each entry, green at every 6th and blue at every
  // 36th. Entries 1, 6 and 36 therefore show one step of each component.
  EXPECT_EQ(EntryOf(palette, 0), std::make_tuple(0, 0, 0));
  EXPECT_EQ(EntryOf(palette, 1), std::make_tuple(51, 0, 0));
  EXPECT_EQ(EntryOf(palette, 6), std::make_tuple(0, 51, 0));
  EXPECT_EQ(EntryOf(palette, 36), std::make_tuple(0, 0, 51));
  EXPECT_EQ(EntryOf(palette, 215), std::make_tuple(255, 255, 255));
  palette.CreateHalftone(1);
  ASSERT_EQ(palette.Entries(), 27);
  EXPECT_EQ(EntryOf(palette, 2), std::make_tuple(255, 0, 0)); // 256 is stored as 255

  palette.CreateWebsafe();
  ASSERT_EQ(palette.Entries(), 256);
  // Entry 216 is the black gap between the cube, which ends at 215, and the greys, which start at
  // 217.
  EXPECT_EQ(EntryOf(palette, 216), std::make_tuple(0, 0, 0));
  EXPECT_EQ(EntryOf(palette, 248), std::make_tuple(128, 128, 128));
  EXPECT_EQ(EntryOf(palette, 8), std::make_tuple(51, 0, 0));
  EXPECT_EQ(EntryOf(palette, 217), std::make_tuple(8, 8, 8));
  EXPECT_EQ(EntryOf(palette, 247), std::make_tuple(248, 248, 248));
  // A set drops duplicates, so a size of 208 (216 less the eight corners) proves that the cube
  // entries all differ.
  std::set<std::tuple<int, int, int>> cube;
  for (int entry = 8; entry <= 215; ++entry) {
    cube.insert(EntryOf(palette, entry));
  }
  EXPECT_EQ(cube.size(), 208u);
  EXPECT_EQ(cube.count({255, 255, 255}), 0u);
}

TEST(cPal8bppTest, SetAndGetPaletteRoundTrip) {
  std::vector<std::uint8_t> bytes(1024);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // The product wraps at 256, and reserved bytes get values too (byte 3 is 21), so the
    // comparison also shows that the fourth byte of an entry survives.
    bytes[i] = static_cast<std::uint8_t>(i * 7);
  }
  cPal8bpp palette;
  palette.SetPalette(bytes);
  EXPECT_EQ(palette.Entries(), 256);
  std::vector<std::uint8_t> read;
  palette.GetPalette(read);
  EXPECT_EQ(read, bytes);
}

TEST(cPal8bppTest, NearestColourPrefersTheLowestOfEquallyNearEntries) {
  cPal8bpp palette;
  // Four entries in blue, green, red, reserved order, with reds of 0, 100, 200 and 100.
  palette.SetPalette({0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 200, 0, 0, 0, 100, 0});
  palette.BuildLogicalPalette();
  EXPECT_EQ(palette.ClosestIndex(150, 0, 0), 1); // 100 and 200 equally near
  EXPECT_EQ(palette.ClosestIndex(101, 0, 0), 1); // entry 3 repeats entry 1
  EXPECT_EQ(palette.ClosestIndex(190, 0, 0), 2);
  std::uint8_t r = 0, g = 0, b = 0;
  // The squared distance to (200, 0, 0) is 400 + 400 + 400 = 1200, against 6400 + 800 = 7200 to
  // (100, 0, 0).
  palette.ClosestColor(180, 20, 20, r, g, b);
  EXPECT_EQ(std::make_tuple(r, g, b), std::make_tuple(200, 0, 0));
}

TEST(cPal8bppTest, OptimalPaletteKeepsDistinctColoursInTheOrderMet) {
  cPal8bpp palette;
  // Black occurs twice but takes one entry, so four pixels give three entries.
  palette.CreateOptimal(ImageOf({RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 0, 0)}),
                        256, 8, 1, 1, 1);
  ASSERT_EQ(palette.Entries(), 3);
  EXPECT_EQ(EntryOf(palette, 0), std::make_tuple(0, 0, 0));
  EXPECT_EQ(EntryOf(palette, 1), std::make_tuple(255, 255, 255));
  EXPECT_EQ(EntryOf(palette, 2), std::make_tuple(255, 0, 0));
  EXPECT_NE(palette.hPal(), nullptr);
}

TEST(cPal8bppTest, OptimalPaletteFoldsTheNearestColoursIntoTheirMean) {
  cPal8bpp palette;
  // Three colours must fit in two entries: the two dark ones are nearest and become (5, 5, 5), the
  // mean of 0 and 10.
  palette.CreateOptimal(ImageOf({RGB(0, 0, 0), RGB(10, 10, 10), RGB(255, 255, 255)}), 2, 8, 1, 1,
                        1);
  ASSERT_EQ(palette.Entries(), 2);
  EXPECT_EQ(EntryOf(palette, 0), std::make_tuple(5, 5, 5));
  EXPECT_EQ(EntryOf(palette, 1), std::make_tuple(255, 255, 255));
}

TEST(cPal8bppTest, OptimalPaletteOfManyColoursStaysWithinTheLimit) {
  cDib noise;
  ASSERT_TRUE(noise.Create(150, 150, 32));
  std::uint32_t seed = 12345;
  for (std::int32_t i = 0; i < noise.Size(); ++i) {
    // The unsigned arithmetic wraps by definition and the seed is fixed, so the noise is the same
    // in each run.
    seed = seed * 1103515245u + 12345u;
    noise.lpBits()[i] = static_cast<std::uint8_t>(seed >> 16);
  }
  cPal8bpp palette;
  palette.CreateOptimal(noise, 256, 8, 1, 1, 1);
  // The lower bound catches a reduction that folds far too many colours together, which the upper
  // bound alone would let pass.
  EXPECT_GT(palette.Entries(), 8);
  EXPECT_LE(palette.Entries(), 256);
}

TEST(cPal8bppTest, OptimalPaletteIgnoresImagesThatAreNot32Bit) {
  cPal8bpp palette;
  palette.CreateEGA();
  palette.CreateOptimal(ImageOf({RGB(1, 2, 3)}, 24), 256, 8, 1, 1, 1);
  EXPECT_EQ(palette.Entries(), 16);
  // Here the depth is right, but nLevels is 9 where 8 is the most allowed, so the 16 entries must
  // again remain.
  palette.CreateOptimal(ImageOf({RGB(1, 2, 3)}), 256, 9, 1, 1, 1);
  EXPECT_EQ(palette.Entries(), 16);
}

} // namespace
} // namespace imaging
