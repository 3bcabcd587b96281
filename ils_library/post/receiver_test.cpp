/*
 * Checks the detector against values worked out by hand from small incident blocks. A helper runs
 * the clear, add and prepare steps in the order the receiver needs, and the tests then call the
 * receiver once on the result. They cover one carrier, two equal carriers, SBO phase, scattered
 * magnitudes and the two error returns. The capture factor is passed through both steps, so its
 * value afterwards tells which branch ran.
 */
#include "receiver.h"

#include <cmath>

#include <gtest/gtest.h>

#include "post_test_support.h"

namespace lanvik {
namespace {

// With depth 0.2 on both course tones and a neutral SBO adjustment, the outputs can be traced
// directly from the block. The clearance depths are zero, as that array is not selected.
PostTrace course_trace(int output_type, double scale = 1.0) {
  PostTrace trace;
  trace.output_type = output_type;
  trace.array_select = ARRAY_COURSE;
  trace.output_scale = scale;
  trace.modulation_depth = {{{0.2, 0.2}, {0.0, 0.0}}};
  trace.sbo_adjustment = {std::complex<double>(1.0, 0.0), 0.0};
  return trace;
}

SignalBlock prepared_signal(const PostTrace& trace, const post_test::Block& block,
                            double& capture_factor) {
  SignalBlock signal;
  clear_signal(signal);
  add_block_to_signal(signal, block);
  prepare_signal(trace, signal, capture_factor);
  return signal;
}

TEST(Receiver, PureCourseCarrierGivesZeroCdiAndFlagOfTheDepthSum) {
  // Equals 0.4 x 150 / 0.155, so an analog CDI of 0.155 DDM would come out as 150.
  constexpr double kScale = 12000.0 / 31.0;
  for (const int output_type : {OUTPUT_CDI_DIGITAL, OUTPUT_CDI_ANALOG, OUTPUT_FLAG}) {
    SCOPED_TRACE(output_type);
    const PostTrace trace = course_trace(output_type, kScale);
    double capture_factor = 0.0;
    SignalBlock signal =
        prepared_signal(trace, post_test::incident_block(1.0, 0.0), capture_factor);
    PostLog log;
    // A start value other than zero shows that the receiver really wrote the zero CDI.
    double out = -1.0;
    ASSERT_EQ(receiver(trace, signal, capture_factor, out, log), RECEIVER_OK);
    EXPECT_EQ(capture_factor, 1.0); // one carrier: no capture
    if (output_type == OUTPUT_FLAG)
      EXPECT_DOUBLE_EQ(out, 0.4 * kScale);
    else
      EXPECT_EQ(out, 0.0);
    EXPECT_EQ(log.text(), "");
  }
}

TEST(Receiver, CourseOnlyToneDepthsFollowTheInPhaseSidebands) {
  // SBO in phase with CSB: the 150 Hz side grows, the 90 Hz side shrinks. A quadrature
  // SBO adds nothing to either depth.
  struct Case {
    std::complex<double> sbo;
    double expected_ddm;
  };
  // SBO lowers tone 0 and raises tone 1 by the same share of 0.2. For -0.25 the depths are 0.25
  // and 0.15, hence -0.1; the quadrature case leaves both at 0.2.
  const Case kCases[] = {
      {{0.1, 0.0}, 0.04},   // T0 = 0.18, T1 = 0.22
      {{-0.25, 0.0}, -0.1}, // the other side of the course
      {{0.0, 0.3}, 0.0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.expected_ddm);
    PostTrace trace = course_trace(OUTPUT_CDI_ANALOG);
    double capture_factor = 0.0;
    // The carrier's own phase does not matter: rotate CSB and SBO together.
    const std::complex<double> rotation = std::polar(2.0, 0.7);
    SignalBlock signal = prepared_signal(
        trace, post_test::incident_block(rotation, c.sbo * rotation), capture_factor);
    PostLog log;
    double out = 0.0;
    ASSERT_EQ(receiver(trace, signal, capture_factor, out, log), RECEIVER_OK);
    // The analog output is the depth difference over 0.4 at scale 1, so multiplying by 0.4 gives
    // back the DDM.
    EXPECT_NEAR(out * 0.4, c.expected_ddm, 1e-15);
  }
}

TEST(Receiver, SboAdjustmentScalesAndTurnsTheSidebandsBeforeDetection) {
  PostTrace trace = course_trace(OUTPUT_CDI_DIGITAL);
  trace.sbo_adjustment[0] = {0.0, 2.0}; // amplitude 2 at 90 degrees
  double capture_factor = 0.0;
  // A quadrature SBO turned by 90 degrees lands in phase with the carrier: -0.1 x j x 2j.
  SignalBlock signal =
      prepared_signal(trace, post_test::incident_block(1.0, {0.0, -0.1}), capture_factor);
  PostLog log;
  double out = 0.0;
  ASSERT_EQ(receiver(trace, signal, capture_factor, out, log), RECEIVER_OK);
  // The turned SBO is 0.2, so the depths are 0.16 and 0.24, and 0.08 over their sum of 0.4 is 0.2.
  EXPECT_NEAR(out, 0.2, 1e-15);
}

TEST(Receiver, ScatteredMagnitudesAddToTheDetectedDepth) {
  // Course only: T[t] = sqrt(M(4+t)^2 + (M(t)/2)^2 + Ac[t]^2) / A.
  PostTrace trace = course_trace(OUTPUT_FLAG);
  post_test::Block block = post_test::incident_block(1.0, 0.0);
  block[12] = 0.3; // course sum magnitude -> M0 (tone 0 after the depth)
  block[13] = 0.5; // course difference magnitude -> M1
  block[16] = 0.1; // CSB at the first tone weight -> M4
  block[17] = 0.2; // -> M5
  double capture_factor = 0.0;
  SignalBlock signal = prepared_signal(trace, block, capture_factor);
  PostLog log;
  double out = 0.0;
  ASSERT_EQ(receiver(trace, signal, capture_factor, out, log), RECEIVER_OK);
  // The modulation depth scales the sum and difference magnitudes but not the CSB ones at
  // block[16] and block[17]. The roots are of 0.0509 and 0.0825, about 0.226 and 0.287.
  const double t0 = std::sqrt(0.1 * 0.1 + (0.3 * 0.2 / 2) * (0.3 * 0.2 / 2) + 0.2 * 0.2);
  const double t1 = std::sqrt(0.2 * 0.2 + (0.5 * 0.2 / 2) * (0.5 * 0.2 / 2) + 0.2 * 0.2);
  EXPECT_NEAR(out, t0 + t1, 1e-15);
}

TEST(Receiver, EqualCarriersEvaluateTheCaptureSeriesAtTheEndOfItsRange) {
  PostTrace trace = course_trace(OUTPUT_FLAG);
  trace.array_select = ARRAY_BOTH;
  trace.modulation_depth[1] = {0.2, 0.2};
  trace.sbo_adjustment[1] = 1.0;
  trace.clearance_ratio = 0.5;
  double capture_factor = 0.0;
  SignalBlock signal =
      prepared_signal(trace, post_test::incident_block(1.0, 0.0, 1.0, 0.0), capture_factor);
  // Preparation has stored the clearance ratio, since both arrays are in use.
  EXPECT_EQ(capture_factor, 0.5);
  PostLog log;
  double out = 0.0;
  ASSERT_EQ(receiver(trace, signal, capture_factor, out, log), RECEIVER_OK);
  // x = 1, r = 1: P = Qa = Qb = sum of the series.
  double series = 0.0;
  for (double c : CAPTURE_SERIES)
    series += c;
  // Course tone 0.2; clearance tones 0.2 x ratio 0.5; D = (0.5 + 1) P.
  const double depth = (series * 0.2 + series * 0.1) / (1.5 * series);
  EXPECT_NEAR(out, 2.0 * depth, 1e-15);
  // With two carriers present the receiver reads the factor but does not reset it.
  EXPECT_EQ(capture_factor, 0.5);
}

TEST(Receiver, ClearanceOnlyUsesTheClearanceCarrier) {
  PostTrace trace;
  trace.output_type = OUTPUT_CDI_DIGITAL;
  trace.array_select = ARRAY_CLEARANCE;
  trace.modulation_depth = {{{0.0, 0.0}, {0.2, 0.2}}};
  trace.sbo_adjustment = {0.0, 1.0};
  double capture_factor = 0.0;
  SignalBlock signal =
      prepared_signal(trace, post_test::incident_block(0.0, 0.0, 2.0, 0.4), capture_factor);
  PostLog log;
  double out = 0.0;
  ASSERT_EQ(receiver(trace, signal, capture_factor, out, log), RECEIVER_OK);
  // SBO 0.4 on a carrier of 2 is a share of 0.2, giving depths 0.16 and 0.24 and a digital CDI of
  // 0.2.
  EXPECT_NEAR(out, 0.2, 1e-15);
  // Preparation leaves the factor at 0 for a single array, so this 1 comes from the receiver.
  EXPECT_EQ(capture_factor, 1.0);
}

TEST(Receiver, ReportsAMissingCarrierAndAMissingTone) {
  {
    // The block holds only a clearance carrier, which a course trace does not look at, so both
    // magnitudes are zero.
    PostTrace trace = course_trace(OUTPUT_CDI_DIGITAL);
    double capture_factor = 0.0;
    SignalBlock signal =
        prepared_signal(trace, post_test::incident_block(0.0, 0.0, 1.0, 0.0), capture_factor);
    PostLog log;
    double out = 0.0;
    EXPECT_EQ(receiver(trace, signal, capture_factor, out, log), RECEIVER_NO_CARRIER);
    EXPECT_EQ(log.text(), "ERROR! No signal in receiver().\n");
  }
  {
    PostTrace trace = course_trace(OUTPUT_CDI_DIGITAL);
    // Zero depths remove the tones but leave the carrier at 1, so the first check passes and the
    // second one reports.
    trace.modulation_depth[0] = {0.0, 0.0};
    double capture_factor = 0.0;
    SignalBlock signal =
        prepared_signal(trace, post_test::incident_block(1.0, 0.0), capture_factor);
    PostLog log;
    double out = 0.0;
    EXPECT_EQ(receiver(trace, signal, capture_factor, out, log), RECEIVER_NO_TONE);
    EXPECT_EQ(log.text(), "ERROR! in receiver().  No signal -- CDI indeterminate.\n");
  }
}

} // namespace
} // namespace lanvik
