/*
 * Blits part of a one-row source onto a coloured picture box and reads the pixels back, to check
 * the source offset, the skipped colour and the width limit.
 */
#include "render/transparent_blit.h"

#include <gtest/gtest.h>

#include "render/test_application.h"
#include "platform/picture_box.h"

namespace graphics {
namespace {

TEST(TransparentBlitTest, CopiesAllButTheTransparentColour) {
  testing::EnsureApplication();
  QImage source(4, 1, QImage::Format_RGB32);
  source.setPixel(0, 0, qRgb(255, 0, 255)); // transparent magenta
  source.setPixel(1, 0, qRgb(0, 0, 255));
  source.setPixel(2, 0, qRgb(255, 0, 255));
  source.setPixel(3, 0, qRgb(0, 128, 0));
  platform::PictureBox box;
  box.resize(10, 5);
  // Surface colours put red in the low byte, so this yellow reads back from the image as 0xFFFF00.
  box.BackColor(0x00FFFF); // yellow
  box.Cls();
  // Source columns 1 to 3 land on x = 3 to 5; x = 6 lies outside the copied width and must keep
  // the background.
  TransparentBlit(box.hDC(), 3, 2, 3, 1, source, 1, 0, 0xFF00FF);
  const QImage& image = box.Image();
  EXPECT_EQ(image.pixel(3, 2) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(image.pixel(4, 2) & 0xFFFFFF, 0xFFFF00u); // background shows through
  EXPECT_EQ(image.pixel(5, 2) & 0xFFFFFF, 0x008000u);
  EXPECT_EQ(image.pixel(6, 2) & 0xFFFFFF, 0xFFFF00u);
}

} // namespace
} // namespace graphics
