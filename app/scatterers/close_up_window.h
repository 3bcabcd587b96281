// The world window of the scatterer editor's plan close-up: which part of the plan the
// picture shows (fitted to the rows, to the rows and the navaid's antennas, or kept at the
// user's zoom), the reference grid's spacing and the scale caption beside the picture.
#pragma once

#include <cstdint>
#include <string>

#include "scatterers/close_up_rows.h"

namespace tessaly {

enum class CloseUpFitting {
  Scatterers, // AutoZoom "Scat"
  FullVor,    // AutoZoom "Full" around a VOR station
  Full,       // AutoZoom "Full" with the course and clearance arrays
  Manual,     // AutoZoom off: the user's scale about the stored centre
};

CloseUpFitting CloseUpFittingOf(bool auto_zoom, bool scat_chosen, uint8_t navaid_type);

struct CloseUpFitInput {
  CloseUpFitting fitting = CloseUpFitting::Scatterers;
  CloseUpExtents extents;
  double picture_width = 1;  // PW, outer width of the picture (twips)
  double picture_height = 1; // PH
  uint8_t capture_effect = 0;
  double course_x = 0, course_y = 0;
  double clearance_x = 0, clearance_y = 0;
  double station_east = 0, station_north = 0;
  double feet_per_unit = 1;
  double scale_width = 0; // the picture's current ScaleWidth
  double zoom_centre_x = 0, zoom_centre_y = 0;
};

// The user scale to set, in the order it is set; `set` is false when the region to show is
// 0.1 units or less across, and nothing is drawn then.
struct CloseUpWindow {
  bool set = false;
  float scale_left = 0;
  float scale_width = 0;
  float scale_top = 0;
  float scale_height = 0;
  // Bits 1, 2, 4, 8: the VOR station widened xmin, xmax, ymin, ymax.
  uint8_t zoom_status = 0;
  // The manual fitting ends the zoom by hand.
  bool clear_zoomed_by_hand = false;
};

// The window with a tenth of the region as margin on every side and equal scales on both
// axes. Every row lies inside it; "Full" also takes in the course array (and the clearance
// array with a capture effect), a VOR station likewise.
CloseUpWindow FitCloseUpWindow(const CloseUpFitInput& input);

// The grid spacing of a window |ScaleHeight| high: a round number near a tenth of it.
double CloseUpGridSpacing(double scale_height);

// "1 = 500ft": the spacing and the unit word of the display unit ("ft", "m", "nmi", none).
std::string CloseUpScaleCaption(double spacing, uint8_t bytDistUnits);

} // namespace tessaly
