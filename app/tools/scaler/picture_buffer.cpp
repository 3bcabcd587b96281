/*
 * Draws reference lines straight into the pixel rows of a 32-bit picture and writes that same
 * buffer to disk, so lines drawn before a save are part of the file.
 */
#include "tools/scaler/picture_buffer.h"

#include <cstdlib>

#include "common/imaging/bmp_file.h"
#include "common/imaging/cDib.h"
#include "tools/scaler/scaler_view.h"

namespace tessaly::scaler {

void DrawRefLine(imaging::cDib& picture, float x1, float y1, float x2, float y2,
                 std::uint32_t colour) {
  auto x = static_cast<long long>(RoundEven(x1));
  auto y = static_cast<long long>(RoundEven(y1));
  const auto endX = static_cast<long long>(RoundEven(x2));
  const auto endY = static_cast<long long>(RoundEven(y2));
  const long long dx = std::llabs(endX - x);
  const long long dy = -std::llabs(endY - y);
  const int stepX = x < endX ? 1 : -1;
  const int stepY = y < endY ? 1 : -1;
  long long error = dx + dy;
  while (x != endX || y != endY) {
    // Clipping is done pixel by pixel while the walk goes on, so a line that leaves the picture
    // and returns keeps its course.
    if (x >= 0 && y >= 0 && x < picture.Width() && y < picture.Height()) {
      // The fourth byte stays 0xFF, as in every pixel of a loaded picture: the repaint takes
      // the buffer as opaque pixels.
      std::uint8_t* pixel = picture.Row(static_cast<std::int32_t>(y)) + 4 * x;
      // The colour holds red in its low byte, but the pixel stores blue first, so 0x0000FF sets
      // only pixel[2].
      pixel[0] = static_cast<std::uint8_t>((colour >> 16) & 0xFF);
      pixel[1] = static_cast<std::uint8_t>((colour >> 8) & 0xFF);
      pixel[2] = static_cast<std::uint8_t>(colour & 0xFF);
      pixel[3] = 0xFF;
    }
    // Both tests use the value from before either step, which allows a diagonal move. From (2, 0)
    // to (0, 2) the error starts at 2 - 2 = 0, both tests pass, and the walk goes to (1, 1).
    const long long twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += stepX;
    }
    if (twice <= dx) {
      error += dx;
      y += stepY;
    }
  }
}

bool SavePicture(const std::filesystem::path& path, const imaging::cDib& picture,
                 std::string& errorText) {
  return imaging::WriteBitmapFile(path, picture, errorText, 1);
}

} // namespace tessaly::scaler
