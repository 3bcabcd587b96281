/*
 * Unpacks stored bitmap rows into padded 24-bit rows. ToBgr24Rows checks the sizes once, then
 * picks the source row for each output row and has PixelOf decode one pixel at a time, through the
 * colour table for depths up to 8 bits. PixelOf does no bounds check on the row, so it relies on
 * that size check.
 */
#include "render/texture_pixels.h"

#include <array>
#include <cstddef>

namespace tessaly {
namespace {

using Bgr = std::array<uint8_t, 3>;

// Stored rows are padded to whole 32-bit units: 3 pixels of 24 bits are 72 bits, which round up to
// 96 bits, or 12 bytes.
std::size_t StoredRowBytes(const imaging::BitmapFileContent& bitmap) {
  return ((static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.bpp) + 31) /
          32) *
         4;
}

// Entries take four bytes, of which the first three are used. An index beyond the table gives
// black.
Bgr PaletteColour(const imaging::BitmapFileContent& bitmap, unsigned index) {
  const std::size_t offset = std::size_t{index} * 4;
  if (offset + 2 >= bitmap.colourTable.size())
    return {0, 0, 0};
  return {bitmap.colourTable[offset], bitmap.colourTable[offset + 1],
          bitmap.colourTable[offset + 2]};
}

// Five bits stretched to eight so that full intensity stays full (31 gives 255).
uint8_t Widen5(unsigned value) { return static_cast<uint8_t>((value << 3) | (value >> 2)); }

Bgr PixelOf(const imaging::BitmapFileContent& bitmap, const uint8_t* row, int32_t x) {
  const auto column = static_cast<std::size_t>(x);
  switch (bitmap.bpp) {
  case 1:
    // The leftmost pixel sits in the highest bit, and for 4 bits in the high half of the byte.
    return PaletteColour(bitmap, (row[column / 8] >> (7 - column % 8)) & 1u);
  case 4:
    return PaletteColour(bitmap, (row[column / 2] >> (column % 2 == 0 ? 4 : 0)) & 15u);
  case 8:
    return PaletteColour(bitmap, row[column]);
  case 16: {
    const unsigned value = row[column * 2] | (unsigned{row[column * 2 + 1]} << 8);
    // Blue is in the lowest five bits and red in bits 10 to 14; the top bit is ignored.
    return {Widen5(value & 31u), Widen5((value >> 5) & 31u), Widen5((value >> 10) & 31u)};
  }
  case 24:
    return {row[column * 3], row[column * 3 + 1], row[column * 3 + 2]};
  case 32:
    return {row[column * 4], row[column * 4 + 1], row[column * 4 + 2]};
  default:
    return {0, 0, 0};
  }
}

} // namespace

std::vector<uint8_t> ToBgr24Rows(const imaging::BitmapFileContent& bitmap) {
  if (bitmap.width < 1 || bitmap.height < 1)
    return {};
  const std::size_t stored_row = StoredRowBytes(bitmap);
  const std::size_t height = static_cast<std::size_t>(bitmap.height);
  if (bitmap.bits.size() < stored_row * height)
    return {};
  const std::size_t out_row = ((static_cast<std::size_t>(bitmap.width) * 3 + 3) / 4) * 4;
  // Filled with zeros, so the padding bytes at the row ends need no writing later.
  std::vector<uint8_t> out(out_row * height, 0);
  for (std::size_t y = 0; y < height; ++y) {
    // Output rows run bottom-up; a top-down file stores its bottom row last.
    const std::size_t source_row = bitmap.topDown ? height - 1 - y : y;
    const uint8_t* row = &bitmap.bits[source_row * stored_row];
    for (int32_t x = 0; x < bitmap.width; ++x) {
      const Bgr pixel = PixelOf(bitmap, row, x);
      uint8_t* target = &out[y * out_row + static_cast<std::size_t>(x) * 3];
      target[0] = pixel[0];
      target[1] = pixel[1];
      target[2] = pixel[2];
    }
  }
  return out;
}

} // namespace tessaly
