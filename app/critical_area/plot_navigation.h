// Moving about the critical-area plot from the keyboard and the window's buttons: stepping to
// the neighbouring table of the same kind, zooming about a point and going back to the
// previous ranges.
#pragma once

#include <string>

#include "common/records_settings.h"

namespace tessaly {

// The ranges in use before the last zoom or exchange (X left, right, step; Y bottom, top,
// step).
struct CritPreviousRanges {
  double dblXMinLast = 0, dblXMaxLast = 0, dblXIncLast = 0;
  double dblYMinLast = 0, dblYMaxLast = 0, dblYIncLast = 0;
};

// `strPara` (a full path) becomes the table of the same extension before (`intDir` 0) or
// after it in its own folder, in name order ignoring case, wrapping round; "" when there is
// no other. The path stays full so the files written beside the table land in its folder.
void NextFileOfType(std::string& strPara, int intDir);

// Zooms by `f` (2 out, 0.5 in) about the plot point (x, y), which keeps its place; the
// bounds are single precision and the steps stay. False, and nothing changes, while an
// axis range is 0.
bool KeyboardZoom(PlotSettings& plot, CritPreviousRanges& last, double x, double y, double f);

// Exchanges the current ranges with the previous ones.
void SwapWithPreviousRanges(PlotSettings& plot, CritPreviousRanges& last);

// The previous ranges as the current ones (when the window loads).
CritPreviousRanges RangesOf(const PlotSettings& plot);

} // namespace tessaly
