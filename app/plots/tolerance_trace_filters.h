// The trace tools of the VOR evaluation and the iteration studies: uniform resampling, the
// recursive Chebyshev low-pass filter with its coefficient design, and the alpha-beta
// tracking filter. Traces are single-precision arrays indexed from 0 with a count; the
// filters work in double precision.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tessaly {

// Resamples the trace onto the uniform grid X(0) + i dx, dx = (X(1) - X(0)) num / den,
// i = 0 .. N - 1 with N = (X(n-1) - X(0)) / dx rounded (halves to even), so the grid stops
// one step short of the last X. Linear interpolation between the neighbouring points.
// Whatever stops the grid (fewer than two points, a zero or invalid step, an empty grid,
// repeated X, a walk past the last point) leaves the input copied into X2/Y2 instead.
void ResampleTrace(const std::vector<float>& X, const std::vector<float>& Y, int32_t count,
                   std::vector<float>& X2, std::vector<float>& Y2, int32_t& count2, float num,
                   float den);

// Coefficients of the recursion y(k) = A(0) x(k) + sum(A(i) x(k-i) + B(i) y(k-i)),
// i = 1 .. poles, of a Chebyshev filter built as a cascade of pole pairs through the
// bilinear transform. Cut-off as a fraction of the sampling rate, ripple in percent (0 for
// a Butterworth response). The gain is scaled to 1 at DC (low-pass) or at Nyquist
// (high-pass).
using FilterCoefficients = std::array<double, 23>;
void ChebyshevCoefficients(bool high_pass, int32_t poles, double cutoff, double ripple,
                           FilterCoefficients& A, FilterCoefficients& B);

constexpr double kDefaultSmoothCutoff = 0.0047;
constexpr int32_t kDefaultSmoothPoles = 4;
constexpr double kDefaultSmoothRipple = 0.5;

// Low-pass filters Y(0 .. count-1) into Out (which may be Y itself). One pass (two_pass
// false) takes the filter's delay out by moving the output 1 / (2 cutoff) samples earlier;
// the last samples of Out then keep what they held. Two passes run the filter backwards
// over the first pass instead. Returns false, Out untouched, for a pole count outside
// 1 .. 20 or a cut-off outside (0, 0.5).
bool SmoothTrace(const std::vector<float>& Y, int32_t count, std::vector<float>& Out,
                 double cutoff = kDefaultSmoothCutoff, int32_t poles = kDefaultSmoothPoles,
                 double ripple = kDefaultSmoothRipple, bool two_pass = false);

// The same one-pass filter and delay shift as SmoothTrace, run over the trace mirrored
// about both its ends, so that a steady trace passes unchanged and every output sample is
// filtered. A recursion started from rest instead climbs from 0 over about 1 / cutoff
// samples, and the plain shift leaves the last 1 / (2 cutoff) samples unfiltered; on a
// trace shorter than that, as a short orbit arc is, both would be read as bends. Same
// failures as SmoothTrace.
bool SmoothTraceSettled(const std::vector<float>& Y, int32_t count, std::vector<float>& Out,
                        double cutoff, int32_t poles, double ripple);

// An alpha-beta tracker: estimate and rate corrected by fixed gains after each measurement.
struct AlphaBetaState {
  double dblAlpha = 0; // position gain
  double dblBeta = 0;  // rate gain
  double dblValue = 0; // current estimate
  double dblRate = 0;  // rate of change per second
  double dblDt = 0;    // seconds per sample
};

AlphaBetaState AlphaBetaInit(double start_value, double alpha, double beta, double dt);
// One measurement taken dt seconds after the previous one; returns the new estimate.
double AlphaBetaStep(AlphaBetaState& state, double measurement, double dt);

// The start value is the mean of the first samples.
constexpr int32_t kAlphaBetaStartSamples = 30;

// Smooths Y(0 .. count-1) in place at `rate` samples per second. The same gains serve
// every mode. Returns false, Y untouched, with fewer than 30 samples or a rate that is not
// positive.
bool AlphaBetaFilterTrace(std::vector<float>& Y, int32_t count, float rate, uint8_t mode);

} // namespace tessaly
