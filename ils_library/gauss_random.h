// Normal random numbers for the distribution-unit errors of an array's currents.
#pragma once

#include <cstdint>

namespace lanvik {

// A 15-bit linear congruential generator (values 0 to 32767) with Marsaglia's polar
// method on top. The library keeps one for its lifetime: the cached second deviate
// carries over from array to array and from run to run.
class GaussRandom {
public:
  void seed(std::uint32_t seed) { state_ = seed; }
  int next_integer();    // 0 .. 32767
  double gauss_random(); // mean 0, standard deviation 1

private:
  std::uint32_t state_ = 1;
  bool has_cached_ = false;
  double cached_ = 0.0;
};

} // namespace lanvik
