#include "views/plan_expand_layout.h"

namespace tessaly {

namespace {

// The normal picture's size, whose shape the enlarged one keeps.
constexpr double kNormalPlotWidth = 4476;
constexpr double kNormalPlotHeight = 3000;
// At the smallest main window the enlarged picture leaves 1520 twips under it; each 1820
// twips of further window height give it 1600 more of that room and the picture 220.
constexpr double kBaseWindowHeight = 9700;
constexpr double kBaseRoomBelow = 1520;
constexpr double kWindowStep = 1820;
constexpr double kRoomPerStep = 1600;
// The frame lies one pixel (15 twips) outside the picture and grows past its far edges.
constexpr double kFrameOutset = 15;
constexpr double kFrameGrowth = 55;

} // namespace

EnlargedPlotPlace EnlargedPlotLayout(double window_height_twips, double facility_left_twips,
                                     double facility_top_twips) {
  const double h = window_height_twips;
  EnlargedPlotPlace place;
  place.plot.left = facility_left_twips;
  place.plot.top = facility_top_twips;
  place.plot.height = h - ((h - kBaseWindowHeight) / kWindowStep * kRoomPerStep + kBaseRoomBelow);
  place.plot.width = place.plot.height * kNormalPlotWidth / kNormalPlotHeight;
  place.frame.left = place.plot.left - kFrameOutset;
  place.frame.top = place.plot.top - kFrameOutset;
  place.frame.width = place.plot.width + kFrameGrowth;
  place.frame.height = place.plot.height + kFrameGrowth;
  return place;
}

} // namespace tessaly
