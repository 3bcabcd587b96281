/*
 * Converts mouse positions on a scanned polar plot into axis marks, scale marks, pattern values
 * and grid rows. Dragging the axis gives the azimuth offset, and the scale point gives the
 * amplitude per plot unit; `DigitisedPointOf` needs both in its calibration before a click means
 * anything. Its azimuth can then go to `DigitisedRow`, and its values to `DigitisedValueText`.
 * Since y grows downwards, the signs of the y differences decide which way angles turn. The
 * functions keep no state; the picture mover changes only the placement passed to it.
 */
#include "navaid/element_pattern_digitising.h"

#include <cmath>

#include "common/angles.h"
#include "common/geometry.h"
#include "common/imaging/clip_line.h"
#include "common/locale_seam.h"
#include "common/number_text.h"

namespace tessaly {
namespace {

constexpr double kScaleMarkerShare = 0.05; // of the plot's width
constexpr double kZoomStep = 1.1;

PlotSegment ClippedToPlot(PlotSegment segment, const PlotRect& plot) {
  imaging::ClipLine(segment.from.x, segment.from.y, segment.to.x, segment.to.y, plot.left,
                    plot.left + plot.width, plot.top, plot.top + plot.height, 1);
  return segment;
}

// The crossings of the line y = m x + b with the plot's top and bottom edges.
PlotSegment TopToBottom(double slope, double intercept, const PlotRect& plot) {
  // Solves x = (y - b) / m at both edges, so the slope must not be 0; the caller handles level
  // lines itself.
  const double bottom = plot.top + plot.height;
  return {{(plot.top - intercept) / slope, plot.top}, {(bottom - intercept) / slope, bottom}};
}

bool Within(double x, double y, double centre_x, double centre_y, double radius) {
  return std::hypot(x - centre_x, y - centre_y) <= radius;
}

} // namespace

AxisCross AxisCrossOf(PlotXY down, PlotXY pointer, const PlotRect& plot) {
  const double right = plot.left + plot.width;
  const double bottom = plot.top + plot.height;
  // A vertical drag has no finite slope, so it is answered before the division.
  if (pointer.x == down.x)
    return {{{pointer.x, plot.top}, {pointer.x, bottom}},
            {{plot.left, down.y}, {right, down.y}},
            false};
  const double slope = (pointer.y - down.y) / (pointer.x - down.x);
  AxisCross cross;
  cross.sloped = true;
  if (slope != 0) {
    cross.x_axis = TopToBottom(slope, pointer.y - slope * pointer.x, plot);
    // Square lines have slopes whose product is -1: a drag from (0, 0) to (100, 200) has slope 2,
    // so the Y axis gets -0.5.
    const double square_slope = -1 / slope;
    cross.y_axis = TopToBottom(square_slope, down.y - square_slope * down.x, plot);
  } else {
    const double toward = pointer.x > down.x ? right : plot.left;
    const double away = pointer.x > down.x ? plot.left : right;
    cross.x_axis = {{toward, down.y}, {away, down.y}};
    cross.y_axis = {{down.x, plot.top}, {down.x, bottom}};
  }
  // A nearly level line meets the top and bottom edges far outside the plot's sides: at slope 0.01
  // and height 1000 the ends lie 100000 apart in x.
  cross.x_axis = ClippedToPlot(cross.x_axis, plot);
  cross.y_axis = ClippedToPlot(cross.y_axis, plot);
  return cross;
}

std::optional<float> AzimuthOffsetOfAxis(PlotXY down, PlotXY release) {
  if (release.x == down.x && release.y == down.y)
    return std::nullopt;
  if (release.x == down.x)
    return release.y > down.y ? 270.0f : 90.0f;
  // A drag 300 right and 300 down gives 45 - 90 = -45, so 315. That direction lies 135 degrees
  // clockwise from up, and 135 + 315 - 360 is the wanted 90.
  double offset = AngleOfDelta(release.y - down.y, release.x - down.x) * kRadToDeg - 90;
  if (offset < 0)
    offset += 360;
  return static_cast<float>(offset);
}

ScaleMarker ScaleMarkerAt(PlotXY origin, PlotXY pointer, double plot_width) {
  const double length = plot_width * kScaleMarkerShare;
  const double bearing = AngleOfDelta(pointer.y - origin.y, pointer.x - origin.x);
  auto towards = [&](double angle) {
    return PlotXY{pointer.x + length * std::sin(angle), pointer.y + length * std::cos(angle)};
  };
  // With the origin at (0, 0), the pointer at (0, -800) and a width of 2100, the length is 105:
  // the bar reaches from x = -105 to 105 and the stem ends at y = -695.
  return {{towards(bearing + kPi / 2), towards(bearing - kPi / 2)},
          {pointer, towards(bearing + kPi)}};
}

std::optional<DigitisedPoint> DigitisedPointOf(const DigitisingCalibration& calibration, float x,
                                               float y) {
  const double scale_radius =
      std::hypot(static_cast<double>(calibration.scale_x) - calibration.origin_x,
                 static_cast<double>(calibration.scale_y) - calibration.origin_y);
  if (scale_radius == 0)
    return std::nullopt;
  const double per_unit = (calibration.amplitude_max - calibration.amplitude_min) / scale_radius;
  const double dx = static_cast<double>(x) - calibration.origin_x;
  const double dy = static_cast<double>(y) - calibration.origin_y;
  // The bearing around the origin, clockwise from straight up on the screen.
  double azimuth = AngleOfDelta(-dy, dx) * kRadToDeg + calibration.azimuth_offset_deg;
  // Exactly 360 is kept, not turned into 0. One turn is enough as long as the offset lies from 0
  // to below 360.
  if (azimuth > 360)
    azimuth -= 360;
  else if (azimuth < 0)
    azimuth += 360;
  return DigitisedPoint{static_cast<float>(std::hypot(dx, dy) * per_unit),
                        static_cast<float>(azimuth)};
}

std::optional<int> DigitisedRow(float azimuth_deg, bool locked_to_tens, bool first_point,
                                int current_row) {
  constexpr int kLastRow = 360;
  constexpr int kRowOf180 = 19;
  if (locked_to_tens) {
    const double tens = std::nearbyint(azimuth_deg / 10.0); // halves to the even number
    if (std::fabs(azimuth_deg - 10 * tens) >= 1)
      return std::nullopt;
    const int n = static_cast<int>(tens);
    // Row 19 holds 180, and later multiples count back up the table: 200.3 gives n = 20 and row 37
    // - 20 = 17, the row of 160. For 360, n = 36 leads to row 1.
    return n <= kRowOf180 - 1 ? n + 1 : 2 * kRowOf180 - 1 - n;
  }
  if (first_point)
    return 1;
  return current_row < kLastRow ? current_row + 1 : kLastRow;
}

std::string DigitisedValueText(float value) {
  // Negative zero also compares equal to 0 and so is written without a sign.
  if (value == 0)
    return "0";
  return WritePositional(static_cast<double>(value), 7, UserNumericLocale().DecimalSeparator);
}

void ApplyPictureMoverClick(double x_twips, double y_twips, PicturePlacement& placement) {
  const double x = x_twips;
  const double y = y_twips;
  // Tested first because these circles overlap the move zones: a click at (145, 720) would
  // otherwise shift the picture left.
  if (Within(x, y, 145, 890, 180) || Within(x, y, 1185, 855, 180))
    return;
  if (x <= 570 && y <= 330)
    placement.zoom = static_cast<float>(placement.zoom * kZoomStep);
  else if (x >= 825 && y <= 330)
    placement.zoom = static_cast<float>(placement.zoom / kZoomStep);
  else if (x >= 915 && y >= 435 && y <= 735)
    placement.offset_x += 1;
  else if (x <= 480 && y >= 435 && y <= 735)
    placement.offset_x -= 1;
  else if (x >= 525 && x <= 870)
    placement.offset_y += y > 585 ? 1 : -1;
}

} // namespace tessaly
