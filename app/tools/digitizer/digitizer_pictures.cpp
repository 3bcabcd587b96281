/*
 * Paints small 32 by 32 pixel pictures with QPainter and picks one by its file name. The lookup at
 * the end compares the name with the known ones and calls a painter; the two lamps share one
 * painter and differ in their colours alone. Each painter starts from a transparent square, so the
 * background shows around the shape. Nothing is cached, so a repeated call paints again.
 */
#include "tools/digitizer/digitizer_pictures.h"

#include <string_view>

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace tessaly {
namespace {

constexpr int kSize = 32;

QPixmap Blank() {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

QPixmap Lamp(const QColor& light, const QColor& dark) {
  QPixmap pixmap = Blank();
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The bright spot sits up and left of the circle's centre at (16, 16), which makes the lamp look
  // raised. Points more than 16 pixels from the spot take the plain dark colour.
  QRadialGradient glow(QPointF(12, 11), 16);
  glow.setColorAt(0, light);
  glow.setColorAt(1, dark);
  painter.setBrush(glow);
  painter.setPen(QPen(QColor(40, 40, 40), 2));
  painter.drawEllipse(QRectF(3, 3, kSize - 6, kSize - 6));
  return pixmap;
}

QPixmap Sight() {
  QPixmap pixmap = Blank();
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1.5));
  painter.drawEllipse(QPointF(16, 16), 9, 9);
  painter.drawLine(QPointF(16, 2), QPointF(16, 12));
  painter.drawLine(QPointF(16, 20), QPointF(16, 30));
  painter.drawLine(QPointF(2, 16), QPointF(12, 16));
  painter.drawLine(QPointF(20, 16), QPointF(30, 16));
  return pixmap;
}

QPixmap Arrow() {
  QPixmap pixmap = Blank();
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath arrow;
  arrow.moveTo(6, 3);
  arrow.lineTo(6, 25);
  arrow.lineTo(11, 20);
  arrow.lineTo(15, 29);
  arrow.lineTo(19, 27);
  arrow.lineTo(15, 19);
  arrow.lineTo(22, 19);
  arrow.closeSubpath();
  painter.setBrush(Qt::white);
  painter.setPen(QPen(Qt::black, 1.5));
  painter.drawPath(arrow);
  return pixmap;
}

QPixmap Cross() {
  QPixmap pixmap = Blank();
  QPainter painter(&pixmap);
  painter.setPen(QPen(Qt::black, 2));
  painter.drawLine(16, 3, 16, 29);
  painter.drawLine(3, 16, 29, 16);
  return pixmap;
}

} // namespace

QPixmap DrawnDigitizerPicture(const char* picture) {
  // A string_view must not be built from null, so null becomes an empty name and ends at the null
  // pixmap below.
  const std::string_view name = picture ? picture : "";
  if (name == "led_green.gif")
    return Lamp(QColor(170, 255, 170), QColor(0, 150, 0));
  if (name == "led_grey.gif")
    return Lamp(QColor(225, 225, 225), QColor(120, 120, 120));
  if (name == "Sight_Small.gif" || name == "DigCursor.ico")
    return Sight();
  if (name == "Arrow_Small.gif")
    return Arrow();
  if (name == "Cross_Small.gif")
    return Cross();
  return {};
}

} // namespace tessaly
