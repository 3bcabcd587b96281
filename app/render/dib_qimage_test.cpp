/*
 * Sends images through both conversions and compares depth, indices and colours, once with a
 * palette and once in 32 bits.
 */
#include "render/dib_qimage.h"

#include <gtest/gtest.h>

#include "render/test_application.h"
#include "common/imaging/colour_value.h"

namespace graphics {
namespace {

TEST(DibQImageTest, PaletteImagesCrossAsIndexedImagesBothWays) {
  imaging::cDib dib;
  // The path is relative, so the test depends on the directory it is started from.
  ASSERT_EQ(dib.CreateFromBitmapFile("../common/imaging/testdata/four_bit_3x2.bmp"), 4);
  const QImage image = ToQImage(dib);
  ASSERT_EQ(image.format(), QImage::Format_Indexed8);
  EXPECT_EQ(image.pixelIndex(0, 0), 1); // upright although the file is bottom-up
  // The mask drops the alpha byte, which qRgb sets to 255.
  EXPECT_EQ(image.pixel(2, 1) & 0xFFFFFF, 0xFFFFFFu);
  imaging::cDib back;
  ASSERT_TRUE(CreateFromStdPicture(back, image, false));
  // The 4-bit source returns with 8 bits, while its indices and colours stay the same.
  EXPECT_EQ(back.BPP(), 8);
  EXPECT_EQ(back.PixelIndex(1, 1), 5);
  EXPECT_EQ(back.PixelColour(0, 0), imaging::RGB(128, 0, 0));
}

TEST(DibQImageTest, TrueColourPicturesKeepEveryPixel) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(qRgb(1, 2, 3));
  // One odd pixel away from the diagonal shows up swapped rows or columns.
  image.setPixel(2, 1, qRgb(200, 100, 50));
  imaging::cDib dib;
  ASSERT_TRUE(CreateFromStdPicture(dib, image, true));
  EXPECT_EQ(dib.BPP(), 32);
  EXPECT_EQ(dib.PixelColour(2, 1), imaging::RGB(200, 100, 50));
  EXPECT_EQ(ToQImage(dib), image);
  imaging::cDib untouched;
  EXPECT_FALSE(CreateFromStdPicture(untouched, QImage(), true));
  EXPECT_TRUE(untouched.IsEmpty());
}

} // namespace
} // namespace graphics
