#include "scatterers/scat_ref_point.h"

namespace tessaly {

int16_t NextScatRefBits(int16_t intScatRefBits) {
  constexpr int kCodeBits = 30;  // bits 1 to 4
  constexpr int kKeptBits = 225; // bits 0, 5, 6 and 7
  constexpr int kLastCode = 18;  // code 9 in place
  const int low_byte = intScatRefBits & 0xFF;
  int next = (low_byte & kCodeBits) + 2;
  if (next > kLastCode)
    next = 0;
  return static_cast<int16_t>(next | (low_byte & kKeptBits));
}

} // namespace tessaly
