#include "cdi_filter.h"

#include <new>

namespace lanvik {

int cdi_filter(double dt, double tau, std::vector<double>& y, PostLog& log) {
  std::vector<double> x;
  try {
    x = y;
  } catch (const std::bad_alloc&) {
    log.write("ERROR! allocating array space to filter in cdi_filter().\n");
    return 1;
  }
  for (std::size_t i = 1; i < x.size(); ++i)
    y[i] = (dt * (x[i] + x[i - 1]) - (dt - 2.0 * tau) * y[i - 1]) / (dt + 2.0 * tau);
  return 0;
}

} // namespace lanvik
