/*
 * Computes where the aircraft symbol ends on the critical-area plot and writes that point into the
 * overlay row. The slider gives a magnification, the row a start and an aircraft type, and the
 * dialog an angle; length times magnification is then laid out along the angle and corrected for
 * the axes' scales. Empty inputs are filled with defaults that the user sees, while text that is
 * no number stops the work.
 */
#include "services/aircraft_outline.h"

#include <cmath>
#include <optional>
#include <string>

#include "common/number_text.h"
#include "common/text_basics.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

constexpr double kPi = 3.14159265358979;

// Columns of the overlay editor's grid.
constexpr int kColumnX1 = 2;
constexpr int kColumnY1 = 3;
constexpr int kColumnX2 = 4;
constexpr int kColumnY2 = 5;
constexpr int kColumnNote = 8;

// A number cell; an empty one counts 0 and is set to "0".
std::optional<double> ReadStartCell(OverlayRow& row, int column) {
  const std::string text = TrimBlanks(row.Cell(column));
  if (text.empty()) {
    row.SetCell(column, "0");
    return 0.0;
  }
  return TryReadLocaleNumber(text);
}

} // namespace

// Interpolates linearly between ticks; the branches run from the top down, so the first match is
// the right segment. For 4500 that is 5 + 5 * 500 / 1000 = 7.5. Adjoining segments agree at their
// shared tick.
float MagnificationFromSlider(int value) {
  const float v = static_cast<float>(value);
  if (value >= 5000)
    return 10.0f + 40.0f * (v - 5000.0f) / 1000.0f;
  if (value >= 4000)
    return 5.0f + 5.0f * (v - 4000.0f) / 1000.0f;
  if (value >= 3000)
    return 3.0f + 2.0f * (v - 3000.0f) / 1000.0f;
  if (value >= 2000)
    return 2.0f + (v - 2000.0f) / 1000.0f;
  if (value >= 1000)
    return 1.0f + (v - 1000.0f) / 1000.0f;
  return 0.1f + 0.9f * v / 1000.0f;
}

float AircraftLength(std::string_view type) {
  for (const AircraftReference& reference : kAircraftReferences)
    if (reference.type == type)
      return reference.length_ft;
  return 159.17f;
}

PlotPoint AircraftEndPoint(PlotPoint start, std::string_view type, double angle_deg,
                           float magnification, PlotSpans spans) {
  const bool tall = spans.y_span > spans.x_span;
  // A plot 1000 wide and 250 high gives 2 * 250 / 1000 = 0.5. The wide case divides the X part by
  // it, doubling that part; a tall plot of 100 by 400 gives 8 and multiplies the Y part. A zero X
  // span would divide by zero, hence the fixed 1.
  const float ratio = spans.x_span == 0 ? 1.0f : 2.0f * spans.y_span / spans.x_span;
  const float length = AircraftLength(type) * magnification;
  const double a = angle_deg * kPi / 180.0;
  if (tall)
    return {start.x + length * std::cos(a), start.y + length * std::sin(a) * ratio};
  return {start.x + length * std::cos(a) / ratio, start.y + length * std::sin(a)};
}

void ApplyAircraftOutline(MessageDialogState& dialog, SharedState& shared, OverlayRow* row) {
  const PlotSettings& plot = shared.udtPlotSettings;
  const PlotSpans spans{static_cast<float>(std::fabs(plot.dblCritXRight - plot.dblCritXLeft)),
                        static_cast<float>(std::fabs(plot.dblCritYTop - plot.dblCritYBottom))};
  const float magnification = MagnificationFromSlider(dialog.sldMag);
  dialog.lblMag = FormatWithPattern(magnification, "##0.00#");

  if (TrimBlanks(dialog.txtInput2.text).empty())
    dialog.txtInput2.text = std::string("0");
  const std::optional<double> angle_deg = TryReadLocaleNumber(dialog.txtInput2.text);
  if (!angle_deg || row == nullptr)
    return;

  // Both cells are read before either is tested, so an empty one becomes "0" even when the other
  // holds no number.
  const std::optional<double> x1 = ReadStartCell(*row, kColumnX1);
  const std::optional<double> y1 = ReadStartCell(*row, kColumnY1);
  if (!x1 || !y1)
    return;
  std::string type = TrimBlanks(row->Cell(kColumnNote));
  if (type.empty()) {
    type = "747";
    row->SetCell(kColumnNote, type);
  }

  const PlotPoint end = AircraftEndPoint({*x1, *y1}, type, *angle_deg, magnification, spans);
  // Reached only once angle and start are valid, so rejected input leaves the flag as it was; the
  // OR keeps the other bits.
  shared.udtPlotSettings.bytPlotFlags |= 1; // the plot notes that the aircraft is not to scale
  row->SetCell(kColumnX2, FormatWithPattern(end.x, "#####0.00"));
  row->SetCell(kColumnY2, FormatWithPattern(end.y, "#####0.00"));
}

} // namespace tessaly
