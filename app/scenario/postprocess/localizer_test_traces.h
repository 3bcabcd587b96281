// The localizer traces the post-processing request fixtures were made for, shared by the
// request tests and the run tests that post-process those fixtures.
#pragma once

#include "common/shared_state.h"

namespace tessaly::scenario_test {

// The traces of the localizer request: a filtered CDI with the default width on axis 1 and a
// CSB strength in dB on axis 2; traces 3 and 4 off.
inline void LocalizerTraces(SharedState& s) {
  PlotSettings& p = s.udtPlotSettings;
  s.udtScenario.RunwayLength = 10000;
  s.udtRunSettings.bytRunType = 1;
  p.bytTraceCount = 2;
  p.bytTraceOn[1] = 1;
  p.bytTraceOutput[1] = 0;
  p.bytTraceComponent[1] = 2;
  p.bytTraceFilter[1] = 1;
  p.bytTraceOn[2] = 1;
  p.bytTraceOutput[2] = 3;
  p.bytTraceComponent[2] = 2;
  p.dblTraceCrsWidth[2] = 4;
  p.dblTraceCrsModBal[2] = -0.02;
  p.dblTraceCrsSBOPhase[2] = 12.5;
  p.dblTraceCrsModBal[3] = 0.01;
}

} // namespace tessaly::scenario_test
