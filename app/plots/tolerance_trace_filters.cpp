/*
 * Resamples traces onto a uniform grid and smooths them with a recursive low-pass filter or an
 * alpha-beta tracker. Both low-pass functions take their coefficients from ChebyshevCoefficients,
 * which multiplies pole pairs from DesignPolePair into one recursion; they differ in how they
 * start, end and remove the delay. Results are built in local buffers before the outputs are
 * written, so an output may be the input vector. The tracker works in place, one sample at a time,
 * and nothing is kept between calls.
 */
#include "plots/tolerance_trace_filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/number_helpers.h"

namespace tessaly {
namespace {

// Twenty poles give delays 0 to 20, which the cascade stores at indices 2 to 22, the last of the
// 23 entries.
constexpr int32_t kMaxPoles = 20;
constexpr double kAlphaBetaAlpha = 0.0005;
constexpr double kAlphaBetaBeta = 1E-8;

bool Holds(const std::vector<float>& v, int32_t count) {
  return count >= 0 && static_cast<std::size_t>(count) <= v.size();
}

// The uniform grid, or false when the trace cannot give one.
bool ResampleOnGrid(const std::vector<float>& X, const std::vector<float>& Y, int32_t n, float num,
                    float den, std::vector<float>& grid_x, std::vector<float>& grid_y) {
  if (n < 2)
    return false;
  // A zero den gives an infinite or NaN step, which the finite check below turns into a failure.
  const double dx = (static_cast<double>(X[1]) - X[0]) * num / den;
  if (dx == 0 || !std::isfinite(dx))
    return false;
  // The count is negative when the first step points away from the last X: X of 0, 1, -3 with
  // equal factors gives -3 and is refused. The negated test also refuses NaN, and the upper limit
  // keeps the cast to int32_t in range.
  const double steps = RoundHalfEven((static_cast<double>(X[n - 1]) - X[0]) / dx, 0);
  if (!(steps >= 1) || steps > 1e8)
    return false;
  const auto count = static_cast<int32_t>(steps);
  const bool rising = X[n - 1] > X[0];
  grid_x.resize(count);
  grid_y.resize(count);
  int32_t k = 1;
  for (int32_t i = 0; i < count; ++i) {
    const double x = X[0] + i * dx;
    // k only moves forward, so grid point x lies between X[k - 1] and X[k] and the whole walk is
    // linear in both lengths.
    while (rising ? X[k] < x : X[k] > x) {
      if (++k >= n)
        return false;
    }
    // Equal neighbours would make the interpolation below divide by zero.
    if (X[k] == X[k - 1])
      return false;
    grid_x[i] = static_cast<float>(x);
    grid_y[i] = static_cast<float>(Y[k - 1] + (x - X[k - 1]) * (Y[k] - Y[k - 1]) /
                                                  (static_cast<double>(X[k]) - X[k - 1]));
  }
  return true;
}

// One pole pair of the analog Chebyshev prototype taken to the digital domain.
struct PolePairStage {
  // a0 to a2 weigh the inputs, b1 and b2 the earlier outputs. The feedback is added, so the
  // denominator is 1 - b1 z^-1 - b2 z^-2.
  double a0, a1, a2, b1, b2;
};

PolePairStage DesignPolePair(bool high_pass, int32_t poles, double cutoff, double ripple, int p) {
  const double pi = std::numbers::pi;
  // Pair p takes the p-th angle on the unit circle: four poles give pi/8 and 3 pi/8. The negative
  // cosine puts the poles in the left half-plane, where the filter is stable.
  const double angle = pi / (2.0 * poles) + (p - 1) * pi / poles;
  double rp = -std::cos(angle);
  double ip = std::sin(angle);
  if (ripple != 0) {
    // Warp the Butterworth circle onto the Chebyshev ellipse of the pass-band ripple.
    const double es = std::sqrt(std::pow(100.0 / (100.0 - ripple), 2) - 1);
    const double vx = std::log(1 / es + std::sqrt(1 / (es * es) + 1)) / poles;
    // The root is real only while es is at most 1, a ripple up to about 29.3 percent. Dividing by
    // the resulting kx puts the half-power point at 1 rad/s.
    double kx = std::log(1 / es + std::sqrt(1 / (es * es) - 1)) / poles;
    kx = (std::exp(kx) + std::exp(-kx)) / 2;
    rp *= ((std::exp(vx) - std::exp(-vx)) / 2) / kx;
    ip *= ((std::exp(vx) + std::exp(-vx)) / 2) / kx;
  }
  // Bilinear transform of the pole pair at 1 rad/s ...
  const double t = 2 * std::tan(0.5);
  const double w = 2 * pi * cutoff;
  const double m = rp * rp + ip * ip;
  double d = 4 - 4 * rp * t + m * t * t;
  const double x0 = t * t / d, x1 = 2 * t * t / d, x2 = t * t / d;
  const double y1 = (8 - 2 * m * t * t) / d;
  const double y2 = (-4 - 4 * rp * t - m * t * t) / d;
  // ... then moved to the cut-off by the low-pass to low-pass (or high-pass) transform.
  const double k = high_pass ? -std::cos(w / 2 + 0.5) / std::cos(w / 2 - 0.5)
                             : std::sin(0.5 - w / 2) / std::sin(w / 2 + 0.5);
  d = 1 + y1 * k - y2 * k * k;
  PolePairStage s{};
  s.a0 = (x0 - x1 * k + x2 * k * k) / d;
  s.a1 = (-2 * x0 * k + x1 + x1 * k * k - 2 * x2 * k) / d;
  s.a2 = (x0 * k * k - x1 * k + x2) / d;
  s.b1 = (2 * k + y1 + y1 * k * k - 2 * y2 * k) / d;
  s.b2 = (-k * k - y1 * k + y2) / d;
  // The high-pass substitution also reverses the sign of z^-1, which changes the sign of the
  // odd-delay coefficients.
  if (high_pass) {
    s.a1 = -s.a1;
    s.b1 = -s.b1;
  }
  return s;
}

} // namespace

void ResampleTrace(const std::vector<float>& X, const std::vector<float>& Y, int32_t count,
                   std::vector<float>& X2, std::vector<float>& Y2, int32_t& count2, float num,
                   float den) {
  // A count that is negative or exceeds either vector becomes 0, so the outputs end up empty with
  // count2 0.
  const int32_t n = Holds(X, count) && Holds(Y, count) ? count : 0;
  std::vector<float> grid_x, grid_y;
  if (ResampleOnGrid(X, Y, n, num, den, grid_x, grid_y)) {
    count2 = static_cast<int32_t>(grid_x.size());
    X2 = std::move(grid_x);
    Y2 = std::move(grid_y);
    return;
  }
  std::vector<float> copy_x(X.begin(), X.begin() + n), copy_y(Y.begin(), Y.begin() + n);
  X2 = std::move(copy_x);
  Y2 = std::move(copy_y);
  count2 = n;
}

void ChebyshevCoefficients(bool high_pass, int32_t poles, double cutoff, double ripple,
                           FilterCoefficients& A, FilterCoefficients& B) {
  A.fill(0);
  B.fill(0);
  // Both polynomials start as 1, stored at index 2 so that the i - 2 terms below read zeros
  // instead of running off the front.
  A[2] = 1;
  B[2] = 1;
  const auto pairs = static_cast<int32_t>(RoundHalfEven(poles / 2.0, 0));
  for (int32_t p = 1; p <= pairs; ++p) {
    const PolePairStage s = DesignPolePair(high_pass, poles, cutoff, ripple, p);
    // Each product needs the polynomials as they were before this stage, hence the copies.
    const FilterCoefficients ta = A, tb = B;
    for (int i = 2; i <= 22; ++i) {
      A[i] = s.a0 * ta[i] + s.a1 * ta[i - 1] + s.a2 * ta[i - 2];
      B[i] = tb[i] - s.b1 * tb[i - 1] - s.b2 * tb[i - 2];
    }
  }
  // The leading 1 of the denominator belongs to y(k) itself. It is cleared, and the rest changes
  // sign to become feedback that is added.
  B[2] = 0;
  // Ascending order lets each entry be read before it is overwritten. Entries 21 and 22 are not
  // shifted and are not coefficients.
  for (int i = 0; i <= 20; ++i) {
    A[i] = A[i + 2];
    B[i] = -B[i + 2];
  }
  double sa = 0, sb = 0;
  for (int i = 0; i <= 20; ++i) {
    // Alternating signs evaluate the response at z = -1, the Nyquist frequency; plain sums
    // evaluate it at DC.
    const double sign = high_pass && i % 2 == 1 ? -1 : 1;
    sa += A[i] * sign;
    sb += B[i] * sign;
  }
  const double gain = sa / (1 - sb);
  for (int i = 0; i <= 20; ++i)
    A[i] /= gain;
}

bool SmoothTrace(const std::vector<float>& Y, int32_t count, std::vector<float>& Out, double cutoff,
                 int32_t poles, double ripple, bool two_pass) {
  if (poles < 1 || poles > kMaxPoles || !(cutoff > 0 && cutoff < 0.5) || !Holds(Y, count))
    return false;
  FilterCoefficients A{}, B{};
  ChebyshevCoefficients(false, poles, cutoff, ripple, A, B);

  // The first `poles` outputs stay 0, so the recursion starts from rest.
  std::vector<double> y(std::max(count, 0), 0.0);
  for (int32_t k = poles; k < count; ++k) {
    double sum = A[0] * Y[k];
    for (int32_t i = 1; i <= poles; ++i)
      sum += A[i] * Y[k - i] + B[i] * y[k - i];
    y[k] = sum;
  }
  if (Out.size() < static_cast<std::size_t>(count))
    Out.resize(count, 0.0f);

  if (two_pass) {
    std::vector<double> z(y.size(), 0.0);
    // Starting `poles` samples before the end keeps k + i inside the arrays; the samples after
    // that start stay 0. The backward run cancels the forward delay, so this branch needs no
    // shift.
    for (int32_t k = count - 1 - poles; k >= 0; --k) {
      double sum = A[0] * y[k];
      for (int32_t i = 1; i <= poles; ++i)
        sum += A[i] * y[k + i] + B[i] * z[k + i];
      z[k] = sum;
    }
    for (int32_t k = 0; k < count; ++k)
      Out[k] = static_cast<float>(z[k]);
    return true;
  }
  // A one-pass recursive filter lags by about half a period of its cut-off.
  const double h = 1 / (2 * cutoff);
  const auto shift = static_cast<int64_t>(RoundHalfEven(h, 0));
  // With cut-off 1/292, h is 146, and 2000 samples give last = 1853. A trace much shorter than h
  // gives a negative last, and nothing is written.
  const auto last = static_cast<int64_t>(RoundHalfEven(count - 1 - h, 0));
  // Both roundings can go up: h = 1.5 with ten samples gives shift 2 and last 8, so index 10 is
  // held to 9.
  for (int64_t i = 0; i <= last && i < count; ++i)
    Out[i] = static_cast<float>(y[std::min<int64_t>(i + shift, count - 1)]);
  return true;
}

bool SmoothTraceSettled(const std::vector<float>& Y, int32_t count, std::vector<float>& Out,
                        double cutoff, int32_t poles, double ripple) {
  if (poles < 1 || poles > kMaxPoles || !(cutoff > 0 && cutoff < 0.5) || !Holds(Y, count))
    return false;
  // Must come before the mirroring, which reads Y[0] and would get a negative period.
  if (count == 0)
    return true;
  FilterCoefficients A{}, B{};
  ChebyshevCoefficients(false, poles, cutoff, ripple, A, B);
  const auto shift = static_cast<int32_t>(RoundHalfEven(1 / (2 * cutoff), 0));
  // The trace mirrored about its ends, so that neither end reads as a step: the lead-in
  // (twice the delay, some six time constants) lets the recursion settle before the first
  // sample, the tail gives the delayed output of the last samples.
  const int32_t period = 2 * (count - 1);
  // The end samples are not doubled. Four samples have period 6: index -1 reads Y[1] and index 4
  // reads Y[2]. A single sample has period 0 and must avoid the modulo.
  const auto input = [&](int32_t k) {
    if (period == 0)
      return static_cast<double>(Y[0]);
    int32_t m = k % period;
    if (m < 0)
      m += period;
    return static_cast<double>(Y[m < count ? m : period - m]);
  };
  const int32_t lead = 2 * shift;
  const int32_t total = lead + count + shift;
  // Before the lead-in the filter is taken as long settled on its first value (gain 1 at DC).
  std::vector<double> y(static_cast<std::size_t>(total + poles), input(-lead));
  for (int32_t k = 0; k < total; ++k) {
    const int32_t at = k - lead;
    double sum = A[0] * input(at);
    for (int32_t i = 1; i <= poles; ++i)
      sum += A[i] * (k - i < 0 ? input(-lead) : input(at - i)) +
             B[i] * y[static_cast<std::size_t>(k - i + poles)];
    y[static_cast<std::size_t>(k + poles)] = sum;
  }
  if (Out.size() < static_cast<std::size_t>(count))
    Out.resize(count, 0.0f);
  // The index adds the lead-in, the delay and the `poles` settled entries in front. Shift 146,
  // four poles and 40 samples read entries 442 to 481, the last one being the end of y.
  for (int32_t i = 0; i < count; ++i)
    Out[i] = static_cast<float>(y[static_cast<std::size_t>(lead + i + shift + poles)]);
  return true;
}

AlphaBetaState AlphaBetaInit(double start_value, double alpha, double beta, double dt) {
  AlphaBetaState state;
  state.dblAlpha = alpha;
  state.dblBeta = beta;
  state.dblValue = start_value;
  state.dblRate = 0;
  state.dblDt = dt;
  return state;
}

// Uses the dt passed in, not state.dblDt, and divides by it, so it must not be 0. The prediction
// uses the old rate. From value 10, rate 2, dt 0.5, gains 0.5 and 0.1, a measurement of 13
// predicts 11 and gives rate 2.4 and value 12.
double AlphaBetaStep(AlphaBetaState& state, double measurement, double dt) {
  const double predicted = state.dblValue + state.dblRate * dt;
  const double residual = measurement - predicted;
  state.dblRate += (state.dblBeta / dt) * residual;
  state.dblValue = predicted + state.dblAlpha * residual;
  return state.dblValue;
}

bool AlphaBetaFilterTrace(std::vector<float>& Y, int32_t count, float rate, uint8_t) {
  if (count < kAlphaBetaStartSamples || !Holds(Y, count) || !(rate > 0))
    return false;
  // An alpha of 0.0005 closes only 1/2000 of the residual per sample, so an error in the start
  // value would fade slowly; averaging reduces the noise of a single sample.
  double start = 0;
  for (int32_t j = 0; j < kAlphaBetaStartSamples; ++j)
    start += Y[j];
  start /= kAlphaBetaStartSamples;
  const double dt = 1.0 / rate;
  AlphaBetaState state = AlphaBetaInit(start, kAlphaBetaAlpha, kAlphaBetaBeta, dt);
  // Filtering begins again at sample 0, so the averaged samples are filtered too. Each is read
  // before its own slot is overwritten.
  for (int32_t j = 0; j < count; ++j)
    Y[j] = static_cast<float>(AlphaBetaStep(state, Y[j], dt));
  return true;
}

} // namespace tessaly
