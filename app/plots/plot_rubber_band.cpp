// The zoom rubber band, drawn by inverting pixels so that a second drawing erases it.
#include <algorithm>
#include <cmath>

#include <QImage>
#include <QRect>

#include "platform/picture_box.h"
#include "plots/approach_plot.h"

namespace tessaly {

namespace {

// The corners may come in any order, as a drag can go any way; normalising sorts them, and cutting
// to the image keeps the loops inside its memory.
void InvertWorldRect(platform::PictureBox& target, double x1, double y1, double x2, double y2) {
  QImage* image = target.RasterImage();
  if (image == nullptr)
    return;
  const auto pixel = [](double value) { return static_cast<int>(std::lround(value)); };
  const QRect rect = QRect(QPoint(pixel(target.DeviceX(x1)), pixel(target.DeviceY(y1))),
                           QPoint(pixel(target.DeviceX(x2)), pixel(target.DeviceY(y2))))
                         .normalized()
                         .intersected(image->rect());
  // Both edges belong to the rectangle. When nothing of it lies on the image, bottom is less than
  // top and no row is touched.
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image->scanLine(y));
    // Only the colour bits flip and alpha stays: 0xFFFF0000 becomes 0xFF00FFFF, and a second pass
    // restores it. The row is read as 32-bit pixels, so the raster must have such a format.
    for (int x = rect.left(); x <= rect.right(); ++x)
      line[x] = (line[x] & 0xFF000000u) | (~line[x] & 0x00FFFFFFu);
  }
  target.Refresh();
}

} // namespace

// Erasing repeats the same inversion, so the band, the window and the target's scale must be
// unchanged between the two calls.
void ApproachPlot::DrawRubberBand(platform::PictureBox* objTarget) {
  if (objTarget == nullptr)
    return;
  const RubberBandState& band = udtRubberBand;
  // The low two bits choose the shape: 1 spans the whole height, 2 the whole width, 3 is a free
  // box. Bit 4 adds zooming about the centre, so mode 5 is a full-height band around it.
  const int kind = band.bytZoomMode & 3;
  if (kind == 0)
    return;
  const double left = model_.sngWindowLeft(), right = model_.sngWindowRight();
  const double bottom = model_.sngWindowBottom(), top = model_.sngWindowTop();
  const bool whole_height = kind == 1, whole_width = kind == 2;
  if ((band.bytZoomMode & 4) == 0) {
    InvertWorldRect(*objTarget, whole_width ? left : band.sngAnchorX,
                    whole_height ? bottom : band.sngAnchorY, whole_width ? right : band.sngCurrentX,
                    whole_height ? top : band.sngCurrentY);
    return;
  }
  const double centre_x = left + dblWindowWidth / 2, centre_y = bottom + dblWindowHeight / 2;
  // The opposite corner is the pointer mirrored at the window's centre: with the centre at 10 and
  // the pointer at 13 it lies at 7.
  const double mirror_x = 2 * centre_x - band.sngCurrentX;
  const double mirror_y = 2 * centre_y - band.sngCurrentY;
  InvertWorldRect(*objTarget, whole_width ? left : band.sngCurrentX,
                  whole_height ? bottom : band.sngCurrentY, whole_width ? right : mirror_x,
                  whole_height ? top : mirror_y);
  // The second box marks the centre with the size FitScaleToTarget set. Where it overlaps the
  // first, the pixels are inverted twice and show their original colours.
  const double half_w = whole_width ? dblWindowWidth / 2 : sngCentreBandWidth / 2.0;
  const double half_h = whole_height ? dblWindowHeight / 2 : sngCentreBandHeight / 2.0;
  InvertWorldRect(*objTarget, centre_x - half_w, centre_y - half_h, centre_x + half_w,
                  centre_y + half_h);
}

} // namespace tessaly
