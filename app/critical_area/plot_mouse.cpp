/*
 * Turns pixel positions on the plot into new window limits, a hold-line reading or a changed
 * picture part. Zoom and pan write the limits and scale modes into the caller's PlotSettings and
 * have GridStepsForSpans renew the grid steps; a flat zoom box clears the limits instead. The
 * reading only looks: it scans one pixel row and converts the hit back to plot units. No state is
 * kept between calls.
 */
#include "critical_area/plot_mouse.h"

#include <algorithm>
#include <cmath>

#include "common/geometry.h"
#include "common/number_text.h"

namespace tessaly {

bool InsideArea(const CritPlotArea& area, float t, float u) {
  return t >= area.sngAreaLeft && t <= area.sngAreaRight && u >= area.sngAreaTop &&
         u <= area.sngAreaBottom;
}

void ApplyZoomBox(PlotSettings& plot, const CritPlotArea& area, float t0, float u0, float t1,
                  float u1) {
  // std::clamp needs ordered bounds, so left must not exceed right, nor top exceed bottom.
  const auto press = [&](float& t, float& u) {
    t = std::clamp(t, area.sngAreaLeft, area.sngAreaRight);
    u = std::clamp(u, area.sngAreaTop, area.sngAreaBottom);
  };
  press(t0, u0);
  press(t1, u1);
  // A box flat in one direction would leave an axis of no span, which no grid can be drawn
  // on: it counts as the click it nearly was.
  if (t0 == t1 || u0 == u1) {
    // A box lying wholly beyond one edge also ends here, because pressing puts both its corners on
    // that edge.
    plot.bytCritXScaleMode = 0;
    plot.bytCritYScaleMode = 0;
    plot.dblCritXLeft = plot.dblCritXRight = 0;
    plot.dblCritYBottom = plot.dblCritYTop = 0;
    return;
  }
  float xl = 0, yb = 0, xr = 0, yt = 0;
  // Rows grow downwards, so the larger u belongs to the lower limit; min and max make the drag
  // direction irrelevant.
  AreaToPlot(plot, area, std::min(t0, t1), std::max(u0, u1), xl, yb);
  AreaToPlot(plot, area, std::max(t0, t1), std::min(u0, u1), xr, yt);
  plot.bytCritXScaleMode = 1;
  plot.bytCritYScaleMode = 1;
  plot.dblCritXLeft = xl;
  plot.dblCritXRight = xr;
  plot.dblCritYBottom = yb;
  plot.dblCritYTop = yt;
  GridStepsForSpans(xl, xr, yb, yt, plot.dblCritXInc, plot.dblCritYInc);
}

void ApplyPan(PlotSettings& plot, const CritPlotArea& area, float t0, float u0, float t1,
              float u1) {
  // Both shifts use the spans before any limit changes. The signs differ because X grows with the
  // column while Y falls with the row.
  const double dx =
      (t0 - t1) * (plot.dblCritXRight - plot.dblCritXLeft) / static_cast<double>(area.sngAreaWidth);
  const double dy = (u1 - u0) * (plot.dblCritYTop - plot.dblCritYBottom) /
                    static_cast<double>(area.sngAreaHeight);
  plot.bytCritXScaleMode = 1;
  plot.bytCritYScaleMode = 1;
  plot.dblCritXLeft += dx;
  plot.dblCritXRight += dx;
  plot.dblCritYBottom += dy;
  plot.dblCritYTop += dy;
  GridStepsForSpans(plot.dblCritXLeft, plot.dblCritXRight, plot.dblCritYBottom, plot.dblCritYTop,
                    plot.dblCritXInc, plot.dblCritYInc);
}

std::string HoldLineText(double level, double setback, int bytDistUnits) {
  const char* mark = "'";
  switch (bytDistUnits) {
  case 1:
    mark = "m";
    break;
  case 2:
    mark = "nmi";
    break;
  case 4:
    mark = "km";
    break;
  default:
    break;
  }
  return "All. Tol. of " + FormatWithPattern(level, "##0.0") +
         "% = " + FormatWithPattern(setback, "####0.0") + " " + mark + " Hold-Line Setback";
}

HoldLineReading ReadHoldLine(const PlotSettings& plot, const CritPlotArea& area, float t, float u,
                             std::int32_t backColour,
                             const std::function<std::int32_t(int)>& pixelAt, int bytDistUnits) {
  HoldLineReading r;
  if (!InsideArea(area, t, u)) {
    return r;
  }
  r.inside = true;
  r.x = area.sngAreaLeft;
  // Rounding inwards at both ends keeps the scan on whole columns inside the area.
  const auto left = static_cast<int>(std::ceil(area.sngAreaLeft));
  for (auto x = static_cast<int>(std::floor(area.sngAreaRight)); x >= left; --x) {
    // The mask drops the top byte of the pixel only, so backColour must come without one to match.
    const std::int32_t c = pixelAt(x) & 0xFFFFFF;
    if (c != backColour && (c == 0xFF || c == 0xFF0000)) {
      r.crossing = true;
      r.x = static_cast<float>(x);
      break;
    }
  }
  if (r.crossing) {
    const double level = plot.dblCritYBottom + (area.sngAreaBottom - u) / area.sngAreaHeight *
                                                   (plot.dblCritYTop - plot.dblCritYBottom);
    const double setback = plot.dblCritXLeft + (r.x - area.sngAreaLeft) / area.sngAreaWidth *
                                                   (plot.dblCritXRight - plot.dblCritXLeft);
    r.text = HoldLineText(level, setback, bytDistUnits);
  }
  return r;
}

void MovePictureSource(PictureSource& src, double dx, double dy) {
  // Subtracting moves the shown part against the drag, so the picture follows the pointer.
  src.x -= std::lround(dx);
  src.y -= std::lround(dy);
}

void StretchPictureSource(PictureSource& src, double dx, double dy, bool keepAspect) {
  if (!keepAspect) {
    src.w -= std::lround(dx);
    src.h -= std::lround(dy);
    return;
  }
  double d = std::hypot(dx, dy);
  // One negative direction is enough to make the whole drag negative, which enlarges the part.
  if (dx < 0 || dy < 0) {
    d = -d;
  }
  // A part without height would divide by zero, so it counts as square.
  const double ratio = src.h == 0 ? 1.0 : static_cast<double>(src.w) / static_cast<double>(src.h);
  src.w -= std::lround(d * ratio);
  src.h -= std::lround(d);
}

} // namespace tessaly
