/*
 * Does the arithmetic behind tracing a face photograph into plate rows, each function working from
 * its arguments alone and keeping nothing between calls. RepairScaleBoxes turns the typed scale
 * boxes into the factors fx and fy, and the pointer readout and FaceBoxRow multiply distances from
 * the origin by such factors. ApplyScaleDrag supplies the text for the units boxes that the repair
 * reads. Plot coordinates grow downward, so heights are measured by negating or taking the
 * absolute value of the Y distance.
 */
#include "scatterers/complex_face.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/geometry.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/units.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

constexpr double kRadiansToDegrees = 57.29577951308238;
constexpr int kMetres = 1;

double Sign(double value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

// One axis of the repair: the real length must hold a number, a zero one counts as 1; the
// units box counts as 1 when empty or worth 0. False with the fault set when it stops.
bool RepairAxis(std::string& units, std::string& real, int units_box, FaceScaleRepair& repair,
                double& factor) {
  // The real length is judged before the units, so when both are bad the fault names the real box,
  // numbered one above its units box.
  if (real.empty()) {
    repair.fault = FaceScaleFault::EmptyRealLength;
    repair.fault_box = units_box + 1;
    return false;
  }
  std::optional<double> real_value = TryReadLocaleNumber(real);
  if (!real_value) {
    repair.fault = FaceScaleFault::NotANumber;
    repair.fault_box = units_box + 1;
    return false;
  }
  if (*real_value == 0) {
    real = std::string(1, '1');
    real_value = 1;
  }
  // An empty units box reads as 0 and is repaired below, unlike an empty real length, which stops
  // the axis.
  std::optional<double> units_value =
      units.empty() ? std::optional<double>(0) : TryReadLocaleNumber(units);
  if (!units_value) {
    repair.fault = FaceScaleFault::NotANumber;
    repair.fault_box = units_box;
    return false;
  }
  if (*units_value == 0) {
    units = std::string(1, '1');
    units_value = 1;
  }
  // The units cannot be 0 here. For example, 100 real over 200 units gives 0.5.
  factor = *real_value / *units_value;
  return true;
}

} // namespace

FaceScaleRepair RepairScaleBoxes(const FaceScaleBoxes& boxes) {
  FaceScaleRepair repair;
  repair.boxes = boxes;
  // Y is tried only after X succeeds, so a fault in X leaves the Y boxes as typed, while a fault
  // in Y leaves fx valid.
  if (RepairAxis(repair.boxes.units_x, repair.boxes.real_x, 10, repair, repair.fx))
    RepairAxis(repair.boxes.units_y, repair.boxes.real_y, 12, repair, repair.fy);
  return repair;
}

std::string FacePointerCaption(double x, double y, double origin_x, double origin_y, double fx,
                               double fy) {
  std::string caption = "(";
  caption.append(FormatWithPattern((x - origin_x) * fx, "######0"));
  caption.append(":");
  caption.append(FormatWithPattern(-(y - origin_y) * fy, "######0"));
  caption.append(")");
  return caption;
}

FaceScaleLine ScaleLineOf(double x0, double y0, double x, double y, double scale_width,
                          double label_width, double label_height) {
  FaceScaleLine line;
  const double t = 0.05 * scale_width;
  const double c45 = std::cos(M_PI / 4);
  const double s45 = std::sin(M_PI / 4);
  const double c135 = std::cos(3 * M_PI / 4);
  const double s135 = std::sin(3 * M_PI / 4);
  // A tie counts as vertical, and so does a drag of no length, where Sign gives 0 and the barbs
  // shrink to points.
  line.horizontal = std::abs(x - x0) > std::abs(y - y0);
  if (line.horizontal) {
    // The sign makes the barbs follow the drag. With a plot 100 wide, t is 5 and a rightward drag
    // gives a = -3.5, so the start barbs run right from x0 and the end barbs, whose cosine is
    // negative, run back left from x.
    const double a = 0.7 * t * Sign(x0 - x);
    line.label_left = (x0 + x) / 2 - label_width / 2;
    line.label_top = y0 - label_height / 2;
    line.lines = {{{x0, y0, x, y0},
                   {x0, y0 + t, x0, y0 - t},
                   {x, y0 + t, x, y0 - t},
                   {x0, y0, x0 - a * c45, y0 - a * s45},
                   {x0, y0, x0 - a * c45, y0 + a * s45},
                   {x, y0, x - a * c135, y0 - a * s135},
                   {x, y0, x - a * c135, y0 + a * s135}}};
    // Both barbs take 2 * 3.5 * cos 45 = 4.95 of the shaft in that plot, so a label 10 wide needs
    // a line longer than 14.95.
    line.label_visible = std::abs(x0 - x) > std::abs(2 * a * c45) + label_width;
  } else {
    const double a = 0.7 * t * Sign(y0 - y);
    line.label_left = x0 - label_width / 2;
    line.label_top = (y0 + y) / 2 - label_height / 2;
    line.lines = {{{x0, y0, x0, y},
                   {x0 + t, y0, x0 - t, y0},
                   {x0 + t, y, x0 - t, y},
                   {x0, y0, x0 - a * s45, y0 - a * c45},
                   {x0, y0, x0 + a * s45, y0 - a * c45},
                   {x0, y, x0 - a * s135, y - a * c135},
                   {x0, y, x0 + a * s135, y - a * c135}}};
    line.label_visible = std::abs(y0 - y) > std::abs(2 * a * s45) + label_height;
  }
  return line;
}

std::string ScaleLabelText(const std::string& real_length, int dist_units) {
  std::string label = real_length;
  label.append(" ");
  label.append(DistanceUnitAbbreviation(dist_units));
  return label;
}

FaceScaleDrag ApplyScaleDrag(bool locked, double dx, double dy, int step,
                             const std::string& units_x, const std::string& units_y) {
  FaceScaleDrag drag{units_x, units_y, step, false};
  // Text that is not a number does not count as zero: it stays in the box, and RepairScaleBoxes
  // reports it.
  const auto zero_or_empty = [](const std::string& text) {
    const std::optional<double> value = TryReadLocaleNumber(text);
    return text.empty() || (value && *value == 0);
  };
  // A locked scale takes dx for both axes even when the drag is mostly vertical, and one drag
  // completes the calibration.
  if (locked) {
    drag.units_x = drag.units_y = FormatWithPattern(dx, "#####0.00##");
    drag.step = 3;
    drag.disable_zoom_slider = true;
    return drag;
  }
  if (dx > dy) {
    drag.units_x = FormatWithPattern(dx, "#####0.00##");
    // The other axis gets a 1 only when it has no usable value, so a scale dragged earlier
    // survives.
    if (zero_or_empty(drag.units_y))
      drag.units_y = std::string(1, '1');
  } else {
    drag.units_y = FormatWithPattern(dy, "#####0.00##");
    if (zero_or_empty(drag.units_x))
      drag.units_x = std::string(1, '1');
  }
  drag.step = step == 1 ? 2 : 3;
  return drag;
}

FacePlotUnits FittedPhotoUnits(double box_width, double box_height, double pic_width,
                               double pic_height) {
  // The units keep the box's proportions, so the photograph is not stretched. A 300 x 400
  // photograph in a 5640 x 3780 box fills the height, and the width becomes 5640 / 3780 * 400 =
  // 596.8.
  if (box_height / box_width <= pic_height / pic_width)
    return {box_width / box_height * pic_height, pic_height};
  return {pic_width, box_height / box_width * pic_width};
}

double FittedPixelFactor(double box_width_px, double box_height_px, double pic_width,
                         double pic_height) {
  // This picks the smaller of the two box-to-photograph ratios: 400 x 200 in 240 x 160 gives 0.6,
  // not 0.8.
  return pic_height / box_height_px < pic_width / box_width_px ? box_width_px / pic_width
                                                               : box_height_px / pic_height;
}

FaceZoom ZoomPhotoWindow(double factor, double centre_x, double centre_y, FaceWindow window,
                         double pic_width, double pic_height) {
  FaceZoom zoom;
  centre_x = std::clamp(centre_x, 0.0, pic_width);
  centre_y = std::clamp(centre_y, 0.0, pic_height);
  const double m = window.width * factor;
  const double n = window.height * factor;
  // The cast to float drops a tiny rounding excess, so a window meant to equal the photograph's
  // width is not refused.
  if (m >= 1 && static_cast<float>(m) <= pic_width) {
    // The point keeps its share of the window: 100 in a window from 0 to 400 lies a quarter
    // across, so at 300 wide the left edge is 100 - 75 = 25.
    zoom.left = RoundHalfEven(centre_x - (centre_x - window.left) / window.width * m, 0);
    zoom.top = RoundHalfEven(centre_y - (centre_y - window.top) / window.height * n, 0);
    zoom.width = RoundHalfEven(m, 0);
    zoom.height = RoundHalfEven(n, 0);
    zoom.changed = zoom.width > 0 && zoom.height > 0;
  }
  // Whole units halved to even stop shrinking at 2 (1.5 rounds back up): a step that does not
  // narrow the view is as far in as the zoom goes.
  const bool stalled = factor < 1 && zoom.changed && zoom.width >= window.width;
  if (stalled)
    zoom.changed = false;
  // A window refused between one and two photograph widths gets no message, so callers must test
  // changed rather than the message.
  if (m < 1 || stalled)
    zoom.message = FaceZoomMessage::ZoomedInToMax;
  else if (m > 2 * pic_width)
    zoom.message = FaceZoomMessage::ZoomedOutToMax;
  return zoom;
}

PhotoPan RockerPan(double x_twips, double y_twips, PhotoPan pan) {
  // The image's centre is (322, 322); dy is flipped so that up is positive.
  const double dx = x_twips - 322;
  const double dy = 322 - y_twips;
  const double r = std::sqrt(dx * dx + dy * dy);
  if (r <= 105)
    return {};
  const double a = AngleOfDelta(dy, dx) * kRadiansToDegrees;
  // The step grows from 0 at the inner ring to 10 at the rim, 217 being 322 - 105; a radius of
  // 213.5 gives 5.
  const double step = (r - 105) / 217 * 10;
  double x = pan.x;
  double y = pan.y;
  // The angle runs clockwise from straight up, and each diagonal belongs to the first branch that
  // accepts it, so 45 moves up and 135 moves right.
  if (a <= 45 || a >= 315)
    y -= step;
  else if (a <= 135)
    x += step;
  else if (a <= 225)
    y += step;
  else
    x -= step;
  return {static_cast<int32_t>(RoundHalfEven(x, 0)), static_cast<int32_t>(RoundHalfEven(y, 0))};
}

uint32_t FaceBoxColour(int slider_value) {
  static constexpr std::array<uint32_t, 6> kColours{0xFFFFFF, 0xFFFF00, 0x0080FF,
                                                    0x00FF00, 0xFF0000, 0x000000};
  return kColours[static_cast<std::size_t>(std::clamp(slider_value, 0, 5))];
}

void SnapToBoxEdges(float& px, float& py, float x1, float x2, float y1, float y2, int s) {
  const float reach = static_cast<float>(s);
  // Taken before either coordinate moves, so the X snap is judged by the point as it was passed
  // in.
  const bool within_y = y1 - reach <= py && py <= y2 + reach;
  if (std::abs(px - x1) <= reach) {
    if (within_y)
      px = x1;
  } else if (std::abs(px - x2) <= reach && within_y) {
    px = x2;
  }
  float target = 0;
  // Top is tested first: with edges at 50 and 54 and a reach of 5, a py of 52 goes to 50.
  if (std::abs(py - y1) <= reach)
    target = y1;
  else if (std::abs(py - y2) <= reach)
    target = y2;
  else
    return;
  if (x1 - reach <= px && px <= x2 + reach)
    py = target;
}

FaceBox NormalisedBox(const FaceBox& box) {
  FaceBox sorted = box;
  if (sorted.x1 > sorted.x2)
    std::swap(sorted.x1, sorted.x2);
  if (sorted.y1 > sorted.y2)
    std::swap(sorted.y1, sorted.y2);
  return sorted;
}

std::optional<std::array<std::string, 10>> FaceBoxRow(const FaceRowInput& input) {
  // Sorting first makes y1 the top and y2 the bottom whichever way the box was dragged; the tests
  // below rely on it.
  const FaceBox box = NormalisedBox(input.box);
  // A plate stands on or above the origin line; one reaching below it would have no height.
  if (box.y1 >= input.origin_y)
    return std::nullopt;
  double base = std::abs((box.y2 - input.origin_y) * input.fy);
  // A bottom less than 2 real units from the origin line is put on the ground. This must precede
  // the height, which then reaches down to the line: a top at 50 and a bottom at 1.9 give 50, not
  // 48.1.
  if (base < 2)
    base = 0;
  const double height = std::abs(box.y1 - input.origin_y) * input.fy - base;
  if (height <= 0)
    return std::nullopt;
  const std::string units =
      !input.row1_units.empty() ? input.row1_units : (input.dist_units == kMetres ? "m" : "ft");
  const std::string material = input.row1_material.empty() ? "steel" : input.row1_material;
  // Formatted rather than written out, so its decimal mark follows the locale like the other
  // cells.
  const std::string zero = FormatWithPattern(0, "##0.00");
  return std::array<std::string, 10>{
      input.subtract ? "sub" : "add",
      units,
      material,
      FormatWithPattern((box.x1 - input.origin_x) * input.fx, "#####0.00"),
      zero,
      FormatWithPattern((box.x2 - input.origin_x) * input.fx, "#####0.00"),
      zero,
      FormatWithPattern(base, "#####0.00"),
      FormatWithPattern(height, "#####0.00"),
      zero};
}

} // namespace tessaly
