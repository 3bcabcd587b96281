#include "scenario/postprocess/sbo_adjustment.h"

#include <cmath>
#include <complex>
#include <optional>
#include <string>

#include "common/complex.h"
#include "common/number_text.h"
#include "scenario/postprocess/far_field.h"

namespace tessaly {
namespace {

using Complex = std::complex<double>;

constexpr double kDifferenceStepDeg = 0.01;
constexpr double kDdmTolerance = 0.00001;
constexpr double kSlopeFloor = 1e-11;
constexpr int kNewtonUpdates = 5;
// Standard DDM at the edge of the course sector.
constexpr double kLocalizerEdgeDdm = 0.155;
constexpr double kGlideSlopeEdgeDdm = 0.08875;
// A factor beyond 40 dB from the array's own SBO feed is no adjustment but a different
// array; such a factor comes from an SBO that hardly forms a course.
constexpr double kSmallestFactor = 0.01;
constexpr double kLargestFactor = 100;
// The course is as wide as asked only when the DDM stays below its edge value inside it.
constexpr int kInsideSamples = 9;
constexpr double kDegreesPerRadianHere = 57.29577951308238;
constexpr double kRadiansPerDegreeHere = 0.017453292519943278;

void ShowError(const std::string& text, ErrorDialogRepeat repeat) {
  if (ArrayNumericsDialogs().ShowError)
    ArrayNumericsDialogs().ShowError(text, repeat);
}

// The search messages stay silent during the self-validation.
void ShowSearchError(const std::string& text, ErrorDialogRepeat repeat) {
  const auto& loaded = ArrayNumericsDialogs().ValidationLoaded;
  if (!(loaded && loaded()))
    ShowError(text, repeat);
}

enum class RatioFailure { None, FarField, NoCarrier };

// SBO / CSB of the array at the angle. The division is checked on the carrier itself, not
// on the program-wide error state, which an unrelated trapped error may have left set.
std::optional<Complex> SboToCsb(SharedState& state, int crs_clr, double angle_deg,
                                RatioFailure& failure) {
  ComplexPair csb, sbo;
  if (far_field(state, crs_clr, angle_deg, csb, sbo) != 0) {
    failure = RatioFailure::FarField;
    return std::nullopt;
  }
  const Complex carrier(csb.Re, csb.Im);
  if (carrier == Complex(0, 0)) {
    failure = RatioFailure::NoCarrier;
    return std::nullopt;
  }
  return Complex(sbo.Re, sbo.Im) / carrier;
}

// DDM of the SBO turned by the feed phase, as the receiver detects it against the CSB.
double Ddm(const Complex& q, double mod_depth, double feed_phase_deg) {
  return 2 * (q * std::polar(1.0, feed_phase_deg * kRadiansPerDegreeHere)).real() * mod_depth;
}

bool RadiatesNoSbo(const AntennaArrayRecord& array) {
  for (int i = 0; i < array.ElementCount; ++i) {
    if (array.SboCurrent[i].Re != 0 || array.SboCurrent[i].Im != 0)
      return false;
  }
  return true;
}

// The feed phase that brings the SBO across the course into phase with the CSB: the SBO that
// differs between the two course edges is what forms the course. An array fed nearer
// quadrature than in phase is turned back by about a quarter period, which reads its
// sideband phases without the program's quarter-period convention and keeps the sense of
// the course that such a file means; any other array is left as it is fed.
std::optional<double> FeedPhaseDeg(SharedState& state, int crs_clr, double path, double width,
                                   RatioFailure& failure) {
  const std::optional<Complex> right = SboToCsb(state, crs_clr, path + width / 2, failure);
  if (!right)
    return std::nullopt;
  const std::optional<Complex> left = SboToCsb(state, crs_clr, path - width / 2, failure);
  if (!left)
    return std::nullopt;
  const Complex across = *right - *left;
  if (across == Complex(0, 0))
    return 0.0;
  double phase = -std::arg(across) * kDegreesPerRadianHere;
  while (phase > 45)
    phase -= 180;
  while (phase <= -135)
    phase += 180;
  // Within 45 degrees of the carrier the sidebands are fed as the array intends; the
  // residue belongs to the array's design and stays.
  return phase > -45 ? 0.0 : phase;
}

void ReportRatioFailure(RatioFailure failure) {
  if (failure == RatioFailure::NoCarrier)
    ShowSearchError("Error at cmplxdiv in LocPa", ErrorDialogRepeat::None);
}

// The phase the request carries, to its one decimal, never a negative zero.
double RequestPhaseDeg(double phase_deg) {
  const double rounded = std::round(phase_deg * 10) / 10;
  return rounded == 0 ? 0.0 : rounded;
}

std::string Degrees(double value) { return FormatWithPattern(value, "0.00"); }

} // namespace

ArrayErrorDialogs& ArrayNumericsDialogs() {
  static ArrayErrorDialogs dialogs;
  return dialogs;
}

int locate_path(SharedState& state, int crs_clr, double mod_depth, double& path,
                double feed_phase_deg) {
  uint8_t& error_flag = state.udtIterSettings.bytErrorFlag;
  double s = path;
  RatioFailure failure = RatioFailure::None;
  for (int n = 0;;) {
    const std::optional<Complex> q = SboToCsb(state, crs_clr, s, failure);
    if (!q)
      break;
    const double ddm = Ddm(*q, mod_depth, feed_phase_deg);
    if (std::fabs(ddm) <= kDdmTolerance) {
      path = s;
      return 0;
    }
    const std::optional<Complex> q2 = SboToCsb(state, crs_clr, s + kDifferenceStepDeg, failure);
    if (!q2)
      break;
    const double slope = (Ddm(*q2, mod_depth, feed_phase_deg) - ddm) / kDifferenceStepDeg;
    if (std::fabs(slope) < kSlopeFloor) {
      ShowSearchError("Error slope = 0 in locpa", ErrorDialogRepeat::AgainWhenClosedThenClose);
      break;
    }
    s -= ddm / slope;
    if (++n == kNewtonUpdates) {
      ShowSearchError("Error path Ang not found", ErrorDialogRepeat::AgainWhenClosedThenClose);
      break;
    }
  }
  ReportRatioFailure(failure);
  error_flag = 1;
  return -1;
}

double SBOAdjustment(SharedState& state, int crs_clr, double init_path, double width,
                     double mod_depth, double* sbo_phase_deg) {
  const bool glide_slope = state.udtScenario.NavaidType == kNavaidGlideSlope;
  if (crs_clr == 1 && glide_slope)
    return 1;
  // A clearance that radiates carrier only has no SBO to scale.
  if (crs_clr == 1 && RadiatesNoSbo(state.udtAntennaArray[1]))
    return 1;
  uint8_t& error_flag = state.udtIterSettings.bytErrorFlag;
  const double trace_phase = sbo_phase_deg != nullptr ? *sbo_phase_deg : 0;
  RatioFailure failure = RatioFailure::None;
  double p = init_path;
  double request_phase = trace_phase;
  // The path and the feed phasing depend on each other: phase the feed on the course about
  // the reference angle, find the path, and phase it again about the path found.
  for (int pass = 0; pass < 2; ++pass) {
    const std::optional<double> feed = FeedPhaseDeg(state, crs_clr, p, width, failure);
    if (!feed) {
      ReportRatioFailure(failure);
      error_flag = 1;
      return -1;
    }
    // An array fed as it is meant keeps the trace's phase as given.
    const double phase = *feed == 0 ? trace_phase : RequestPhaseDeg(trace_phase + *feed);
    if (pass == 1 && phase == request_phase)
      break;
    request_phase = phase;
    if (locate_path(state, crs_clr, mod_depth, p, request_phase - trace_phase) != 0 ||
        error_flag == 1)
      return -1;
  }
  const double setup_phase = request_phase - trace_phase;
  const std::optional<Complex> q = SboToCsb(state, crs_clr, p + width / 2, failure);
  if (!q) {
    ReportRatioFailure(failure);
    error_flag = 1;
    return -1;
  }
  const double ddm = Ddm(*q, mod_depth, setup_phase);
  if (ddm == 0) {
    ShowError("Error in sbo_adjustment", ErrorDialogRepeat::Close);
    error_flag = 1;
    return -1;
  }
  const double edge_ddm = glide_slope ? kGlideSlopeEdgeDdm : kLocalizerEdgeDdm;
  const double result = std::fabs(edge_ddm / ddm);
  std::string refusal;
  if (result < kSmallestFactor || result > kLargestFactor) {
    refusal = "Course width " + Degrees(width) +
              " deg cannot be set: the array would need its SBO scaled by " +
              FormatWithPattern(result, "0.000000") + ".";
  } else {
    for (int k = 1; k <= kInsideSamples && refusal.empty(); ++k) {
      const double angle = p + width / 2 * k / (kInsideSamples + 1);
      const std::optional<Complex> inside = SboToCsb(state, crs_clr, angle, failure);
      if (inside && std::fabs(result * Ddm(*inside, mod_depth, setup_phase)) >= edge_ddm)
        refusal = "Course width " + Degrees(width) + " deg cannot be set: the DDM of this " +
                  "array reaches its edge value " + Degrees(angle - p) +
                  " deg from the course line.";
    }
  }
  if (!refusal.empty()) {
    ShowError(refusal, ErrorDialogRepeat::Close);
    error_flag = 1;
    return -1;
  }
  if (sbo_phase_deg != nullptr)
    *sbo_phase_deg = request_phase;
  return result;
}

double ce_ratio(SharedState& state, double angle, double& crs_ratio) {
  if (!(crs_ratio > 0))
    crs_ratio = std::pow(10.0, crs_ratio / 20);
  const ScenarioRecord& scenario = state.udtScenario;
  const bool localizer = scenario.NavaidType == kNavaidLocalizer;
  const double course_angle = localizer ? scenario.CourseArrayRotationDeg + angle : angle;
  const double clearance_angle = localizer ? scenario.ClearanceArrayRotationDeg + angle : angle;
  ComplexPair csb, sbo;
  if (far_field(state, 0, course_angle, csb, sbo) != 0)
    return -1;
  const double c = ComplexMagnitude(csb.Re, csb.Im);
  if (far_field(state, 1, clearance_angle, csb, sbo) != 0)
    return -1;
  const double l = ComplexMagnitude(csb.Re, csb.Im);
  if (c == 0 || l == 0) {
    ShowError("Error in ce_ratio", ErrorDialogRepeat::AgainWhenOpen);
    state.udtIterSettings.bytErrorFlag = 1;
  }
  return l != 0 ? c * crs_ratio / l : -1;
}

} // namespace tessaly
