// The start-up defaults of the shared records that the main window's first activation
// applies after clearing them: the scenario, plot, run and iteration settings of a new
// session in the distance unit of the settings file.
#pragma once

#include "common/shared_state.h"

namespace tessaly {

// Sets intDecimalMode, lngStateBits, LengthUnitFactor and the scenario, plot, run and
// iteration defaults. The units (bytDistUnits, bytSpeedUnits) must already be read.
void ApplyStartupDefaults(SharedState& state, bool decimal_is_point);

} // namespace tessaly
