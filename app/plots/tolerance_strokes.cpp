/*
 * Appends strokes to a list for later drawing, either as given or cut to a window first, with
 * coordinates narrowed to float.
 */
#include "plots/tolerance_strokes.h"

namespace tessaly {

void AddClippedStroke(ToleranceStrokes& strokes, double x1, double y1, double x2, double y2,
                      const ClipWindow& window, uint8_t mode, uint32_t colour, int width,
                      int style) {
  // ClipLine changes the end points in place and reports a fully hidden line through an x1 at or
  // above kHiddenLimit, so the test must follow it.
  imaging::ClipLine(x1, y1, x2, y2, window.xMin, window.xMax, window.yMin, window.yMax, mode);
  if (x1 >= imaging::kHiddenLimit)
    return;
  AddStroke(strokes, x1, y1, x2, y2, colour, width, style);
}

void AddStroke(ToleranceStrokes& strokes, double x1, double y1, double x2, double y2,
               uint32_t colour, int width, int style) {
  strokes.push_back({static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                     static_cast<float>(y2), colour, width, style});
}

} // namespace tessaly
