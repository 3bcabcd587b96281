// The approach plot's titles and scales for the program's current scenario: the rules are
// plain code (default_scales.h); this adds the two panel values they read and the
// analysed-as question of a user-defined flight.
#pragma once

#include <cstdint>

#include "plots/default_scales.h"

namespace tessaly {

// Recomputes titles and scales when the run settings ask for it; bytFlag becomes 1 when the
// plot may be drawn.
void SetScales(uint8_t& bytFlag);

// The same for the axes a dialog's user changed only; the default titles are taken only when
// `titles` is true (SetScalesOfAxes of default_scales.h).
void SetScalesOfAxes(uint8_t& bytFlag, const ScaleAxes& axes, bool titles);

} // namespace tessaly
