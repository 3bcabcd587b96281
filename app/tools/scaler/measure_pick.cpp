/*
 * Each pick goes to the first step still waiting for one, and all progress lives in the caller's
 * DimensionScalerState. The scale counter runs 1, 2, 4 and leaves a pixel length. The axes counter
 * runs 1, 2, 3, where the last move is made by TurnAxesPoint and not by a pick. Once the scale
 * stands at 4 and no axes pick is due, picks measure, with kPickMeasureOpen telling a start point
 * from an end point.
 */
#include "tools/scaler/measure_pick.h"

#include <cmath>

#include "common/geometry.h"
#include "tools/scaler/measure_report.h"
#include "tools/scaler/scaler_state.h"

namespace tessaly::scaler {

namespace {
constexpr double kPi = 3.14159265358979;
constexpr double kHalfPi = 1.570796326794895;
constexpr double kDegPerRad = 57.29577951308238;
} // namespace

std::string_view PickStepHint(const DimensionScalerState& s, std::string_view otherwise) {
  // The order of TakePick: the scale's points come before the axes'.
  if (s.bytScaleStep == 1)
    return "Scale: click one end of the known length on the picture";
  if (s.bytScaleStep == 2)
    return "Scale: click the other end of the known length";
  if (s.bytAxesStep == 1)
    return "Axes: click the origin on the picture";
  if (s.bytAxesStep == 2)
    return "Axes: click a point on the axis chosen in the Axes panel";
  return otherwise;
}

PickKind TakePick(DimensionScalerState& s, float imgX, float imgY) {
  if (s.bytScaleStep == 1) {
    s.bytScaleStep = 2;
    s.sngScaleX1 = imgX;
    s.sngScaleY1 = imgY;
    return PickKind::ScalePoint1;
  }
  if (s.bytScaleStep == 2) {
    s.bytScaleStep = 4;
    s.sngScaleX2 = imgX;
    s.sngScaleY2 = imgY;
    s.sngScalePixels = PixelDistance(s.sngScaleX1, s.sngScaleY1, s.sngScaleX2, s.sngScaleY2);
    return PickKind::ScaleSet;
  }
  if (s.bytAxesStep == 1) {
    // Axis point and origin start out equal, so the axis has length 0 until the next pick moves
    // its end.
    s.sngOriginX = s.sngAxisX = imgX;
    s.sngOriginY = s.sngAxisY = imgY;
    s.bytPickFlags |= kPickAxesRubberBand;
    s.bytAxesStep = 2;
    return PickKind::Origin;
  }
  // The step stays at 2, so a further pick before TurnAxesPoint replaces the axes point instead of
  // starting a measurement.
  if (s.bytAxesStep == 2) {
    s.sngAxisX = imgX;
    s.sngAxisY = imgY;
    return PickKind::AxesPoint;
  }
  if (s.bytScaleStep != 4)
    return PickKind::None;
  if (s.bytPickFlags & kPickMeasureOpen) {
    s.bytPickFlags &= static_cast<std::uint8_t>(~kPickMeasureOpen);
    s.sngDistX2 = imgX;
    s.sngDistY2 = imgY;
    s.sngDistPixels = PixelDistance(s.sngDistX1, s.sngDistY1, s.sngDistX2, s.sngDistY2);
    return PickKind::MeasureEnd;
  }
  s.sngDistX1 = imgX;
  s.sngDistY1 = imgY;
  // The locked measurement runs from picture pixel (0, 0), not from sngOriginX and sngOriginY. The
  // open flag stays clear, so the next pick takes a new A.
  if (s.bytOriginLock == 1) {
    s.sngDistPixels = PixelDistance(0, 0, s.sngDistX1, s.sngDistY1);
    return PickKind::OnePoint;
  }
  s.bytPickFlags |= kPickMeasureOpen;
  return PickKind::MeasureStart;
}

void TurnAxesPoint(DimensionScalerState& s, int axesOption) {
  const double dx = static_cast<double>(s.sngAxisX) - s.sngOriginX;
  const double dy = static_cast<double>(s.sngAxisY) - s.sngOriginY;
  const double r = std::sqrt(dx * dx + dy * dy);
  // The sine and cosine below fix the convention: 0 points down the picture and a quarter turn
  // points right. A point on the origin has r = 0 and stays there for every option.
  double a = AngleOfDelta(dy, dx);
  if (axesOption == 1)
    a += kPi;
  else if (axesOption == 2)
    a -= kHalfPi;
  else if (axesOption == 3)
    a += kHalfPi;
  s.sngAxisX = static_cast<float>(r * std::sin(a) + s.sngOriginX);
  s.sngAxisY = static_cast<float>(r * std::cos(a) + s.sngOriginY);
  const float turnedX = s.sngAxisX - s.sngOriginX;
  const float turnedY = s.sngAxisY - s.sngOriginY;
  // The angle is read back from the turned point because a may have left AngleOfDelta's range. For
  // -X picked to the left, a is 270 + 180 = 450 degrees, but the turned point lies to the right at
  // 90, which gives 180 - 90 - 90 = 0.
  s.sngAxisAngle = static_cast<float>(180.0 - kDegPerRad * AngleOfDelta(turnedY, turnedX) - 90.0);
  s.bytAxesStep = 3;
  s.bytPickFlags &= static_cast<std::uint8_t>(~kPickAxesRubberBand);
}

} // namespace tessaly::scaler
