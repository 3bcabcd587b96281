/*
 * Maps points between the plot window and upward area pixels, and in that pixel measure places a
 * flyout's text beside its leader and builds aircraft outlines from tables of polar vertices.
 * Nothing is kept between calls: results depend on the arguments and the constant tables. Bearings
 * run clockwise from up, so the sine gives the x part of an offset and the cosine the y part.
 */
#include "critical_area/plot_annotation.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/geometry.h"
#include "critical_area/study_rows.h"

namespace tessaly {
namespace {

constexpr double kPi = 3.14159265358979;

// An outline vertex: its distance from the middle of the aircraft (only the ratio to the
// nose's matters) and its angle in degrees from the nose direction. Nose first, tail last,
// both on the axis.
struct OutlineVertex {
  float r;
  float deg;
};

// Vertices stand in drawing order, not sorted by angle: here 111.57 is followed by 107.97. Only
// one side is stored, and the other comes from negating the angle. The first distance becomes a
// divisor, so it must not be zero.
constexpr OutlineVertex k727[] = {
    {76.48F, 0},       {73, 2.59F},       {53.97F, 8.37F},   {25.23F, 18.15F},  {60.08F, 102.8F},
    {65.19F, 111.57F}, {24.26F, 107.97F}, {9.57F, 124.76F},  {16.16F, 148.81F}, {19.28F, 135.81F},
    {34.86F, 160.44F}, {35.53F, 171.37F}, {49.13F, 177.34F}, {67.67F, 162.55F}, {73.74F, 164.03F},
    {64.58F, 178.42F}, {72.84F, 180}};
constexpr OutlineVertex k747[] = {
    {115.4F, 0},        {110.37F, 2.67F},   {80.14F, 8.13F},    {55.63F, 11.75F},
    {46.83F, 48.96F},   {55.28F, 39.72F},   {61.35F, 46.13F},   {49.6F, 63.1F},
    {65.36F, 87.76F},   {66.69F, 78.29F},   {76.02F, 79.74F},   {74.96F, 93.73F},
    {108.19F, 107.74F}, {113.93F, 114.02F}, {43.25F, 102.38F},  {11.33F, 90},
    {50.74F, 167.1F},   {77.62F, 174.67F},  {111.45F, 160.56F}, {120.23F, 162.03F},
    {105.14F, 178.63F}, {115.4F, 180}};
constexpr OutlineVertex k767[] = {
    {79.59F, 0},       {72.99F, 3.99F},   {59.87F, 8.13F},   {27.58F, 17.89F},  {26.77F, 55.31F},
    {34.25F, 39.98F},  {40.22F, 49.27F},  {31.87F, 73.01F},  {81.99F, 106.19F}, {83.64F, 111.37F},
    {25.79F, 113.19F}, {13.22F, 140.17F}, {42.34F, 168.46F}, {53.66F, 173.66F}, {78.94F, 157.29F},
    {84.43F, 158.84F}, {72.84F, 178.43F}, {79.59F, 180}};

// The spans refer to tables with static storage, so they outlive the call. A choice without a
// table, kFlyoutText included, gives an empty span, which must be tested before front() is used.
std::span<const OutlineVertex> OutlineTable(int choice) {
  switch (choice) {
  case kOutline727:
    return k727;
  case kOutline747:
    return k747;
  case kOutline767:
    return k767;
  default:
    return {};
  }
}

// The range is a divisor in PlotToAreaUp. Only exactly equal limits throw; reversed limits pass
// and mirror the axis.
void NeedRange(double lo, double hi) {
  if (hi - lo == 0) {
    throw PlotDataFault("an axis of the plot has equal limits");
  }
}

} // namespace

// The window's bottom edge maps to sngAreaTop and larger Y adds to it. With X limits -1000 and
// 1000, left 100 and width 600, x = 0 gives 100 + 0.5 * 600 = 400. Points outside the window are
// extrapolated, not clamped: -1500 gives -50.
void PlotToAreaUp(const PlotSettings& plot, const CritPlotArea& area, float x, float y, float& ax,
                  float& ay) {
  NeedRange(plot.dblCritXLeft, plot.dblCritXRight);
  NeedRange(plot.dblCritYBottom, plot.dblCritYTop);
  ax = static_cast<float>(area.sngAreaLeft + (x - plot.dblCritXLeft) /
                                                 (plot.dblCritXRight - plot.dblCritXLeft) *
                                                 area.sngAreaWidth);
  ay = static_cast<float>(area.sngAreaTop + (y - plot.dblCritYBottom) /
                                                (plot.dblCritYTop - plot.dblCritYBottom) *
                                                area.sngAreaHeight);
}

void AreaUpToPlot(const PlotSettings& plot, const CritPlotArea& area, float ax, float ay, float& x,
                  float& y) {
  x = static_cast<float>(plot.dblCritXLeft + (ax - area.sngAreaLeft) / area.sngAreaWidth *
                                                 (plot.dblCritXRight - plot.dblCritXLeft));
  y = static_cast<float>(plot.dblCritYBottom + (ay - area.sngAreaTop) / area.sngAreaHeight *
                                                   (plot.dblCritYTop - plot.dblCritYBottom));
}

AreaUpPoint FlyoutTextCorner(AreaUpPoint tip, double bearing, double width, double height) {
  const double tw = std::nearbyint(width);
  const double th = std::nearbyint(height);
  const double hh = std::nearbyint(th / 2);
  // The text's centre may lie up to a sideways and b upwards from the tip, which leaves a gap of
  // about hh beside the text and hh / 2 above or below it.
  const double a = std::nearbyint(tw / 2 + hh);
  const double b = std::nearbyint(1.5 * hh);
  const double reach = std::sqrt(a * a + b * b);
  // The circle of radius reach passes through the corners of the a by b box, so clamping puts the
  // centre on the box's edge. For 40 by 10 pixels at 45 degrees, reach is 26.25, ox is 18.56 and
  // oy is cut from 18.56 to 8.
  const double ox = std::clamp(reach * std::sin(bearing), -a, a);
  const double oy = std::clamp(reach * std::cos(bearing), -b, b);
  return {tip.x + ox - tw / 2, tip.y + oy + th / 2};
}

AircraftOutlineShape AircraftOutlineOf(int choice, AreaUpPoint nose, AreaUpPoint tail) {
  AircraftOutlineShape shape;
  const std::span<const OutlineVertex> table = OutlineTable(choice);
  const double length = std::hypot(nose.x - tail.x, nose.y - tail.y);
  // Set before the early return, so the heading is assigned even when there is no outline.
  shape.heading = AngleOfDelta(nose.y - tail.y, nose.x - tail.x);
  if (table.empty() || length == 0) {
    return shape;
  }
  const AreaUpPoint centre{(nose.x + tail.x) / 2, (nose.y + tail.y) / 2};
  // Half the axis over the nose's distance puts the first vertex exactly on the nose. The last one
  // meets the tail only if its distance is equal: on a 100 pixel axis the 727 reaches 50 * 72.84 /
  // 76.48 = 47.62 behind the middle.
  const double scale = length / 2 / table.front().r;
  for (const OutlineVertex& v : table) {
    const auto rad = static_cast<float>(v.deg * kPi / 180);
    const double reach = scale * v.r;
    shape.side1.push_back({centre.x + reach * std::sin(shape.heading + rad),
                           centre.y + reach * std::cos(shape.heading + rad)});
    shape.side2.push_back({centre.x + reach * std::sin(shape.heading - rad),
                           centre.y + reach * std::cos(shape.heading - rad)});
  }
  // Points at 10% to 90% of the axis, leaving out both ends. Dividing by 10.0 avoids an integer
  // division that would give 0 each time.
  for (int m = 1; m <= 9; ++m) {
    shape.fillPoints.push_back(
        {nose.x + m / 10.0 * (tail.x - nose.x), nose.y + m / 10.0 * (tail.y - nose.y)});
  }
  return shape;
}

} // namespace tessaly
