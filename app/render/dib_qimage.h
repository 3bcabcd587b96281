// The bridge between our images (cDib) and Qt's (QImage), which stand for picture objects.
#pragma once

#include <QImage>

#include "common/imaging/cDib.h"

namespace graphics {

// The picture as Qt shows it: 8 bits or fewer as an indexed image with the colour table,
// more as 32-bit RGB; upright whatever the row order.
QImage ToQImage(const imaging::cDib& dib);

// Makes dib a top-down copy of a picture: 32 bits when Force32bpp or the picture has no
// colour table, else an 8-bit (or 1-bit) image with its colours. False, dib unchanged, for
// a null picture.
bool CreateFromStdPicture(imaging::cDib& dib, const QImage& Image, bool Force32bpp);

} // namespace graphics
