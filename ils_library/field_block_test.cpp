/*
 * Checks the slots an add fills, the in-place weighting of clearance values and the order of the
 * flat form. The inputs are small enough to work out by hand, and the block is kept between calls
 * where accumulation is under test.
 */
#include "field_block.h"

#include <gtest/gtest.h>

namespace lanvik {
namespace {

TEST(AddToFieldBlock, FillsTheSlotsOfEachArray) {
  FieldBlock block;
  Complex csb{3.0, 4.0}, sbo{1.0, -1.0};
  // CSB - SBO is (2, 5) and CSB + SBO is (4, 3), with magnitudes sqrt(29) and 5. The clearance
  // weight 0.7 must not show up in the course results.
  add_to_field_block(0, csb, sbo, {0.5, 0.25, 2.0, 0.1}, 0.7, block);
  const auto v = field_block_values(block);
  const double expected[FIELD_BLOCK_DOUBLES] = {
      3.0,       4.0,       0.0,       0.0, // course CSB unweighted, clearance untouched
      0.2,       0.5,       0.4,       0.3,
      0.0,       0.0, // course (CSB - SBO) w_c, (CSB + SBO) w_c
      0.0,       0.0,       2.0 * 5.0, 2.0 * std::sqrt(29.0),
      0.0,       0.0,         // |sum| |w_m|, |diff| |w_m|
      0.5 * 5.0, 0.25 * 5.0}; // |CSB| |w_t0|, |CSB| |w_t1|
  for (int i = 0; i < FIELD_BLOCK_DOUBLES; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(v[static_cast<std::size_t>(i)], expected[i], 1e-12);
  }
  EXPECT_EQ(csb.re, 3.0) << "course values are not weighted";
}

TEST(AddToFieldBlock, ClearanceValuesAreWeightedInPlace) {
  FieldBlock block;
  Complex csb{2.0, 0.0}, sbo{0.0, 2.0};
  add_to_field_block(1, csb, sbo, {1.0, 1.0, 1.0, 1.0}, 0.5, block);
  EXPECT_EQ(csb.re, 1.0);
  EXPECT_EQ(sbo.im, 1.0);
  EXPECT_EQ(block.clr_csb.re, 1.0);
  EXPECT_EQ(block.clr_sum.im, 1.0);
  EXPECT_EQ(block.crs_csb.re, 0.0);
  add_to_field_block(1, csb, sbo, {1.0, 1.0, 1.0, 1.0}, 0.5, block);
  EXPECT_EQ(csb.re, 0.5) << "a second call weights the caller's values again";
  // The first call added 1.0 and the second 0.5.
  EXPECT_EQ(block.clr_csb.re, 1.5);
  // Tone magnitudes of both arrays share one sum.
  Complex course_csb{4.0, 0.0}, course_sbo{};
  add_to_field_block(0, course_csb, course_sbo, {1.0, 1.0, 1.0, 1.0}, 0.5, block);
  EXPECT_EQ(block.csb_mag_a, 1.0 + 0.5 + 4.0);
}

TEST(FieldBlock, ValuesRoundTripInFileOrder) {
  std::array<double, FIELD_BLOCK_DOUBLES> values;
  // The values all differ, so two swapped members would show; index 11 holds 11.5.
  for (int i = 0; i < FIELD_BLOCK_DOUBLES; ++i)
    values[static_cast<std::size_t>(i)] = i + 0.5;
  const FieldBlock block = field_block_from_values(values);
  EXPECT_EQ(block.clr_sum.im, 11.5);
  EXPECT_EQ(block.csb_mag_b, 17.5);
  EXPECT_EQ(field_block_values(block), values);
}

} // namespace
} // namespace lanvik
