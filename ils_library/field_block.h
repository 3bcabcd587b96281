// The field block: what the receiver model needs of the fields at one flight point.
// Scatterer models add their weighted contributions into one block per point; the
// total-field step builds one incident block per point.
#pragma once

#include <array>

#include "complex_value.h"

namespace lanvik {

// 18 doubles in this order, in memory, in fields.tmp and in the field file. Complex
// parts add as phasors, magnitudes add as magnitudes.
struct FieldBlock {
  Complex crs_csb;  // course CSB, no receiver weight
  Complex clr_csb;  // clearance CSB (after clearance_weight), no receiver weight
  Complex crs_diff; // course CSB - SBO, times w_c
  Complex crs_sum;  // course CSB + SBO, times w_c
  Complex clr_diff;
  Complex clr_sum;
  double crs_sum_mag = 0.0;  // |CSB + SBO| |w_m|
  double crs_diff_mag = 0.0; // |CSB - SBO| |w_m|
  double clr_sum_mag = 0.0;
  double clr_diff_mag = 0.0;
  double csb_mag_a = 0.0; // |CSB| |w_t0| over both arrays (90 Hz tone response)
  double csb_mag_b = 0.0; // |CSB| |w_t1| over both arrays (150 Hz tone response)
};

inline constexpr int FIELD_BLOCK_DOUBLES = 18;
static_assert(sizeof(FieldBlock) == FIELD_BLOCK_DOUBLES * sizeof(double));

std::array<double, FIELD_BLOCK_DOUBLES> field_block_values(const FieldBlock& block);
FieldBlock field_block_from_values(const std::array<double, FIELD_BLOCK_DOUBLES>& values);

// Receiver weights of a contribution: the 90 Hz and 150 Hz tone responses, the 60 Hz
// difference response and the carrier response.
struct ReceiverWeights {
  double w_t0 = 0.0;
  double w_t1 = 0.0;
  double w_m = 0.0;
  double w_c = 1.0;
};

// Adds the CSB and SBO fields of array `array_index` (0 course, 1 clearance) into the
// block. For the clearance array the caller's csb and sbo are first multiplied by
// `clearance_weight` in place, so the caller sees the weighted values afterwards.
void add_to_field_block(int array_index, Complex& csb, Complex& sbo, const ReceiverWeights& weights,
                        double clearance_weight, FieldBlock& block);

} // namespace lanvik
