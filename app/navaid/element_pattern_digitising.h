// Taking an element pattern from a scanned polar plot: the geometry of the calibration
// marks (the axis cross through the origin, the scale bar), the conversion of a clicked
// plot point into an azimuth and an amplitude, the grid row it goes to, and the picture
// mover's zones. Plot units: x to the right, y downwards, as the digitising plot is scaled.
#pragma once

#include <optional>
#include <string>

#include "navaid/element_pattern_points.h"

namespace tessaly {

struct PlotRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

struct PlotSegment {
  PlotXY from;
  PlotXY to;
};

// The axis cross of a drag from the press point `down` to `pointer`: the X axis through
// both, the Y axis square to it through `down`, both across the whole plot. `sloped` is
// false for a vertical drag, whose lines are not clipped.
struct AxisCross {
  PlotSegment x_axis;
  PlotSegment y_axis;
  bool sloped = false;
};
AxisCross AxisCrossOf(PlotXY down, PlotXY pointer, const PlotRect& plot);

// The azimuth offset, degrees from 0 to below 360, that makes the dragged direction from
// the origin azimuth 90 with azimuths growing clockwise on the screen; nothing for a
// release on the press point.
std::optional<float> AzimuthOffsetOfAxis(PlotXY down, PlotXY release);

// The scale marker at the pointer: a bar across the radius from the origin and a stem
// towards the origin, each `0.05 * plot_width` long.
struct ScaleMarker {
  PlotSegment bar;
  PlotSegment stem;
};
ScaleMarker ScaleMarkerAt(PlotXY origin, PlotXY pointer, double plot_width);

struct DigitisingCalibration {
  float origin_x = 0;
  float origin_y = 0;
  float scale_x = 0; // a point on the circle of the largest amplitude
  float scale_y = 0;
  float azimuth_offset_deg = 0;
  double amplitude_max = 0; // at the scale point's radius
  double amplitude_min = 0;
};

struct DigitisedPoint {
  float amplitude = 0;
  float azimuth_deg = 0; // 0 to 360 inclusive
};

// The amplitude (radius times (max - min) / scale radius) and azimuth of a plot point;
// nothing when the scale point lies on the origin, where no amplitude is defined.
std::optional<DigitisedPoint> DigitisedPointOf(const DigitisingCalibration& calibration, float x,
                                               float y);

// The grid row a digitised point goes to. Locked to tens: the row of the nearest multiple of
// 10 (azimuths past 180 fold onto the rows of 180 down to 0), nothing when the azimuth lies
// 1 degree or more from every multiple. Otherwise row 1 for the first point, then the row
// below the current one (the last row stays).
std::optional<int> DigitisedRow(float azimuth_deg, bool locked_to_tens, bool first_point,
                                int current_row);

// A digitised value for its cell: a plain decimal in the locale's form, at most seven
// significant digits, no exponent.
std::string DigitisedValueText(float value);

// A click on the picture mover (position in twips from its top-left corner): the zoom
// grows or shrinks by a tenth, or the picture moves one pixel.
struct PicturePlacement {
  float zoom = 1;
  float offset_x = 0; // pixels
  float offset_y = 0;
};
void ApplyPictureMoverClick(double x_twips, double y_twips, PicturePlacement& placement);

} // namespace tessaly
