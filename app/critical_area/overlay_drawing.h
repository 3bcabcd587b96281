// The overlay items of the critical-area plot, drawn as a step of the plot frame after the
// titles and before the axes, so grid, frame and markers come on top of them.
#pragma once

#include <cstdint>

#include "common/shared_state.h"
#include "critical_area/overlay_rows.h"
#include "critical_area/plot_geometry.h"

namespace platform {
class DrawingSurface;
}

namespace tessaly {

// What the drawing needs of the overlay editor and the plot window.
struct OverlayDrawingInput {
  const OverlayRows* rows = nullptr; // null while the editor is not shown: no items
  int currentRow = 0;                // drawn in cyan
  int plotterHeightPx = 0;           // the spacing of hold-line markings follows it
  std::int32_t colourUnderMouse = 0; // the surface colour that fill items flood
};

struct OverlayAreaPixels {
  long lngAreaWidthPx = 0;
  long lngAreaHeightPx = 0;
};

// Draws the rows in order on `target`; a row with a coordinate that is empty or no number, or
// with a kind outside the known ones, ends the items (the rest of the plot is still drawn).
OverlayAreaPixels DrawOverlayItems(platform::DrawingSurface& target, const PlotSettings& plot,
                                   const CritPlotArea& area, const OverlayDrawingInput& input);

// The colour (0x00BBGGRR) and pen of a colour and a style word, as the drawing uses them.
std::int32_t OverlayColour(const std::string& word);
struct OverlayPen {
  int style = 0; // 0 solid, 1 dashed, 2 dotted
  int width = 1;
  bool holdLine = false;
};
OverlayPen OverlayPenOf(const std::string& word);

} // namespace tessaly
