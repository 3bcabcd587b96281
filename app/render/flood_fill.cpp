/*
 * Fills a connected area of a raster image and returns the number of pixels painted. The surface
 * functions pass through FillOnSurface, which rounds the position to a pixel and hands the
 * surface's own image to FloodFillImage. FloodFillWorld first turns user coordinates into pixels.
 * The mode decides whether the given colour stops the fill or is the one being replaced.
 */
#include "render/flood_fill.h"

#include <cmath>
#include <vector>

#include "render/drawing_error.h"
#include "platform/windows_colour.h"

namespace graphics {

namespace {

// In the default rounding mode halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

std::int64_t FillOnSurface(platform::DrawingSurface* surface, double x, double y,
                           std::int32_t fillColour, std::int32_t boundaryColour, FloodMode mode) {
  if (surface == nullptr) {
    RaiseUnsupportedObject();
  }
  QImage* image = surface->RasterImage();
  if (image == nullptr) {
    return 0;
  }
  return FloodFillImage(*image, RoundHalfEven(x), RoundHalfEven(y),
                        static_cast<std::uint32_t>(fillColour),
                        static_cast<std::uint32_t>(boundaryColour), mode);
}

} // namespace

// Spreads up, down, left and right but not diagonally, so a border whose pixels touch only at
// their corners still holds the fill. A start outside the image paints nothing.
std::int64_t FloodFillImage(QImage& image, int x, int y, std::uint32_t fillColour,
                            std::uint32_t boundaryColour, FloodMode mode) {
  if (!image.rect().contains(x, y)) {
    return 0;
  }
  // The rows are read and written as 32-bit QRgb values, so other formats are converted first.
  // This replaces the caller's image, even when the start pixel then turns out not to be fillable.
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32) {
    image = image.convertToFormat(QImage::Format_RGB32);
  }
  // The alpha byte is masked off here and in the test below, so that only red, green and blue
  // decide a match.
  const QRgb boundary = platform::ToQColor(boundaryColour).rgb() & 0xFFFFFF;
  const QRgb fill = platform::ToQColor(fillColour).rgb();
  const int width = image.width();
  const int height = image.height();
  const auto inside = [&](const QRgb* row, int column) {
    const QRgb colour = row[column] & 0xFFFFFF;
    return mode == FloodMode::UpToBorder ? colour != boundary : colour == boundary;
  };
  // Visited marks keep the fill finite when the fill colour itself counts as inside.
  std::vector<std::uint8_t> visited(static_cast<std::size_t>(width) * height, 0);
  const auto seen = [&](int column, int row) -> std::uint8_t& {
    return visited[static_cast<std::size_t>(row) * width + column];
  };
  if (!inside(reinterpret_cast<const QRgb*>(image.constScanLine(y)), x)) {
    return 0;
  }
  // Scan-line fill: each seed grows to its whole run, whose neighbours above and below seed
  // further runs.
  std::vector<QPoint> seeds{QPoint(x, y)};
  std::int64_t painted = 0;
  while (!seeds.empty()) {
    const QPoint seed = seeds.back();
    seeds.pop_back();
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(seed.y()));
    // A pixel can be queued from several runs, or be painted as part of another run while its seed
    // waits, so each seed is checked again when taken.
    if (seen(seed.x(), seed.y()) != 0 || !inside(row, seed.x())) {
      continue;
    }
    int left = seed.x();
    // Stopping at visited pixels as well keeps a run from being painted and counted twice.
    while (left > 0 && seen(left - 1, seed.y()) == 0 && inside(row, left - 1)) {
      --left;
    }
    int right = seed.x();
    while (right < width - 1 && seen(right + 1, seed.y()) == 0 && inside(row, right + 1)) {
      ++right;
    }
    for (int column = left; column <= right; ++column) {
      row[column] = fill;
      seen(column, seed.y()) = 1;
      ++painted;
    }
    // One of these rows may be the one the seed came from; its painted pixels are marked as
    // visited and do not seed again.
    for (const int neighbour : {seed.y() - 1, seed.y() + 1}) {
      if (neighbour < 0 || neighbour >= height) {
        continue;
      }
      const auto* next = reinterpret_cast<const QRgb*>(image.constScanLine(neighbour));
      bool inRun = false;
      for (int column = left; column <= right; ++column) {
        const bool open = seen(column, neighbour) == 0 && inside(next, column);
        // Only the first pixel of each open stretch is queued. Under a run from column 2 to 8 with
        // 2 to 3 and 6 to 8 open, the seeds are 2 and 6.
        if (open && !inRun) {
          seeds.emplace_back(column, neighbour);
        }
        inRun = open;
      }
    }
  }
  return painted;
}

std::int64_t FloodFillArea(platform::DrawingSurface* surface, double x, double y,
                           std::int32_t fillColour, std::int32_t borderColour) {
  return FillOnSurface(surface, x, y, fillColour, borderColour, FloodMode::UpToBorder);
}

// Here the colour names the area to replace, so the fill stops at any other colour.
std::int64_t FloodFillSurface(platform::DrawingSurface* surface, double x, double y,
                              std::int32_t fillColour, std::int32_t surfaceColour) {
  return FillOnSurface(surface, x, y, fillColour, surfaceColour, FloodMode::SameSurface);
}

std::int64_t FloodFillWorld(platform::DrawingSurface* surface, float& x, float& y,
                            std::int32_t fillColour, std::int32_t borderColour) {
  if (surface == nullptr) {
    RaiseUnsupportedObject();
  }
  // Both arguments are overwritten with offsets from the scale's left and top edges, and the
  // caller gets these back even when nothing is filled.
  x = static_cast<float>(x - surface->ScaleLeft());
  y = static_cast<float>(surface->ScaleTop() - y);
  const double scaleWidth = surface->ScaleWidth();
  const double scaleHeight = surface->ScaleHeight();
  // A scale without extent would make the divisions below fail to give a position.
  if (scaleWidth == 0 || scaleHeight == 0) {
    return 0;
  }
  const double widthPixels =
      surface->ScaleX(scaleWidth, platform::kScaleUser, platform::kScalePixels);
  const double heightPixels =
      surface->ScaleY(scaleHeight, platform::kScaleUser, platform::kScalePixels);
  // With a scale width of 50 that comes to 500 pixels, an offset of 10 gives pixel 500 * 10 / 50 =
  // 100.
  const double px = widthPixels * std::fabs(x / scaleWidth);
  const double py = heightPixels * std::fabs(y / std::fabs(scaleHeight));
  return FillOnSurface(surface, px, py, fillColour, borderColour, FloodMode::UpToBorder);
}

} // namespace graphics
