// The numbers and texts of a measurement on the scaled picture: pixel lengths,
// the offset of one point from another in drawing coordinates, and the result labels and
// clipboard texts that engineers copy into scatterer rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly::scaler {

struct DimensionScalerState;

// The distance from P to Q in picture pixels, unrounded: a scale line re-measures as the
// length typed for it whichever end was clicked first, and a short line loses nothing to
// rounding.
float PixelDistance(float px, float py, float qx, float qy);

// The scale line's length as lblPix shows it: a whole number of pixels (to a hundredth)
// without decimals, else with two.
std::string PixelLengthText(float pixels);

// Drawing units per picture pixel from the typed length; nothing when the text is no number
// or the scale has no pixels (an infinite k reports nothing, as an unreadable length).
std::optional<float> UnitsPerPixel(std::string_view feetText, float sngScalePixels);

// What is wrong with the known length typed in the Scale box, for a scale to be set: text
// that is no number, nothing, or a length of 0 or less would set a scale that measures
// nothing (or measures backwards). Nothing when the text is a usable length. `unitWord`
// names the length's unit ("feet" or "metres"); the caller says what the user does next.
std::optional<std::string> ScaleLengthProblem(std::string_view feetText, std::string_view unitWord);

// An offset in picture pixels as the reports give it: bearing in degrees clockwise from the
// drawing's +Y axis (only negative results are wrapped), length and drawing components.
struct MeasuredOffset {
  float dx = 0, dy = 0;
  float beta = 0, d = 0, x = 0, y = 0;
};
MeasuredOffset MeasureOffset(float dx, float dy, float k, float sngAxisAngle);

// The results of a two-point measurement from A to B with the axes set.
struct TwoPointReport {
  MeasuredOffset AB, A, B;
  std::string lblResults;
  std::string lblResults2;
  std::string clipboard; // twelve values, TAB-separated
};
// `wholePixels`: every offset is rounded to whole picture pixels first (a measurement closed
// at the origin by the menu).
TwoPointReport ReportTwoPoints(const DimensionScalerState& state, float k, bool wholePixels);

// The one-point measurement of A from the origin (origin lock) with the axes set.
struct OnePointReport {
  MeasuredOffset A;
  std::string lblResults;
  std::string clipboard; // "dx,dy,d,beta"
};
OnePointReport ReportOnePoint(const DimensionScalerState& state, float k);

// "Distance = " with sngDistPixels x k and the foot mark, for reports without axes.
std::string DistanceText(float sngDistPixels, float k);

// The coordinate box's text of a measurement: "x,y,".
std::string CoordinateBoxText(float x, float y);

} // namespace tessaly::scaler
