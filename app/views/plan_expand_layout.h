// Where the enlarged plan picture goes: its size follows the main window's height so that
// the picture keeps the normal plot's 4476 x 3000 shape and leaves room under it for the
// window's bottom rows. Sizes are twips of the main window.
#pragma once

namespace tessaly {

struct TwipRect {
  double left = 0, top = 0, width = 0, height = 0;
};

struct EnlargedPlotPlace {
  TwipRect plot;  // the picture
  TwipRect frame; // the frame drawn round it, Shape2
};

// The picture's top left corner is the facility frame's; `window_height_twips` is the main
// window's height.
EnlargedPlotPlace EnlargedPlotLayout(double window_height_twips, double facility_left_twips,
                                     double facility_top_twips);

} // namespace tessaly
