// Texture images in the layout the texture upload expects: 24-bit pixels blue, green,
// red, rows bottom-up, each row padded to a multiple of 4 bytes (OpenGL's default unpack
// alignment).
#pragma once

#include <cstdint>
#include <vector>

#include "common/imaging/bmp_file.h"

namespace tessaly {

// Converts a bitmap of any depth that the bitmap reader accepts (1, 4 and 8 bits through
// the colour table, 16-bit 5-5-5, 24 and 32 bits; bottom-up or top-down) to that layout.
std::vector<uint8_t> ToBgr24Rows(const imaging::BitmapFileContent& bitmap);

} // namespace tessaly
