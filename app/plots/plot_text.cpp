// Text on the plot: labels rasterised at the target's own resolution (so printed labels
// have the printer's), and the titles around the window.
#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "platform/drawing_surface.h"
#include "platform/text_1252.h"
#include "platform/windows_colour.h"
#include "plots/approach_plot.h"
#include "render/drawing_error.h"
#include "render/text_primitives.h"

namespace tessaly {

namespace {

constexpr uint32_t kSystemWindowColour = 0x80000005;

// Turns a pixel column back into scale units: with a left edge of 0, a width of 30000 and 600
// pixels, column 300 gives 15000.
double WorldX(const platform::DrawingSurface& target, double device_x) {
  return target.ScaleLeft() + device_x * target.ScaleWidth() / target.PixelWidth();
}

// A negative ScaleHeight keeps its sign through the division, so the result follows a scale that
// runs either way.
double WorldY(const platform::DrawingSurface& target, double device_y) {
  return target.ScaleTop() + device_y * target.ScaleHeight() / target.PixelHeight();
}

// Paints the label into an image of its own, with the text's top left corner at pixel 0, 0. The
// caller passes a width and height measured with the same font and target.
QImage LabelImage(const platform::DrawingSurface& target, const QFont& font, const QString& text,
                  int width, int height, bool y_axis_label) {
  // At least one pixel each way, since QImage is null at size zero and could not be painted on.
  QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
  // An inch is 0.0254 m, so 96 dots per inch become 3780 per metre. Qt sizes point fonts by this
  // value; without it the text would not match the box measured on the target.
  const int dots_per_metre = static_cast<int>(std::lround(target.DotsPerInch() / 0.0254));
  image.setDotsPerMeterX(dots_per_metre);
  image.setDotsPerMeterY(dots_per_metre);
  // A label over a patterned or transparent fill shows what lies under it, except that a Y
  // axis number hides the grid line under its ink: a dotted line running into "-1" at the
  // height of its minus sign makes it read as "1". Axes are drawn before the traces, so no
  // data goes under it.
  image.fill(target.FillStyle() == platform::kFillSolid ? platform::ToQColor(kSystemWindowColour)
                                                        : QColor(Qt::transparent));
  const QFontMetricsF metrics = target.MetricsOf(font);
  QPainter painter(&image);
  if (y_axis_label && target.FillStyle() != platform::kFillSolid) {
    // The tight rectangle is relative to the baseline, so it moves down by the ascent to lie where
    // the text is drawn below.
    const QRectF ink = metrics.tightBoundingRect(text).translated(0, metrics.ascent());
    // One extra pixel on each side keeps grid dots from touching the characters.
    painter.fillRect(ink.adjusted(-1, -1, 1, 1), platform::ToQColor(target.BackColor()));
  }
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(font);
  painter.setPen(platform::ToQColor(target.ForeColor()));
  // Qt takes this point as the baseline; the ascent as its y puts the top of the line at row 0.
  painter.drawText(QPointF(0, metrics.ascent()), text);
  return image;
}

} // namespace

// Draws a label with its top left corner at the target's current point, after fitting it to the
// plot window. Fit 1 pushes it inside on all sides. Fit 2 does the same on a descending X axis,
// but on an ascending one it moves a label near the left edge out of the window. Other values
// leave the position as it is.
void ApproachPlot::DrawTextBox(platform::DrawingSurface* objTarget, const std::string& strText,
                               int intFit) {
  platform::DrawingSurface& target = graphics::Checked(objTarget);
  // Empty text becomes one blank, so the label still has a width to measure.
  const QString text = platform::FromWindows1252(strText.empty() ? " " : strText);
  QFont font = target.Font();
  font.setBold(false);
  font.setStyleStrategy(QFont::NoAntialias);
  const QFontMetricsF metrics = target.MetricsOf(font);
  const int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(text)));
  const int height = static_cast<int>(std::ceil(metrics.height()));

  // The fitting works in device pixels, the unit in which the label was measured.
  double box_x = target.DeviceX(target.CurrentX());
  double box_y = target.DeviceY(target.CurrentY());
  const double window_left = target.DeviceX(model_.sngWindowLeft());
  const double window_right = target.DeviceX(model_.sngWindowRight());
  // Sorted by pixel position, so the tests below hold whichever way the scale runs.
  const double edge_left = std::min(window_left, window_right);
  const double edge_right = std::max(window_left, window_right);
  const bool ascending = model_.sngWindowLeft() < model_.sngWindowRight();
  if (intFit == 1 || (intFit == 2 && !ascending)) {
    // Right edge first, left edge last: a label wider than the window ends up flush left and loses
    // its end, not its start. With edges 50 and 100 and a width of 80 it goes to 20, then back to
    // 50.
    if (box_x + width > edge_right)
      box_x = edge_right - width;
    if (box_x < edge_left)
      box_x = edge_left;
  } else if (intFit == 2 && box_x - width < window_left) {
    // Too close to the left edge: the label goes wholly into the margin, which hides it.
    box_x = window_left - width;
  }
  if (intFit == 1 || intFit == 2) {
    const double window_bottom = target.DeviceY(model_.sngWindowBottom());
    const double window_top = target.DeviceY(model_.sngWindowTop());
    const double lower_edge = std::max(window_bottom, window_top);
    const double upper_edge = std::min(window_bottom, window_top);
    // The same order vertically: the upper edge is applied last and wins when the label is too
    // tall.
    if (box_y + height > lower_edge)
      box_y = lower_edge - height;
    if (box_y < upper_edge)
      box_y = upper_edge;
  }
  const QImage label = LabelImage(target, font, text, width, height, intFit == 1);
  target.hDC().drawImage(
      QPoint(static_cast<int>(std::lround(box_x)), static_cast<int>(std::lround(box_y))), label);
  // Leaves the current point at the corner after fitting, not at the one the caller set. It is
  // converted from the unrounded position, which can differ from the drawn pixel by up to half a
  // pixel.
  target.CurrentX(WorldX(target, box_x));
  target.CurrentY(WorldY(target, box_y));
}

// Places both titles at the top, the X label at the bottom and the Y labels turned along the
// sides. Each label's font must be set before its text is measured, because the sizes come from
// the target's current font.
void ApproachPlot::DrawTitles(platform::DrawingSurface* objTarget) {
  platform::DrawingSurface& target = graphics::Checked(objTarget);
  const QFont saved = target.Font();
  const double scale_left = target.ScaleLeft();
  const double scale_top = target.ScaleTop();
  const double scale_right = scale_left + target.ScaleWidth();
  const double scale_bottom = scale_top + target.ScaleHeight();
  // Starts from the saved font each time, so no label inherits the size of the one before. A size
  // of zero or less becomes 8 points.
  const auto use_font = [&](const PlotLabel& label) {
    QFont font = saved;
    font.setBold(true);
    font.setPointSizeF(label.fntLabel.sngSize > 0 ? label.fntLabel.sngSize : 8);
    target.Font(font);
  };
  const auto print_at = [&](PlotLabel& label, double x, double y) {
    // The position is stored even for "(none)", which is then not printed.
    label.sngX = static_cast<float>(x);
    label.sngY = static_cast<float>(y);
    if (label.strText == "(none)")
      return;
    target.CurrentX(x);
    target.CurrentY(y);
    target.Print(platform::FromWindows1252(label.strText));
  };
  // Half the space left over goes in front: text 20 wide on a scale of 100 starts 40 from the
  // left. Text wider than the scale starts left of it.
  const auto centred_x = [&](const PlotLabel& label) {
    return scale_left + (target.ScaleWidth() -
                         TextWidthUnits(objTarget, platform::FromWindows1252(label.strText))) /
                            2;
  };

  use_font(model_.udtTitle1);
  // Measured while the first title's font is still set. The second title sits this far down even
  // when the first is "(none)".
  const double title1_height = TextHeightUnits(objTarget, {});
  print_at(model_.udtTitle1, centred_x(model_.udtTitle1), scale_top);
  use_font(model_.udtTitle2);
  print_at(model_.udtTitle2, centred_x(model_.udtTitle2), scale_top + title1_height);
  if (properties_.blnXLabelOn) {
    use_font(model_.udtXLabel);
    print_at(model_.udtXLabel, centred_x(model_.udtXLabel),
             scale_bottom - TextHeightUnits(objTarget, {}));
  }
  const double middle = model_.sngWindowBottom() + dblWindowHeight / 2;
  const auto turned = [&](PlotLabel& label, double x, double y, double angle_deg) {
    label.sngX = static_cast<float>(x);
    label.sngY = static_cast<float>(y);
    if (label.strText == "(none)")
      return;
    // This paints directly on the device, so the scale position has to be converted to pixels
    // first.
    graphics::TextOutAnchored(target.hDC(), platform::FromWindows1252(label.strText),
                              static_cast<float>(target.DeviceX(x)),
                              static_cast<float>(target.DeviceY(y)), 0, angle_deg);
  };
  if (properties_.blnY1LabelOn) {
    use_font(model_.udtY1Label);
    const QString text = platform::FromWindows1252(model_.udtY1Label.strText);
    // The text's length is horizontal in the font metrics but runs vertically on the plot, hence
    // the conversion with ScaleY.
    const double span = target.ScaleY(target.MetricsOf(target.Font()).horizontalAdvance(text),
                                      platform::kScalePixels, target.ScaleMode());
    // Reading upwards, it starts at the opposite end from the right-hand title, half its length
    // from the middle.
    turned(model_.udtY1Label, scale_left, middle + span / 2, 90);
  }
  if (properties_.blnY2LabelOn) {
    use_font(model_.udtY2Label);
    const QString text = platform::FromWindows1252(model_.udtY2Label.strText);
    const double span = target.ScaleY(target.MetricsOf(target.Font()).horizontalAdvance(text),
                                      platform::kScalePixels, target.ScaleMode());
    // Reading downwards, the title starts at its upper end: half its length above the middle.
    turned(model_.udtY2Label, scale_right, middle - span / 2, -90);
  }
  // The label fonts were set on the target itself, so the caller's font has to be put back.
  target.Font(saved);
}

} // namespace tessaly
