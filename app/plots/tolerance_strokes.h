// The lines a tolerance evaluation leaves to be drawn over the plot: world coordinates,
// already clipped where the evaluation clips, each with its own colour and pen width.
#pragma once

#include <cstdint>
#include <vector>

#include "common/imaging/clip_line.h"

namespace tessaly {

// Pen width and draw style meaning "as the target has them".
constexpr int kKeepTargetPen = 0;
constexpr int kKeepTargetStyle = -1;

struct ToleranceStroke {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  uint32_t lngColour = 0; // &HBBGGRR
  int intWidth = kKeepTargetPen;
  int intStyle = kKeepTargetStyle;
};

using ToleranceStrokes = std::vector<ToleranceStroke>;

// Colours of the evaluation marks, &HBBGGRR.
constexpr uint32_t kMarkBlack = 0x000000;
constexpr uint32_t kMarkBlue = 0xFF0000;
constexpr uint32_t kMarkGrey = 0x808080;
constexpr uint32_t kMarkMagenta = 0xFF00FF;
constexpr uint32_t kMarkGreen = 0x00FF00;

// The clip rectangle of a plot window or an axis range.
struct ClipWindow {
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

void AddStroke(ToleranceStrokes& strokes, double x1, double y1, double x2, double y2,
               uint32_t colour, int width, int style = kKeepTargetStyle);

// Clips the segment with ClipLine in `mode` and adds it unless it was hidden.
void AddClippedStroke(ToleranceStrokes& strokes, double x1, double y1, double x2, double y2,
                      const ClipWindow& window, uint8_t mode, uint32_t colour, int width,
                      int style = kKeepTargetStyle);

} // namespace tessaly
