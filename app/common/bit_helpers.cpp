/*
 * Sets, clears and switches single flag bits in values of three widths. BitMask checks the bit
 * number for all of them, so the rules for bit 0 and for bits above 32 lie in one place. Setting
 * works in 32 bits, clearing in the value's own width, and ChangeBit narrows the result back into
 * the variable.
 */
#include "common/bit_helpers.h"

#include "common/run_time_error.h"

namespace tessaly {
namespace {

// The mask of bit `bit` in 32 bits; 0 for bit 0.
uint32_t BitMask(uint8_t bit) {
  if (bit > 32)
    RaiseRunTimeError(kErrOverflow);
  // Bit 1 gives 1 and bit 32 gives 0x80000000; the check above keeps the shift below 32, beyond
  // which it would be undefined.
  return bit == 0 ? 0u : (uint32_t{1} << (bit - 1));
}

// Clearing works on the value's own bits, so the mask is cut to its width.
template <typename Unsigned, typename Signed> int32_t ClearInWidth(Signed value, uint8_t bit) {
  const auto bits = static_cast<Unsigned>(value);
  // For an Integer and bit 17 the inverted mask 0xFFFEFFFF is cut to 0xFFFF, so nothing is
  // cleared.
  const auto cleared = static_cast<Unsigned>(bits & static_cast<Unsigned>(~BitMask(bit)));
  return static_cast<int32_t>(static_cast<Signed>(cleared));
}

} // namespace

int32_t SetBit(uint8_t value, uint8_t bit) { return SetBit(int32_t{value}, bit); }
int32_t SetBit(int16_t value, uint8_t bit) { return SetBit(int32_t{value}, bit); }
int32_t SetBit(int32_t value, uint8_t bit) {
  return static_cast<int32_t>(static_cast<uint32_t>(value) | BitMask(bit));
}

int32_t ClearBit(uint8_t value, uint8_t bit) { return ClearInWidth<uint8_t>(value, bit); }
int32_t ClearBit(int16_t value, uint8_t bit) { return ClearInWidth<uint16_t>(value, bit); }
int32_t ClearBit(int32_t value, uint8_t bit) { return ClearInWidth<uint32_t>(value, bit); }

void ChangeBit(uint8_t& value, uint8_t bit, uint8_t set) {
  // The range check raises before the assignment, which is what keeps the old value on failure.
  value = CheckedByte(set != 0 ? SetBit(value, bit) : ClearBit(value, bit));
}
void ChangeBit(int16_t& value, uint8_t bit, uint8_t set) {
  value = CheckedInteger(set != 0 ? SetBit(value, bit) : ClearBit(value, bit));
}
void ChangeBit(int32_t& value, uint8_t bit, uint8_t set) {
  value = set != 0 ? SetBit(value, bit) : ClearBit(value, bit);
}

} // namespace tessaly
