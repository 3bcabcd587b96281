// Copying a bitmap onto a device context, leaving out the pixels of one colour.
#pragma once

#include <cstdint>

#include <QImage>
#include <QPainter>

namespace graphics {

// Copies the width x height rectangle at (sourceX, sourceY) of source to (x, y) of the
// destination; source pixels of the transparent colour (0x00BBGGRR) leave the destination
// as it was.
void TransparentBlit(QPainter& destination, int x, int y, int width, int height,
                     const QImage& source, int sourceX, int sourceY,
                     std::uint32_t transparentColour);

} // namespace graphics
