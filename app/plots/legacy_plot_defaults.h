// The plot defaults of an older scale scheme that nothing in the program calls any more;
// kept for the scenario tools that may still want a full default plot set-up.
#pragma once

#include "common/shared_state.h"

namespace tessaly {

// The next multiple of dblIncr strictly above dblValue; the multiple at or below it.
double rnd_up(double dblValue, double dblIncr);
double rnd_dn(double dblValue, double dblIncr);

// Trace set-up, analysis category, colours and det_def_scale for the current scenario.
void set_defaults(SharedState& state);

// Unit codes and divisions by the per-trace display codes, then X and Y-axis-1 defaults by
// the flight code in bytFlightRefVar. Only Y axes 1 and 2 and the distance units feet,
// metres and nautical miles are served.
void det_def_scale(SharedState& state);

} // namespace tessaly
