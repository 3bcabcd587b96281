#include "plots/trace_polyline.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QPoint>

#include "platform/drawing_surface.h"
#include "platform/picture_box.h"
#include "render/line_primitives.h"

namespace tessaly {
namespace {

// The device pixel of a world point, rounded as the surface's Line rounds it.
QPoint DevicePixel(const platform::DrawingSurface& target, float x, float y) {
  return {static_cast<int>(std::nearbyint(target.DeviceX(x))),
          static_cast<int>(std::nearbyint(target.DeviceY(y)))};
}

// A long trace puts many consecutive points into one device pixel column. There they are
// joined by vertical segments, whose pixels together are the column's span from the lowest to
// the highest of them; a one-pixel solid pen without antialiasing sets the same span when the
// run goes through its first, lowest, highest and last points only. So the picture stays
// pixel for pixel while the segments drawn fall from one per point to at most three per
// column. Dashed or wide pens depend on every segment's own start and length, and a printer
// page records each segment drawn: those are joined point by point.
bool JoinsByColumns(platform::DrawingSurface& target) {
  return target.DrawWidth() == 1 && target.DrawStyle() == platform::kDrawSolid &&
         dynamic_cast<platform::PictureBox*>(&target) != nullptr;
}

// The points the polyline has to pass through: of every run of consecutive points in one
// column, its first, its lowest, its highest and its last, in the order of the run.
std::vector<QPoint> ColumnRunPoints(const platform::DrawingSurface& target, const float* x,
                                    const float* y, std::size_t first, std::size_t last) {
  std::vector<QPoint> kept;
  QPoint run_first = DevicePixel(target, x[first], y[first]);
  QPoint run_last = run_first;
  int low = run_first.y(), high = run_first.y();
  const auto close_run = [&] {
    kept.push_back(run_first);
    // The ends of the column's span, unless the run's first or last point already is one.
    if (low != run_first.y() && low != run_last.y())
      kept.emplace_back(run_first.x(), low);
    if (high != run_first.y() && high != run_last.y())
      kept.emplace_back(run_first.x(), high);
    if (run_last != run_first)
      kept.push_back(run_last);
  };
  for (std::size_t k = first + 1; k <= last; ++k) {
    const QPoint point = DevicePixel(target, x[k], y[k]);
    if (point.x() != run_first.x()) {
      close_run();
      run_first = run_last = point;
      low = high = point.y();
      continue;
    }
    run_last = point;
    low = std::min(low, point.y());
    high = std::max(high, point.y());
  }
  close_run();
  return kept;
}

} // namespace

void DrawTracePolyline(platform::DrawingSurface& target, const float* x, const float* y,
                       std::size_t first, std::size_t last) {
  target.CurrentX(x[first]);
  target.CurrentY(y[first]);
  if (last <= first)
    return;
  if (!JoinsByColumns(target)) {
    for (std::size_t k = first + 1; k <= last; ++k)
      graphics::PlotLineTo(&target, x[k], y[k]);
    return;
  }
  const std::vector<QPoint> kept = ColumnRunPoints(target, x, y, first, last);
  const uint32_t colour = target.ForeColor();
  if (kept.size() == 1) // every point on one pixel: a segment of no length
    target.DeviceSegment(kept[0], kept[0], colour, 1, platform::kDrawSolid);
  for (std::size_t k = 1; k < kept.size(); ++k)
    target.DeviceSegment(kept[k - 1], kept[k], colour, 1, platform::kDrawSolid);
  target.CurrentX(x[last]);
  target.CurrentY(y[last]);
}

} // namespace tessaly
