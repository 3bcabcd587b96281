// Marks on the plot: data-point markers, trace tags and the legend box.
#include <algorithm>
#include <cmath>

#include <QFontMetricsF>

#include "platform/drawing_surface.h"
#include "platform/text_1252.h"
#include "plots/approach_plot.h"
#include "render/drawing_error.h"
#include "render/line_primitives.h"

namespace tessaly {

namespace {

constexpr uint32_t kHiddenTraceGrey = 0x7F7F7F;
// Red sits in the lowest byte, so 0x0000FF is red and not blue.
constexpr uint32_t kComparisonRed = 0x0000FF;
constexpr uint32_t kComparisonGreen = 0x00FF00;
constexpr float kLegendMargin = 3;  // pixels
constexpr float kLegendSample = 18; // pixels

// An unknown code gives an empty name; the legend row then has no text but still gets its sample
// line.
const char* CompareSignalName(uint8_t code) {
  switch (code) {
  case 1:
    return "Crs CSB";
  case 2:
    return "Crs SBO";
  case 3:
    return "Clr CSB";
  case 4:
    return "Clr SBO";
  default:
    return "";
  }
}

} // namespace

// Draws one marker centred on the point, with sngSize as half its width in the target's horizontal
// units. A shape number above 4 draws nothing.
void ApproachPlot::DrawPointMarker(platform::DrawingSurface* objTarget, uint8_t bytShape,
                                   float sngX, float sngY, float sngSize) {
  const float s = sngSize;
  // Turns the half width into a half height of as many pixels, since the two axes may be scaled
  // differently. With size 6, pixel width 2 and pixel height 0.5, both are 3 pixels and v is 1.5.
  const float v = sngSize / PixelWidth(objTarget) * PixelHeight(objTarget);
  switch (bytShape) {
  case 0:
  case 1:
    graphics::PlotCircle(objTarget, sngX, sngY, s);
    break;
  case 2:
    graphics::PlotLine(objTarget, sngX - s, sngY, sngX, sngY - v);
    graphics::PlotLine(objTarget, sngX, sngY - v, sngX + s, sngY);
    graphics::PlotLine(objTarget, sngX + s, sngY, sngX, sngY + v);
    graphics::PlotLine(objTarget, sngX, sngY + v, sngX - s, sngY);
    break;
  case 3:
    graphics::PlotBox(objTarget, sngX - s, sngY - v, sngX + s, sngY + v, 0);
    break;
  case 4:
    graphics::PlotLine(objTarget, sngX - s, sngY - v, sngX + s, sngY + v);
    graphics::PlotLine(objTarget, sngX - s, sngY + v, sngX + s, sngY - v);
    break;
  default:
    break;
  }
}

// Draws a trace's tag: a line from a point on the curve to the label, then the framed legend text.
// Tag positions are stored as fractions of the plot window, so they follow it when the window
// changes.
void ApproachPlot::DrawTag(platform::DrawingSurface* objTarget, int bytSlot) {
  platform::DrawingSurface& target = graphics::Checked(objTarget);
  const PlotTrace& trace = model_.udtTraces[bytSlot];
  const int32_t points = PointsHeld(bytSlot);
  // Without this return the sample lookups below would index an empty trace.
  if (points <= 0)
    return;
  // A fraction of 0.25 in a window 20 wide that starts at 10 gives 15.
  const double tag_x = trace.sngTagPointX * dblWindowWidth + model_.sngWindowLeft();
  int32_t i = 0;
  // Finds the first sample at or beyond the tag, which relies on the X data being in ascending
  // order.
  while (i < points && model_.sngXData[static_cast<std::size_t>(i)] < tag_x)
    ++i;
  float point_x = 0, point_y = 0;
  // A tag outside the data is attached to the nearest end sample, so point_x may differ from
  // tag_x.
  if (i == 0 || i == points) {
    const auto sample = static_cast<std::size_t>(i == 0 ? 0 : points - 1);
    point_x = model_.sngXData[sample];
    point_y = trace.sngYData[sample];
  } else {
    const auto at = static_cast<std::size_t>(i);
    const double x0 = model_.sngXData[at - 1], x1 = model_.sngXData[at];
    const double y0 = trace.sngYData[at - 1], y1 = trace.sngYData[at];
    point_x = static_cast<float>(tag_x);
    // Linear interpolation between the neighbours: from (10, 2) to (20, 4), a tag at 15 gets 3.
    point_y = static_cast<float>(x1 == x0 ? y1 : y0 + (tag_x - x0) * (y1 - y0) / (x1 - x0));
  }
  const auto label_x =
      static_cast<float>(trace.sngTagLabelX * dblWindowWidth + model_.sngWindowLeft());
  const auto label_y =
      static_cast<float>(trace.sngTagLabelY * dblWindowHeight + model_.sngWindowBottom());
  // The caller's colour is kept because the line uses 0 and the box the trace's colour; it is back
  // in place before the text is drawn.
  const uint32_t colour = target.ForeColor();
  target.ForeColor(0);
  // The line runs to the label's centre, so it must be drawn before the box and text that go on
  // top.
  graphics::PlotLine(objTarget, point_x, point_y, label_x, label_y);

  const QString text = platform::FromWindows1252(trace.strTraceLegend);
  const float pixel_x = PixelWidth(objTarget), pixel_y = PixelHeight(objTarget);
  // Pads the text by two pixels at each side and one above and below. The text position further
  // down takes off the same amounts, so change them together.
  const auto half_width = static_cast<float>(TextWidthUnits(objTarget, text) / 2 + 2 * pixel_x);
  const auto half_height = static_cast<float>(TextHeightUnits(objTarget, text) / 2 + pixel_y);
  target.ForeColor(static_cast<uint32_t>(trace.lngLineColor));
  graphics::PlotBox(objTarget, label_x - half_width, label_y - half_height, label_x + half_width,
                    label_y + half_height, 1);
  target.ForeColor(colour);
  target.CurrentX(label_x - half_width + 2 * pixel_x);
  target.CurrentY(label_y - half_height + pixel_y);
  DrawTextBox(objTarget, trace.strTraceLegend, 0);
}

// Draws one legend row and leaves the target's colour as it found it. Empty text leaves out the
// text, marker 0 leaves out the sample, and a trace that is not shown gets both in grey. The
// target is used unchecked, so the caller must have checked it.
void ApproachPlot::DrawLegendRow(platform::DrawingSurface* target, float left, float row_top,
                                 float row_height, const std::string& text, int marker,
                                 uint32_t sample_colour, bool shown) {
  const float pixel_x = PixelWidth(target);
  const uint32_t colour = target->ForeColor();
  const float middle = row_top + row_height / 2;
  if (!text.empty()) {
    if (!shown)
      target->ForeColor(kHiddenTraceGrey);
    // Text starts after margin, sample and margin: 3 + 18 + 3 = 24 pixels from the left edge, also
    // in rows without a sample, so the texts line up.
    target->CurrentX(left + (2 * kLegendMargin + kLegendSample) * pixel_x);
    target->CurrentY(row_top);
    DrawTextBox(target, text, 0);
  }
  if (marker > 0) {
    target->ForeColor(shown ? sample_colour : kHiddenTraceGrey);
    graphics::PlotLine(target, left + kLegendMargin * pixel_x, middle,
                       left + (kLegendMargin + kLegendSample) * pixel_x, middle);
    // The trace number doubles as the marker's shape, so traces above 4 show only their line. The
    // marker sits at 3 + 9 = 12 pixels, the middle of the sample.
    if (properties_.blnDataPointsOn)
      DrawPointMarker(target, static_cast<uint8_t>(marker),
                      left + (kLegendMargin + kLegendSample / 2) * pixel_x, middle, 3 * pixel_x);
  }
  target->ForeColor(colour);
}

// Measures the rows first, because the box is drawn before them and its size also sets its place
// when anchored at the far corner. A row added to the drawing must be added to the measuring too.
void ApproachPlot::DrawLegend(platform::DrawingSurface* objTarget, float sngX, float sngY,
                              uint8_t bytAnchor) {
  platform::DrawingSurface& target = graphics::Checked(objTarget);
  const bool comparison = bytSigStrMode == 1;
  // A comparison has two signals with two rows each, a name and the word Greater below it.
  const int rows = comparison ? 4 : model_.bytPlotTraces;
  double widest_px = 0, rows_px = 0;
  const QFontMetricsF metrics = target.MetricsOf(target.Font());
  for (int trace = 1; trace <= rows; ++trace) {
    const QString text = platform::FromWindows1252(model_.udtTraces[trace].strTraceLegend);
    widest_px = std::max(widest_px, metrics.horizontalAdvance(text));
    rows_px += metrics.height();
  }
  // This extra row is counted here and drawn last, under the same condition.
  const bool not_computed_row = !analysis.not_computed.empty() && !comparison;
  if (not_computed_row) {
    widest_px = std::max(widest_px, metrics.horizontalAdvance(QString(kNotComputedBandLegend)));
    rows_px += metrics.height();
  }
  if (rows == 0) {
    widest_px = std::max(widest_px, metrics.horizontalAdvance(QStringLiteral("No Data")));
    rows_px += metrics.height();
  }
  const float pixel_x = PixelWidth(objTarget), pixel_y = PixelHeight(objTarget);
  // The widest text plus three margins and the sample, 27 pixels: a text of 50 pixels makes a box
  // 77 wide.
  const auto box_width =
      static_cast<float>(target.ScaleX(widest_px, platform::kScalePixels, target.ScaleMode()) +
                         (kLegendSample + kLegendMargin + 2 * kLegendMargin) * pixel_x);
  const auto box_height =
      static_cast<float>(target.ScaleY(rows_px, platform::kScalePixels, target.ScaleMode()) +
                         2 * kLegendMargin * pixel_y);
  // With anchor 1 the given point is the corner opposite to left and top; any other value makes it
  // the left and top corner itself.
  const float left = bytAnchor == 1 ? sngX - box_width : sngX;
  const float top = bytAnchor == 1 ? sngY - box_height : sngY;
  graphics::PlotBox(objTarget, left, top, left + box_width, top + box_height, 1);

  const auto row_height = static_cast<float>(
      target.ScaleY(metrics.height(), platform::kScalePixels, target.ScaleMode()));
  float row_top = top + kLegendMargin * pixel_y;
  if (rows == 0) {
    DrawLegendRow(objTarget, left, row_top, row_height, "No Data", 0, 0, true);
  } else if (comparison) {
    // The compare codes count from 0 and the traces from 1. The samples use the two fixed colours
    // instead of the traces' line colours.
    for (int trace = 1; trace <= 2; ++trace) {
      const PlotTrace& slot = model_.udtTraces[trace];
      const uint32_t sample = trace == 1 ? kComparisonRed : kComparisonGreen;
      DrawLegendRow(objTarget, left, row_top, row_height,
                    CompareSignalName(bytCompareCodes[static_cast<std::size_t>(trace - 1)]), trace,
                    sample, slot.blnTraceOn);
      row_top += row_height;
      DrawLegendRow(objTarget, left, row_top, row_height, " Greater", 0, 0, slot.blnTraceOn);
      row_top += row_height;
    }
  } else {
    for (int trace = 1; trace <= rows; ++trace) {
      const PlotTrace& slot = model_.udtTraces[trace];
      DrawLegendRow(objTarget, left, row_top, row_height, slot.strTraceLegend, trace,
                    static_cast<uint32_t>(slot.lngLineColor), slot.blnTraceOn);
      row_top += row_height;
    }
  }
  // The No Data row does not advance row_top, so its height is added here to keep the two rows
  // apart.
  if (not_computed_row)
    DrawNotComputedLegendRow(objTarget, left, row_top + (rows == 0 ? row_height : 0), row_height);
}

} // namespace tessaly
