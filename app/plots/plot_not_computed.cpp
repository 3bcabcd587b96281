// The VOR plot's marks of the stretches of flight that a scatterer did not compute.
#include <algorithm>
#include <vector>

#include "plots/approach_plot.h"
#include "plots/vor_plot_reader.h"
#include "render/line_primitives.h"
#include "scenario/files/scenario_save.h"
#include "scenario/run/field_warnings.h"
#include "scenario/run/vor_field_warnings.h"

namespace tessaly {
namespace {

constexpr uint32_t kNotComputedColour = 0x0080FF; // orange (0x00BBGGRR)
constexpr float kBandHeightPixels = 8;
constexpr float kLegendMargin = 3;  // pixels, as the trace rows
constexpr float kLegendSample = 18; // pixels

} // namespace

// Clearing comes first, so an ILS scenario or an empty file name leaves no stretches of the file
// shown before.
void ApproachPlot::TakeNotComputedNote(const std::string& pts_file) {
  not_computed_stretches_.clear();
  if (IsVorKind(state_.udtScenario.NavaidType) && !pts_file.empty())
    not_computed_stretches_ = VorNotComputedStretches(ReadNotComputedNote(pts_file));
}

std::vector<XRange> ApproachPlot::NotComputedBands() const {
  if (not_computed_stretches_.empty())
    return {};
  const PlotSettings& plot = state_.udtPlotSettings;
  // The leading 0 puts the entry of segment n at index n, as in lngVorSegPoints, whose slot 0 is
  // not read here.
  std::vector<int32_t> segment_points{0};
  // The loop ends at the smaller of the two limits, so a larger segment count in the settings
  // reads nothing past kMaxVorSegments.
  for (int segment = 1; segment <= plot.bytVorSegments && segment <= kMaxVorSegments; ++segment)
    segment_points.push_back(plot.lngVorSegPoints[segment]);
  return NotComputedXRanges(not_computed_stretches_, segment_points, model_.sngXData);
}

void ApproachPlot::DrawNotComputedBands(platform::DrawingSurface* target,
                                        const std::vector<XRange>& bands) {
  const uint32_t fill = target->FillColor();
  target->FillColor(kNotComputedColour);
  const float bottom = model_.sngWindowBottom();
  // FitScaleToTarget sets a negative scale height, so the pixel height is negated to put the
  // band's top above the window's bottom edge. At 0.5 units a pixel the band is 4 units high.
  const float top = bottom + kBandHeightPixels * -PixelHeight(target);
  // Each band is cut to the window: one from 5 to 40 in a window from 10 to 30 is drawn from 10 to
  // 30.
  for (const XRange& band : bands)
    graphics::PlotBox(target, std::max(band.from, model_.sngWindowLeft()), top,
                      std::min(band.to, model_.sngWindowRight()), bottom, 1);
  target->FillColor(fill);
}

void ApproachPlot::DrawNotComputedLegendRow(platform::DrawingSurface* target, float left,
                                            float row_top, float row_height) {
  const float pixel_x = PixelWidth(target);
  const uint32_t fill = target->FillColor();
  target->FillColor(kNotComputedColour);
  // The sample fills the middle half of the row, from one quarter to three quarters of its height,
  // and runs from 3 to 21 pixels right of the row's left edge.
  const float quarter = row_height / 4;
  graphics::PlotBox(target, left + kLegendMargin * pixel_x, row_top + quarter,
                    left + (kLegendMargin + kLegendSample) * pixel_x, row_top + 3 * quarter, 1);
  // The caller's fill colour is back before DrawLegendRow runs, so the rest of the row is not
  // drawn with the orange set.
  target->FillColor(fill);
  DrawLegendRow(target, left, row_top, row_height, kNotComputedBandLegend, 0, 0, true);
}

} // namespace tessaly
