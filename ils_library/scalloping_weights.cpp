/*
 * Reduces the geometry at one flight point to a single phase u, from the directions of the direct
 * and scattered paths and the velocity, and takes the four weights as sinc of u, plain or shifted
 * by a tone phase.
 */
#include "scalloping_weights.h"

#include <cmath>

#include "constants.h"

namespace lanvik {

ReceiverWeights scalloping_weights(const Vec3& source, const Vec3& scatterer, const Vec3& point,
                                   const Vec3& velocity, double wave_number) {
  const double sx = point.x - source.x, sy = point.y - source.y, sz = point.z - source.z;
  const double qx = point.x - scatterer.x, qy = point.y - scatterer.y, qz = point.z - scatterer.z;
  const double r1 = std::sqrt(sx * sx + sy * sy + sz * sz);
  const double r2 = std::sqrt(qx * qx + qy * qy + qz * qz);
  // Divided by r2 and r1 below, these dot products become the rates at which the two paths
  // lengthen, so the point must coincide with neither the scatterer nor the source.
  const double scattered_dot = qx * velocity.x + qy * velocity.y + qz * velocity.z;
  const double direct_dot = sx * velocity.x + sy * velocity.y + sz * velocity.z;
  // k times the rate of change of the path difference is 2 pi f_s; u is pi f_s T.
  const double u =
      (wave_number * scattered_dot / r2 - wave_number * direct_dot / r1) * (1.0 / 15.0) / 2.0;
  ReceiverWeights weights;
  // With zero velocity u is 0 and this weight is exactly 1.
  weights.w_c = sinc(u);
  weights.w_m = sinc(u + TONE_PHASE_60);
  weights.w_t0 = sinc(u + TONE_PHASE_90);
  weights.w_t1 = sinc(u + TONE_PHASE_150);
  return weights;
}

} // namespace lanvik
