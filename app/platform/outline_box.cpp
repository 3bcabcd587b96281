/*
 * Draws a one-pixel frame just inside the widget's edge and nothing else.
 */
#include "platform/outline_box.h"

#include <QPainter>
#include <QPen>

#include "platform/windows_colour.h"

namespace platform {

OutlineBox::OutlineBox(QWidget* host, const char* name) : QWidget(host) {
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
}

void OutlineBox::BorderColor(std::uint32_t colour) {
  border_colour_ = colour;
  update();
}

void OutlineBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(ToQColor(border_colour_), 1));
  painter.setBrush(Qt::NoBrush);
  // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so a 10 by 10
  // widget needs 9 by 9.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace platform
