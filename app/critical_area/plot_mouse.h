// What the mouse does to the critical-area plot: the zoom box, the pan, the cross-hair test,
// the hold-line reading along one pixel row and the moving and stretching of the part of the
// background picture shown behind the plot. Positions are device pixels of the plot, in the
// same plot area the frame draws, so a point clicked is the point drawn there.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/records_settings.h"
#include "critical_area/plot_geometry.h"

namespace tessaly {

// Button and Shift codes of the plot's mouse handlers.
inline constexpr int kMouseLeft = 1, kMouseRight = 2, kMouseMiddle = 4;
inline constexpr int kShiftKey = 1, kCtrlKey = 2, kAltKey = 4;

// True when the pixel (t, u) lies in the plot area, its edges included.
bool InsideArea(const CritPlotArea& area, float t, float u);

// A right release: a box with both a width and a height becomes the plot window (manual
// scale, round grid steps); anything thinner is a click and returns both axes to their
// default scale, which the next set-up applies. Corners beyond the area are pressed onto it.
void ApplyZoomBox(PlotSettings& plot, const CritPlotArea& area, float t0, float u0, float t1,
                  float u1);

// A left drag from (t0, u0) to (t1, u1): the plot follows the pointer, all four limits move
// by the same amount and the spans stay.
void ApplyPan(PlotSettings& plot, const CritPlotArea& area, float t0, float u0, float t1, float u1);

// The hold-line reading on the pixel row u: the first red or blue pixel from the right edge
// towards the left one gives the setback at which the tolerance curve crosses the level under
// the pointer.
struct HoldLineReading {
  bool inside = false;   // the row and column lie in the area; otherwise nothing is read
  bool crossing = false; // a red or blue pixel was found
  float x = 0;           // its column, or the area's left edge without one
  std::string text;      // what is written, only with a crossing
};
// `pixelAt(x)` gives the colour (0x00BBGGRR) of column x of the row.
HoldLineReading ReadHoldLine(const PlotSettings& plot, const CritPlotArea& area, float t, float u,
                             std::int32_t backColour,
                             const std::function<std::int32_t(int)>& pixelAt, int bytDistUnits);

// The text of a reading; the mark after the setback names the display length unit.
std::string HoldLineText(double level, double setback, int bytDistUnits);

// The part of the background picture shown over the plot area, in picture pixels.
struct PictureSource {
  long x = 0, y = 0, w = 0, h = 0;
};
// The shown part follows a left drag of (dx, dy) pixels.
void MovePictureSource(PictureSource& src, double dx, double dy);
// A drag with another button stretches the shown part; with `keepAspect` by the length of
// the drag (negative when the pointer went left or up) in both directions at the part's
// width-to-height ratio.
void StretchPictureSource(PictureSource& src, double dx, double dy, bool keepAspect);

} // namespace tessaly
