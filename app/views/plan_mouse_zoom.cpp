/*
 * Stateless arithmetic behind three manual zoom gestures: a rubber-band box, a drag that shifts
 * the factor, and a button step that halves or doubles it. Results come back by value, and
 * applying them is left to the caller.
 */
#include "views/plan_mouse_zoom.h"

#include <cmath>

namespace tessaly {

namespace {

constexpr float kMaxDraggedFactor = 100;
constexpr float kMinDraggedFactor = 0.0001f;
constexpr double kDragGain = 6;
constexpr double kNarrowestWindow = 5;
constexpr double kWidestWindow = 200000;

} // namespace

PlanZoomBox ZoomBoxFromDrag(float down_x, float down_y, float x, float y, double aspect) {
  const double w = std::fabs(static_cast<double>(x) - down_x);
  const double h = std::fabs(static_cast<double>(y) - down_y);
  // A tie goes to the height, so a click yields an empty box.
  if (h >= w)
    return {down_x, down_y, h * aspect, h};
  return {down_x, down_y, w, w / aspect};
}

float ZoomFactorAfterDrag(float factor, float down_x, float down_y, float x, float y,
                          double scale_width, double scale_height) {
  const double half_diagonal = std::hypot(scale_width / 2, scale_height / 2);
  const double drag = std::hypot(static_cast<double>(x) - down_x, static_cast<double>(y) - down_y);
  // In an 800 by 600 window a drag of 50 gives 50 / 500 * 6 = 0.6.
  const double change = drag / half_diagonal * kDragGain;
  if (x > down_x && y > down_y) {
    factor = static_cast<float>(factor + change);
    if (factor > kMaxDraggedFactor)
      factor = kMaxDraggedFactor;
  } else if (x < down_x && y < down_y) {
    factor = static_cast<float>(factor - change);
    if (factor <= 0)
      factor = kMinDraggedFactor;
  }
  return factor;
}

ZoomStep ZoomButtonStep(int index, float factor, double scale_width) {
  if (index == 0) {
    const ZoomStep in{factor / 2, scale_width / 2};
    // Factor and width are kept or changed together; a width of exactly 5 still passes.
    return in.width < kNarrowestWindow ? ZoomStep{factor, scale_width} : in;
  }
  const ZoomStep out{factor * 2, scale_width * 2};
  return out.width > kWidestWindow ? ZoomStep{factor, scale_width} : out;
}

} // namespace tessaly
