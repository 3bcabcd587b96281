#include "render/joystick_picture.h"

#include <QPainter>
#include <QPolygonF>

namespace graphics {

namespace {

void Button(QPainter& painter, const QRectF& box, const QString& text) {
  painter.setPen(QColor(90, 90, 90));
  painter.setBrush(QColor(200, 200, 200));
  painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), 3, 3);
  painter.setPen(Qt::black);
  painter.drawText(box, Qt::AlignCenter, text);
}

void Triangle(QPainter& painter, QPointF a, QPointF b, QPointF c) {
  painter.setPen(QColor(90, 90, 90));
  painter.setBrush(QColor(160, 190, 220));
  painter.drawPolygon(QPolygonF({a, b, c}));
}

} // namespace

QPixmap JoystickPicture(int width_px, int height_px) {
  QPixmap picture(width_px, height_px);
  picture.fill(QColor(236, 236, 236));
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font = painter.font();
  font.setPixelSize(10);
  painter.setFont(font);
  // Distance: closer at the top left, farther at the top right.
  Button(painter, QRectF(0, 0, 39, 25), "Near");
  Button(painter, QRectF(54, 0, 39, 25), "Far");
  // Orbit arrows at the left and right.
  Triangle(painter, {2, 40}, {33, 28}, {33, 51});
  Triangle(painter, {91, 40}, {60, 28}, {60, 51});
  // Tilt up and down about the middle.
  Triangle(painter, {46, 17}, {35, 39}, {57, 39});
  Triangle(painter, {46, 62}, {35, 41}, {57, 41});
  // The speed row: slower, stop, faster.
  Button(painter, QRectF(0, 66, 27, 24), "-");
  Button(painter, QRectF(27, 66, 38, 24), "Stop");
  Button(painter, QRectF(65, 66, 28, 24), "+");
  return picture;
}

} // namespace graphics
