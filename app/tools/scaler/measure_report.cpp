/*
 * Turns picked pixel positions into drawing lengths and bearings, then into label and clipboard
 * text. UnitsPerPixel yields the factor k, which the caller passes to the report functions along
 * with the state holding the origin, the points and the axis angle. MeasureOffset does the
 * geometry for both reports, and the small helpers above it fix the number patterns, so labels and
 * clipboard show the same digits. The state is only read here.
 */
#include "tools/scaler/measure_report.h"

#include <cmath>
#include <initializer_list>

#include "common/geometry.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "tools/scaler/scaler_state.h"

namespace tessaly::scaler {

namespace {

constexpr double kDegPerRad = 57.29577951308238;
constexpr double kRadPerDeg = 0.017453292519943278;
constexpr const char* kLength = "###,###,##0.00";
constexpr const char* kBearing = "###0.00";
constexpr const char* kBoxNumber = "########0.00";

std::string Len(float value) { return FormatSingleWithPattern(value, kLength); }
std::string Bearing(float value) { return FormatSingleWithPattern(value, kBearing); }

// The pieces joined in order (appending keeps the compiler's overlap check quiet).
std::string Concat(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces)
    text += piece;
  return text;
}

// "x,y)" and "[d@beta]" of an offset.
std::string Components(const MeasuredOffset& offset) {
  return Concat({Len(offset.x), ",", Len(offset.y), ")"});
}
// A zero offset has no direction: its length stands alone.
std::string Polar(const MeasuredOffset& offset) {
  // The raw offset is tested, not the bearing, because MeasureOffset still computes a bearing for
  // a zero offset: 90 with unturned axes.
  if (offset.dx == 0 && offset.dy == 0)
    return Concat({"[", Len(offset.d), "]"});
  return Concat({"[", Len(offset.d), "@", Bearing(offset.beta), "]"});
}

// In the default rounding mode halves go to the even number, so 0.5 becomes 0 and 1.5 becomes 2.
float Whole(float value) { return std::nearbyint(value); }

} // namespace

float PixelDistance(float px, float py, float qx, float qy) {
  // Widening before the subtraction keeps the difference and its squares from being rounded to
  // single precision; only the final root is.
  const double dx = static_cast<double>(qx) - px;
  const double dy = static_cast<double>(qy) - py;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// The limit is half of the last decimal shown: 99.996 prints as 100, while 99.99 keeps its
// decimals.
std::string PixelLengthText(float pixels) {
  // A click on a whole pixel can come back a hair off it through the view's conversion.
  if (std::fabs(pixels - std::nearbyint(pixels)) < 0.005f)
    return FormatSingleWithPattern(std::nearbyint(pixels), "#########0");
  return FormatSingleWithPattern(pixels, "#########0.00");
}

// The zero test guards the division below. The sign of the length is not looked at here;
// ScaleLengthProblem judges that.
std::optional<float> UnitsPerPixel(std::string_view feetText, float sngScalePixels) {
  if (feetText.empty() || sngScalePixels == 0)
    return std::nullopt;
  const std::optional<float> feet = TryReadLocaleSingle(feetText);
  if (!feet)
    return std::nullopt;
  return *feet / sngScalePixels;
}

std::optional<std::string> ScaleLengthProblem(std::string_view feetText,
                                              std::string_view unitWord) {
  // Trimming comes first so that a box holding only blanks is reported as empty, not as a bad
  // number.
  const std::string typed = TrimBlanks(feetText);
  std::string wrong;
  if (typed.empty()) {
    wrong = "The Scale box is empty.";
  } else {
    const std::optional<float> length = TryReadLocaleSingle(typed);
    if (length && *length > 0)
      return std::nullopt;
    // A number that is 0 or less is shown bare, while text that could not be read is shown in
    // quotes.
    wrong = length ? "The Scale box holds " + typed + ", which is no length."
                   : "The Scale box holds \"" + typed + "\", which is not a number.";
  }
  // The example is formatted rather than spelled out, so a comma locale reads 12,5.
  return wrong + " It takes the known length in " + std::string(unitWord) +
         " as a number greater than 0, such as 10 or " + FormatWithPattern(12.5, "0.0") + ".";
}

// Picture y runs downwards, and taking the angle from 180 makes up the zero bearing. With k = 0.1,
// unturned axes and an offset of (200, -100), AngleOfDelta gives 116.57 degrees, so beta is 63.43.
// The length is 0.1 x 223.61 = 22.36, and the components are x = 20 and y = 10.
MeasuredOffset MeasureOffset(float dx, float dy, float k, float sngAxisAngle) {
  MeasuredOffset offset;
  offset.dx = dx;
  offset.dy = dy;
  offset.beta = static_cast<float>(180.0 - kDegPerRad * AngleOfDelta(dy, dx) - sngAxisAngle);
  // An offset to the left gives 180 - 270 = -90 and becomes 270.
  if (offset.beta < 0)
    offset.beta += 360;
  offset.d = k * static_cast<float>(
                     std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
  // Sine gives x and cosine gives y because the bearing starts at the +Y axis, not at +X.
  offset.x = offset.d * static_cast<float>(std::sin(offset.beta * kRadPerDeg));
  offset.y = offset.d * static_cast<float>(std::cos(offset.beta * kRadPerDeg));
  return offset;
}

TwoPointReport ReportTwoPoints(const DimensionScalerState& state, float k, bool wholePixels) {
  // Rounding applies to the difference, not to the two points. Points at 0.4 and 0.6 differ by
  // 0.2, which rounds to 0; rounded separately they would lie 1 pixel apart.
  auto offset = [&](float dx, float dy) {
    if (wholePixels) {
      dx = Whole(dx);
      dy = Whole(dy);
    }
    return MeasureOffset(dx, dy, k, state.sngAxisAngle);
  };
  TwoPointReport report;
  report.A = offset(state.sngDistX1 - state.sngOriginX, state.sngDistY1 - state.sngOriginY);
  report.B = offset(state.sngDistX2 - state.sngOriginX, state.sngDistY2 - state.sngOriginY);
  report.AB = offset(state.sngDistX2 - state.sngDistX1, state.sngDistY2 - state.sngDistY1);
  report.lblResults = Concat({"A>B = (", Components(report.AB), " and ", Polar(report.AB)});
  report.lblResults2 = Concat({"Pts = (", Components(report.A), " and ", Polar(report.A), ",(",
                               Components(report.B), " and ", Polar(report.B)});
  // The order is AB, A, B with x, y, d and beta for each. The list holds addresses of the report's
  // own members, so comparing with &report.B finds the last group, which gets no trailing tab.
  for (const MeasuredOffset* part : {&report.AB, &report.A, &report.B}) {
    for (float value : {part->x, part->y, part->d}) {
      report.clipboard += Len(value);
      report.clipboard += '\t';
    }
    report.clipboard += Bearing(part->beta);
    if (part != &report.B)
      report.clipboard += '\t';
  }
  return report;
}

OnePointReport ReportOnePoint(const DimensionScalerState& state, float k) {
  OnePointReport report;
  report.A = MeasureOffset(state.sngDistX1 - state.sngOriginX, state.sngDistY1 - state.sngOriginY,
                           k, state.sngAxisAngle);
  report.lblResults = Concat({"From Origin = (", Components(report.A), " and ", Polar(report.A)});
  // The first two values are unscaled picture pixels with y downwards; the length is scaled and
  // the bearing is relative to the turned axes.
  report.clipboard = Concat({FormatSingleWithPattern(report.A.dx, kBoxNumber), ",",
                             FormatSingleWithPattern(report.A.dy, kBoxNumber), ",", Len(report.A.d),
                             ",", Bearing(report.A.beta)});
  return report;
}

std::string DistanceText(float sngDistPixels, float k) {
  return Concat(
      {"Distance = ", FormatSingleWithPattern(sngDistPixels * k, "###,###,##0.000"), "'"});
}

std::string CoordinateBoxText(float x, float y) {
  return Concat(
      {FormatSingleWithPattern(x, kBoxNumber), ",", FormatSingleWithPattern(y, kBoxNumber), ","});
}

} // namespace tessaly::scaler
