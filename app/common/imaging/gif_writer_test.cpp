/*
 * Checks the GIF writer from both ends: two small files are compared byte for byte with fixtures,
 * and the others are read back through DecodeGif and compared with the pixels and colours that
 * went in. The helpers build index images, palettes and repeatable noise, so expected values can
 * be worked out in the test itself. Direct calls of WriteGifFile cover the file layout, table
 * clears and refusals; the later tests save a bitmap first and go through ConvertBitmapToGif,
 * which adds the choice of palette. Fixtures are found by paths relative to the working directory.
 */
#include "common/imaging/gif_writer.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "common/imaging/bmp_file.h"
#include "common/imaging/cDib.h"
#include "common/imaging/cPal8bpp.h"
#include "common/imaging/colour_value.h"
#include "common/imaging/test_gif_decoder.h"

namespace imaging {
namespace {

using testing::DecodedGif;
using testing::DecodeGif;
using testing::ReadFileBytes;

// Gives each test an empty folder named after it, so tests of this fixture do not see each other's
// files.
class GifWriterTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("gif_writer_test_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left under the same name.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  // Runs even when an ASSERT has ended the test body early, so the folder goes in that case too.
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
};

// Builds an 8-bit image from indices listed row by row, top row first, the order in which the
// decoded indices are compared. The list must hold at least width * height values, as the lookup
// is not checked.
cDib IndexImage(std::int32_t width, std::int32_t height, const std::vector<std::uint8_t>& indices) {
  cDib image;
  image.Create(width, height, 8);
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      image.SetPixelIndex(x, y, indices[static_cast<std::size_t>(y * width + x)]);
    }
  }
  return image;
}

// Red counts up and green counts down, so every entry has its own colour. Blue is 7 throughout,
// which tells a palette entry from the black padding of the colour table. The pattern fits at most
// 256 entries.
cPal8bpp PaletteOf(int entries) {
  cPal8bpp palette;
  palette.Initialize(static_cast<std::int16_t>(entries));
  for (int entry = 0; entry < entries; ++entry) {
    palette.rgbR(entry, static_cast<std::uint8_t>(entry));
    palette.rgbG(entry, static_cast<std::uint8_t>(255 - entry));
    palette.rgbB(entry, 7);
  }
  return palette;
}

// A linear congruential generator with a fixed seed, so each run gets the same pixels; unsigned
// overflow wraps and is part of the method. A modulus of at most 256 keeps the values within a
// byte.
std::vector<std::uint8_t> Noise(std::size_t count, int modulus, std::uint32_t seed) {
  std::vector<std::uint8_t> values(count);
  for (auto& value : values) {
    // The value is taken from bit 16 upward, because the low bits of such a generator repeat after
    // short periods.
    seed = seed * 1103515245u + 12345u;
    value = static_cast<std::uint8_t>((seed >> 16) % static_cast<std::uint32_t>(modulus));
  }
  return values;
}

TEST_F(GifWriterTest, TwoColourPictureMatchesTheHandWrittenFile) {
  cPal8bpp palette;
  palette.CreateGreyScale(0);
  std::string error;
  const auto path = folder_ / "two.gif";
  ASSERT_TRUE(WriteGifFile(path, IndexImage(2, 2, {0, 1, 1, 1}), palette, error)) << error;
  EXPECT_EQ(ReadFileBytes(path.string()), ReadFileBytes("testdata/two_colour_2x2.gif"));
}

TEST_F(GifWriterTest, TwoHundredFiftySixColourPictureMatchesItsFixture) {
  std::vector<std::uint8_t> ramp(256);
  for (int i = 0; i < 256; ++i) {
    // 37 is odd, so the 256 products modulo 256 are all different: 7 * 37 = 259 gives 3. No pair
    // of neighbours repeats, so every pixel goes out as its own code, and the code width grows
    // from 9 to 10 bits just before the last pixel.
    ramp[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((i * 37) % 256);
  }
  cPal8bpp palette;
  palette.CreateGreyScale(2);
  std::string error;
  const auto path = folder_ / "ramp.gif";
  ASSERT_TRUE(WriteGifFile(path, IndexImage(16, 16, ramp), palette, error)) << error;
  const std::vector<std::uint8_t> bytes = ReadFileBytes(path.string());
  EXPECT_EQ(bytes, ReadFileBytes("testdata/grey_ramp_16x16.gif"));
  const DecodedGif gif = DecodeGif(bytes);
  ASSERT_TRUE(gif.ok) << gif.error;
  EXPECT_EQ(gif.indices, ramp);
}

TEST_F(GifWriterTest, HeaderColourTableAndCodeSizesFollowThePaletteSize) {
  struct Case {
    int entries;
    int packed;
    std::size_t tableBytes;
    int minimumCodeSize;
  };
  // A table of 2^n entries gives packed 0xF0 + n - 1 and 3 * 2^n bytes. For 17 entries n is 5:
  // 0xF4, 96 bytes and code size 5. The code size never falls below 2, even where n is 1.
  constexpr Case kCases[] = {
      {1, 0xF0, 6, 2}, // one colour: padded to a table of two
      {2, 0xF0, 6, 2},  {3, 0xF1, 12, 2},  {4, 0xF1, 12, 2},
      {5, 0xF2, 24, 3}, {17, 0xF4, 96, 5}, {256, 0xF7, 768, 8},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.entries);
    const auto indices = Noise(12 * 7, c.entries, 99);
    std::string error;
    const auto path = folder_ / "sizes.gif";
    ASSERT_TRUE(WriteGifFile(path, IndexImage(12, 7, indices), PaletteOf(c.entries), error))
        << error;
    const DecodedGif gif = DecodeGif(ReadFileBytes(path.string()));
    ASSERT_TRUE(gif.ok) << gif.error;
    EXPECT_EQ(gif.signature, "GIF87a");
    EXPECT_EQ(gif.packed, c.packed);
    ASSERT_EQ(gif.colourTable.size(), c.tableBytes);
    EXPECT_EQ(gif.minimumCodeSize, c.minimumCodeSize);
    EXPECT_EQ(gif.indices, indices);
    EXPECT_TRUE(gif.trailerFound);
    // The shortest stream for a picture with pixels is clear code, one pixel code and end code.
    ASSERT_GE(gif.codes.size(), 3u);
    EXPECT_EQ(gif.codes.front(), 1 << c.minimumCodeSize);      // clear code first
    EXPECT_EQ(gif.codes.back(), (1 << c.minimumCodeSize) + 1); // end code last
    // Entries past the palette are black.
    EXPECT_EQ(gif.colourTable[c.tableBytes - 1],
              c.tableBytes / 3 > static_cast<std::size_t>(c.entries) ? 0 : 7);
  }
}

TEST_F(GifWriterTest, LargeNoisyPicturesRoundTripThroughTableClears) {
  // With 256 colours the codes 258 to 4095 are free, so the table fills after 3838 new strings; a
  // million noisy pixels fill it many times over.
  const auto indices = Noise(1000 * 1000, 256, 4242);
  std::string error;
  const auto path = folder_ / "noise.gif";
  ASSERT_TRUE(WriteGifFile(path, IndexImage(1000, 1000, indices), PaletteOf(256), error)) << error;
  const DecodedGif gif = DecodeGif(ReadFileBytes(path.string()));
  ASSERT_TRUE(gif.ok) << gif.error;
  EXPECT_TRUE(gif.indices == indices);
  for (const int length : gif.subBlockLengths) {
    ASSERT_LE(length, 254);
  }
  // 256 is the clear code here. One opens the stream, so more than ten means that the table filled
  // up and was cleared at least ten times.
  EXPECT_GT(std::count(gif.codes.begin(), gif.codes.end(), 256), 10);
}

TEST_F(GifWriterTest, RefusesWhatItCannotWriteAndLeavesTheOldFile) {
  const auto path = folder_ / "kept.gif";
  // The temporary stream closes at the end of this statement, so the old content is on disk before
  // the first attempt to write.
  std::ofstream(path) << "old";
  cDib trueColour;
  trueColour.Create(2, 2, 24);
  cDib wide;
  // One pixel wider than the limit of 32767.
  wide.Create(32768, 1, 8);
  cPal8bpp empty;
  empty.Initialize(0);
  struct Case {
    const char* what;
    // A reference spares copying the images. The image made in place for the empty palette case
    // lives as long as kCases, because brace initialisation of an aggregate extends its lifetime.
    const cDib& image;
    cPal8bpp palette;
  };
  const cDib beyond = IndexImage(2, 1, {0, 2}); // entry 2 is outside a table of 2
  const Case kCases[] = {{"24-bit image", trueColour, PaletteOf(2)},
                         {"too wide", wide, PaletteOf(2)},
                         {"empty palette", IndexImage(1, 1, {0}), empty},
                         {"index beyond the table", beyond, PaletteOf(2)}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(WriteGifFile(path, c.image, c.palette, error));
    EXPECT_FALSE(error.empty());
    // The refusals come before any byte is written, so the earlier file must still hold its three
    // letters.
    EXPECT_EQ(ReadFileBytes(path.string()), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
  }
  std::string error;
  EXPECT_FALSE(
      WriteGifFile(folder_ / "no_folder" / "x.gif", IndexImage(1, 1, {0}), PaletteOf(2), error));
  // The image itself is valid here, so the failure comes from the file system, and the message
  // must name the folder concerned.
  EXPECT_NE(error.find("no_folder"), std::string::npos);
}

TEST_F(GifWriterTest, ConvertsTrueColourBitmapsThroughAnOptimalPalette) {
  cDib picture;
  ASSERT_TRUE(picture.Create(400, 300, 24));
  const auto noise = Noise(400 * 300, 256, 5);
  for (std::int32_t y = 0; y < 300; ++y) {
    for (std::int32_t x = 0; x < 400; ++x) {
      const std::uint8_t n = noise[static_cast<std::size_t>(y * 400 + x)];
      // The lower half can hold 256 colours and the red of the upper half is one more, which is
      // too many to keep them all, so the palette has to be an approximation.
      picture.SetPixelColour(x, y, y < 150 ? RGB(255, 0, 0) : RGB(n, 255 - n, 128));
    }
  }
  std::string error;
  const auto bmp = folder_ / "picture.bmp";
  ASSERT_TRUE(WriteBitmapFile(bmp, picture, error)) << error;
  std::string message;
  const auto gifPath = folder_ / "picture.gif";
  ASSERT_TRUE(ConvertBitmapToGif(bmp, gifPath, message)) << message;
  EXPECT_TRUE(std::filesystem::exists(bmp));
  const DecodedGif gif = DecodeGif(ReadFileBytes(gifPath.string()));
  ASSERT_TRUE(gif.ok) << gif.error;
  ASSERT_EQ(gif.width, 400);
  ASSERT_EQ(gif.height, 300);
  // The top half is pure red in the palette and in every pixel.
  const std::size_t topLeft = 3u * gif.indices[0];
  EXPECT_EQ(gif.colourTable[topLeft], 255);
  EXPECT_EQ(gif.colourTable[topLeft + 1], 0);
  // The last pixel of the red half must share the first one's entry; the next check takes a pixel
  // from the bottom row, which must not.
  EXPECT_EQ(gif.indices[149 * 400 + 399], gif.indices[0]);
  EXPECT_NE(gif.indices[299 * 400], gif.indices[0]);
}

// A white picture larger than the palette's 150 x 150 sample, with black lines and `lone`
// pixels of colours of their own that the sample misses: the greens of a plot's small
// markers and legend swatch first, then further colours.
cDib PlotLikePicture(int lone) {
  cDib picture;
  picture.Create(600, 400, 24);
  picture.Cls(RGB(255, 255, 255));
  for (std::int32_t x = 0; x < 600; ++x) {
    picture.SetPixelColour(x, 200, 0);
  }
  const std::uint32_t greens[] = {RGB(0, 128, 0), RGB(0, 255, 0)};
  for (int k = 0; k < lone; ++k) {
    const std::uint32_t colour =
        k < 2 ? greens[k]
              : RGB(static_cast<std::uint8_t>(k), 60, static_cast<std::uint8_t>(255 - k));
    // Sixteen pixels to a row. The last of 254 lies at x = 7 + 37 * 13 = 488, y = 5 + 23 * 15 =
    // 350, inside the picture, and no row falls on the black line at y = 200.
    picture.SetPixelColour(7 + 37 * (k % 16), 5 + 23 * (k / 16), colour);
  }
  return picture;
}

TEST_F(GifWriterTest, PicturesOfAtMost256ColoursKeepEveryPixel) {
  struct Case {
    const char* what;
    int lone;
    int packed;
  };
  constexpr Case kCases[] = {
      {"a plot's few colours", 2, 0xF1},            // white, black and two greens
      {"a colour table filled exactly", 254, 0xF7}, // 256 colours
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const cDib picture = PlotLikePicture(c.lone);
    std::string error;
    const auto bmp = folder_ / "plot.bmp";
    ASSERT_TRUE(WriteBitmapFile(bmp, picture, error)) << error;
    std::string message;
    const auto gifPath = folder_ / "plot.gif";
    ASSERT_TRUE(ConvertBitmapToGif(bmp, gifPath, message)) << message;
    const DecodedGif gif = DecodeGif(ReadFileBytes(gifPath.string()));
    ASSERT_TRUE(gif.ok) << gif.error;
    EXPECT_EQ(gif.packed, c.packed);
    int differing = 0;
    for (std::int32_t y = 0; y < 400; ++y) {
      for (std::int32_t x = 0; x < 600; ++x) {
        const std::size_t entry = 3u * gif.indices[static_cast<std::size_t>(y * 600 + x)];
        // Adds 1 for each pixel whose decoded colour is not exactly the source's. Colours are
        // compared, not indices, since the order of the palette does not matter. Counting first
        // gives one failure message instead of up to 240000.
        differing += RGB(gif.colourTable[entry], gif.colourTable[entry + 1],
                         gif.colourTable[entry + 2]) != picture.PixelColour(x, y);
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

TEST_F(GifWriterTest, ConvertsPaletteBitmapsAndSingleColourPictures) {
  std::string message;
  const auto fourBit = folder_ / "four.gif";
  ASSERT_TRUE(ConvertBitmapToGif("testdata/four_bit_3x2.bmp", fourBit, message)) << message;
  DecodedGif gif = DecodeGif(ReadFileBytes(fourBit.string()));
  ASSERT_TRUE(gif.ok) << gif.error;
  // Sixteen entries of three bytes: a 4-bit bitmap keeps its whole colour table, including entries
  // that no pixel uses.
  EXPECT_EQ(gif.colourTable.size(), 48u);
  EXPECT_EQ(gif.indices, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 15}));

  cDib plain;
  ASSERT_TRUE(plain.Create(5, 4, 32));
  plain.Cls(RGB(20, 40, 60));
  std::string error;
  ASSERT_TRUE(WriteBitmapFile(folder_ / "plain.bmp", plain, error)) << error;
  const auto single = folder_ / "plain.gif";
  ASSERT_TRUE(ConvertBitmapToGif(folder_ / "plain.bmp", single, message)) << message;
  gif = DecodeGif(ReadFileBytes(single.string()));
  ASSERT_TRUE(gif.ok) << gif.error;
  // The single colour takes entry 0, and the second entry is black padding, as a GIF colour table
  // has at least two.
  EXPECT_EQ(gif.colourTable, (std::vector<std::uint8_t>{20, 40, 60, 0, 0, 0}));
  EXPECT_EQ(gif.indices, std::vector<std::uint8_t>(20, 0));
}

TEST_F(GifWriterTest, AMissingBitmapWritesNothingAndSaysSo) {
  std::string message;
  const auto gifPath = folder_ / "never.gif";
  // Loading fails before the GIF is begun, so no file may appear at gifPath.
  EXPECT_FALSE(ConvertBitmapToGif(folder_ / "missing.bmp", gifPath, message));
  EXPECT_EQ(message, "Unexpected error loading bitmap.");
  EXPECT_FALSE(std::filesystem::exists(gifPath));
}

} // namespace
} // namespace imaging
