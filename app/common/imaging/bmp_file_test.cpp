/*
 * Checks reading and writing of bitmap files, both through the free functions and through cDib's
 * own loader. A stored four-bit file with known pixels covers reading, and a write followed by a
 * load covers six depths. Damaged copies of the stored file check that errors are reported and
 * that the loader empties its image.
 */
#include "common/imaging/bmp_file.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "common/imaging/cDib.h"
#include "common/imaging/colour_value.h"
#include "common/imaging/test_gif_decoder.h"

namespace imaging {
namespace {

std::filesystem::path TempPath(const char* name) {
  return std::filesystem::temp_directory_path() / name;
}

TEST(BmpFileTest, ReadsABottomUpFourBitFileWithItsColourTable) {
  cDib dib;
  ASSERT_EQ(dib.CreateFromBitmapFile("testdata/four_bit_3x2.bmp"), 4);
  EXPECT_EQ(dib.Width(), 3);
  EXPECT_EQ(dib.Height(), 2);
  EXPECT_FALSE(dib.IsTopDown());
  const int expected[2][3] = {{1, 2, 3}, {4, 5, 15}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(dib.PixelIndex(x, y), expected[y][x]) << x << "," << y;
    }
  }
  EXPECT_EQ(dib.PixelColour(0, 0), RGB(128, 0, 0));
}

TEST(BmpFileTest, WrittenFilesReadBackAtEveryDepth) {
  const auto path = TempPath("bmp_file_test_round_trip.bmp");
  for (const std::int32_t bpp : {1, 4, 8, 16, 24, 32}) {
    SCOPED_TRACE(bpp);
    cDib image;
    ASSERT_TRUE(image.Create(5, 3, bpp));
    if (bpp <= 8) {
      // Entry 0 is black and entry 1 is red, in blue, green, red order, so red has an exact match
      // at the indexed depths.
      image.SetPalette({0, 0, 0, 0, 0, 0, 255, 0});
    }
    // Only the top right pixel is coloured. The image is top-down and the file bottom-up, so a
    // missed row flip would move the red to (4, 2).
    image.SetPixelColour(4, 0, RGB(255, 0, 0));
    std::string error;
    ASSERT_TRUE(WriteBitmapFile(path, image, error)) << error;
    cDib read;
    ASSERT_EQ(read.CreateFromBitmapFile(path), bpp);
    EXPECT_FALSE(read.IsTopDown());
    EXPECT_EQ(read.PixelColour(4, 0), RGB(255, 0, 0));
    EXPECT_EQ(read.PixelColour(4, 2), 0u);
  }
  std::filesystem::remove(path);
}

TEST(BmpFileTest, RejectsCutShortAndForeignFiles) {
  const auto path = TempPath("bmp_file_test_bad.bmp");
  std::vector<std::uint8_t> bytes = testing::ReadFileBytes("testdata/four_bit_3x2.bmp");
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 3);
  std::vector<std::uint8_t> compressed = bytes;
  compressed[30] = 2; // run-length encoded
  std::vector<std::uint8_t> foreign = bytes;
  foreign[0] = 'X';
  const Case kCases[] = {{"cut short", cut}, {"compressed", compressed}, {"not BM", foreign}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read below.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<long>(c.bytes.size()));
    BitmapFileContent content;
    std::string error;
    EXPECT_FALSE(ReadBitmapFile(path, content, error));
    EXPECT_FALSE(error.empty());
    cDib dib;
    // The image starts out filled, so that IsEmpty below shows the failed load cleared it.
    ASSERT_TRUE(dib.Create(2, 2, 8));
    EXPECT_EQ(dib.CreateFromBitmapFile(path), 0);
    EXPECT_TRUE(dib.IsEmpty());
  }
  std::filesystem::remove(path);
}

} // namespace
} // namespace imaging
