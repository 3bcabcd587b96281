/*
 * Draws the legend that PlotLegendLayout has worked out, adding no positions or words of its own.
 * Lines go first, then the sample markers, then the texts, so later items lie on top of earlier
 * ones. The samples pass through the marker routines with a context built from the same shared
 * settings and area.
 */
#include "critical_area/plot_legend.h"

#include <QString>

#include "critical_area/plot_filled_marker.h"
#include "critical_area/plot_markers.h"
#include "platform/drawing_surface.h"
#include "platform/text_1252.h"
#include "render/line_primitives.h"
#include "render/text_primitives.h"

namespace tessaly {
namespace {

// A sample of the contour style, coloured as the surface's bands are.
void DrawFilledSample(platform::DrawingSurface& target, const CritMarkerContext& context,
                      const CritLegendSample& s) {
  // The last argument is read from the plot settings and not from the sample, so the shared
  // settings must be the ones the layout was made with.
  PutFilledMarker(target, context, s.x, s.y, s.value, s.flag,
                  context.shared.udtPlotSettings.bytCritContour == 1);
}

} // namespace

void DrawPlotLegend(platform::DrawingSurface& target, const CritPlotArea& area,
                    const CritLegendInput& input, const SharedState& shared) {
  const CritLegendLayout layout = PlotLegendLayout(area, input, shared);
  for (const auto& line : layout.lines) {
    graphics::PenLine(&target, line.x1, line.y1, line.x2, line.y2,
                      static_cast<std::int32_t>(line.colour), line.width, 0);
  }
  const CritMarkerContext context{shared, area, input.dblRefAngle};
  for (const auto& s : layout.samples) {
    // The not-computed test has to come first: such a sample has no value, digit or code set, so
    // the other branches would draw it from zeros.
    if (s.notComputed) {
      PutNotComputedMarker(target, context, s.x, s.y);
    } else if (s.filled) {
      DrawFilledSample(target, context, s);
    } else {
      PutMarker(target, context, s.x, s.y, s.value, s.digit, s.code, s.flag);
    }
  }
  for (const auto& text : layout.texts) {
    graphics::TextOutRotated(&target, platform::FromWindows1252(text.text), text.x, text.y,
                             text.anchor, 0, text.points, "Arial", 0, true);
  }
}

} // namespace tessaly
