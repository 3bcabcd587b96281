// The overlay items of the critical-area plot, drawn as a step of the plot frame after the
// titles and before the axes, so grid, frame and markers come on top of them.
#pragma once

#include <cstdint>
#include <string>

#include "common/shared_state.h"
#include "critical_area/overlay_rows.h"
#include "critical_area/plot_geometry.h"

class QImage;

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
  // The background picture while one is loaded, drawn whether or not the editor is shown,
  // and the part of it (its own pixels) that is stretched over the plot area.
  const QImage* backgroundPicture = nullptr;
  long lngPicSrcX = 0, lngPicSrcY = 0, lngPicSrcW = 0, lngPicSrcH = 0;
};

struct OverlayAreaPixels {
  long lngAreaWidthPx = 0;
  long lngAreaHeightPx = 0;
};

// Draws the rows in order on `target`; a row with a coordinate that is empty or no number, or
// with a kind outside the known ones, ends the items (the rest of the plot is still drawn).
OverlayAreaPixels DrawOverlayItems(platform::DrawingSurface& target, const PlotSettings& plot,
                                   const CritPlotArea& area, const OverlayDrawingInput& input);

// A text flyout (bytChoice kFlyoutText: a leader from point 1 to point 2 and strText just
// beyond point 2, Arial 10 pt bold) or an aircraft outline (kOutline727 to kOutline767: nose
// at point 1, filled with lngColor). The points come in plot-window units and are left in
// upward area pixels; sngAngleOut, when given, receives the aircraft's direction in radians.
// Leader and outline are pressed onto the plot area; a label whose corner lies outside it is
// not written. The target's ForeColor and DrawWidth are given back.
void PutAnnotation2(platform::DrawingSurface& target, const PlotSettings& plot,
                    const CritPlotArea& area, float& x1, float& y1, float& x2, float& y2,
                    int bytChoice, const std::string& strText, float* sngAngleOut,
                    std::int32_t lngColor, int lngStyle, int lngWidth);

// The colour (0x00BBGGRR) and pen of a colour and a style word, as the drawing uses them.
std::int32_t OverlayColour(const std::string& word);
struct OverlayPen {
  int style = 0; // 0 solid, 1 dashed, 2 dotted
  int width = 1;
  bool holdLine = false;
};
OverlayPen OverlayPenOf(const std::string& word);

} // namespace tessaly
