/*
 * Turns the bounding box of the outlines into the rectangle the plan shows. SetPlanViewWindow
 * copies the box into Edges, lets the fit for the zoom mode shape it to the picture's aspect,
 * writes it back and returns the scale with its margins. Because the box is both input and result,
 * the next call may start from an already fitted rectangle, and a fit must then leave it as it is.
 */
#include "views/plan_window.h"

#include <algorithm>
#include <cmath>

#include "common/run_time_error.h"
#include "common/shared_state.h"
#include "common/units.h"
#include "views/outline_gathering.h"
#include "views/plan_grid.h"

namespace tessaly {

namespace {

// The box as edges; right and top are single precision, as the store keeps them.
struct Edges {
  double left, right, bottom, top;
  double Width() const { return right - left; }
  double Height() const { return top - bottom; }
  // Rounding here, not only on the way back to the store, lets Width and Height work with the
  // value the store will hold.
  void Right(double value) { right = static_cast<float>(value); }
  void Top(double value) { top = static_cast<float>(value); }
  // The span is the whole new width, not an addition to it. The centre is taken before left moves,
  // since Width depends on left.
  void WidenWidth(double span) {
    const double centre = left + Width() / 2;
    left = centre - span / 2;
    Right(centre + span / 2);
  }
  void WidenHeight(double span) {
    const double centre = bottom + Height() / 2;
    bottom = centre - span / 2;
    Top(centre + span / 2);
  }
};

double Divided(double numerator, double denominator) {
  if (denominator == 0)
    RaiseRunTimeError(kErrDivisionByZero);
  return numerator / denominator;
}

void FitManual(Edges& e, const PlanWindowInput& in, double h_over_w) {
  // The visible width is 1.2 times the window, so half the window is the scale width over 2.4:
  // 13000 gives 5416.67 on each side, and 10833.33 times 1.2 is 13000 again. The incoming box
  // plays no part.
  e.left = in.view_centre_x - in.scale_width / 2.4;
  e.Right(in.view_centre_x + in.scale_width / 2.4);
  const double span = h_over_w * e.Width();
  e.bottom = in.view_centre_y - span / 2;
  e.Top(in.view_centre_y + span / 2);
}

void FitScatterers(Edges& e, double h_over_w, double w_over_h) {
  const double w = e.Width();
  const double h = e.Height();
  // The longer side is kept and the other is recomputed about its own centre. A box 100 wide and
  // 80 high in a 2:1 picture gets a height of 50, from 15 to 65 if it began at 0.
  if (w > h) {
    const double span = h_over_w * w;
    e.bottom = e.bottom + h / 2 - span / 2;
    e.Top(e.bottom + span);
  } else {
    const double span = w_over_h * h;
    e.left = e.left + w / 2 - span / 2;
    e.Right(e.left + span);
  }
}

// The arrays stretch the box to 1.1 times their own coordinate, then the origin joins it.
void FitLocalizerSite(Edges& e, const ScenarioRecord& s, double h_over_w, double w_over_h) {
  if (e.left > s.CourseArrayX)
    e.left = 1.1 * s.CourseArrayX;
  if (s.CourseArrayX > e.right)
    e.Right(1.1 * s.CourseArrayX);
  if (e.bottom > s.CourseArrayY)
    e.bottom = 1.1 * s.CourseArrayY;
  if (s.CourseArrayY > e.top)
    e.Top(1.1 * s.CourseArrayY);
  // The clearance array counts only when CaptureEffect is 1.
  if (s.CaptureEffect == 1) {
    if (e.left > s.ClearanceArrayX)
      e.left = 1.1 * s.ClearanceArrayX;
    else if (s.ClearanceArrayX > e.right)
      e.Right(1.1 * s.ClearanceArrayX);
    if (e.bottom > s.ClearanceArrayY)
      e.bottom = 1.1 * s.ClearanceArrayY;
    else if (s.ClearanceArrayY > e.top)
      e.Top(1.1 * s.ClearanceArrayY);
  }
  if (e.left > 0)
    e.left = 0;
  if (e.right < 0)
    e.Right(0);
  if (e.bottom > 0)
    e.bottom = 0;
  if (e.top < 0)
    e.Top(0);
  // The whole site holds the runway, which lies from the threshold back to its stop end.
  if (e.left > -s.RunwayLength)
    e.left = -s.RunwayLength;
  if (e.bottom > -s.RunwayWidth / 2.0)
    e.bottom = -s.RunwayWidth / 2.0;
  if (s.RunwayWidth / 2.0 > e.top)
    e.Top(s.RunwayWidth / 2.0);
  const double w = e.Width();
  const double h = e.Height();
  // a is the height that the width calls for, b the width that the height calls for. With w 12400,
  // h 150 and a 4:3 picture, a is 9300 and b 200, so the height grows to 9300.
  const double a = h_over_w * w;
  const double b = w_over_h * h;
  // The test for b comes first because a box of no height would otherwise divide w by zero.
  if (b == 0 || Divided(h, a) < w / b) {
    if (a < h)
      e.WidenWidth(std::abs(w_over_h * a));
    else
      e.WidenHeight(a);
  } else if (b < w) {
    e.WidenHeight(std::abs(h_over_w * b));
  } else {
    e.WidenWidth(b);
  }
}

// The station itself becomes an edge; a box shrunk to one point opens to a nautical mile
// on each side.
// The station stands inside the picture with its first range ring (1000 ft), not on its
// edge. A fixed margin keeps a repeated fit of the window it left the same.
void KeepStationInside(Edges& e, const ScenarioRecord& s, double feet_per_unit) {
  if (e.left == e.right && e.bottom == e.top)
    return; // the station alone opens to a nautical mile below
  // The ring is given in feet and the box in display units: at 3.28083989501 feet per unit the
  // margin is 304.8.
  const double margin = Divided(kVorRingSpacingFt, feet_per_unit);
  e.left = std::min(e.left, s.StationEast - margin);
  e.Right(std::max(e.right, s.StationEast + margin));
  e.bottom = std::min(e.bottom, s.StationNorth - margin);
  e.Top(std::max(e.top, s.StationNorth + margin));
}

void FitVorSite(Edges& e, const ScenarioRecord& s, double h_over_w, double w_over_h,
                double feet_per_unit) {
  KeepStationInside(e, s, feet_per_unit);
  if (e.left > s.StationEast)
    e.left = s.StationEast;
  if (s.StationEast > e.right)
    e.Right(s.StationEast);
  const double w = e.Width();
  const double cx = e.left + w / 2;
  const double a = h_over_w * w;
  if (e.bottom > s.StationNorth)
    e.bottom = s.StationNorth;
  if (s.StationNorth > e.top)
    e.Top(s.StationNorth);
  const double h = e.Height();
  const double cy = e.bottom + h / 2;
  const double b = w_over_h * h;
  // A box too tall for the picture widens about its centre; a box of no width lands here too.
  if (h != 0 && (w == 0 || a < h)) {
    e.left = cx - b / 2;
    e.Right(cx + b / 2);
  } else if (h != 0 && b < w) {
    const double span = h_over_w * w;
    e.bottom = cy - span / 2;
    // Reached when a one-point box, which KeepStationInside leaves alone, lies due east or west of
    // the station.
    e.Top(cy + span / 2);
  } else if (h == 0 && w != 0) {
    e.bottom = cy - a / 2;
    e.Top(cy + a / 2);
  } else if (h == 0) {
    const double half = Divided(kFeetPerNauticalMile, feet_per_unit);
    e.left = cx - half;
    e.Right(cx + half);
    const double span = h_over_w * e.Width();
    e.bottom = cy - span / 2;
    e.Top(cy + span / 2);
  }
}

} // namespace

PlanZoomMode PlanZoomModeOf(int auto_zoom_value, bool scat_selected) {
  if (auto_zoom_value != 1)
    return PlanZoomMode::Manual;
  return scat_selected ? PlanZoomMode::Scat : PlanZoomMode::Full;
}

std::optional<PlanScale> SetPlanViewWindow(udtOutlineStore& box, const PlanWindowInput& input,
                                           const ScenarioRecord& scenario, int32_t& state_bits) {
  // Both ratios are formed before the mode is looked at, so a picture without width or height
  // raises the error before the box or state_bits change.
  const double h_over_w = Divided(input.picture_height, input.picture_width);
  const double w_over_h = Divided(input.picture_width, input.picture_height);
  Edges e{box.dblMinX, box.sngMaxX, box.dblMinY, box.sngMaxY};
  switch (input.mode) {
  case PlanZoomMode::Manual:
    state_bits &= ~kStateZoomedByHand;
    FitManual(e, input, h_over_w);
    break;
  case PlanZoomMode::Scat:
    FitScatterers(e, h_over_w, w_over_h);
    break;
  case PlanZoomMode::Full:
    if (IsVorFamily(scenario.NavaidType))
      FitVorSite(e, scenario, h_over_w, w_over_h, input.feet_per_unit);
    else
      FitLocalizerSite(e, scenario, h_over_w, w_over_h);
    break;
  }
  // The box is stored before the size test, so it is replaced even when no scale is returned.
  box.dblMinX = e.left;
  box.sngMaxX = static_cast<float>(e.right);
  box.dblMinY = e.bottom;
  box.sngMaxY = static_cast<float>(e.top);
  const double w = e.Width();
  const double h = e.Height();
  // Written as a negated comparison so that a span that is not a number is rejected as well.
  if (!(h > 0.1 && w > 0.1))
    return std::nullopt;
  return PlanScale{e.left - 0.1 * w, e.top + 0.1 * h, 1.2 * w, -1.2 * h};
}

} // namespace tessaly
