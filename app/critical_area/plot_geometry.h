// Where things lie on the critical-area plot: the plot area in pixels of the drawing target,
// the transforms between the plot window (study-parameter units) and that area or the
// target's scale units, and the grid positions of an axis.
#pragma once

#include <vector>

#include "common/records_settings.h"

namespace tessaly {

// X of a point that lies outside the plot area; every drawing step tests it.
inline constexpr float kOutsideArea = 999999;

// The plot area in device pixels (pixel Y grows downwards): 10 % to 97 % of the width and
// 9 % to 60 % of the height of a target with the given user scale, 66 pixels per 1000 units.
struct CritPlotArea {
  float sngAreaTop = 0, sngAreaBottom = 0, sngAreaLeft = 0, sngAreaRight = 0;
  float sngAreaWidth = 0, sngAreaHeight = 0;
};
CritPlotArea PlotAreaOf(double ScaleLeft, double ScaleTop, double ScaleWidth, double ScaleHeight);

// Plot-window point to area pixels. `clamp` presses the point onto the area; without it a
// point outside comes back with px = kOutsideArea (a point on an edge is inside). A plot
// window of no width or height throws PlotDataFault.
void PlotToArea(const PlotSettings& plot, const CritPlotArea& area, float x, float y, float& px,
                float& py, bool clamp);
void AreaToPlot(const PlotSettings& plot, const CritPlotArea& area, float px, float py, float& x,
                float& y);

// Whether a point of the study lies on the plot window, ends included, whichever way each
// axis runs (a magnitude axis runs from 0 down to -120).
bool InPlotWindow(const PlotSettings& plot, double x, double y);

// Between a mouse position (the target's scale units) and the plot window, both pressed
// into their ranges, through the same plot area the frame is drawn in: a point clicked is
// the point drawn there.
struct CritScale {
  double ScaleLeft = 0, ScaleTop = 0, ScaleWidth = 11000, ScaleHeight = 8500;
  double PixelWidth = 0, PixelHeight = 0; // the target's size in device pixels
};
void ScreenToPlot(const PlotSettings& plot, const CritPlotArea& area, const CritScale& scale,
                  float sx, float sy, float& x, float& y);
void PlotToScreen(const PlotSettings& plot, const CritPlotArea& area, const CritScale& scale,
                  float x, float y, float& sx, float& sy);

// The values at which an axis from `lo` to `hi` gets a grid line, in drawing order: whole
// multiples t of |inc| counted from 0, first t and then -t, each kept when it lies in the
// range, whichever way the axis runs (0 thus comes twice when the range holds it). Throws
// PlotDataFault for an increment of 0, equal limits or more than 32767 steps, which no grid can be
// drawn from.
std::vector<double> GridValues(double lo, double hi, double inc);

} // namespace tessaly
