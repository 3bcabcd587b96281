#include "common/bit_helpers.h"

#include <gtest/gtest.h>

#include "common/run_time_error.h"

namespace tessaly {
namespace {

TEST(SetBit, SetsBitNumberedFromOneAndWidensToLong) {
  EXPECT_EQ(SetBit(int16_t{0}, 1), 1);
  EXPECT_EQ(SetBit(int32_t{4}, 3), 4);
  EXPECT_EQ(SetBit(uint8_t{255}, 9), 511);       // beyond a Byte's width: a Long
  EXPECT_EQ(SetBit(int16_t{0}, 16), 32768);      // an Integer's sign bit as a Long value
  EXPECT_EQ(SetBit(int16_t{-32768}, 1), -32767); // sign kept
  EXPECT_EQ(SetBit(int32_t{0}, 32), INT32_MIN);
  EXPECT_EQ(SetBit(int32_t{5}, 0), 5); // bit 0 is no bit
  EXPECT_THROW(SetBit(int32_t{0}, 33), RunTimeError);
  ProgramError().Clear();
}

TEST(ClearBit, ClearsExactlyOneBitOfTheValuesOwnWidth) {
  EXPECT_EQ(ClearBit(int16_t{-32768}, 1), -32768); // only the sign bit set: unchanged
  EXPECT_EQ(ClearBit(int16_t{-1}, 1), -2);
  EXPECT_EQ(ClearBit(int16_t{-32768}, 16), 0); // the Integer's sign bit itself
  EXPECT_EQ(ClearBit(int16_t{-1}, 17), -1);    // no such bit in an Integer
  EXPECT_EQ(ClearBit(uint8_t{255}, 8), 127);
  EXPECT_EQ(ClearBit(int32_t{-1}, 32), INT32_MAX);
  EXPECT_EQ(ClearBit(int32_t{6}, 2), 4);
}

TEST(ChangeBit, SetsOrClearsInPlaceAndRefusesWhatTheVariableCannotHold) {
  int16_t options = 0;
  ChangeBit(options, 15, 1); // 16384
  ChangeBit(options, 11, 1); // 1024
  EXPECT_EQ(options, 16384 + 1024);
  ChangeBit(options, 15, 0);
  EXPECT_EQ(options, 1024);

  int32_t view_bits = 7;
  ChangeBit(view_bits, 2, 0);
  EXPECT_EQ(view_bits, 5);

  uint8_t mask = 0x80;
  EXPECT_THROW(ChangeBit(mask, 9, 1), RunTimeError);
  EXPECT_EQ(mask, 0x80);
  int16_t positive = 1;
  EXPECT_THROW(ChangeBit(positive, 16, 1), RunTimeError);
  EXPECT_EQ(positive, 1);
  ProgramError().Clear();
}

} // namespace
} // namespace tessaly
