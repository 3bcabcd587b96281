/*
 * Paints one line on a see-through child that covers its host. Each setter stores its value and
 * asks for a repaint, and an event filter on the host keeps both the same size.
 */
#include "platform/overlay_line.h"

#include <QEvent>
#include <QPainter>

#include "platform/windows_colour.h"

namespace platform {

OverlayLine::OverlayLine(QWidget* host) : QWidget(host) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(host->rect());
  host->installEventFilter(this);
  show(); // a control is visible with its host unless hidden
}

void OverlayLine::SetEnds(QPointF from, QPointF to) {
  from_ = from;
  to_ = to;
  update();
}

void OverlayLine::BorderColor(std::uint32_t colour) {
  colour_ = colour;
  update();
}

void OverlayLine::BorderWidth(int width) {
  width_ = width < 1 ? 1 : width;
  update();
}

void OverlayLine::ExclusiveOr(bool on) {
  exclusive_or_ = on;
  update();
}

bool OverlayLine::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Resize)
    setGeometry(parentWidget()->rect());
  // Passed on, not consumed, so the host still handles its own resize.
  return QWidget::eventFilter(watched, event);
}

void OverlayLine::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // White turns black to white and white to black; black, the initial colour, changes nothing in
  // this mode.
  if (exclusive_or_)
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.setPen(QPen(ToQColor(colour_), width_));
  painter.drawLine(from_, to_);
}

} // namespace platform
