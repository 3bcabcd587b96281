#include "cdi_filter.h"

#include <cmath>

#include <gtest/gtest.h>

namespace lanvik {
namespace {

TEST(CdiFilter, ConstantTracePassesUnchanged) {
  std::vector<double> y(50, -37.5);
  PostLog log;
  ASSERT_EQ(cdi_filter(0.1, 0.6, y, log), 0);
  for (double value : y)
    EXPECT_DOUBLE_EQ(value, -37.5);
}

TEST(CdiFilter, StepReachesOneMinusOneOverEAfterTheTimeConstant) {
  // An aircraft at 140 ft/s: tau = 84.39 ft / v; sampled finely the bilinear filter
  // follows the continuous step response 1 - exp(-t / tau).
  const double tau = 84.39 / 140.0;
  const double dt = tau / 1000.0;
  std::vector<double> y(3001, 1.0);
  y[0] = 0.0;
  PostLog log;
  ASSERT_EQ(cdi_filter(dt, tau, y, log), 0);
  EXPECT_NEAR(y[1000], 1.0 - std::exp(-1.0), 1e-3);
  EXPECT_NEAR(y[3000], 1.0 - std::exp(-3.0), 1e-3);
}

TEST(CdiFilter, ZeroTimeConstantAndOnePointLeaveTheTraceAlone) {
  // With tau = 0, y[i] = x[i] + x[i-1] - y[i-1], and y[0] = x[0] carries through.
  std::vector<double> y = {1.0, 3.0, -2.0, 5.0, 0.0};
  PostLog log;
  ASSERT_EQ(cdi_filter(0.5, 0.0, y, log), 0);
  EXPECT_EQ(y, (std::vector<double>{1.0, 3.0, -2.0, 5.0, 0.0}));

  std::vector<double> single = {4.25};
  ASSERT_EQ(cdi_filter(0.1, 1000.0, single, log), 0);
  EXPECT_EQ(single[0], 4.25);
  std::vector<double> empty;
  EXPECT_EQ(cdi_filter(0.1, 1.0, empty, log), 0);
}

TEST(CdiFilter, LongTimeConstantHoldsTheFirstValue) {
  std::vector<double> y = {10.0, 0.0, 0.0, 0.0, 0.0};
  PostLog log;
  ASSERT_EQ(cdi_filter(0.1, 1e6, y, log), 0);
  for (double value : y)
    EXPECT_NEAR(value, 10.0, 1e-5);
}

} // namespace
} // namespace lanvik
