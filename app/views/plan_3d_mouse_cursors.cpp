/*
 * Builds the steering pointers in two stages, first an image for a steering code and then a cursor
 * from that image. SteeringCursorImage tries the icon file and falls back to DrawnSteeringCursor
 * when the reader gives no image. The drawn shapes are laid out around the origin, so one painter
 * transform both centres and turns them.
 */
#include "views/plan_3d_mouse_cursors.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "common/file_resolver.h"
#include "views/camera_mouse.h"

namespace tessaly {

namespace {

constexpr int kCursorSizePx = 32;

QPainterPath ArrowUpShape() {
  // Head and shaft of an arrow pointing up, in a 32-pixel square about its centre.
  QPainterPath path;
  path.moveTo(0, -14);
  path.lineTo(10, -2);
  path.lineTo(4, -2);
  path.lineTo(4, 13);
  path.lineTo(-4, 13);
  path.lineTo(-4, -2);
  path.lineTo(-10, -2);
  path.closeSubpath();
  return path;
}

QPainterPath CrossShape() {
  QPainterPath path;
  path.addRect(-2, -13, 4, 26);
  path.addRect(-13, -2, 26, 4);
  // Merging the bars into one outline matters: under the path's default odd-even fill, their
  // overlap at the centre would stay an unfilled hole.
  return path.simplified();
}

} // namespace

QImage DrawnSteeringCursor(uint8_t code) {
  QImage image(kCursorSizePx, kCursorSizePx, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // With the origin moved to (16, 16), the rotation turns the arrow about the image's centre. Code
  // 3 gives 45 * 2 = 90 degrees clockwise, pointing right; code 6 gives 225, pointing down and
  // left.
  painter.translate(kCursorSizePx / 2.0, kCursorSizePx / 2.0);
  // Code 1 and code 9 both point straight up.
  if (code != kCentreCross)
    painter.rotate(45.0 * ((code - 1) % 8));
  painter.setPen(QPen(Qt::white, 1));
  painter.setBrush(Qt::black);
  painter.drawPath(code == kCentreCross ? CrossShape() : ArrowUpShape());
  return image;
}

QImage SteeringCursorImage(const std::filesystem::path& program_folder, uint8_t code) {
  const std::filesystem::path file =
      ResolveInFolder(program_folder, std::string("Graphics/") + SteerCursorFile(code));
  QImageReader reader(QString::fromStdString(file.string()));
  QImage image = reader.read();
  if (image.isNull())
    return DrawnSteeringCursor(code);
  return image.convertToFormat(QImage::Format_ARGB32);
}

QCursor CursorFromImage(const QImage& image) {
  return QCursor(QPixmap::fromImage(image), image.width() / 2, image.height() / 2);
}

} // namespace tessaly
