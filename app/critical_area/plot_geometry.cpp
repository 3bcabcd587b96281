// Plot area, transforms and grid positions of the critical-area plot.
#include "critical_area/plot_geometry.h"

#include <algorithm>
#include <cmath>

#include "critical_area/study_rows.h"

namespace tessaly {
namespace {

// A point exactly on an edge must stay visible although the single-precision factor may
// put it a hair beyond.
constexpr float kEdgeSlack = 1e-3F;

// Refuses only exactly equal limits, since a zero range has no pixel factor and no grid. A
// reversed axis, such as 0 down to -120, passes and simply yields a negative factor.
void NeedRange(double lo, double hi) {
  if (hi - lo == 0) {
    throw PlotDataFault("an axis of the plot has equal limits");
  }
}

} // namespace

// A scale width of 11000 puts the left edge at 11 * 0.1 * 66 = 72.6 pixels and the right edge at
// 704.22. Width and height are taken from the already rounded float edges, so that edge plus
// extent agrees with the opposite edge.
CritPlotArea PlotAreaOf(double ScaleLeft, double ScaleTop, double ScaleWidth, double ScaleHeight) {
  CritPlotArea a;
  a.sngAreaTop = static_cast<float>(ScaleTop + ScaleHeight / 1000 * 0.09 * 66);
  a.sngAreaBottom = static_cast<float>(ScaleTop + ScaleHeight / 1000 * 0.6 * 66);
  a.sngAreaLeft = static_cast<float>(ScaleLeft + ScaleWidth / 1000 * 0.1 * 66);
  a.sngAreaRight = static_cast<float>(ScaleLeft + ScaleWidth / 1000 * 0.97 * 66);
  a.sngAreaWidth = a.sngAreaRight - a.sngAreaLeft;
  a.sngAreaHeight = a.sngAreaBottom - a.sngAreaTop;
  return a;
}

// Y is subtracted from the bottom edge because pixel Y grows downwards. With a window of -12000 to
// 2000 on an area from 72.6 to 704.22, x = -5000 is half way and lands at 388.41.
void PlotToArea(const PlotSettings& plot, const CritPlotArea& area, float x, float y, float& px,
                float& py, bool clamp) {
  NeedRange(plot.dblCritXLeft, plot.dblCritXRight);
  NeedRange(plot.dblCritYBottom, plot.dblCritYTop);
  const auto kx = static_cast<float>(area.sngAreaWidth / (plot.dblCritXRight - plot.dblCritXLeft));
  const auto ky = static_cast<float>(area.sngAreaHeight / (plot.dblCritYTop - plot.dblCritYBottom));
  px = static_cast<float>(area.sngAreaLeft + (x - plot.dblCritXLeft) * kx);
  py = static_cast<float>(area.sngAreaBottom - (y - plot.dblCritYBottom) * ky);
  if (clamp) {
    px = std::clamp(px, area.sngAreaLeft, area.sngAreaRight);
    py = std::clamp(py, area.sngAreaTop, area.sngAreaBottom);
    return;
  }
  // Only px carries the mark, even when the point lies outside in Y alone; py keeps its computed
  // value, so a caller has to test px before using either.
  if (px > area.sngAreaRight + kEdgeSlack || px < area.sngAreaLeft - kEdgeSlack ||
      py < area.sngAreaTop - kEdgeSlack || py > area.sngAreaBottom + kEdgeSlack) {
    px = kOutsideArea;
  }
}

// The linear inverse of PlotToArea, without a range check or clamping: a pixel outside the area
// yields a value beyond the window. The area must have a width and height other than 0, as both
// are divisors.
void AreaToPlot(const PlotSettings& plot, const CritPlotArea& area, float px, float py, float& x,
                float& y) {
  const auto fx = static_cast<float>((plot.dblCritXRight - plot.dblCritXLeft) / area.sngAreaWidth);
  const auto fy = static_cast<float>((plot.dblCritYTop - plot.dblCritYBottom) / area.sngAreaHeight);
  x = static_cast<float>(plot.dblCritXLeft + (px - area.sngAreaLeft) * fx);
  y = static_cast<float>(plot.dblCritYBottom - (py - area.sngAreaBottom) * fy);
}

// Compares in double precision with no edge slack, unlike PlotToArea. A NaN coordinate fails the
// comparisons and counts as outside.
bool InPlotWindow(const PlotSettings& plot, double x, double y) {
  const auto within = [](double v, double a, double b) {
    return std::min(a, b) <= v && v <= std::max(a, b);
  };
  return within(x, plot.dblCritXLeft, plot.dblCritXRight) &&
         within(y, plot.dblCritYBottom, plot.dblCritYTop);
}

namespace {

// The limits are sorted first because std::clamp needs lo <= hi, which a downward axis would
// break.
float Pressed(double v, double a, double b) {
  const auto lo = static_cast<float>(std::min(a, b));
  const auto hi = static_cast<float>(std::max(a, b));
  return std::clamp(static_cast<float>(v), lo, hi);
}

// Counting at least one pixel keeps the factor from becoming 0, because PlotToScreen divides by
// it. The units are not checked and must not be 0.
double PixelsPerUnit(double pixels, double units) { return std::max(pixels, 1.0) / units; }

} // namespace

// Scale units become device pixels first, the unit of the area: at 733 pixels for 11000 units,
// 5500 units from the left is pixel 366.5. AreaToPlot may then run past the window, so the result
// is pressed back into it.
void ScreenToPlot(const PlotSettings& plot, const CritPlotArea& area, const CritScale& scale,
                  float sx, float sy, float& x, float& y) {
  const auto px =
      static_cast<float>((sx - scale.ScaleLeft) * PixelsPerUnit(scale.PixelWidth, scale.ScaleWidth));
  const auto py =
      static_cast<float>((sy - scale.ScaleTop) * PixelsPerUnit(scale.PixelHeight, scale.ScaleHeight));
  AreaToPlot(plot, area, px, py, x, y);
  x = Pressed(x, plot.dblCritXLeft, plot.dblCritXRight);
  y = Pressed(y, plot.dblCritYBottom, plot.dblCritYTop);
}

// Clamping is on, so px cannot come back as kOutsideArea and be turned into a bogus screen
// position. A window with equal limits throws here through PlotToArea.
void PlotToScreen(const PlotSettings& plot, const CritPlotArea& area, const CritScale& scale,
                  float x, float y, float& sx, float& sy) {
  float px = 0, py = 0;
  PlotToArea(plot, area, x, y, px, py, true);
  sx = static_cast<float>(scale.ScaleLeft + px / PixelsPerUnit(scale.PixelWidth, scale.ScaleWidth));
  sy = static_cast<float>(scale.ScaleTop + py / PixelsPerUnit(scale.PixelHeight, scale.ScaleHeight));
}

std::vector<double> GridValues(double lo, double hi, double inc) {
  if (inc == 0) {
    throw PlotDataFault("an axis of the plot has an increment of 0");
  }
  NeedRange(lo, hi);
  // Bounds the number of values before the loop starts; exactly 32767 steps still pass.
  if (std::fabs((hi - lo) / inc) > 32767) {
    throw PlotDataFault("an axis of the plot has more than 32767 steps");
  }
  const auto m = static_cast<float>(std::max(std::fabs(hi), std::fabs(lo)));
  const auto s = static_cast<float>(std::fabs(inc));
  const auto flo = static_cast<float>(lo);
  const auto fhi = static_cast<float>(hi);
  std::vector<double> values;
  // Counted in steps rather than summed, so that a long axis does not drift off its grid;
  // the count starts just below the range, so a range far from 0 costs no idle steps.
  const double nearest = (lo <= 0 && hi >= 0) ? 0 : std::min(std::fabs(lo), std::fabs(hi));
  for (auto k = static_cast<long long>(std::max(0.0, std::floor(nearest / s) - 1));; ++k) {
    // For 1e6 to 1e6 + 3 with step 1, k starts at 999999. That value fails the range test below,
    // the next four are kept, and the loop ends at the first t above m.
    const float t = static_cast<float>(k) * s;
    if (t > m) {
      break;
    }
    for (const float v : {t, -t}) {
      if (std::min(flo, fhi) <= v && v <= std::max(flo, fhi)) {
        values.push_back(v);
      }
    }
  }
  return values;
}

} // namespace tessaly
