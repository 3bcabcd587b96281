// Flight settings the preview's tests start from.
#pragma once

#include "common/records_settings.h"
#include "navaid/flight_preview_points.h"

namespace tessaly::testing {

// The approach a new scenario starts with, in feet: from 24304 to the threshold in steps of
// 50 on a 3 degree path, 55 ft over the threshold and never below 20 ft.
inline RunSettings DefaultApproach() {
  RunSettings run;
  run.bytRunType = kPreviewApproach;
  run.dblFlightStart = 24304;
  run.dblFlightStop = 0;
  run.dblFlightLinearStep = 50;
  run.dblFlightElevation = 3;
  run.dblRangeAtIntercept = 24304;
  run.dblAltAtThreshold = 55;
  run.dblMinAltitude = 20;
  return run;
}

// A level run between two elevation angles at one altitude in feet.
inline RunSettings LevelRun(double start_deg, double stop_deg, double altitude_ft) {
  RunSettings run;
  run.bytRunType = kPreviewLevelRun;
  run.dblFlightStart = start_deg;
  run.dblFlightStop = stop_deg;
  run.dblFlightAltitude = altitude_ft;
  return run;
}

} // namespace tessaly::testing
