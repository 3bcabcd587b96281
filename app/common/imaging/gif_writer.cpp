// GIF87a layout: "GIF87a", the logical screen descriptor (width, height, packed flags,
// background index, aspect ratio), the global colour table (red, green, blue per entry), one
// image (separator 0x2C, descriptor, LZW minimum code size, data sub-blocks, terminator 0x00)
// and the trailer 0x3B. 16-bit values are little-endian.
#include "common/imaging/gif_writer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/atomic_file.h"
#include "common/imaging/cDib.h"
#include "common/imaging/cPal8bpp.h"
#include "common/imaging/colour_reduction.h"
#include "common/imaging/gif_lzw.h"

namespace imaging {

namespace {

constexpr std::int32_t kLargestSide = 32767;

void PutU16(std::vector<std::uint8_t>& bytes, std::int32_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// The smallest n >= 1 with 2^n >= entries.
int ColourTableBits(int entries) {
  int bits = 1;
  while ((1 << bits) < entries) {
    ++bits;
  }
  return bits;
}

// The pixel indices, top row first, left to right.
std::vector<std::uint8_t> PixelsInOrder(const cDib& image) {
  std::vector<std::uint8_t> pixels;
  pixels.reserve(static_cast<std::size_t>(image.Width()) *
                 static_cast<std::size_t>(image.Height()));
  for (std::int32_t y = 0; y < image.Height(); ++y) {
    const std::uint8_t* row = image.Row(y);
    pixels.insert(pixels.end(), row, row + image.Width());
  }
  return pixels;
}

} // namespace

bool WriteGifFile(const std::filesystem::path& path, const cDib& image, const cPal8bpp& palette,
                  std::string& errorText) {
  if (image.IsEmpty() || image.BPP() != 8 || palette.Entries() < 1 ||
      palette.lpPalette() == nullptr) {
    errorText = "the picture has no 8-bit colour image to save";
    return false;
  }
  if (image.Width() > kLargestSide || image.Height() > kLargestSide) {
    errorText = "a GIF image can be at most 32767 pixels wide and high";
    return false;
  }
  const int entries = std::min<int>(palette.Entries(), 256);
  const int bits = ColourTableBits(entries);
  const std::vector<std::uint8_t> pixels = PixelsInOrder(image);
  for (const std::uint8_t index : pixels) {
    if (index >= (1 << bits)) {
      errorText = "the picture uses a colour that its palette does not hold";
      return false;
    }
  }

  std::vector<std::uint8_t> bytes{'G', 'I', 'F', '8', '7', 'a'};
  PutU16(bytes, image.Width());
  PutU16(bytes, image.Height());
  bytes.push_back(static_cast<std::uint8_t>(0xF0 + (bits - 1)));
  bytes.push_back(0); // background colour index
  bytes.push_back(0); // pixel aspect ratio
  for (int entry = 0; entry < (1 << bits); ++entry) {
    const bool used = entry < entries;
    bytes.push_back(used ? palette.rgbR(entry) : 0);
    bytes.push_back(used ? palette.rgbG(entry) : 0);
    bytes.push_back(used ? palette.rgbB(entry) : 0);
  }
  bytes.push_back(0x2C);
  PutU16(bytes, 0);
  PutU16(bytes, 0);
  PutU16(bytes, image.Width());
  PutU16(bytes, image.Height());
  bytes.push_back(static_cast<std::uint8_t>(bits - 1));
  // LZW needs at least two bits of pixel code: clear and end codes follow the pixel values.
  const int minimumCodeSize = bits == 1 ? 2 : bits;
  bytes.push_back(static_cast<std::uint8_t>(minimumCodeSize));
  LzwCompress(pixels, minimumCodeSize + 1, bytes);
  bytes.push_back(0x00);
  bytes.push_back(0x3B);
  return tessaly::WriteFileAtomically(path, bytes, errorText);
}

bool ConvertBitmapToGif(const std::filesystem::path& bmpPath, const std::filesystem::path& gifPath,
                        std::string& userMessage) {
  const ReductionTables tables = MakeReductionTables();
  cDib source;
  if (source.CreateFromBitmapFile(bmpPath) == 0) {
    userMessage = "Unexpected error loading bitmap.";
    return false;
  }
  cDib target;
  cPal8bpp palette;
  if (source.BPP() > 8) {
    source.CreateFromStdPicture(source.Image(), true);
    ReduceFromTrueColour(source, target, palette, tables);
  } else {
    ReduceFromPaletteImage(source, target, palette);
  }
  std::string errorText;
  if (!WriteGifFile(gifPath, target, palette, errorText)) {
    userMessage = "The GIF image \"";
    userMessage += gifPath.string();
    userMessage += "\" could not be saved: ";
    userMessage += errorText;
    userMessage += ". Check that the folder exists and that you may write to it.";
    return false;
  }
  return true;
}

} // namespace imaging
