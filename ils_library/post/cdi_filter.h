// The aircraft's course deviation indicator responds as a first-order low-pass filter.
#pragma once

#include <vector>

#include "post_log.h"

namespace lanvik {

// Filters the trace `y`, sampled every `dt` seconds, in place with the time constant `tau`
// (seconds): the bilinear (Tustin) form of 1 / (1 + tau s), starting at the first value.
// Returns 0, or 1 after writing into the log when the working copy cannot be had.
int cdi_filter(double dt, double tau, std::vector<double>& y, PostLog& log);

} // namespace lanvik
