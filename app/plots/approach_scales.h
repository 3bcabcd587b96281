// The approach plot's titles and scales for the program's current scenario: the rules are
// plain code (default_scales.h); this adds the two panel values they read and the
// analysed-as question of a user-defined flight.
#pragma once

#include <cstdint>

namespace tessaly {

// Recomputes titles and scales when the run settings ask for it; bytFlag becomes 1 when the
// plot may be drawn.
void SetScales(uint8_t& bytFlag);

} // namespace tessaly
