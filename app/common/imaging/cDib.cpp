/*
 * Holds an image as padded rows in one byte buffer, with a colour table for 8 bits or fewer, and
 * creates, loads, copies, scales and fills it. Create and CreateFromBitmapFile set the size,
 * depth, row length and row order together with the buffer, and the other methods rely on these
 * agreeing. LoadBlt and Stretch clip their rectangles and hand single pixels to CopyPixel, which
 * keeps the entry number or goes through the colour. The pixel accessors find their bytes through
 * Row, which hides the row order; they check no bounds. On indexed images the colour table has to
 * be in place before pixels are copied in, since matching depends on it.
 */
#include "common/imaging/cDib.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>

#include "common/imaging/bmp_file.h"
#include "common/imaging/colour_value.h"

namespace imaging {

namespace {

bool IsSupportedDepth(std::int32_t bpp) {
  return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
}

// Source position of destination pixel d when `sourceLength` pixels are stretched onto
// `destinationLength`: the source pixel under the destination pixel's centre.
std::int32_t StretchedSource(std::int32_t d, std::int32_t sourceLength,
                             std::int32_t destinationLength) {
  // The centre (d + 0.5) * source / destination is doubled above and below the line to stay in
  // whole numbers. Stretching 2 pixels onto 4 gives 2/8, 6/8, 10/8 and 14/8, so sources 0, 0, 1,
  // 1; shrinking 4 onto 2 gives 4/4 and 12/4, so sources 1 and 3. The destination length must not
  // be zero.
  const std::int64_t twice = (2 * static_cast<std::int64_t>(d) + 1) * sourceLength;
  return static_cast<std::int32_t>(twice / (2 * static_cast<std::int64_t>(destinationLength)));
}

} // namespace

bool cDib::Create(std::int32_t NewWidth, std::int32_t NewHeight, std::int32_t Newbpp) {
  Destroy();
  if (NewWidth < 1 || NewHeight < 1 || !IsSupportedDepth(Newbpp)) {
    return false;
  }
  // Rounds the row up to whole 32-bit words: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 =
  // 8 words, so 32 bytes.
  const std::int64_t bytesPerScanLine =
      ((static_cast<std::int64_t>(NewWidth) * Newbpp + 31) / 32) * 4;
  const std::int64_t size = bytesPerScanLine * NewHeight;
  if (size > std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  width_ = NewWidth;
  height_ = NewHeight;
  bpp_ = Newbpp;
  bytesPerScanLine_ = static_cast<std::int32_t>(bytesPerScanLine);
  size_ = static_cast<std::int32_t>(size);
  topDown_ = true;
  bits_.assign(static_cast<std::size_t>(size), 0);
  if (Newbpp <= 8) {
    // Four bytes for each of the 2^bpp entries: 8 bytes at 1 bit, 64 at 4 bits, 1024 at 8 bits.
    colourTable_.assign(std::size_t{4} << Newbpp, 0);
  }
  return true;
}

bool cDib::CreateFromStdPicture(const cDib& Image, bool Force32bpp) {
  // The image itself is refused as a source because Create below would destroy the pixels before
  // they could be copied.
  if (Image.IsEmpty() || &Image == this) {
    return false;
  }
  if (!Create(Image.Width(), Image.Height(), Force32bpp ? 32 : Image.BPP())) {
    return false;
  }
  // The table has to go in before LoadBlt. CopyPixel then finds equal entries and keeps the entry
  // numbers; against the zeroed table from Create, colours would be matched to black entries.
  if (Image.BPP() <= 8 && !Force32bpp) {
    SetPalette(Image.ColourTable());
  }
  LoadBlt(Image, 0, 0, Image.Width(), Image.Height());
  return true;
}

std::uint8_t cDib::CreateFromBitmapFile(const std::filesystem::path& Filename) {
  // With an error code, file_size reports a missing file here instead of throwing. This test
  // stands before Destroy, which is what keeps the old image for a missing or empty file.
  std::error_code error;
  const auto length = std::filesystem::file_size(Filename, error);
  if (error || length == 0) {
    return 0;
  }
  Destroy();
  BitmapFileContent content;
  std::string errorText;
  if (!ReadBitmapFile(Filename, content, errorText)) {
    return 0;
  }
  width_ = content.width;
  height_ = content.height;
  bpp_ = content.bpp;
  // Same row length formula as in Create, matching the 4-byte padding of the rows that the reader
  // delivers as stored.
  bytesPerScanLine_ = ((width_ * bpp_ + 31) / 32) * 4;
  size_ = bytesPerScanLine_ * height_;
  topDown_ = content.topDown;
  bits_ = std::move(content.bits);
  colourTable_ = std::move(content.colourTable);
  return static_cast<std::uint8_t>(bpp_);
}

void cDib::CloneTo(cDib& oDIB) const {
  if (&oDIB == this) {
    return;
  }
  // An empty source has width 0, so Create fails here, but only after it has emptied oDIB.
  if (!oDIB.Create(width_, height_, bpp_)) {
    return;
  }
  if (bpp_ <= 8) {
    std::vector<std::uint8_t> palette;
    GetPalette(palette);
    oDIB.SetPalette(palette);
  }
  // Size and depth are equal, so both buffers have the same row length and the bytes can be taken
  // over whole. The row order set by Create stays top-down.
  oDIB.bits_ = bits_;
}

void cDib::Destroy() {
  width_ = height_ = bpp_ = bytesPerScanLine_ = size_ = 0;
  topDown_ = false;
  bits_.clear();
  // Clearing a vector keeps its capacity; this asks for the pixel memory to be given back as well.
  bits_.shrink_to_fit();
  colourTable_.clear();
}

bool cDib::LoadBlt(const cDib& source, std::int32_t x, std::int32_t y, std::int32_t nWidth,
                   std::int32_t nHeight) {
  if (IsEmpty()) {
    return false;
  }
  if (nWidth <= 0) {
    nWidth = width_;
  }
  if (nHeight <= 0) {
    nHeight = height_;
  }
  // Source and destination share coordinates, so a negative start is clipped to 0 while the end
  // stays put: x = -2 with a width of 5 copies columns 0 to 2. An empty source has height 0, which
  // ends the loop at once, and the result is still true.
  for (std::int32_t row = std::max(y, 0); row < y + nHeight; ++row) {
    if (row >= height_ || row >= source.Height()) {
      break;
    }
    for (std::int32_t column = std::max(x, 0); column < x + nWidth; ++column) {
      if (column >= width_ || column >= source.Width()) {
        break;
      }
      CopyPixel(source, column, row, column, row);
    }
  }
  return true;
}

bool cDib::Stretch(cDib& destination, std::int32_t x, std::int32_t y, std::int32_t nWidth,
                   std::int32_t nHeight, std::int32_t XSrc, std::int32_t YSrc,
                   std::int32_t nSrcWidth, std::int32_t nSrcHeight) const {
  if (IsEmpty() || destination.IsEmpty()) {
    return false;
  }
  if (nSrcWidth <= 0) {
    nSrcWidth = width_;
  }
  if (nSrcHeight <= 0) {
    nSrcHeight = height_;
  }
  // An empty destination rectangle counts as done. Returning here also keeps a zero length out of
  // the division in StretchedSource.
  if (nWidth <= 0 || nHeight <= 0) {
    return true;
  }
  for (std::int32_t dy = 0; dy < nHeight; ++dy) {
    const std::int32_t ty = y + dy;
    const std::int32_t sy = YSrc + StretchedSource(dy, nSrcHeight, nHeight);
    // Pixels outside either image are skipped, not treated as the end, because with a negative
    // offset later ones can still fall inside.
    if (ty < 0 || ty >= destination.Height() || sy < 0 || sy >= height_) {
      continue;
    }
    for (std::int32_t dx = 0; dx < nWidth; ++dx) {
      const std::int32_t tx = x + dx;
      const std::int32_t sx = XSrc + StretchedSource(dx, nSrcWidth, nWidth);
      if (tx < 0 || tx >= destination.Width() || sx < 0 || sx >= width_) {
        continue;
      }
      destination.CopyPixel(*this, sx, sy, tx, ty);
    }
  }
  return true;
}

void cDib::Cls(std::uint32_t BackColor) {
  if (IsEmpty()) {
    return;
  }
  const std::uint32_t colour = TranslateColour(BackColor);
  // On an indexed image the first pixel serves as a probe: SetPixelColour searches the table for
  // the nearest entry once, and the number read back fills the rest without a search per pixel.
  SetPixelColour(0, 0, colour);
  const bool indexed = bpp_ <= 8;
  const std::uint8_t index = indexed ? PixelIndex(0, 0) : 0;
  for (std::int32_t y = 0; y < height_; ++y) {
    for (std::int32_t x = 0; x < width_; ++x) {
      if (indexed) {
        SetPixelIndex(x, y, index);
      } else {
        SetPixelColour(x, y, colour);
      }
    }
  }
}

void cDib::SetPalette(const std::vector<std::uint8_t>& Palette) {
  if (IsEmpty() || bpp_ > 8) {
    return;
  }
  // Drops a trailing partial entry and stops at the end of the table: 10 bytes given write 8, thus
  // two entries. Entries beyond those keep their values.
  const std::size_t bytes = std::min(Palette.size() / 4 * 4, colourTable_.size());
  std::copy(Palette.begin(), Palette.begin() + static_cast<std::ptrdiff_t>(bytes),
            colourTable_.begin());
}

void cDib::GetPalette(std::vector<std::uint8_t>& Palette) const {
  if (IsEmpty() || bpp_ > 8) {
    return;
  }
  Palette = colourTable_;
}

void cDib::Resize(std::int32_t NewWidth, std::int32_t NewHeight, bool StretchDIB) {
  cDib resized;
  if (!resized.Create(NewWidth, NewHeight, bpp_)) {
    return;
  }
  if (bpp_ <= 8) {
    resized.SetPalette(colourTable_);
  }
  // Without StretchDIB the destination rectangle has the old size, so pixels map one to one; those
  // beyond the new size are clipped and new area keeps the zeros from Create.
  Stretch(resized, 0, 0, StretchDIB ? NewWidth : width_, StretchDIB ? NewHeight : height_, 0, 0,
          width_, height_);
  // Create clears colourTable_, so the table is saved first and restored before LoadBlt, which
  // then copies index for index.
  std::vector<std::uint8_t> palette = colourTable_;
  Create(NewWidth, NewHeight, resized.BPP());
  if (bpp_ <= 8) {
    SetPalette(palette);
  }
  LoadBlt(resized, 0, 0, 0, 0);
}

void cDib::GetBestFitInfo(std::int32_t DstW, std::int32_t DstH, std::int32_t& bfx,
                          std::int32_t& bfy, std::int32_t& bfW, std::int32_t& bfH,
                          bool StretchFit) const {
  if (IsEmpty()) {
    return;
  }
  if (DstW < width_ || DstH < height_ || StretchFit) {
    // The two ratios are held in single precision, the products in double.
    const float widthRatio = static_cast<float>(static_cast<double>(DstW) / width_);
    const float heightRatio = static_cast<float>(static_cast<double>(DstH) / height_);
    // The smaller ratio decides, so the other side fits too. An image of 300 x 200 in a 150 x 150
    // box has ratios 0.5 and 0.75: the width becomes 150, the height 0.5 * 200 = 100, and bfy is
    // 25.
    if (widthRatio >= heightRatio) {
      bfH = DstH;
      bfW = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(heightRatio) * width_));
    } else {
      bfW = DstW;
      bfH = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(widthRatio) * height_));
    }
  } else {
    bfW = width_;
    bfH = height_;
  }
  bfx = (DstW - bfW) / 2;
  bfy = (DstH - bfH) / 2;
}

cDib cDib::Image() const {
  cDib picture;
  if (!IsEmpty() && picture.Create(width_, height_, 32)) {
    // With equal sizes StretchedSource returns d itself, so this is a plain copy that turns table
    // entries into colours and rows into top-down order.
    Stretch(picture, 0, 0, width_, height_, 0, 0, width_, height_);
  }
  return picture;
}

std::uint8_t* cDib::Row(std::int32_t y) {
  // In a bottom-up image of 4 rows, y = 0 is the last row in memory, 3 rows in. The caller must
  // keep y within 0 to height_ - 1.
  return bits_.data() +
         static_cast<std::size_t>(topDown_ ? y : height_ - 1 - y) * bytesPerScanLine_;
}

const std::uint8_t* cDib::Row(std::int32_t y) const {
  return bits_.data() +
         static_cast<std::size_t>(topDown_ ? y : height_ - 1 - y) * bytesPerScanLine_;
}

std::uint8_t cDib::PixelIndex(std::int32_t x, std::int32_t y) const {
  const std::uint8_t* row = Row(y);
  switch (bpp_) {
  case 1:
    // The leftmost pixel is the highest bit: x = 10 lies in byte 1, shifted down by 5.
    return (row[x >> 3] >> (7 - (x & 7))) & 1;
  case 4:
    return (x & 1) != 0 ? row[x >> 1] & 0x0F : row[x >> 1] >> 4;
  case 8:
    return row[x];
  default:
    return 0;
  }
}

void cDib::SetPixelIndex(std::int32_t x, std::int32_t y, std::uint8_t index) {
  std::uint8_t* row = Row(y);
  switch (bpp_) {
  case 1: {
    // Only the bits of this pixel change and its neighbours in the byte are kept. An index too
    // large for the depth loses its upper bits.
    const std::uint8_t mask = static_cast<std::uint8_t>(0x80u >> (x & 7));
    row[x >> 3] =
        static_cast<std::uint8_t>((index & 1) != 0 ? row[x >> 3] | mask : row[x >> 3] & ~mask);
    break;
  }
  case 4:
    row[x >> 1] = static_cast<std::uint8_t>((x & 1) != 0 ? (row[x >> 1] & 0xF0) | (index & 0x0F)
                                                         : (row[x >> 1] & 0x0F) | (index << 4));
    break;
  case 8:
    row[x] = index;
    break;
  default:
    break;
  }
}

std::uint32_t cDib::PixelColour(std::int32_t x, std::int32_t y) const {
  const std::uint8_t* row = Row(y);
  switch (bpp_) {
  case 16: {
    const unsigned value = row[2 * x] | (row[2 * x + 1] << 8);
    // Repeats the top bits in the low ones so the full range is reached: 31 becomes 248 | 7 = 255,
    // and 16 becomes 128 | 4 = 132.
    const auto expand = [](unsigned five) {
      return static_cast<std::uint8_t>((five << 3) | (five >> 2));
    };
    return RGB(expand((value >> 10) & 31), expand((value >> 5) & 31), expand(value & 31));
  }
  case 24:
    return RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
  case 32:
    return RGB(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
  default: {
    const std::uint8_t* entry = colourTable_.data() + 4 * PixelIndex(x, y);
    return RGB(entry[2], entry[1], entry[0]);
  }
  }
}

void cDib::SetPixelColour(std::int32_t x, std::int32_t y, std::uint32_t colour) {
  std::uint8_t* row = Row(y);
  switch (bpp_) {
  case 16: {
    // Keeps the top five bits of each part, so colours can shift: a red of 240 is stored as 30 and
    // read back as 247. The low byte is stored first.
    const unsigned value =
        ((RedOf(colour) >> 3) << 10) | ((GreenOf(colour) >> 3) << 5) | (BlueOf(colour) >> 3);
    row[2 * x] = static_cast<std::uint8_t>(value & 0xFF);
    row[2 * x + 1] = static_cast<std::uint8_t>(value >> 8);
    break;
  }
  case 24:
    row[3 * x] = BlueOf(colour);
    row[3 * x + 1] = GreenOf(colour);
    row[3 * x + 2] = RedOf(colour);
    break;
  case 32:
    row[4 * x] = BlueOf(colour);
    row[4 * x + 1] = GreenOf(colour);
    row[4 * x + 2] = RedOf(colour);
    row[4 * x + 3] = 0;
    break;
  default:
    SetPixelIndex(x, y,
                  static_cast<std::uint8_t>(NearestTableEntry(
                      colourTable_.data(), static_cast<int>(colourTable_.size() / 4), RedOf(colour),
                      GreenOf(colour), BlueOf(colour))));
    break;
  }
}

void cDib::CopyPixel(const cDib& source, std::int32_t sx, std::int32_t sy, std::int32_t dx,
                     std::int32_t dy) {
  if (bpp_ <= 8 && source.BPP() <= 8) {
    // Between two colour tables a pixel keeps its entry number when that entry holds the
    // same colour in both, so images that share a table copy index for index even where
    // the table repeats a colour.
    const std::uint8_t index = source.PixelIndex(sx, sy);
    const std::size_t offset = 4u * index;
    // The range test matters when the source has the larger table: index 20 starts at byte 80,
    // beyond the 64 bytes of a 4-bit table, and goes by colour instead. The reserved fourth byte
    // is not compared.
    if (offset + 3 < colourTable_.size() && colourTable_[offset] == source.colourTable_[offset] &&
        colourTable_[offset + 1] == source.colourTable_[offset + 1] &&
        colourTable_[offset + 2] == source.colourTable_[offset + 2]) {
      SetPixelIndex(dx, dy, index);
      return;
    }
  }
  SetPixelColour(dx, dy, source.PixelColour(sx, sy));
}

} // namespace imaging
