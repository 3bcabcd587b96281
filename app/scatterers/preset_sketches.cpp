#include "scatterers/preset_sketches.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>

namespace tessaly {
namespace {

// The sketches are drawn at a fixed size, but their labels take the screen font's width:
// a label that would run past the right edge is drawn further left, whole.
void DrawLabel(QPainter& painter, const QWidget& sketch, QPointF baseline_left,
               const QString& text) {
  constexpr double kEdgeMargin_px = 3;
  const double width = QFontMetricsF(painter.font()).horizontalAdvance(text);
  baseline_left.setX(std::min(baseline_left.x(), sketch.width() - kEdgeMargin_px - width));
  painter.drawText(baseline_left, text);
}

// A label centred under a point.
void DrawCentredLabel(QPainter& painter, QPointF baseline_middle, const QString& text) {
  const double width = QFontMetricsF(painter.font()).horizontalAdvance(text);
  painter.drawText(QPointF(baseline_middle.x() - width / 2, baseline_middle.y()), text);
}

} // namespace

void EllipseSketch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const QRectF oval(40, 25, 120, 80);
  painter.setPen(QPen(Qt::blue, 2));
  painter.drawEllipse(oval);
  painter.setPen(Qt::black);
  painter.drawLine(QPointF(100, 65), QPointF(160, 65));
  painter.drawLine(QPointF(100, 65), QPointF(100, 25));
  painter.drawText(QPointF(125, 62), " A");
  painter.drawText(QPointF(102, 45), " B");
  painter.drawText(QPointF(190, 70), "X");
  painter.drawText(QPointF(96, 12), "Y");
  painter.drawText(QPointF(70, 80), "(X,Y)");
  painter.drawText(QPointF(95, 22), "0\xC2\xB0");
  painter.drawText(QPointF(163, 62), "90\xC2\xB0");
  painter.drawText(QPointF(90, 120), "180\xC2\xB0");
  painter.drawText(QPointF(8, 62), "270\xC2\xB0");
}

// The turbine stands left of the middle: the labels of the hub and of the tower find room on
// its right, clear of the blades, and "Blade Width" under the left blade, clear of the tower.
void TurbineSketch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const QPointF hub(90, 52);
  constexpr double kHubRadius = 9;
  painter.setPen(QPen(Qt::darkGray, 2));
  painter.drawLine(QPointF(75, 200), QPointF(84, 62));
  painter.drawLine(QPointF(105, 200), QPointF(96, 62));
  painter.drawEllipse(hub, kHubRadius, kHubRadius);
  painter.drawLine(hub, QPointF(90, 6));
  painter.drawLine(hub, QPointF(45, 78));
  painter.drawLine(hub, QPointF(135, 78));
  painter.setPen(Qt::black);
  DrawLabel(painter, *this, QPointF(96, 20), "Blade Length");
  DrawLabel(painter, *this, QPointF(103, 48), "Nacelle Radius r");
  DrawLabel(painter, *this, QPointF(2, 96), "Blade Width");
  DrawLabel(painter, *this, QPointF(102, 98), "Top Width");
  DrawLabel(painter, *this, QPointF(108, 140), "Height");
  DrawCentredLabel(painter, QPointF(90, 217), "Base Width");
  // The radius the hub's "r" names, drawn up and to the left, where no blade runs.
  const QPointF rim(hub.x() - kHubRadius * 0.7071, hub.y() - kHubRadius * 0.7071);
  painter.drawLine(hub, rim);
  painter.drawText(QPointF(rim.x() - 10, rim.y() - 2), "r");
}

} // namespace tessaly
