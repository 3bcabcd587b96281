// The default Y-axis scales and plot titles by navaid, run and scale family.
#pragma once

#include <cstdint>

#include "common/shared_state.h"

namespace tessaly {

// How the run is scaled: a user-defined flight counts as the run it is analysed as.
enum class ScaledRun { Approach, LevelRun, Orbit, Other };
ScaledRun ScaledRunOf(uint8_t run_type, uint8_t user_analyze_as);

// Applies the default of Y axis `axis` (1 or 2) for a trace family; false when the run has no
// default for it (nothing is then changed). `strength_in_db` is the VOR/TACAN "dB" option.
// The deviation and flag defaults of an ILS plot stand in the unit of the traces the axis
// carries (bytTraceDataUnits of the last plot file read).
bool ApplyDefaultYAxis(SharedState& state, int axis, uint8_t family, bool strength_in_db);

// Sets the default window of an ILS deviation or flag axis anew in the unit of its traces,
// leaving titles and everything else alone; false when the run has no such default.
bool FollowTraceUnitsOnDefaultAxis(SharedState& state, int axis, uint8_t family);

} // namespace tessaly
