// Grid lines, the window frame and the axes with their ticks and tick labels.
#include <algorithm>
#include <cmath>

#include "common/run_time_error.h"
#include "platform/drawing_surface.h"
#include "plots/approach_plot.h"
#include "plots/tick_label_text.h"
#include "render/drawing_error.h"
#include "render/line_primitives.h"

namespace tessaly {

namespace {

// More grid lines or ticks than pixels on any target is no drawing: stop there, and where
// the increment is lost against the size of the values.
constexpr int kMaxSteps = 10000;
// From the axis line to the near edge of a Y tick label: half a tick and a gap.
constexpr double kLabelOffsetPixels = 7.5;

// The increment with the sign of its axis direction.
double Directed(double increment, double from, double to) {
  const double size = std::fabs(increment);
  return to < from ? -size : size;
}

double Fix(double value) { return std::trunc(value); }

// The window's edges are Singles: an edge on a tick of a fine scale (a deviation in DDM) may
// lie a hair beside the tick, which must still be drawn at either end.
constexpr double kEdgeTicks = 1e-4;

// Ticks from start to end: a count of increments within a hair of a whole number is that one.
double SnappedTicks(double ticks) {
  const double whole = std::nearbyint(ticks);
  return std::fabs(ticks - whole) < kEdgeTicks ? whole : ticks;
}

// A zoomed window can be narrower than the stored increment, which would leave the axis
// without a single number: such a window steps by the largest 1/2, 1/5, 1/10 ... of the
// increment that puts at least two ticks in it. A window wide enough keeps the increment.
double ShownIncrement(double increment, double extent) {
  const double wide = std::fabs(extent);
  if (increment == 0 || std::fabs(increment) < wide)
    return increment;
  constexpr double kSubdivisions[] = {2, 5, 10};
  for (double decade = 1; decade < 1e12; decade *= 10) {
    for (const double subdivision : kSubdivisions) {
      const double step = increment / (subdivision * decade);
      if (2 * std::fabs(step) <= wide)
        return step;
    }
  }
  return increment;
}

// Single-precision steps from the first multiple of the increment to the far edge.
template <typename Draw> void StepSingle(float increment, float from, float to, Draw draw) {
  float at = static_cast<float>(increment * Fix(from / increment));
  for (int step = 0; step < kMaxSteps; ++step) {
    if (increment > 0 ? at > to : at < to)
      return;
    draw(at);
    const float next = at + increment;
    if (next == at)
      return;
    at = next;
  }
}

} // namespace

void ApproachPlot::DrawGrid(platform::DrawingSurface* objTarget, double sngXInc, double sngYInc,
                            bool blnXGridOn, bool blnYGridOn) {
  platform::DrawingSurface& target = graphics::Checked(objTarget);
  PlotSettings& plot = state_.udtPlotSettings;
  const float left = model_.sngWindowLeft(), right = model_.sngWindowRight();
  const float bottom = model_.sngWindowBottom(), top = model_.sngWindowTop();
  if (sngXInc == 0) {
    sngXInc = dblWindowWidth == 0 ? 1 : dblWindowWidth / 10;
    plot.dblXInc = sngXInc;
  }
  if (sngYInc == 0) {
    sngYInc = dblWindowHeight == 0 ? 1 : dblWindowHeight / 10;
    plot.dblYInc[1] = sngYInc;
  }
  const auto x_increment =
      static_cast<float>(Directed(ShownIncrement(sngXInc, dblWindowWidth), left, right));
  const auto y_increment =
      static_cast<float>(Directed(ShownIncrement(sngYInc, dblWindowHeight), bottom, top));
  const uint32_t colour = target.ForeColor();
  target.ForeColor(static_cast<uint32_t>(lngGridColor));
  target.DrawStyle(platform::kDrawDot);
  if (blnXGridOn && std::fabs(x_increment) < std::fabs(dblWindowWidth)) {
    StepSingle(x_increment, left, right,
               [&](float x) { graphics::PlotLine(objTarget, x, bottom, x, top); });
  }
  if (blnYGridOn && std::fabs(y_increment) < std::fabs(dblWindowHeight)) {
    StepSingle(y_increment, bottom, top,
               [&](float y) { graphics::PlotLine(objTarget, left, y, right, y); });
  }
  target.DrawStyle(platform::kDrawSolid);
  target.ForeColor(0);
  graphics::PlotLine(objTarget, left, bottom, right, bottom);
  graphics::PlotLine(objTarget, right, bottom, right, top);
  graphics::PlotLine(objTarget, right, top, left, top);
  graphics::PlotLine(objTarget, left, top, left, bottom);
  target.ForeColor(colour);
}

void ApproachPlot::DrawAxis(platform::DrawingSurface* objTarget, uint8_t bytAxis, float sngPos,
                            double sngInc, bool blnAxisOn, bool blnTicksOn) {
  platform::DrawingSurface& target = graphics::Checked(objTarget);
  const QFont saved = target.Font();
  QFont small = saved;
  small.setPointSizeF(8);
  target.Font(small);
  try {
    const float left = model_.sngWindowLeft(), right = model_.sngWindowRight();
    const float bottom = model_.sngWindowBottom(), top = model_.sngWindowTop();
    const float pixel_x = PixelWidth(objTarget), pixel_y = PixelHeight(objTarget);
    const bool x_axis = bytAxis == 0;
    const float low = x_axis ? std::min(bottom, top) : std::min(left, right);
    const float high = x_axis ? std::max(bottom, top) : std::max(left, right);
    const float pos = std::clamp(sngPos, low, high);
    if (blnAxisOn) {
      if (x_axis)
        graphics::PlotLine(objTarget, left, pos, right, pos);
      else
        graphics::PlotLine(objTarget, pos, bottom, pos, top);
    }
    const double start = x_axis ? left : bottom;
    const double end = x_axis ? right : top;
    const double extent = x_axis ? dblWindowWidth : dblWindowHeight;
    const double shown_increment = ShownIncrement(sngInc, extent);
    if (blnTicksOn && shown_increment != 0 && std::fabs(shown_increment) < std::fabs(extent)) {
      const double increment = Directed(shown_increment, start, end);
      double at = increment * Fix(SnappedTicks(start / increment));
      const double last = end + increment * kEdgeTicks;
      for (int step = 0; step < kMaxSteps && (increment > 0 ? at <= last : at >= last); ++step) {
        const QString label = QString::fromStdString(TickLabelText(at, increment));
        const double label_width = TextWidthUnits(objTarget, label);
        const double label_height = TextHeightUnits(objTarget, label);
        const auto tick = static_cast<float>(at);
        if (x_axis) {
          graphics::PlotLine(objTarget, tick, pos - 2.5f * pixel_y, tick, pos + 2.5f * pixel_y);
          // Centred under its tick, but never past either end of the window: there the
          // label would be clipped or run into the numbers of the axis beside it.
          double label_left = tick - label_width / 2;
          const double first = std::min<double>(left, right), last = std::max<double>(left, right);
          if (label_width > 0 && label_width < last - first)
            label_left = std::clamp(label_left, first, last - label_width);
          target.CurrentX(label_left);
          target.CurrentY(pos + 2.5 * pixel_y);
          DrawTextBox(objTarget, label.toStdString(), 2);
        } else {
          graphics::PlotLine(objTarget, pos - 2.5f * pixel_x, tick, pos + 2.5f * pixel_x, tick);
          // The same gap on either side of the axis: a label turned inside the window must
          // not start under the tick, or the tick hides its minus sign.
          double label_left = pos - kLabelOffsetPixels * pixel_x - label_width;
          if ((label_left - left) * (right - left) < 0) {
            label_left = pos + kLabelOffsetPixels * pixel_x;
            // Inside the window the grid line runs on through the gap between tick and label,
            // and a dash there reads as a minus sign ("-50" for 50): the gap is cleared.
            target.Line(pos + 2.5 * pixel_x, tick - pixel_y, label_left, tick + pixel_y,
                        target.BackColor(), platform::LineShape::FilledBox);
          }
          target.CurrentX(label_left);
          target.CurrentY(tick - label_height / 2);
          DrawTextBox(objTarget, label.toStdString(), 1);
        }
        const double next = at + increment;
        if (next == at)
          break;
        at = next;
      }
    }
  } catch (const RunTimeError&) {
    ProgramError().Clear();
  } catch (const graphics::DrawingError&) {
  }
  target.Font(saved);
}

} // namespace tessaly
