// The scatterer reference point: which point of each scatterer's plan extent the table's
// offsets place, held as a code in bits 1 to 4 of intScatRefBits.
#pragma once

#include <cstdint>

namespace tessaly {

// One click on the reference-point label: the next code, from "Bot Right" back to the
// scatterer's own origin. Bits 0, 5, 6 and 7 stay; the high byte is cleared.
int16_t NextScatRefBits(int16_t intScatRefBits);

} // namespace tessaly
