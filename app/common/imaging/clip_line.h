// Clipping of plot segments against the plot rectangle, before they are drawn.
#pragma once

#include <cstdint>

namespace imaging {

// x1 of a segment that must not be drawn; any x1 at or above kHiddenLimit counts as hidden.
constexpr double kHiddenSegmentX = 999999;
constexpr double kHiddenLimit = 99999;
// Slope and intercept value for "none" (a vertical line, or the intercept of a flat one).
constexpr double kNoCoefficient = 999999;

// Slope and intercept of the line through two points: both kNoCoefficient when x1 = x2, the
// intercept kNoCoefficient when the slope is 0.
void LineCoefficients(double x1, double y1, double x2, double y2, double& slope, double& intercept);

// Clips the segment against xMin <= x <= xMax, yMin <= y <= yMax in one pass. When both ends
// lie beyond the same edge: mode 1 presses them onto that edge along the line, any other mode
// hides the segment (x1 = kHiddenSegmentX). A segment passing outside a corner is not rejected.
void ClipLine(double& x1, double& y1, double& x2, double& y2, double xMin, double xMax, double yMin,
              double yMax, std::uint8_t mode);

} // namespace imaging
