/*
 * Turns the rows' extents and the chosen fitting into the world window of the plan picture.
 * CloseUpFittingOf picks the fitting, FitCloseUpWindow hands the input to one of four helpers, and
 * each returns a region in the picture's proportions to which the margin is then added. Only the
 * region's xmin, ymax, width and height are read at the end, so a helper may leave xmax or ymin
 * behind. The picture's width and height are divisors and must not be zero. The grid spacing and
 * its caption are worked out separately from the window's height.
 */
#include "scatterers/close_up_window.h"

#include <array>
#include <cmath>

namespace tessaly {
namespace {

constexpr uint8_t kVorNavaid = 2;
constexpr double kFeetPerNauticalMile = 6076;

// The region to show: its left and top edges with its width and height.
struct Region {
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  double width = 0, height = 0;
};

// Rows 1000 wide and 800 high in a picture twice as wide as high need a width of 1600, so xmin
// moves from 0 to 500 - 800 = -300.
Region FitScatterers(const CloseUpFitInput& in) {
  const CloseUpExtents& e = in.extents;
  Region r{
      e.dblMinX, e.dblMaxX, e.dblMinY, e.dblMaxY, e.dblMaxX - e.dblMinX, e.dblMaxY - e.dblMinY};
  const double pw = in.picture_width;
  const double ph = in.picture_height;
  // The rows' aspect against the picture's decides which side grows, so the grown side
  // always holds the rows.
  if (r.width * ph > r.height * pw) {
    const double grown = ph / pw * r.width;
    r.ymin = r.ymin + r.height / 2 - grown / 2;
    r.ymax = r.ymin + grown;
    r.height = grown;
  } else {
    const double grown = pw / ph * r.height;
    r.xmin = r.xmin + r.width / 2 - grown / 2;
    r.width = grown;
  }
  return r;
}

// Stretches the extents to the station, notes the moved sides in `status`, then widens or
// heightens the result about its middle. Rows 0 to 1000 by 0 to 500 with a station at -100, -100
// give 1100 by 600. A width of 1100 would fill only 550 of height, so the width becomes 1200 and
// xmin 450 - 600 = -150.
Region FitVorStation(const CloseUpFitInput& in, uint8_t& status) {
  const CloseUpExtents& e = in.extents;
  Region r{e.dblMinX, e.dblMaxX, e.dblMinY, e.dblMaxY};
  if (r.xmin > in.station_east) {
    r.xmin = in.station_east;
    status |= 1;
  }
  if (r.xmax < in.station_east) {
    r.xmax = in.station_east;
    status |= 2;
  }
  if (r.ymin > in.station_north) {
    r.ymin = in.station_north;
    status |= 4;
  }
  if (r.ymax < in.station_north) {
    r.ymax = in.station_north;
    status |= 8;
  }
  const double pw = in.picture_width;
  const double ph = in.picture_height;
  r.width = r.xmax - r.xmin;
  // The middles are taken before any side changes, since the branches below overwrite the sides
  // they are made from.
  const double cx = r.xmin + r.width / 2;
  r.height = r.ymax - r.ymin;
  const double cy = r.ymin + r.height / 2;
  const double fitted_height = ph / pw * r.width;
  const double fitted_width = pw / ph * r.height;
  // A station on the only row point leaves nothing to scale, so one nautical mile is shown to
  // either side of it, converted from feet to plan units.
  if (r.height == 0 && r.width == 0) {
    const double mile = kFeetPerNauticalMile / in.feet_per_unit;
    r.xmin = cx - mile;
    r.xmax = cx + mile;
    r.width = r.xmax - r.xmin;
    r.height = ph / pw * r.width;
    r.ymax = cy + r.height / 2;
  } else if (r.height == 0) {
    r.height = ph / pw * r.width;
    r.ymax = cy + r.height / 2;
  } else if (r.width == 0) {
    r.width = pw / ph * r.height;
    r.xmin = cx - r.width / 2;
  } else if (fitted_height < r.height) {
    r.width = fitted_width;
    r.xmin = cx - fitted_width / 2;
  } else if (fitted_width < r.width) {
    r.height = fitted_height;
    r.ymax = cy + fitted_height / 2;
  }
  return r;
}

// Takes a point into [low, high] with a tenth of its distance from the origin to spare,
// so the point is inside whatever its sign.
void TakeIn(double& low, double& high, double point) {
  // With low at 100, a point at -1000 takes it to -1100. A point at 0 gets no slack here, and a
  // point already inside changes nothing.
  if (low > point)
    low = point - 0.1 * std::abs(point);
  else if (high < point)
    high = point + 0.1 * std::abs(point);
}

Region FitArrays(const CloseUpFitInput& in) {
  const CloseUpExtents& e = in.extents;
  Region r{e.dblMinX, e.dblMaxX, e.dblMinY, e.dblMaxY};
  TakeIn(r.xmin, r.xmax, in.course_x);
  TakeIn(r.ymin, r.ymax, in.course_y);
  if (in.capture_effect == 1) {
    TakeIn(r.xmin, r.xmax, in.clearance_x);
    TakeIn(r.ymin, r.ymax, in.clearance_y);
  }
  const double pw = in.picture_width;
  const double ph = in.picture_height;
  r.width = r.xmax - r.xmin;
  r.height = r.ymax - r.ymin;
  double fitted_height = ph / pw * r.width;
  double fitted_width = pw / ph * r.height;
  // Both fitted sizes are divisors below. A region without width or height would make one of them
  // zero.
  if (fitted_height == 0)
    fitted_height = 0.00001;
  if (fitted_width == 0)
    fitted_width = 0.00001;
  // Away from the zero case the ratios are reciprocals, so the larger one tells which way the
  // region is too long for the picture. For 1600 by 100 in a 2 to 1 picture they are 8 and 0.125,
  // and the height grows to 800.
  const double width_ratio = r.width / fitted_width;
  const double height_ratio = r.height / fitted_height;
  const auto fit_width = [&r](double across) {
    const double cx = (r.xmax - r.xmin) / 2 + r.xmin;
    r.xmin = cx - across / 2;
    r.xmax = cx + across / 2;
    r.width = r.xmax - r.xmin;
  };
  const auto fit_height = [&r](double across) {
    const double cy = (r.ymax - r.ymin) / 2 + r.ymin;
    r.ymin = cy - across / 2;
    r.ymax = cy + across / 2;
    r.height = r.ymax - r.ymin;
  };
  if (height_ratio < width_ratio) {
    if (fitted_height >= r.height) {
      fit_height(fitted_height);
    } else {
      fitted_width = std::abs(pw / ph * fitted_height);
      fit_width(fitted_width);
    }
  } else {
    if (fitted_width >= r.width) {
      fit_width(fitted_width);
    } else {
      fitted_height = std::abs(ph / pw * fitted_width);
      fit_height(fitted_height);
    }
  }
  return r;
}

Region FitManual(const CloseUpFitInput& in) {
  Region r;
  // Half of the width before the margin: 2.4 is twice the 1.2 that FitCloseUpWindow multiplies by,
  // so the picture's current width comes back unchanged.
  r.xmin = in.zoom_centre_x - in.scale_width / 2.4;
  r.xmax = in.zoom_centre_x + in.scale_width / 2.4;
  r.width = r.xmax - r.xmin;
  r.height = in.picture_height / in.picture_width * r.width;
  r.ymax = in.zoom_centre_y + r.height / 2;
  return r;
}

} // namespace

CloseUpFitting CloseUpFittingOf(bool auto_zoom, bool scat_chosen, uint8_t navaid_type) {
  if (!auto_zoom)
    return CloseUpFitting::Manual;
  if (scat_chosen)
    return CloseUpFitting::Scatterers;
  return navaid_type == kVorNavaid ? CloseUpFitting::FullVor : CloseUpFitting::Full;
}

CloseUpWindow FitCloseUpWindow(const CloseUpFitInput& input) {
  CloseUpWindow window;
  Region r;
  switch (input.fitting) {
  case CloseUpFitting::Scatterers:
    r = FitScatterers(input);
    break;
  case CloseUpFitting::FullVor:
    r = FitVorStation(input, window.zoom_status);
    break;
  case CloseUpFitting::Full:
    r = FitArrays(input);
    break;
  case CloseUpFitting::Manual:
    window.clear_zoomed_by_hand = true;
    r = FitManual(input);
    break;
  }
  // A smaller region leaves `set` false, but the zoom status and the manual flag are still
  // returned.
  if (r.height > 0.1 && r.width > 0.1) {
    window.set = true;
    window.scale_left = static_cast<float>(r.xmin - 0.1 * r.width);
    window.scale_width = static_cast<float>(1.2 * r.width);
    window.scale_top = static_cast<float>(r.ymax + 0.1 * r.height);
    // Negative because the scale starts at the top edge and y falls on the way down. A region of
    // 1000 by 500 from the origin gives left -100, width 1200, top 550 and height -600.
    window.scale_height = static_cast<float>(-1.2 * r.height);
  }
  return window;
}

double CloseUpGridSpacing(double scale_height) {
  struct Step {
    double at_least;
    double spacing;
  };
  // The thresholds must stay in falling order, as the first one reached wins: 9999.5 misses 10000
  // and takes the 1000 of the 4000 step.
  static constexpr std::array<Step, 12> kSteps{{{200000, 50000},
                                                {100000, 10000},
                                                {30000, 5000},
                                                {10000, 2000},
                                                {4000, 1000},
                                                {2000, 500},
                                                {1000, 200},
                                                {500, 100},
                                                {100, 20},
                                                {50, 10},
                                                {20, 5},
                                                {10, 2}}};
  const double a = std::abs(scale_height);
  for (const Step& step : kSteps)
    if (a >= step.at_least)
      return step.spacing;
  return 1;
}

std::string CloseUpScaleCaption(double spacing, uint8_t bytDistUnits) {
  const char* unit = bytDistUnits == 0   ? "ft"
                     : bytDistUnits == 1 ? "m"
                     : bytDistUnits == 2 ? "nmi"
                                         : "";
  return "1 = " + std::to_string(std::lround(spacing)) + unit;
}

} // namespace tessaly
