/*
 * Outlines a square of 1/60 of the area's width and height in black, then flood-fills it from its
 * centre with the colour FilledMarkerColor gives for the value.
 */
#include "critical_area/plot_filled_marker.h"

#include "common/shared_state.h"
#include "critical_area/contour_logic.h"
#include "render/flood_fill.h"
#include "render/line_primitives.h"

namespace tessaly {

void PutFilledMarker(platform::DrawingSurface& target, const CritMarkerContext& context, float x0,
                     float y0, float sngPerTol, int byt95Rule, bool contour_option) {
  const float hw = context.area.sngAreaWidth / 60 / 2;
  const float hh = context.area.sngAreaHeight / 60 / 2;
  const std::int32_t fill =
      FilledMarkerColor(sngPerTol, context.shared.udtPlotSettings.sngCritBasePct,
                        static_cast<uint8_t>(byt95Rule), contour_option);
  // The first corner is repeated at the end so that four lines close the outline; a gap would let
  // the fill run out.
  const float xs[] = {x0 - hw, x0 + hw, x0 + hw, x0 - hw, x0 - hw};
  const float ys[] = {y0 - hh, y0 - hh, y0 + hh, y0 + hh, y0 - hh};
  for (int k = 0; k < 4; ++k) {
    graphics::PenLine(&target, xs[k], ys[k], xs[k + 1], ys[k + 1], 0, 1, 0);
  }
  graphics::FloodFillArea(&target, x0, y0, fill, 0);
}

} // namespace tessaly
