/*
 * Smooths a trace in place with a one-pole recursion, refusing a denominator that is not finite
 * and above 0 before the trace is touched.
 */
#include "cdi_filter.h"

#include <cmath>
#include <new>

namespace lanvik {

int cdi_filter(double dt, double tau, std::vector<double>& y, PostLog& log) {
  // The recursion divides by dt + 2 tau.
  const double denominator = dt + 2.0 * tau;
  if (!std::isfinite(denominator) || !(denominator > 0.0)) {
    log.printf("ERROR! The CDI filter needs a sample time plus twice the time constant above 0; "
               "the field file gives %g s and %g s. Run the computation again.\n",
               dt, tau);
    return 1;
  }
  std::vector<double> x;
  try {
    x = y;
  } catch (const std::bad_alloc&) {
    log.write("ERROR! allocating array space to filter in cdi_filter().\n");
    return 1;
  }
  // x keeps the raw samples because y[i - 1] is already filtered. With dt 0.1 and tau 0.45, a step
  // from 0 to 1 gives 0.1 / 1.0 = 0.1.
  for (std::size_t i = 1; i < x.size(); ++i)
    y[i] = (dt * (x[i] + x[i - 1]) - (dt - 2.0 * tau) * y[i - 1]) / (dt + 2.0 * tau);
  return 0;
}

} // namespace lanvik
