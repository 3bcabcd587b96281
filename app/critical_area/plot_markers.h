// The tolerance markers of the critical-area plot and the symbols drawn over it (array,
// VOR station, the user's object), in device pixels of the target picture.
#pragma once

#include <cstdint>

#include "common/shared_state.h"
#include "critical_area/plot_geometry.h"

namespace platform {
class DrawingSurface;
}

namespace tessaly {

// What a marker reads besides its value: the shared records, the plot area of the last frame
// and the reference angle of the angle plot.
struct CritMarkerContext {
  const SharedState& shared;
  const CritPlotArea& area;
  double dblRefAngle = 0;
};

// One tested location at pixel (x0, y0) with value sngPerTol, drawn as tolerance display code
// bytCode says; bytDigit is the zone digit of code 2, bit 0 of byt95Rule the 95 % rule.
void PutMarker(platform::DrawingSurface& target, const CritMarkerContext& context, float x0,
               float y0, float sngPerTol, int bytDigit, int bytCode, int byt95Rule);

// The colour of the not-computed symbol: magenta, which no tolerance marker, symbol or grid
// line of the plot uses.
inline constexpr std::uint32_t kNotComputedColour = 0xFF00FF;

// A tested location whose field was not computed, at pixel (x0, y0): a magenta ring. It has
// no value, so it must never look like a band or like a clear location; it keeps a visible
// size even when the markers are sized to nothing.
void PutNotComputedMarker(platform::DrawingSurface& target, const CritMarkerContext& context,
                          float x0, float y0);

// The zone digits 2 to 5 in seven-segment strokes inside the box; other digits draw nothing.
void PutZoneDigit(platform::DrawingSurface& target, float x1, float y1, float x2, float y2,
                  int bytDigit, std::uint32_t lngColour);

// The array at plot point (x, y): a dark red triangle pointing to lower X, pressed onto the
// area's edge when the array lies outside the window.
void PutArraySymbol(platform::DrawingSurface& target, const CritMarkerContext& context, double x,
                    double y);

// The VOR station at plot point (x, y): a hexagon with three fins; nothing visible outside.
void PutVORSymbol(platform::DrawingSurface& target, const CritMarkerContext& context, double x,
                  double y, std::uint32_t lngColour);

// The user's object: a filled black diamond with its label below.
void PutObjectSymbol(platform::DrawingSurface& target, const CritMarkerContext& context);

} // namespace tessaly
