// The critical-area plot as the user sees it: the plot picture grabbed from the screen after
// the event loop ran, the pixel where a plot point lands, and the markers' colours near it.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include "common/shared_state.h"
#include "critical_area/frmPlotter.h"
#include "critical_area/plot_geometry.h"
#include "platform/picture_box.h"

namespace tessaly::testing {

// The plot window a command has just shown, once the events it set off have run; null when
// none is on the screen.
inline frmPlotter* ShownPlotWindow() {
  for (int round = 0; round < 5; ++round)
    QApplication::processEvents();
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* plot = qobject_cast<frmPlotter*>(top); plot && plot->isVisible())
      return plot;
  return nullptr;
}

// The plot picture as the screen shows it.
inline QImage PlotOnScreen(frmPlotter& plot) {
  for (int round = 0; round < 5; ++round) {
    QApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  const QImage shown =
      plot.screen()->grabWindow(plot.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  return shown.copy(QRect(plot.Plotter->mapTo(&plot, QPoint(0, 0)), plot.Plotter->size()));
}

// Pixel of a plot point (in the axes' units) on the plot picture of the last drawing.
inline QPoint PlotPixelOf(const frmPlotter& plot, double x, double y) {
  float px = 0, py = 0;
  PlotToArea(Shared().udtPlotSettings, plot.PlotArea(), static_cast<float>(x),
             static_cast<float>(y), px, py, false);
  return {static_cast<int>(px), static_cast<int>(py)};
}

// The tolerance markers' and the not-computed symbol's colours; grid grey, black text, the
// facility's dark red and the white ground are none of them.
inline bool IsMarkerColour(QColor c) {
  return c.saturation() > 150 && c.value() > 100 && c != QColor(192, 0, 0);
}

// Pixels passing `test` within `reach` of the point.
inline int PixelsAround(const QImage& picture, QPoint at, int reach,
                        const std::function<bool(QColor)>& test) {
  int n = 0;
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      const QPoint p(at.x() + dx, at.y() + dy);
      n += picture.rect().contains(p) && test(picture.pixelColor(p));
    }
  return n;
}

} // namespace tessaly::testing
