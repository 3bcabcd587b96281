/*
 * Checks the saved file byte for byte against a stored bitmap, checks that a failed save leaves
 * the old file alone, and checks which pixels a line lights. The saving tests share a fixture that
 * gives each its own temporary folder, while the line tests work in memory only.
 */
#include "tools/scaler/picture_buffer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "common/imaging/cDib.h"

namespace tessaly::scaler {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes unchanged on platforms that translate line ends.
std::vector<unsigned char> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The folder carries the running test's name, so the fixture's tests do not touch each other's
// files. It is cleared before use as well, in case an aborted run left something behind.
class PictureBufferTest : public ::testing::Test {
protected:
  PictureBufferTest()
      : folder_(fs::temp_directory_path() /
                (std::string("scaler_picture_") +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~PictureBufferTest() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(PictureBufferTest, SavesA32BitBitmapWithItsPixelsAtOffset58) {
  imaging::cDib picture;
  ASSERT_TRUE(picture.Create(3, 2, 32));
  // Top row red, green, blue; bottom row white, black, grey: the file holds the bottom row
  // first.
  const std::uint32_t colours[2][3] = {{0x0000FF, 0x00FF00, 0xFF0000},
                                       {0xFFFFFF, 0x000000, 0x808080}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      picture.SetPixelColour(x, y, colours[y][x]);
  std::string error;
  ASSERT_TRUE(SavePicture(folder_ / "three.bmp", picture, error)) << error;
  // Comparing whole files covers the headers and the row order as well as the colours. The
  // reference path is relative, so the test depends on its working directory.
  EXPECT_EQ(ReadBytes(folder_ / "three.bmp"), ReadBytes("testdata/three_by_two.bmp"));
}

TEST_F(PictureBufferTest, AFailedSaveKeepsTheFileThatWasThere) {
  // Create is not called on this picture, so there is nothing to save and the write has to fail.
  imaging::cDib empty;
  // The unnamed stream closes at the end of the statement, so the text is on disk before the save
  // is tried.
  std::ofstream(folder_ / "old.bmp") << "old picture";
  std::string error;
  EXPECT_FALSE(SavePicture(folder_ / "old.bmp", empty, error));
  EXPECT_FALSE(error.empty());
  const std::vector<unsigned char> kept = ReadBytes(folder_ / "old.bmp");
  EXPECT_EQ(std::string(kept.begin(), kept.end()), "old picture");
}

TEST(DrawRefLineTest, DrawsRoundedEndsAndLeavesOutTheLastPixel) {
  struct Case {
    float x1, y1, x2, y2;
    std::vector<std::pair<int, int>> lit;
  };
  // In the last row y = 5 falls outside the five-row picture and y = 6 is the end point, so two
  // pixels remain.
  const Case kCases[] = {
      {0, 0, 3, 0, {{0, 0}, {1, 0}, {2, 0}}},
      {2.5f, 0.5f, 0.5f, 2.5f, {{2, 0}, {1, 1}}}, // 2.5 -> 2, 0.5 -> 0: halves to even
      {1, 1, 1, 1, {}},                           // a line of length 0 draws nothing
      {3, 3, 3, 6, {{3, 3}, {3, 4}}},             // off the bottom edge: clipped, no fault
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2);
    imaging::cDib picture;
    ASSERT_TRUE(picture.Create(4, 5, 32));
    DrawRefLine(picture, c.x1, c.y1, c.x2, c.y2, 255);
    std::vector<std::pair<int, int>> lit;
    // Scanning every pixel also catches any lit off the line, and the fourth byte must be 0xFF for
    // a pixel to count.
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x)
        if (picture.PixelColour(x, y) == 255 && picture.Row(y)[4 * x + 3] == 0xFF)
          lit.emplace_back(x, y);
    // The scan runs row by row while pairs sort by x first, so both lists are sorted before they
    // are compared.
    std::sort(lit.begin(), lit.end());
    std::vector<std::pair<int, int>> expected = c.lit;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(lit, expected);
  }
}

} // namespace
} // namespace tessaly::scaler
