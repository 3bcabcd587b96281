// cDib: a device-independent image of 1, 4, 8, 16, 24 or 32 bits per pixel on a plain buffer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace imaging {

// Rows are BytesPerScanLine bytes apart (padded to whole 4-byte words). 32-bit pixels are
// blue, green, red, unused; 24-bit pixels blue, green, red; 16-bit pixels 5-5-5 (blue in the
// low bits); images of 8 bits or fewer index a colour table of 2^BPP four-byte entries (blue,
// green, red, reserved), the leftmost pixel in the high bits of a byte. An image made by
// Create is top-down; one loaded from a bitmap file keeps the file's row order.
class cDib {
public:
  // Makes a top-down image, all pixel bytes and colour-table entries zero. False (and the
  // image empty) for a size below 1 or a depth other than 1, 4, 8, 16, 24 or 32.
  bool Create(std::int32_t NewWidth, std::int32_t NewHeight, std::int32_t Newbpp);
  // Copies a picture into a new top-down image of the picture's depth, or of 32 bits when
  // Force32bpp; false (nothing changed) when the picture is empty.
  bool CreateFromStdPicture(const cDib& Image, bool Force32bpp);
  // Loads a bitmap file; the result is its bits per pixel, 0 on failure. A missing or empty
  // file leaves this image as it was; any other failure leaves it empty.
  std::uint8_t CreateFromBitmapFile(const std::filesystem::path& Filename);
  // Makes oDIB a top-down image with this image's size, depth, colour table and raw pixel
  // bytes; a bottom-up source therefore appears upside down in the clone.
  void CloneTo(cDib& oDIB) const;
  void Destroy();

  // Copies the rectangle (x, y, nWidth, nHeight) of source to the same place of this image;
  // a size <= 0 means this image's own. False when this image is empty.
  bool LoadBlt(const cDib& source, std::int32_t x, std::int32_t y, std::int32_t nWidth,
               std::int32_t nHeight);
  // Draws the source rectangle of this image stretched onto the destination rectangle
  // (nearest pixel, colour on colour); a source size <= 0 means the whole width or height.
  bool Stretch(cDib& destination, std::int32_t x, std::int32_t y, std::int32_t nWidth,
               std::int32_t nHeight, std::int32_t XSrc, std::int32_t YSrc, std::int32_t nSrcWidth,
               std::int32_t nSrcHeight) const;
  // Fills the whole image with one colour (0x00BBGGRR or a system colour).
  void Cls(std::uint32_t BackColor);
  // Writes (size / 4) colour-table entries from entry 0 (images of 8 bits or fewer).
  void SetPalette(const std::vector<std::uint8_t>& Palette);
  // Reads the whole colour table, 2^BPP entries (images of 8 bits or fewer).
  void GetPalette(std::vector<std::uint8_t>& Palette) const;
  // New size, the picture stretched to it or cropped / padded with zero bytes at the right
  // and bottom.
  void Resize(std::int32_t NewWidth, std::int32_t NewHeight, bool StretchDIB);
  // Placement of the image in a DstW x DstH box: shrunk to fit keeping its aspect ratio (or
  // stretched to fit when StretchFit), centred.
  void GetBestFitInfo(std::int32_t DstW, std::int32_t DstH, std::int32_t& bfx, std::int32_t& bfy,
                      std::int32_t& bfW, std::int32_t& bfH, bool StretchFit) const;
  // The content as a 32-bit top-down picture (the screen's depth); empty when this is empty.
  cDib Image() const;

  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  std::int32_t BPP() const { return bpp_; }
  std::int32_t BytesPerScanLine() const { return bytesPerScanLine_; }
  std::int32_t Size() const { return size_; }
  std::uint8_t* lpBits() { return bits_.empty() ? nullptr : bits_.data(); }
  const std::uint8_t* lpBits() const { return bits_.empty() ? nullptr : bits_.data(); }
  bool IsEmpty() const { return bits_.empty(); }
  bool IsTopDown() const { return topDown_; }

  // Pixel access by picture position (row 0 at the top whatever the memory order).
  std::uint8_t* Row(std::int32_t y);
  const std::uint8_t* Row(std::int32_t y) const;
  std::uint32_t PixelColour(std::int32_t x, std::int32_t y) const; // 0x00BBGGRR
  void SetPixelColour(std::int32_t x, std::int32_t y, std::uint32_t colour);
  std::uint8_t PixelIndex(std::int32_t x, std::int32_t y) const; // images of <= 8 bits
  void SetPixelIndex(std::int32_t x, std::int32_t y, std::uint8_t index);
  const std::vector<std::uint8_t>& ColourTable() const { return colourTable_; }

private:
  void CopyPixel(const cDib& source, std::int32_t sx, std::int32_t sy, std::int32_t dx,
                 std::int32_t dy);

  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::int32_t bpp_ = 0;
  std::int32_t bytesPerScanLine_ = 0;
  std::int32_t size_ = 0;
  bool topDown_ = false;
  std::vector<std::uint8_t> bits_;
  std::vector<std::uint8_t> colourTable_;
};

} // namespace imaging
