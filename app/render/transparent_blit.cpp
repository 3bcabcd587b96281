#include "render/transparent_blit.h"

#include "platform/windows_colour.h"

namespace graphics {

void TransparentBlit(QPainter& destination, int x, int y, int width, int height,
                     const QImage& source, int sourceX, int sourceY,
                     std::uint32_t transparentColour) {
  // One path for every destination, raster or printer: the transparent pixels become fully
  // transparent in a copy, which is then drawn over the destination.
  QImage masked =
      source.copy(sourceX, sourceY, width, height).convertToFormat(QImage::Format_ARGB32);
  const QRgb key = platform::ToQColor(transparentColour).rgb() & 0xFFFFFF;
  for (int row = 0; row < masked.height(); ++row) {
    auto* pixels = reinterpret_cast<QRgb*>(masked.scanLine(row));
    for (int column = 0; column < masked.width(); ++column) {
      pixels[column] = (pixels[column] & 0xFFFFFF) == key ? 0 : (pixels[column] | 0xFF000000u);
    }
  }
  destination.save();
  destination.setCompositionMode(QPainter::CompositionMode_SourceOver);
  destination.drawImage(x, y, masked);
  destination.restore();
}

} // namespace graphics
