// The airborne ILS receiver: the signal summed from the field blocks at one flight point,
// the envelope detector with two carriers (capture effect) and the CDI or flag value.
#pragma once

#include <array>
#include <complex>

#include "post_log.h"
#include "post_request.h"

namespace lanvik {

// 18 doubles in the field file's order: complex course CSB, clearance CSB, course
// difference and sum, clearance difference and sum (re, im each), then six magnitudes.
using FieldBlockValues = std::array<double, 18>;

// One field block's worth of signal: c[0] course CSB, c[1] clearance CSB, c[2]/c[3] course
// CSB - SBO and CSB + SBO, c[4]/c[5] the same for the clearance; m[0..3] the course sum,
// course difference, clearance sum and clearance difference magnitudes, m[4] and m[5] the
// CSB magnitudes at the two tone weights.
struct SignalBlock {
  std::array<std::complex<double>, 6> c{};
  std::array<double, 6> m{};
};

// The carrier magnitudes and the tone components in phase with each carrier.
struct ToneComponents {
  double A = 0.0; // course carrier
  std::array<double, 2> Ac{};
  double B = 0.0; // clearance carrier
  std::array<double, 2> Bc{};
};

// First six terms of (2/pi) E(m) in powers of m, E the complete elliptic integral of the
// second kind: the envelope of two carriers beating in one detector.
inline constexpr std::array<double, 6> CAPTURE_SERIES = {
    1.0, -1.0 / 4.0, -3.0 / 64.0, -5.0 / 256.0, -175.0 / 16384.0, -441.0 / 65536.0};

enum ReceiverResult { RECEIVER_OK = 0, RECEIVER_NO_TONE = 1, RECEIVER_NO_CARRIER = 2 };

void clear_signal(SignalBlock& signal);
void add_block_to_signal(SignalBlock& signal, const FieldBlockValues& block);

// Applies the trace's SBO amplitude and phase to the arrays it uses and, for both arrays,
// the clearance ratio. `capture_factor` takes the clearance ratio then, unless
// `update_capture_factor` is false (the incident-only pass of a flight correction).
void prepare_signal(const PostTrace& trace, SignalBlock& signal, double& capture_factor,
                    bool update_capture_factor = true);

ToneComponents detect_tones(const PostTrace& trace, const SignalBlock& signal);

// Detected depth of the tone whose sideband magnitudes are given (see `receiver`).
double tone_depth(double u, double v, double w, double D);

// The CDI or flag value of `trace` from a prepared signal, into `out`. Applies the
// modulation depths to `signal` (a second evaluation needs the signal prepared again).
// Writes its error into the log when it returns RECEIVER_NO_TONE or RECEIVER_NO_CARRIER.
int receiver(const PostTrace& trace, SignalBlock& signal, double& capture_factor, double& out,
             PostLog& log);

} // namespace lanvik
