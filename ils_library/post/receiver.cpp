/*
 * Turns the field blocks summed at one flight point into one output value. A signal is cleared,
 * filled block by block, prepared with the trace's SBO settings and then passed to the detector.
 * The detector applies the modulation depths, takes the tones in phase with each carrier, weights
 * the two carriers by the capture series and forms the output from two tone depths. Preparation
 * and detection both change the signal in place, so their order matters and neither may be
 * repeated on the same signal.
 */
#include "receiver.h"

#include <cmath>

namespace lanvik {
namespace {

// The carrier's magnitude and the in-phase components of its difference and sum signals.
void carrier_components(const std::complex<double>& carrier, const std::complex<double>& diff,
                        const std::complex<double>& sum, double& magnitude,
                        std::array<double, 2>& in_phase) {
  magnitude = std::abs(carrier);
  // Multiplying by the conjugate unit carrier turns the carrier onto the real axis, so the real
  // part is the in-phase component: carrier 2j with a sideband of 0.4j gives 0.4. The fallback
  // avoids a division by zero.
  const std::complex<double> unit_reference =
      magnitude > 0.0 ? std::conj(carrier) / magnitude : std::complex<double>(1.0, 0.0);
  in_phase[0] = (unit_reference * diff).real();
  in_phase[1] = (unit_reference * sum).real();
}

// sum over i of CAPTURE_SERIES[i] ((ratio - 1) i + 1) x^i, by Horner's rule from i = 5 down.
double capture_sum(double x, double ratio_minus_one) {
  double sum = 0.0;
  for (int i = 5; i >= 0; --i)
    sum = sum * x + CAPTURE_SERIES[i] * (ratio_minus_one * i + 1.0);
  return sum;
}

} // namespace

void clear_signal(SignalBlock& signal) { signal = SignalBlock{}; }

void add_block_to_signal(SignalBlock& signal, const FieldBlockValues& block) {
  for (std::size_t j = 0; j < 6; ++j) {
    // Complex parts add with their phases and may cancel, while the magnitudes simply accumulate.
    // For j = 3 this reads block[6], block[7] and block[15].
    signal.c[j] += std::complex<double>(block[2 * j], block[2 * j + 1]);
    signal.m[j] += block[12 + j];
  }
}

void prepare_signal(const PostTrace& trace, SignalBlock& signal, double& capture_factor,
                    bool update_capture_factor) {
  auto& c = signal.c;
  if (trace.array_select != ARRAY_CLEARANCE) {
    // The sum and difference are twice CSB and twice SBO, which the halving below undoes. With
    // c[2] = 0.9, c[3] = 1.1 and an adjustment of 2, SBO doubles from 0.1 to 0.2 and the pair
    // becomes 0.8 and 1.2.
    const std::complex<double> csb = c[3] + c[2];
    const std::complex<double> sbo = (c[3] - c[2]) * trace.sbo_adjustment[0];
    c[2] = (csb - sbo) / 2.0;
    c[3] = (csb + sbo) / 2.0;
  }
  if (trace.array_select != ARRAY_COURSE) {
    std::complex<double> csb = c[5] + c[4];
    std::complex<double> sbo = (c[5] - c[4]) * trace.sbo_adjustment[1];
    if (trace.array_select == ARRAY_BOTH) {
      // Only the sidebands are scaled here; the carrier c[1] keeps its size, and the ratio reaches
      // it through capture_factor in the receiver's denominator.
      csb *= trace.clearance_ratio;
      sbo *= trace.clearance_ratio;
      if (update_capture_factor)
        capture_factor = trace.clearance_ratio;
    }
    c[4] = (csb - sbo) / 2.0;
    c[5] = (csb + sbo) / 2.0;
  }
}

// An array the trace does not use keeps zero magnitudes, which leads the receiver into its
// single-carrier branch.
ToneComponents detect_tones(const PostTrace& trace, const SignalBlock& signal) {
  ToneComponents tones;
  if (trace.array_select != ARRAY_CLEARANCE)
    carrier_components(signal.c[0], signal.c[2], signal.c[3], tones.A, tones.Ac);
  if (trace.array_select != ARRAY_COURSE)
    carrier_components(signal.c[1], signal.c[4], signal.c[5], tones.B, tones.Bc);
  return tones;
}

double tone_depth(double u, double v, double w, double D) {
  return std::sqrt(u * u + v * v + w * w) / D;
}

int receiver(const PostTrace& trace, SignalBlock& signal, double& capture_factor, double& out,
             PostLog& log) {
  for (int a = 0; a < 2; ++a) {
    for (int t = 0; t < 2; ++t) {
      const double depth = trace.modulation_depth[a][t];
      signal.c[2 + 2 * a + t] *= depth;
      signal.m[2 * a + t] *= depth;
    }
  }
  const ToneComponents tones = detect_tones(trace, signal);
  const double A = tones.A;
  const double B = tones.B;
  if (A == 0.0 && B == 0.0) {
    log.write("ERROR! No signal in receiver().\n");
    return RECEIVER_NO_CARRIER;
  }

  // x is the envelope detector's modulus of two beating carriers; r the carrier ratio.
  const double x = 4.0 * A * B / ((A + B) * (A + B));
  const double r = A != 0.0 ? B / A : 0.0;
  double P = 1.0;
  double Qa = 0.0;
  double Qb = 0.0;
  // With one carrier missing, 1 / r cannot be formed. The remaining carrier gets weight 1, and D
  // becomes its plain magnitude because P and the capture factor are 1.
  if (r == 0.0) {
    capture_factor = 1.0;
    if (A == 0.0)
      Qb = 1.0;
    else
      Qa = 1.0;
  } else {
    // A ratio of 1 makes both weights equal to P; otherwise they differ, one using r and the other
    // 1 / r.
    P = capture_sum(x, 0.0);
    Qa = capture_sum(x, r - 1.0);
    Qb = capture_sum(x, 1.0 / r - 1.0);
  }
  const double D = (B * capture_factor + A) * P;

  std::array<double, 2> T{};
  for (int t = 0; t < 2; ++t) {
    const double u = P * signal.m[4 + t];
    const double v = 0.5 * (Qa * signal.m[t] + Qb * signal.m[2 + t]);
    const double w = Qa * tones.Ac[t] + Qb * tones.Bc[t];
    T[t] = tone_depth(u, v, w, D);
  }
  // This also protects the digital form below from dividing by a zero depth sum. `out` is left as
  // it was.
  if (T[0] == 0.0 && T[1] == 0.0) {
    log.write("ERROR! in receiver().  No signal -- CDI indeterminate.\n");
    return RECEIVER_NO_TONE;
  }
  const double s = trace.output_scale;
  switch (trace.output_type) {
  case OUTPUT_CDI_DIGITAL:
    // The digital form divides by the detected depth sum, the analog one by a fixed 0.4. Depths
    // 0.1 and 0.2 give 0.333 and 0.25 before scaling; the two agree when the sum is 0.4.
    out = (T[1] - T[0]) / (T[0] + T[1]) * s;
    break;
  case OUTPUT_CDI_ANALOG:
    out = (T[1] - T[0]) / 0.4 * s;
    break;
  default:
    out = (T[0] + T[1]) * s;
    break;
  }
  return RECEIVER_OK;
}

} // namespace lanvik
