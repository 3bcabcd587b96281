/*
 * Checks the colour reduction from its tables upward: the rounding, the error diffusion on images
 * of a few pixels, and then whole pictures. The DitherTest fixture prepares a black and white
 * palette with its lookup and entry bytes, so the expected results can be worked out by hand.
 */
#include "common/imaging/colour_reduction.h"

#include <gtest/gtest.h>

#include "common/imaging/cDib.h"
#include "common/imaging/cPal8bpp.h"
#include "common/imaging/colour_value.h"

namespace imaging {
namespace {

TEST(ColourReductionTest, TablesRoundLevelsToNearestAndFractionsHalfToEven) {
  const ReductionTables tables = MakeReductionTables();
  EXPECT_EQ(tables.LevelOf(-7), 0);
  // 8 and 9 lie on either side of 8.5, the middle between levels 0 and 1. The arguments -7 and 262
  // are the two ends of the table.
  EXPECT_EQ(tables.LevelOf(8), 0);
  EXPECT_EQ(tables.LevelOf(9), 1);
  EXPECT_EQ(tables.LevelOf(255), 15);
  EXPECT_EQ(tables.LevelOf(262), 15);
  struct Case {
    int error;
    int one, three, five, seven;
  };
  constexpr Case kCases[] = {
      {8, 0, 2, 2, 4}, // 8/16 = 0.5 -> 0, 24/16 = 1.5 -> 2, 40/16 = 2.5 -> 2, 3.5 -> 4
      {-8, 0, -2, -2, -4},    {24, 2, 4, 8, 10}, // 1.5 -> 2, 4.5 -> 4, 7.5 -> 8, 10.5 -> 10
      {255, 16, 48, 80, 112},                    // 15.94, 47.81, 79.69, 111.56
      {1, 0, 0, 0, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.error);
    const auto at = static_cast<std::size_t>(c.error + 255);
    EXPECT_EQ(tables.oneSixteenth[at], c.one);
    EXPECT_EQ(tables.threeSixteenths[at], c.three);
    EXPECT_EQ(tables.fiveSixteenths[at], c.five);
    EXPECT_EQ(tables.sevenSixteenths[at], c.seven);
  }
}

// With this palette, entry 0 is black and entry 1 white. A grey up to 127 rounds to level 7 (119)
// at most and maps to black; from 128 it rounds to level 8 (136) or more and maps to white.
class DitherTest : public ::testing::Test {
protected:
  void SetUp() override {
    palette_.CreateGreyScale(0); // black and white
    // The lookup is searched from the palette, so the palette has to be filled first.
    BuildColourLookup(palette_, lookup_);
    std::copy(palette_.lpPalette(), palette_.lpPalette() + 1024, entries_.begin());
  }

  // Dithers a picture of one grey level; the target's entries, row by row.
  std::vector<int> DitherGrey(std::int32_t width, std::int32_t height, std::uint8_t grey) {
    cDib working, target;
    working.Create(width, height, 32);
    target.Create(width, height, 8);
    working.Cls(RGB(grey, grey, grey));
    DitherErrorDiffusion(working, target, lookup_, entries_, tables_);
    std::vector<int> entries;
    for (std::int32_t y = 0; y < height; ++y) {
      for (std::int32_t x = 0; x < width; ++x) {
        entries.push_back(target.PixelIndex(x, y));
      }
    }
    return entries;
  }

  cPal8bpp palette_;
  ColourLookup lookup_{};
  std::array<std::uint8_t, 1024> entries_{};
  ReductionTables tables_ = MakeReductionTables();
};

TEST_F(DitherTest, AnErrorBelowFourSpreadsNothing) {
  cDib working, target;
  ASSERT_TRUE(working.Create(2, 1, 32));
  ASSERT_TRUE(target.Create(2, 1, 8));
  working.SetPixelColour(0, 0, RGB(1, 1, 1));
  working.SetPixelColour(1, 0, RGB(2, 2, 2));
  DitherErrorDiffusion(working, target, lookup_, entries_, tables_);
  // The diffusion overwrites a working pixel with its palette colour when it spreads an error, so
  // the working image shows which pixels did.
  EXPECT_EQ(working.PixelColour(0, 0), RGB(1, 1, 1)); // kept: total difference 3
  EXPECT_EQ(working.PixelColour(1, 0), 0u);           // total difference 6: set to black
}

TEST_F(DitherTest, ErrorsSpreadToTheRightAndBelow) {
  // Grey 100 alone is nearer black; the error of 100 carried on (7/16: +44, 5/16: +31) turns
  // the next pixel white.
  EXPECT_EQ(DitherGrey(2, 1, 100), (std::vector<int>{0, 1}));
  // The pixel below gets 100 + 31 = 131, which is level 8 and so white.
  EXPECT_EQ(DitherGrey(1, 2, 100), (std::vector<int>{0, 1}));
  // (1, 0) is white with error -111: below-left gets -21, below -35; (0, 1) at 110 is black
  // and hands +48 on, (1, 1) at 119 is black.
  EXPECT_EQ(DitherGrey(2, 2, 100), (std::vector<int>{0, 1, 0, 0}));
}

TEST(ColourReductionTest, PaletteImagesKeepTheirEntriesAndTable) {
  cDib source;
  // The path is relative, so the test needs a working directory that contains testdata. A failed
  // load stops the test here.
  ASSERT_EQ(source.CreateFromBitmapFile("testdata/four_bit_3x2.bmp"), 4);
  cDib target;
  cPal8bpp palette;
  ReduceFromPaletteImage(source, target, palette);
  ASSERT_EQ(target.BPP(), 8);
  // Four bits per pixel give a table of 2^4 = 16 entries, and the 8-bit target keeps the pixel
  // numbers as they were.
  EXPECT_EQ(palette.Entries(), 16);
  EXPECT_EQ(target.PixelIndex(0, 0), 1);
  EXPECT_EQ(target.PixelIndex(2, 1), 15);
  EXPECT_EQ(palette.rgbR(15), 255);
}

TEST(ColourReductionTest, TrueColourPicturesOfFewColoursMapExactly) {
  cDib source;
  ASSERT_TRUE(source.Create(300, 20, 32));
  for (std::int32_t x = 0; x < 300; ++x) {
    for (std::int32_t y = 0; y < 20; ++y) {
      // Three bands of 100 columns: red, blue and black.
      source.SetPixelColour(x, y, x < 100 ? RGB(255, 0, 0) : (x < 200 ? RGB(0, 0, 255) : 0));
    }
  }
  cDib target;
  cPal8bpp palette;
  // Called directly because ReduceFromTrueColour would map three colours without a sample. The
  // picture is wider than the 150-pixel sample, so it is shrunk first and must still yield exactly
  // three entries.
  ReduceToPalette(source, target, palette, MakeReductionTables());
  ASSERT_EQ(palette.Entries(), 3);
  ASSERT_EQ(target.Width(), 300);
  // Components of 0 and 255 fall exactly on levels 0 and 15, so the lookup finds the exact colours
  // and there is no error to spread across the bands.
  EXPECT_EQ(target.PixelColour(50, 10), RGB(255, 0, 0));
  EXPECT_EQ(target.PixelColour(150, 3), RGB(0, 0, 255));
  EXPECT_EQ(target.PixelColour(299, 19), 0u);
  EXPECT_EQ(source.PixelColour(150, 3), RGB(0, 0, 255)); // the source is not changed
}

} // namespace
} // namespace imaging
