#include "plots/tolerance_trace_filters.h"

#include <cmath>
#include <numeric>
#include <sstream>

#include <gtest/gtest.h>

#include "plots/plot_test_files.h"

namespace tessaly {
namespace {

std::vector<float> Ramp(int n, float start, float step) {
  std::vector<float> v(n);
  for (int i = 0; i < n; ++i)
    v[i] = start + step * static_cast<float>(i);
  return v;
}

TEST(ResampleTraceTest, EqualFactorsGiveTheSameGridOneStepShortOfTheEnd) {
  const std::vector<float> x = Ramp(6, 10, 2), y = {1, 3, 2, 5, 4, 0};
  std::vector<float> x2, y2;
  int32_t n2 = 0;
  ResampleTrace(x, y, 6, x2, y2, n2, 3, 3);
  ASSERT_EQ(n2, 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(x2[i], x[i]);
    EXPECT_FLOAT_EQ(y2[i], y[i]);
  }
}

TEST(ResampleTraceTest, HalfStepsInterpolateOnARisingAndAFallingTrace) {
  struct Case {
    std::vector<float> x, y;
    std::vector<float> x2, y2;
  };
  const Case cases[] = {
      {{0, 2, 4}, {0, 4, 0}, {0, 1, 2, 3}, {0, 2, 4, 2}},
      {{4, 2, 0}, {0, 4, 0}, {4, 3, 2, 1}, {0, 2, 4, 2}},
  };
  for (const Case& c : cases) {
    std::vector<float> x2, y2;
    int32_t n2 = 0;
    ResampleTrace(c.x, c.y, 3, x2, y2, n2, 1, 2);
    ASSERT_EQ(n2, 4);
    EXPECT_EQ(x2, c.x2);
    EXPECT_EQ(y2, c.y2);
  }
}

TEST(ResampleTraceTest, EveryFailureCopiesTheInput) {
  struct Case {
    const char* what;
    std::vector<float> x, y;
    int32_t count;
    float num, den;
  };
  const Case cases[] = {
      {"first two X equal", {1, 1, 3}, {5, 6, 7}, 3, 1, 1},
      {"zero factor", {0, 1, 2}, {5, 6, 7}, 3, 0, 8},
      {"zero divisor", {0, 1, 2}, {5, 6, 7}, 3, 8, 0},
      {"one point", {0}, {5}, 1, 1, 1},
      {"step longer than the trace", {0, 1, 2}, {5, 6, 7}, 3, 8, 1},
      {"grid rounds to no point", {0, 1, 0.4f}, {5, 6, 7}, 3, 1, 1},
      {"last X behind the first step", {0, 1, -3}, {5, 6, 7}, 3, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<float> x2{99}, y2{99};
    int32_t n2 = -1;
    ResampleTrace(c.x, c.y, c.count, x2, y2, n2, c.num, c.den);
    EXPECT_EQ(n2, c.count);
    EXPECT_EQ(x2, c.x);
    EXPECT_EQ(y2, c.y);
  }
}

// The coefficient table beside this test was computed apart from the program: each pole
// pair designed as its own biquad and the cascade formed by multiplying the polynomials.
TEST(ChebyshevCoefficientsTest, LowPassCoefficientsMatchTheIndependentTable) {
  std::istringstream table(testing::TestDataBytes("tolerance_chebyshev_lowpass.txt"));
  std::string comment;
  std::getline(table, comment);
  int designs = 0;
  int poles = 0;
  double cutoff = 0, ripple = 0;
  while (table >> poles >> cutoff >> ripple) {
    SCOPED_TRACE(::testing::Message() << poles << " poles, cut-off " << cutoff);
    FilterCoefficients A{}, B{};
    ChebyshevCoefficients(false, poles, cutoff, ripple, A, B);
    std::vector<double> expected_a(poles + 1), expected_b(poles + 1);
    for (double& a : expected_a)
      table >> a;
    for (double& b : expected_b)
      table >> b;
    for (int i = 0; i <= poles; ++i) {
      EXPECT_NEAR(A[i], expected_a[i], 1e-9 * std::fabs(expected_a[i]) + 1e-15) << "A" << i;
      EXPECT_NEAR(B[i], expected_b[i], 1e-9 * std::fabs(expected_b[i]) + 1e-15) << "B" << i;
    }
    for (int i = poles + 1; i <= 20; ++i) {
      EXPECT_EQ(A[i], 0) << "A" << i;
      EXPECT_EQ(B[i], 0) << "B" << i;
    }
    const double sum_a = std::accumulate(A.begin(), A.begin() + 21, 0.0);
    const double sum_b = std::accumulate(B.begin(), B.begin() + 21, 0.0);
    EXPECT_NEAR(sum_a / (1 - sum_b), 1.0, 1e-9);
    ++designs;
  }
  EXPECT_EQ(designs, 5); // the whole table was read
}

TEST(ChebyshevCoefficientsTest, HighPassPassesNyquistAtUnitGain) {
  FilterCoefficients A{}, B{};
  ChebyshevCoefficients(true, 4, 0.1, 0.5, A, B);
  double sum_a = 0, sum_b = 0;
  for (int i = 0; i <= 20; ++i) {
    sum_a += (i % 2 == 0 ? 1 : -1) * A[i];
    sum_b += (i % 2 == 0 ? 1 : -1) * B[i];
  }
  EXPECT_NEAR(sum_a / (1 - sum_b), 1.0, 1e-12);
  EXPECT_NEAR(std::accumulate(A.begin(), A.begin() + 21, 0.0), 0.0, 1e-12); // no DC
}

TEST(SmoothTraceTest, OrbitCutoffShiftsBy146SamplesAndKeepsTheLastOnes) {
  const int n = 2000;
  std::vector<float> y(n);
  for (int i = 0; i < n; ++i)
    y[i] = i < 300 ? 0.0f : 10.0f + static_cast<float>(i % 3);
  std::vector<float> out = y;
  ASSERT_TRUE(SmoothTrace(out, n, out, 1 / 292.0, 4, 0.05, false));
  for (int i = n - 146; i < n; ++i)
    ASSERT_EQ(out[i], y[i]) << i;
  // The filter first answers at the step (sample 300); moved 146 samples earlier.
  EXPECT_EQ(out[153], 0.0f);
  EXPECT_GT(out[154], 0.0f);
  EXPECT_NEAR(out[n - 147], 11.0f, 0.05f); // settled on the mean of the ripple
}

TEST(SmoothTraceTest, ShiftMatchesTheForwardRecursion) {
  // With cut-off 0.25 the shift is 2 samples: Out(i) is the recursion's y(i + 2).
  const std::vector<float> y = {1, 4, 2, 8, 5, 7, 3, 6, 9, 0};
  FilterCoefficients A{}, B{};
  ChebyshevCoefficients(false, 2, 0.25, 0.5, A, B);
  std::vector<double> rec(y.size(), 0.0);
  for (std::size_t k = 2; k < y.size(); ++k)
    rec[k] =
        A[0] * y[k] + A[1] * y[k - 1] + A[2] * y[k - 2] + B[1] * rec[k - 1] + B[2] * rec[k - 2];
  std::vector<float> out(y.size(), -1.0f);
  ASSERT_TRUE(SmoothTrace(y, 10, out, 0.25, 2, 0.5, false));
  for (int i = 0; i <= 7; ++i)
    EXPECT_FLOAT_EQ(out[i], static_cast<float>(rec[i + 2])) << i;
  EXPECT_EQ(out[8], -1.0f);
  EXPECT_EQ(out[9], -1.0f);
}

TEST(SmoothTraceTest, TwoPassesRunTheFilterBackOverTheFirstPass) {
  const std::vector<float> y(40, 3.0f);
  std::vector<float> out;
  ASSERT_TRUE(SmoothTrace(y, 40, out, 0.2, 2, 0, true));
  ASSERT_EQ(out.size(), 40u);
  EXPECT_EQ(out[39], 0.0f); // beyond the backward pass's start
  EXPECT_NEAR(out[10], 3.0f, 1e-3f);
}

TEST(SmoothTraceTest, UnusableDesignsLeaveTheOutputAlone) {
  const std::vector<float> y(50, 1.0f);
  for (const auto& [poles, cutoff] : {std::pair{0, 0.1}, {22, 0.1}, {4, 0.0}, {4, 0.5}}) {
    std::vector<float> out(50, 7.0f);
    EXPECT_FALSE(SmoothTrace(y, 50, out, cutoff, poles, 0.5, false));
    EXPECT_EQ(out, std::vector<float>(50, 7.0f));
  }
}

// A short arc (fewer samples than the filter's delay) is where a filter started from rest,
// and a shift that leaves the tail raw, would show bends that are not there.
TEST(SmoothTraceSettledTest, SteadyTracesPassAndEverySampleIsFiltered) {
  constexpr double kCutoff = 1 / (8 * 36.5);
  for (const int count : {1, 40, 146, 600}) {
    SCOPED_TRACE(count);
    const std::vector<float> steady(count, 1.75f);
    std::vector<float> out;
    ASSERT_TRUE(SmoothTraceSettled(steady, count, out, kCutoff, 4, 0.05));
    ASSERT_EQ(out.size(), static_cast<std::size_t>(count));
    for (const float v : out)
      EXPECT_NEAR(v, 1.75f, 1e-4f);
  }
  // A spike on the first or the last sample is smoothed there too (in place), not read as
  // a step.
  for (const std::size_t at : {std::size_t{0}, std::size_t{299}}) {
    std::vector<float> spike(300, 0.0f);
    spike[at] = 10;
    ASSERT_TRUE(SmoothTraceSettled(spike, 300, spike, kCutoff, 4, 0.05));
    EXPECT_LT(std::fabs(spike[at]), 0.5f) << at;
  }
  std::vector<float> untouched{7};
  EXPECT_FALSE(SmoothTraceSettled({1, 2}, 2, untouched, 0.5, 4, 0.05));
  EXPECT_EQ(untouched, std::vector<float>{7});
}

TEST(AlphaBetaTest, ConstantTraceStaysConstant) {
  std::vector<float> y(100, 2.5f);
  ASSERT_TRUE(AlphaBetaFilterTrace(y, 100, 8, 0));
  EXPECT_EQ(y, std::vector<float>(100, 2.5f));
}

TEST(AlphaBetaTest, StepFollowsTheGainsFromTheMeanOfTheFirstThirtySamples) {
  std::vector<float> y(60, 0.0f);
  y[0] = 30; // start value 1
  ASSERT_TRUE(AlphaBetaFilterTrace(y, 60, 4, 1));
  // First step: residual 29, value 1 + 0.0005 * 29, rate 1E-8 / 0.25 * 29.
  EXPECT_FLOAT_EQ(y[0], 1.0145f);
  AlphaBetaState s = AlphaBetaInit(1, 0.0005, 1E-8, 0.25);
  AlphaBetaStep(s, 30, 0.25);
  EXPECT_DOUBLE_EQ(s.dblRate, 1E-8 / 0.25 * 29);
  EXPECT_DOUBLE_EQ(s.dblDt, 0.25);
  // The rate before the step: the step changes it, and the order in which the two sides of
  // the comparison are evaluated is the compiler's.
  const double rate_before = s.dblRate;
  EXPECT_DOUBLE_EQ(AlphaBetaStep(s, 0, 0.25), (1.0145 + rate_before * 0.25) * (1 - 0.0005));
}

TEST(AlphaBetaTest, TooFewSamplesOrNoRateLeaveTheTrace) {
  std::vector<float> y = Ramp(29, 0, 1);
  const std::vector<float> before = y;
  EXPECT_FALSE(AlphaBetaFilterTrace(y, 29, 8, 0));
  EXPECT_EQ(y, before);
  std::vector<float> z = Ramp(40, 0, 1);
  EXPECT_FALSE(AlphaBetaFilterTrace(z, 40, 0, 0));
  EXPECT_EQ(z, Ramp(40, 0, 1));
}

} // namespace
} // namespace tessaly
