// The bitmap file layout: a 14-byte file header ("BM", file size, two reserved words, offset
// of the pixels), a bitmap-info header of at least 40 bytes (size, width, height, planes,
// bits per pixel, compression, image size, resolutions, colours used, colours important),
// optional bit-field masks, the colour table, then rows padded to 4 bytes, bottom row
// first unless the height is negative. All fields little-endian and unaligned.
#include "common/imaging/bmp_file.h"

#include <fstream>
#include <iterator>

#include "common/atomic_file.h"
#include "common/imaging/cDib.h"

namespace imaging {

namespace {

// With no masks or colour table the pixels start at 14 + 40 = 54.
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;

// Built byte by byte, so neither alignment nor the byte order of the machine matters. There is no
// range check: the caller must know that offset + 4 lies within the bytes. The casts come before
// the shifts because a top byte of 128 or more would not fit a signed int.
std::uint32_t ReadU32(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  return static_cast<std::uint32_t>(bytes[offset]) |
         (static_cast<std::uint32_t>(bytes[offset + 1]) << 8) |
         (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) |
         (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

std::uint16_t ReadU16(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// Appends low byte first, so 54 becomes 54, 0, 0, 0. The order of the calls is therefore the order
// of the fields in the file.
void PutU32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    bytes.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
  }
}

void PutU16(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

// The masks a 16- or 32-bit bit-field file must carry for its pixels to have our layout.
bool HasStandardMasks(const std::vector<std::uint8_t>& bytes, std::size_t maskOffset,
                      std::uint32_t bpp) {
  // The three masks take 12 bytes, and this test must precede the reads, which do not check their
  // range.
  if (maskOffset + 12 > bytes.size()) {
    return false;
  }
  const std::uint32_t red = ReadU32(bytes, maskOffset);
  const std::uint32_t green = ReadU32(bytes, maskOffset + 4);
  const std::uint32_t blue = ReadU32(bytes, maskOffset + 8);
  // These masks mean five bits per colour; a 16-bit file with six green bits is refused, since its
  // pixels would be misread.
  if (bpp == 16) {
    return red == 0x7C00 && green == 0x03E0 && blue == 0x001F;
  }
  return bpp == 32 && red == 0xFF0000 && green == 0xFF00 && blue == 0xFF;
}

// The path in double quotes, for messages.
std::string Quoted(const std::filesystem::path& path) {
  std::string text(1, '"');
  text += path.string();
  text += '"';
  return text;
}

} // namespace

// On failure errorText is set and content keeps its old value, because nothing is stored in it
// until the last check has passed.
bool ReadBitmapFile(const std::filesystem::path& path, BitmapFileContent& content,
                    std::string& errorText) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    errorText = "cannot open " + Quoted(path);
    return false;
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                        std::istreambuf_iterator<char>()};
  // The minimum of 54 bytes covers each fixed header field read below, the last of which ends at
  // byte 50.
  if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') {
    errorText = Quoted(path) + " is not a bitmap file";
    return false;
  }
  const std::uint32_t pixelOffset = ReadU32(bytes, 10);
  const std::uint32_t headerSize = ReadU32(bytes, 14);
  const auto width = static_cast<std::int32_t>(ReadU32(bytes, 18));
  const auto signedHeight = static_cast<std::int32_t>(ReadU32(bytes, 22));
  const std::uint16_t bpp = ReadU16(bytes, 28);
  const std::uint32_t compression = ReadU32(bytes, 30);
  const std::uint32_t coloursUsed = ReadU32(bytes, 46);
  const bool depthKnown = bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
  const bool layoutKnown = compression == kUncompressed ||
                           (compression == kBitFields &&
                            HasStandardMasks(bytes, kFileHeaderSize + kInfoHeaderSize, bpp));
  // INT32_MIN has no positive counterpart, so negating it below would overflow. The width limit
  // keeps width times 32 bits within a signed 32-bit integer.
  if (headerSize < kInfoHeaderSize || !depthKnown || !layoutKnown || width < 1 ||
      signedHeight == 0 || signedHeight == INT32_MIN || width > 0x7FFF'FFFF / 32) {
    errorText = Quoted(path) + " is a kind of bitmap that cannot be read";
    return false;
  }
  const std::int32_t height = signedHeight < 0 ? -signedHeight : signedHeight;
  // Rounds the row up to whole 32-bit words: 3 pixels at 24 bits are 72 bits, which take 3 words,
  // or 12 bytes. The 64-bit type keeps the product with the height from wrapping.
  const std::uint64_t bytesPerScanLine = ((static_cast<std::uint64_t>(width) * bpp + 31) / 32) * 4;
  const std::uint64_t size = bytesPerScanLine * static_cast<std::uint64_t>(height);
  // The offset is tested first so that the subtraction cannot wrap below zero.
  if (pixelOffset > bytes.size() || size > bytes.size() - pixelOffset) {
    errorText = Quoted(path) + " is cut short";
    return false;
  }
  content.width = width;
  content.height = height;
  content.bpp = bpp;
  content.topDown = signedHeight < 0;
  // Rows are copied in file order with their padding; topDown tells the caller which row comes
  // first.
  content.bits.assign(bytes.begin() + pixelOffset, bytes.begin() + pixelOffset + size);
  content.colourTable.clear();
  if (bpp <= 8) {
    const std::uint32_t capacity = 1u << bpp;
    // A count of 0 means a full table, and a count above the capacity is cut to it.
    const std::uint32_t entries =
        coloursUsed == 0 || coloursUsed > capacity ? capacity : coloursUsed;
    const std::size_t tableOffset = kFileHeaderSize + headerSize;
    // The table gets its full size with zeros for missing entries, so each possible pixel value
    // has a colour. An 8-bit file with 10 colours fills 40 of 1024 bytes.
    content.colourTable.assign(std::size_t{4} * capacity, 0);
    // Stopping at pixelOffset keeps pixels from being taken as colours, and also keeps the reads
    // inside the file, as the offset was checked above.
    for (std::size_t i = 0; i < 4u * entries && tableOffset + i < pixelOffset; ++i) {
      content.colourTable[i] = bytes[tableOffset + i];
    }
  }
  return true;
}

// Writes an uncompressed file with a 40-byte info header and the bottom row first. The blank
// entries apply to depths above 8 bits; lower depths store the image's own table.
bool WriteBitmapFile(const std::filesystem::path& path, const cDib& image, std::string& errorText,
                     std::uint32_t blankColourEntries) {
  if (image.IsEmpty()) {
    errorText = "there is no picture to save";
    return false;
  }
  // This size enters both the pixel offset and the file size, so the table appended after the
  // header must have exactly this many bytes.
  const std::uint32_t tableBytes = image.BPP() <= 8
                                       ? static_cast<std::uint32_t>(image.ColourTable().size())
                                       : 4 * blankColourEntries;
  const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + tableBytes;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(pixelOffset + static_cast<std::size_t>(image.Size()));
  bytes.push_back('B');
  bytes.push_back('M');
  // A picture of 3 by 2 pixels at 24 bits has two 12-byte rows, so without blank entries the file
  // size is 54 + 24 = 78.
  PutU32(bytes, pixelOffset + static_cast<std::uint32_t>(image.Size()));
  PutU32(bytes, 0);
  PutU32(bytes, pixelOffset);
  PutU32(bytes, kInfoHeaderSize);
  PutU32(bytes, static_cast<std::uint32_t>(image.Width()));
  PutU32(bytes, static_cast<std::uint32_t>(image.Height()));
  PutU16(bytes, 1);
  PutU16(bytes, static_cast<std::uint16_t>(image.BPP()));
  PutU32(bytes, kUncompressed);
  PutU32(bytes, static_cast<std::uint32_t>(image.Size()));
  // The four zeros are the two resolutions, the colours used and the colours important. Zero
  // colours used stands for a full table, as ReadBitmapFile also takes it.
  for (int unused = 0; unused < 4; ++unused) {
    PutU32(bytes, 0);
  }
  if (image.BPP() <= 8) {
    bytes.insert(bytes.end(), image.ColourTable().begin(), image.ColourTable().end());
  } else {
    bytes.insert(bytes.end(), tableBytes, 0);
  }
  // The height was written as positive, which means bottom row first, so the rows go out in
  // reverse. The signed counter lets the loop end at -1.
  for (std::int32_t y = image.Height() - 1; y >= 0; --y) {
    const std::uint8_t* row = image.Row(y);
    bytes.insert(bytes.end(), row, row + image.BytesPerScanLine());
  }
  return tessaly::WriteFileAtomically(path, bytes, errorText);
}

} // namespace imaging
