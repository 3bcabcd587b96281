// Small arrays for the array numerics' tests.
#pragma once

#include "common/shared_state.h"

namespace tessaly::scenario_test {

// A localizer of two elements 4.5 ft apart across the runway, in free space, seen through a
// dipole pattern.
inline void TwoElementLocalizer(SharedState& state, ComplexPair sbo_left, ComplexPair sbo_right,
                                ComplexPair csb = {1, 0}) {
  state.udtScenario.NavaidType = kNavaidLocalizer;
  state.udtScenario.WaveNumber[0] = 0.7;
  state.udtIterSettings.bytGroundType = 1;
  AntennaArrayRecord& array = state.udtAntennaArray[0];
  array = {};
  array.ElementCount = 2;
  array.PositionX = -11000;
  array.PositionZ = 5.57;
  for (int i = 0; i < 2; ++i) {
    array.ElemX[i] = -11000;
    array.ElemY[i] = i == 0 ? 2.25 : -2.25;
    array.ElemZ[i] = 5.57;
    array.CsbCurrent[i] = csb;
  }
  array.SboCurrent[0] = sbo_left;
  array.SboCurrent[1] = sbo_right;
  array.Centroid[0] = -11000;
  array.Centroid[2] = 5.57;
  array.PatternKind = 1;
}

// A null-reference glide slope over ground: CSB on the lower antenna, SBO on the upper one
// at twice its height, so the path lies near 3 degrees.
inline void NullReferenceGlideSlope(SharedState& state) {
  state.udtScenario.NavaidType = kNavaidGlideSlope;
  state.udtScenario.WaveNumber[0] = 2.13;
  state.udtScenario.GlidePathAngleDeg = 3;
  state.udtIterSettings.bytGroundType = 0;
  AntennaArrayRecord& array = state.udtAntennaArray[0];
  array = {};
  array.ElementCount = 2;
  array.PositionX = -1000;
  for (int i = 0; i < 2; ++i) {
    array.ElemX[i] = -1000;
    array.ElemZ[i] = 14.0 * (i + 1);
  }
  array.CsbCurrent[0] = {1, 0};
  array.SboCurrent[1] = {1, 0};
  array.Centroid[0] = -1000;
  array.Centroid[2] = 21;
  array.PatternKind = 3;
}

} // namespace tessaly::scenario_test
