// The plot window on its targets: the user scale with margins for the titles, and the size
// of one pixel (a quarter millimetre on paper) in plot units.
#include <cmath>

#include <QFontMetricsF>

#include "platform/picture_box.h"
#include "platform/printer_page.h"
#include "plots/approach_plot.h"

namespace tessaly {

namespace {

// Height of one line of a label at its own size, in the target's pixels.
double LabelHeightPixels(platform::DrawingSurface& target, const PlotLabel& label) {
  QFont font = target.Font();
  // A label without a positive size is measured at 8 points, so its margin does not collapse.
  font.setPointSizeF(label.fntLabel.sngSize > 0 ? label.fntLabel.sngSize : 8);
  return target.MetricsOf(font).height();
}

bool IsPrinter(platform::DrawingSurface* target) {
  return dynamic_cast<platform::PrinterPage*>(target) != nullptr;
}

} // namespace

// The width and height must be set before the targets are fitted, since FitScaleToTarget computes
// with them. Widening to double before subtracting keeps digits that a float difference could
// lose.
void ApproachPlot::ApplyPlotWindow() {
  dblWindowWidth = double{model_.sngWindowRight()} - model_.sngWindowLeft();
  dblWindowHeight = double{model_.sngWindowTop()} - model_.sngWindowBottom();
  if (picPlot != nullptr)
    FitScaleToTarget(picPlot);
  if (picBitmap != nullptr)
    FitScaleToTarget(picBitmap);
  if (Printer != nullptr)
    FitScaleToTarget(Printer);
}

// Measures the label margins in pixels, then enlarges the scale so that the plot window fills just
// the area between them. The font is put back at the end because measuring needs the target's own
// font as a base.
void ApproachPlot::FitScaleToTarget(platform::DrawingSurface* objTarget) {
  if (objTarget == nullptr)
    return;
  platform::DrawingSurface& target = *objTarget;
  const QFont saved = target.Font();
  target.ScaleMode(platform::kScalePixels);
  const double width_px = target.PixelWidth();
  const double height_px = target.PixelHeight();
  const double top =
      LabelHeightPixels(target, model_.udtTitle1) + LabelHeightPixels(target, model_.udtTitle2);
  const double bottom = LabelHeightPixels(target, model_.udtXLabel) + 3;
  // The side margins are a line height plus a few pixels, not the width of the label's text.
  const double left = LabelHeightPixels(target, model_.udtY1Label) + 2;
  const double right = LabelHeightPixels(target, model_.udtY2Label) + 3;
  // When the margins leave no room, the horizontal scale is not set, which also avoids dividing by
  // zero or turning the axis round.
  if (left + right < width_px) {
    // On 200 pixels with margins of 10 each, a window 90 wide gets a scale 100 wide that starts 5
    // units left of the window.
    const double scale_width = width_px * dblWindowWidth / (width_px - left - right);
    target.ScaleLeft(model_.sngWindowLeft() - scale_width * left / width_px);
    target.ScaleWidth(scale_width);
  }
  if (top + bottom < height_px) {
    // The minus makes Y grow upward. On 100 pixels with margins of 15 and 5, a window 80 high gets
    // a scale height of -100 and a scale top 15 units above the window.
    const double scale_height = -height_px * dblWindowHeight / (height_px - top - bottom);
    target.ScaleTop(model_.sngWindowTop() - scale_height * top / height_px);
    target.ScaleHeight(scale_height);
  }
  target.Font(saved);
  // Only the on-screen plot sets the centre box of the rubber band, a tenth of the window each
  // way; fitting the bitmap or the printer leaves it alone.
  if (objTarget == picPlot) {
    sngCentreBandWidth = static_cast<float>(dblWindowWidth / 10);
    sngCentreBandHeight = static_cast<float>(dblWindowHeight / 10);
  }
}

// The result is in the target's current scale units, so it changes with each fit. The target must
// not be null, for it is used right after the printer test.
float ApproachPlot::PixelWidth(platform::DrawingSurface* objTarget) const {
  if (IsPrinter(objTarget))
    return static_cast<float>(
        objTarget->ScaleX(0.25, platform::kScaleMillimetres, objTarget->ScaleMode()));
  return static_cast<float>(objTarget->ScaleX(1, platform::kScalePixels, objTarget->ScaleMode()));
}

// Comes out negative under the scale FitScaleToTarget sets, so callers wanting a positive height
// negate it.
float ApproachPlot::PixelHeight(platform::DrawingSurface* objTarget) const {
  if (IsPrinter(objTarget))
    return static_cast<float>(
        objTarget->ScaleY(0.25, platform::kScaleMillimetres, objTarget->ScaleMode()));
  return static_cast<float>(objTarget->ScaleY(1, platform::kScalePixels, objTarget->ScaleMode()));
}

double ApproachPlot::TextWidthUnits(platform::DrawingSurface* target, const QString& text) const {
  return target->ScaleX(target->MetricsOf(target->Font()).horizontalAdvance(text),
                        platform::kScalePixels, target->ScaleMode());
}

// The height depends on the target's font alone; the text is ignored, so an empty one measures a
// full line.
double ApproachPlot::TextHeightUnits(platform::DrawingSurface* target, const QString&) const {
  return target->ScaleY(target->MetricsOf(target->Font()).height(), platform::kScalePixels,
                        target->ScaleMode());
}

void ApproachPlot::UseTraceWindow(int slot) {
  const PlotTrace& trace = model_.udtTraces[slot];
  // The current slot is 0 while SetPlotWindow runs and names the trace only once its window is in
  // place. The X range stays that of the whole model, and only the Y bounds come from the trace.
  bytCurSlot = 0;
  model_.SetPlotWindow(model_.sngXLeft, trace.sngYBottom, model_.sngXRight, trace.sngYTop);
  bytCurSlot = static_cast<uint8_t>(slot);
}

} // namespace tessaly
