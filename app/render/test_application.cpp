/*
 * Both helpers mask off the top byte of each pixel, so alpha never decides whether two colours
 * match.
 */
#include "render/test_application.h"


namespace graphics::testing {

// When no pixel differs, the result stays the default, empty QRect, which callers can test with
// isEmpty().
QRect InkBounds(const QImage& image, QRgb background) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) {
        bounds |= QRect(x, y, 1, 1);
      }
    }
  }
  return bounds;
}

long CountPixels(const QImage& image, QRgb colour) {
  long count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
    }
  }
  return count;
}

} // namespace graphics::testing
