/*
 * Copies pictures pixel by pixel between cDib and QImage, in either direction. Both functions
 * choose between an indexed route, which carries the colour table and the indices, and a 32-bit
 * route, which carries colours. Colours cross as separate red, green and blue parts, so neither
 * side depends on how the other packs them.
 */
#include "render/dib_qimage.h"

#include <vector>

#include "common/imaging/colour_value.h"

namespace graphics {

QImage ToQImage(const imaging::cDib& dib) {
  if (dib.IsEmpty()) {
    return {};
  }
  if (dib.BPP() <= 8) {
    QImage image(dib.Width(), dib.Height(), QImage::Format_Indexed8);
    const std::vector<std::uint8_t>& table = dib.ColourTable();
    QVector<QRgb> colours;
    // Each entry is four bytes in the order blue, green, red and one unused; the bound skips an
    // incomplete entry at the end of the table.
    for (std::size_t entry = 0; entry + 3 < table.size(); entry += 4) {
      colours.push_back(qRgb(table[entry + 2], table[entry + 1], table[entry]));
    }
    image.setColorTable(colours);
    for (std::int32_t y = 0; y < dib.Height(); ++y) {
      // The row pointer is fetched anew for each line because QImage pads rows to four bytes:
      // three indexed pixels occupy four.
      uchar* row = image.scanLine(y);
      for (std::int32_t x = 0; x < dib.Width(); ++x) {
        row[x] = dib.PixelIndex(x, y);
      }
    }
    return image;
  }
  QImage image(dib.Width(), dib.Height(), QImage::Format_RGB32);
  for (std::int32_t y = 0; y < dib.Height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (std::int32_t x = 0; x < dib.Width(); ++x) {
      const std::uint32_t colour = dib.PixelColour(x, y);
      row[x] = qRgb(imaging::RedOf(colour), imaging::GreenOf(colour), imaging::BlueOf(colour));
    }
  }
  return image;
}

bool CreateFromStdPicture(imaging::cDib& dib, const QImage& Image, bool Force32bpp) {
  if (Image.isNull()) {
    return false;
  }
  // A picture without a colour table reports 0 colours and takes the 32-bit route.
  const bool indexed = !Force32bpp && Image.colorCount() > 0 && Image.colorCount() <= 256;
  // After this conversion a row holds either one index byte or one QRgb per pixel, which the
  // copying loop relies on.
  const QImage source = indexed ? Image.convertToFormat(QImage::Format_Indexed8)
                                : Image.convertToFormat(QImage::Format_RGB32);
  // Two colours give 1 bit, but 16 give 8 bits, so a 4-bit image does not get its depth back after
  // a round trip.
  const int bpp = indexed ? (source.colorCount() <= 2 ? 1 : 8) : 32;
  if (!dib.Create(source.width(), source.height(), bpp)) {
    return false;
  }
  if (indexed) {
    std::vector<std::uint8_t> table;
    for (const QRgb colour : source.colorTable()) {
      table.insert(table.end(), {static_cast<std::uint8_t>(qBlue(colour)),
                                 static_cast<std::uint8_t>(qGreen(colour)),
                                 static_cast<std::uint8_t>(qRed(colour)), 0});
    }
    dib.SetPalette(table);
  }
  for (int y = 0; y < source.height(); ++y) {
    const uchar* row = source.constScanLine(y);
    for (int x = 0; x < source.width(); ++x) {
      if (indexed) {
        dib.SetPixelIndex(x, y, row[x]);
      } else {
        const QRgb colour = reinterpret_cast<const QRgb*>(row)[x];
        dib.SetPixelColour(x, y,
                           imaging::RGB(static_cast<std::uint8_t>(qRed(colour)),
                                        static_cast<std::uint8_t>(qGreen(colour)),
                                        static_cast<std::uint8_t>(qBlue(colour))));
      }
    }
  }
  return true;
}

} // namespace graphics
