/*
 * Gathers weighted CSB and SBO fields into a block and converts a block to and from a flat row of
 * 18 doubles. The two converters are inverses, so a change of order in one must be made in the
 * other. Repeated adds to one block let the complex parts cancel by phase, while the magnitude
 * sums can only grow.
 */
#include "field_block.h"

#include <cmath>

namespace lanvik {

std::array<double, FIELD_BLOCK_DOUBLES> field_block_values(const FieldBlock& block) {
  return {block.crs_csb.re,  block.crs_csb.im,   block.clr_csb.re,  block.clr_csb.im,
          block.crs_diff.re, block.crs_diff.im,  block.crs_sum.re,  block.crs_sum.im,
          block.clr_diff.re, block.clr_diff.im,  block.clr_sum.re,  block.clr_sum.im,
          block.crs_sum_mag, block.crs_diff_mag, block.clr_sum_mag, block.clr_diff_mag,
          block.csb_mag_a,   block.csb_mag_b};
}

FieldBlock field_block_from_values(const std::array<double, FIELD_BLOCK_DOUBLES>& v) {
  FieldBlock block;
  block.crs_csb = {v[0], v[1]};
  block.clr_csb = {v[2], v[3]};
  block.crs_diff = {v[4], v[5]};
  block.crs_sum = {v[6], v[7]};
  block.clr_diff = {v[8], v[9]};
  block.clr_sum = {v[10], v[11]};
  block.crs_sum_mag = v[12];
  block.crs_diff_mag = v[13];
  block.clr_sum_mag = v[14];
  block.clr_diff_mag = v[15];
  block.csb_mag_a = v[16];
  block.csb_mag_b = v[17];
  return block;
}

void add_to_field_block(int array_index, Complex& csb, Complex& sbo, const ReceiverWeights& weights,
                        double clearance_weight, FieldBlock& block) {
  // An index other than 1 counts as course.
  const bool clearance = array_index == 1;
  if (clearance) {
    // Scaling comes before the difference and sum, so the later terms carry the weight once.
    csb = csb * clearance_weight;
    sbo = sbo * clearance_weight;
  }
  const Complex difference = csb - sbo;
  const Complex sum = csb + sbo;
  (clearance ? block.clr_csb : block.crs_csb) += csb;
  (clearance ? block.clr_diff : block.crs_diff) += difference * weights.w_c;
  (clearance ? block.clr_diff_mag : block.crs_diff_mag) += magnitude(difference * weights.w_m);
  // The weight is applied inside magnitude, so a negative weight still adds a positive amount.
  block.csb_mag_a += magnitude(csb * weights.w_t0);
  (clearance ? block.clr_sum : block.crs_sum) += sum * weights.w_c;
  (clearance ? block.clr_sum_mag : block.crs_sum_mag) += magnitude(sum * weights.w_m);
  block.csb_mag_b += magnitude(csb * weights.w_t1);
}

} // namespace lanvik
