// Flag bits of the settings and state values, numbered from 1: bit n has the value
// 2^(n-1). The values are Bytes, Integers or Longs; a bit beyond the value's own width
// is not there to clear, and setting it widens the result to a Long.
#pragma once

#include <cstdint>

namespace tessaly {

// The value with bit `bit` set, as a Long. Bit 0 sets nothing; a bit above 32 raises the
// overflow error.
int32_t SetBit(uint8_t value, uint8_t bit);
int32_t SetBit(int16_t value, uint8_t bit);
int32_t SetBit(int32_t value, uint8_t bit);

// The value with exactly bit `bit` of its own width cleared, every other bit (an
// Integer's sign bit included) unchanged, as a Long. Bit 0 clears nothing; a bit above 32
// raises the overflow error.
int32_t ClearBit(uint8_t value, uint8_t bit);
int32_t ClearBit(int16_t value, uint8_t bit);
int32_t ClearBit(int32_t value, uint8_t bit);

// Sets (set non-zero) or clears the bit in place. A result that no longer fits the
// variable (bit 9 of a Byte, bit 16 of a positive Integer) raises the overflow error and
// leaves the variable unchanged.
void ChangeBit(uint8_t& value, uint8_t bit, uint8_t set);
void ChangeBit(int16_t& value, uint8_t bit, uint8_t set);
void ChangeBit(int32_t& value, uint8_t bit, uint8_t set);

} // namespace tessaly
