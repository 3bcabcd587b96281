// What the scatterer editor's plan close-up shows, as its window tests read it: the painted
// picture, and whether a colour stands at a plan point or anywhere.
#pragma once

#include <cmath>

#include <QApplication>
#include <QColor>
#include <QImage>

#include "common/shared_state.h"
#include "platform/picture_box.h"
#include "scatterers/frmPlateScatCreate.h"

namespace tessaly::testing {

// A plan of the rows alone: no arrows, compass or direction line, light on dark, in feet.
inline void PlainPlanSettings(SharedState& state) {
  PlotSettings& plot = state.udtPlotSettings;
  plot.bytShowArrows = 0;
  plot.sngArrowSize = 1;
  plot.bytShowCompass = 0;
  plot.bytShowDirLine = 0;
  plot.bytDarkOnWhite = 0;
  state.udtRunSettings.dblFeetPerUnit = 1;
  state.udtRunSettings.bytDistUnits = 0;
}

// What the plan shows once the window has painted.
inline QImage Shown(frmPlateScatCreate& editor) {
  QApplication::processEvents();
  return editor.Plotter->grab().toImage();
}

// Whether a line in `colour` passes within a pixel of the plan point.
inline bool Near(frmPlateScatCreate& editor, const QImage& image, double x, double y,
                 const QColor& colour) {
  const int px = static_cast<int>(std::lround(editor.Plotter->DeviceX(x)));
  const int py = static_cast<int>(std::lround(editor.Plotter->DeviceY(y)));
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (image.valid(px + dx, py + dy) && image.pixelColor(px + dx, py + dy) == colour)
        return true;
  return false;
}

inline bool Holds(const QImage& image, const QColor& colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour)
        return true;
  return false;
}

} // namespace tessaly::testing
