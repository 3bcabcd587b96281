/*
 * Checks cDib's buffer layout, pixel access, colour tables, scaling and copying, mostly on small
 * images built in memory. A few tests load a stored bottom-up four-bit file, because Create makes
 * top-down images only and the difference in row order matters for cloning and copying. Expected
 * values are worked out by hand, so they pin the rounding rules as well as the results. Several
 * tests fill an image or output value first, to tell an untouched one from one that was cleared.
 */
#include "common/imaging/cDib.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "common/imaging/colour_value.h"

namespace imaging {
namespace {

TEST(cDibTest, CreateSizesRowsToWholeWords) {
  struct Case {
    std::int32_t width, height, bpp, bytesPerScanLine, size;
  };
  // The row of 33 one-bit pixels is one bit over a word, so it takes two words, 8 bytes, and two
  // rows make 16.
  constexpr Case kCases[] = {
      {10, 5, 24, 32, 160}, {10, 5, 1, 4, 20}, {3, 1, 8, 4, 4},   {33, 2, 1, 8, 16},
      {5, 3, 4, 4, 12},     {3, 2, 16, 8, 16}, {2, 2, 32, 8, 16},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "x" << c.bpp);
    cDib dib;
    ASSERT_TRUE(dib.Create(c.width, c.height, c.bpp));
    EXPECT_EQ(dib.BytesPerScanLine(), c.bytesPerScanLine);
    EXPECT_EQ(dib.Size(), c.size);
    EXPECT_TRUE(dib.IsTopDown());
    // Reads the last byte counted by Size, which has to lie inside the buffer and be zero.
    EXPECT_EQ(dib.lpBits()[c.size - 1], 0);
  }
}

TEST(cDibTest, CreateRejectsEmptySizesAndUnknownDepthsAndLeavesItEmpty) {
  cDib dib;
  // A filled image comes first, so the refused call below has something to clear.
  ASSERT_TRUE(dib.Create(4, 4, 8));
  EXPECT_FALSE(dib.Create(0, 4, 8));
  EXPECT_TRUE(dib.IsEmpty());
  EXPECT_EQ(dib.Width(), 0);
  EXPECT_FALSE(dib.Create(4, 4, 7));
  EXPECT_FALSE(dib.Create(4, -1, 32));
}

TEST(cDibTest, GetBestFitInfoShrinksOrStretchesAndCentres) {
  struct Case {
    std::int32_t width, height, boxW, boxH;
    bool stretch;
    std::int32_t x, y, w, h;
  };
  // The last case has ratios 1.5 and 0.375. The smaller one gives height 150 and width 37.5, and x
  // is (150 - 38) / 2 = 56. In the third case (150 - 75) / 2 is cut from 37.5 to 37.
  constexpr Case kCases[] = {
      {300, 200, 150, 150, false, 0, 25, 150, 100},
      {100, 50, 150, 150, false, 25, 50, 100, 50},
      {100, 50, 150, 150, true, 0, 37, 150, 75},
      {100, 400, 150, 150, false, 56, 0, 38, 150}, // 37.5 rounds to even
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " stretch " << c.stretch);
    cDib dib;
    ASSERT_TRUE(dib.Create(c.width, c.height, 8));
    // No case expects -1, so an output that is never written fails the comparison.
    std::int32_t x = -1, y = -1, w = -1, h = -1;
    dib.GetBestFitInfo(c.boxW, c.boxH, x, y, w, h, c.stretch);
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
}

TEST(cDibTest, PaletteReadsTheWholeTableAndWritesOnlyTheEntriesGiven) {
  cDib dib;
  ASSERT_TRUE(dib.Create(4, 4, 4));
  // Sixteen entries of four bytes, the full table of a 4-bit image.
  std::vector<std::uint8_t> palette(64, 7);
  dib.SetPalette(palette);
  dib.SetPalette({1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0});
  std::vector<std::uint8_t> read;
  dib.GetPalette(read);
  ASSERT_EQ(read.size(), 64u);
  EXPECT_EQ(read[0], 1);
  EXPECT_EQ(read[10], 9);
  EXPECT_EQ(read[12], 7); // entry 3 kept

  cDib trueColour;
  ASSERT_TRUE(trueColour.Create(2, 2, 24));
  // A deeper image has no table to hand out, and the caller's vector must come back with its one
  // byte.
  std::vector<std::uint8_t> untouched{42};
  trueColour.GetPalette(untouched);
  EXPECT_EQ(untouched, std::vector<std::uint8_t>{42});
}

TEST(cDibTest, PixelsOfEveryDepthKeepTheirColour) {
  for (const std::int32_t bpp : {1, 4, 8, 16, 24, 32}) {
    SCOPED_TRACE(bpp);
    cDib dib;
    // Nine pixels put x = 8 into the second byte of a one-bit row and x = 7 into the first, so the
    // check on the neighbour crosses a byte boundary.
    ASSERT_TRUE(dib.Create(9, 2, bpp));
    if (bpp <= 8) {
      // Entries after the second stay black from Create, so white has just one match at every
      // indexed depth.
      dib.SetPalette({0, 0, 0, 0, 255, 255, 255, 0});
    }
    dib.SetPixelColour(8, 1, RGB(255, 255, 255));
    EXPECT_EQ(dib.PixelColour(8, 1), RGB(255, 255, 255));
    EXPECT_EQ(dib.PixelColour(7, 1), RGB(0, 0, 0));
    EXPECT_EQ(dib.PixelColour(8, 0), RGB(0, 0, 0));
  }
  cDib mono;
  ASSERT_TRUE(mono.Create(9, 1, 1));
  mono.SetPixelIndex(0, 0, 1);
  EXPECT_EQ(mono.lpBits()[0], 0x80); // the leftmost pixel is the high bit
}

TEST(cDibTest, ResizeWithoutStretchKeepsTheTopLeftAndZeroesTheRest) {
  cDib dib;
  ASSERT_TRUE(dib.Create(2, 2, 24));
  dib.Cls(RGB(10, 20, 30));
  // Both sides grow, so (2, 0) lies in the new column and (0, 2) in the new rows, while (1, 1) is
  // the last old pixel.
  dib.Resize(3, 4, false);
  ASSERT_EQ(dib.Width(), 3);
  ASSERT_EQ(dib.Height(), 4);
  EXPECT_EQ(dib.PixelColour(1, 1), RGB(10, 20, 30));
  EXPECT_EQ(dib.PixelColour(2, 0), 0u);
  EXPECT_EQ(dib.PixelColour(0, 2), 0u);
}

TEST(cDibTest, ResizeWithStretchRepeatsPixels) {
  cDib dib;
  ASSERT_TRUE(dib.Create(2, 1, 32));
  dib.SetPixelColour(1, 0, RGB(255, 0, 0));
  // Two columns onto four take sources 0, 0, 1, 1, so red starts at column 2. The single source
  // row serves both new rows.
  dib.Resize(4, 2, true);
  EXPECT_EQ(dib.PixelColour(1, 1), 0u);
  EXPECT_EQ(dib.PixelColour(2, 0), RGB(255, 0, 0));
  EXPECT_EQ(dib.PixelColour(3, 1), RGB(255, 0, 0));
}

TEST(cDibTest, ClsTakesTheNearestEntryOnPaletteImagesAndTranslatesSystemColours) {
  cDib dib;
  ASSERT_TRUE(dib.Create(3, 2, 8));
  // Entries are blue, green, red, so entry 1 is a red of 250, much closer to the colour asked for
  // than black or white.
  dib.SetPalette({0, 0, 0, 0, 0, 0, 250, 0, 255, 255, 255, 0});
  dib.Cls(RGB(240, 10, 10));
  EXPECT_EQ(dib.PixelIndex(2, 1), 1);
  cDib trueColour;
  ASSERT_TRUE(trueColour.Create(1, 1, 32));
  trueColour.Cls(0x80000005); // window background
  EXPECT_EQ(trueColour.PixelColour(0, 0), RGB(255, 255, 255));
}

TEST(cDibTest, CopiesBetweenImagesOfOneTableKeepEntryNumbersEvenForRepeatedColours) {
  cDib source, target;
  ASSERT_TRUE(source.Create(2, 1, 4));
  ASSERT_TRUE(target.Create(2, 1, 8));
  // Entries 0 and 1 hold the same colour, so a search by colour could not tell them apart. Entry 1
  // survives only if the number itself is copied, here across two different depths.
  const std::vector<std::uint8_t> table{9, 9, 9, 0, 9, 9, 9, 0};
  source.SetPalette(table);
  target.SetPalette(table);
  source.SetPixelIndex(0, 0, 1);
  ASSERT_TRUE(target.LoadBlt(source, 0, 0, 0, 0));
  EXPECT_EQ(target.PixelIndex(0, 0), 1);
  EXPECT_EQ(target.PixelIndex(1, 0), 0);
}

TEST(cDibTest, CloneCopiesRawRowsIntoATopDownImage) {
  cDib source;
  ASSERT_EQ(source.CreateFromBitmapFile("testdata/four_bit_3x2.bmp"), 4);
  ASSERT_FALSE(source.IsTopDown());
  cDib clone;
  // The clone takes the bytes as they lie but reads them top-down, so its first row is the
  // picture's bottom row.
  source.CloneTo(clone);
  ASSERT_EQ(clone.BPP(), 4);
  EXPECT_TRUE(clone.IsTopDown());
  EXPECT_EQ(source.PixelIndex(0, 0), 1);
  EXPECT_EQ(clone.PixelIndex(0, 0), 4); // the file's first row is its bottom row
  EXPECT_EQ(clone.ColourTable(), source.ColourTable());
}

TEST(cDibTest, ImageAndCreateFromStdPictureKeepThePictureUpright) {
  cDib source;
  ASSERT_EQ(source.CreateFromBitmapFile("testdata/four_bit_3x2.bmp"), 4);
  cDib copy;
  // Image has already turned the rows upright and the entries into colours, so this step copies
  // 32-bit pixels.
  ASSERT_TRUE(copy.CreateFromStdPicture(source.Image(), true));
  EXPECT_EQ(copy.BPP(), 32);
  EXPECT_TRUE(copy.IsTopDown());
  EXPECT_EQ(copy.PixelColour(0, 0), RGB(128, 0, 0));     // entry 1
  EXPECT_EQ(copy.PixelColour(2, 1), RGB(255, 255, 255)); // entry 15
  cDib indexed;
  // Copies straight from the bottom-up source: the table is taken over and the entry numbers are
  // kept, with the rows in picture order.
  ASSERT_TRUE(indexed.CreateFromStdPicture(source, false));
  EXPECT_EQ(indexed.BPP(), 4);
  EXPECT_EQ(indexed.PixelIndex(1, 1), 5);
  cDib empty;
  // The empty picture is refused before Create runs, so the 4-bit image from above is still there.
  EXPECT_FALSE(indexed.CreateFromStdPicture(empty, true));
  EXPECT_EQ(indexed.BPP(), 4);
}

TEST(cDibTest, LoadingAMissingOrEmptyFileLeavesTheImageAsItWas) {
  const auto emptyFile = std::filesystem::temp_directory_path() / "cdib_test_empty.bmp";
  // Opening the stream for writing creates the file, or cuts an existing one to length 0.
  std::ofstream(emptyFile).close();
  for (const std::filesystem::path& path :
       {std::filesystem::path("testdata/no_such_file.bmp"), emptyFile}) {
    SCOPED_TRACE(path.string());
    cDib dib;
    ASSERT_TRUE(dib.Create(5, 5, 24));
    EXPECT_EQ(dib.CreateFromBitmapFile(path), 0);
    EXPECT_EQ(dib.Width(), 5);
  }
  std::filesystem::remove(emptyFile);
}

} // namespace
} // namespace imaging
