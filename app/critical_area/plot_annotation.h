// Flyout labels and aircraft outlines of the overlay items, worked out in "upward" plot-area
// pixels: the plot area's pixel measure with Y growing upwards, so that lengths and turns come
// out as the user sees them on the screen whatever the scales of the two axes.
#pragma once

#include <vector>

#include "critical_area/plot_geometry.h"

namespace tessaly {

struct AreaUpPoint {
  double x = 0;
  double y = 0;
};

// Plot-window point to upward area pixels and back; each is the exact inverse of the other.
// A plot window of no width or height throws PlotDataFault.
void PlotToAreaUp(const PlotSettings& plot, const CritPlotArea& area, float x, float y, float& ax,
                  float& ay);
void AreaUpToPlot(const PlotSettings& plot, const CritPlotArea& area, float ax, float ay, float& x,
                  float& y);

// Choices of an annotation: a text flyout or one of the aircraft outlines.
inline constexpr int kFlyoutText = 1;
inline constexpr int kOutline727 = 2;
inline constexpr int kOutline747 = 3;
inline constexpr int kOutline767 = 4;

// The upper-left corner of a flyout's text of `width` by `height` pixels, in upward pixels:
// just beyond `tip` in the leader's direction `bearing` (radians clockwise from up), so a
// leader pointing right gets its text right of the tip and vertically centred on it, and one
// pointing up gets it above, horizontally centred.
AreaUpPoint FlyoutTextCorner(AreaUpPoint tip, double bearing, double width, double height);

// An aircraft outline between its nose `nose` and its tail end `tail` in upward pixels: both
// sides of the axis as polylines from the nose, the nine fill points along the axis and the
// direction from tail to nose (radians clockwise from up). Coincident points give no outline
// and no fill points. An unknown choice gives nothing.
struct AircraftOutlineShape {
  std::vector<AreaUpPoint> side1, side2;
  std::vector<AreaUpPoint> fillPoints;
  double heading = 0;
};
AircraftOutlineShape AircraftOutlineOf(int choice, AreaUpPoint nose, AreaUpPoint tail);

} // namespace tessaly
