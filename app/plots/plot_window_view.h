// How the approach plot window changes its view: a zoom band applied as fractions of the
// plot window, the 1.5x zoom about the centre and a move by the grabbed point. Every
// trace keeps its own Y range; a band narrows each of them by the same fractions.
#pragma once

#include <cstdint>

#include "plots/plot_trace_model.h"
#include "plots/zoom_history.h"

namespace tessaly {

// Mouse action in progress: zooms of X, Y or both, a move; kShiftedZoom is added to a zoom
// while Shift is held.
constexpr uint8_t kZoomX = 1;
constexpr uint8_t kZoomY = 2;
constexpr uint8_t kZoomXY = 3;
constexpr uint8_t kMoveView = 4;
constexpr uint8_t kShiftedZoom = 4;

// Mouse action codes of the display properties.
constexpr uint8_t kActionNone = 0;
constexpr uint8_t kActionContextMenu = 1;
constexpr uint8_t kActionMove = 2;
constexpr uint8_t kActionZoomX = 3;
constexpr uint8_t kActionZoomY = 4;
constexpr uint8_t kActionZoomXY = 5;

// The band from the anchor to the last pointer position, in world units.
struct ZoomBand {
  float sngDownX = 0, sngDownY = 0;
  float sngLastX = 0, sngLastY = 0;
};

// Sets the view to the band for zoom mode 1, 2 or 3 (a shifted zoom changes nothing) and
// tells whether it differs from the history's shown view.
bool ApplyZoomBox(PlotTraceModel& model, const ZoomHistory& history, uint8_t bytZoomMode,
                  const ZoomBand& band);

// Divides (zoom in) or multiplies the X range and every trace's Y range about their
// centres by `factor`.
void ScaleViewAboutCentre(PlotTraceModel& model, double factor);

// Drags the view so that the point grabbed at (sngDownX, sngDownY) comes under (x, y).
void MoveView(PlotTraceModel& model, float x, float y, float sngDownX, float sngDownY);

// The value put between the two window edges, whichever way the axis runs.
float ClampIntoWindow(float value, float edge1, float edge2);

} // namespace tessaly
