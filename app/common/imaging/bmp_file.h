// Bitmap (.bmp) files: uncompressed, 1 to 32 bits per pixel.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace imaging {

class cDib;

struct BitmapFileContent {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t bpp = 0;
  bool topDown = false;                  // a negative height in the file
  std::vector<std::uint8_t> bits;        // rows as stored, padded to 4 bytes
  std::vector<std::uint8_t> colourTable; // 2^bpp entries (blue, green, red, 0) for <= 8 bits
};

// Reads an uncompressed bitmap file (also 16- and 32-bit files whose bit fields are the
// standard 5-5-5 and 8-8-8 layouts). False with errorText for anything else.
bool ReadBitmapFile(const std::filesystem::path& path, BitmapFileContent& content,
                    std::string& errorText);

// Writes the image as a bottom-up, uncompressed bitmap file of its own depth, through a
// temporary file renamed over path when complete. An image of more than 8 bits has no
// colour table; `blankColourEntries` zero entries then stand between the information header
// and the pixels (the picture buffers of the measuring tools write one, so their pixels
// start at offset 58).
bool WriteBitmapFile(const std::filesystem::path& path, const cDib& image, std::string& errorText,
                     std::uint32_t blankColourEntries = 0);

} // namespace imaging
