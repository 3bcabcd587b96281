// What a left pick on the picture does to the dimension scaler's state: a scale point, the
// origin, the axes point, or a measuring point, in that order of precedence.
#pragma once

#include <cstdint>
#include <string_view>

namespace tessaly::scaler {

struct DimensionScalerState;

enum class PickKind {
  None,         // nothing pending and no scale: no point is taken
  ScalePoint1,  // first scale point
  ScaleSet,     // second scale point: sngScalePixels set
  Origin,       // origin of the drawing axes
  AxesPoint,    // the point that marks the chosen axis (turn it with TurnAxesPoint)
  MeasureStart, // first measuring point A, a measurement is open
  MeasureEnd,   // endpoint B: sngDistPixels set
  OnePoint,     // A measured from the origin at once (origin lock)
};

// Takes the picture point for the step the state waits for.
PickKind TakePick(DimensionScalerState& state, float imgX, float imgY);

// What the next left pick on the picture is for, as the line below the picture says it while
// a scale or the axes wait for their points; `otherwise` when neither waits.
std::string_view PickStepHint(const DimensionScalerState& state, std::string_view otherwise);

// After the axes point: turns it onto the +X axis for the chosen option (0 "+X Axis",
// 1 "-X Axis", 2 "+Y Axis", 3 "-Y Axis", -1 none), derives sngAxisAngle and ends the axes step.
void TurnAxesPoint(DimensionScalerState& state, int axesOption);

} // namespace tessaly::scaler
