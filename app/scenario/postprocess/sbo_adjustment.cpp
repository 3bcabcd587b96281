#include "scenario/postprocess/sbo_adjustment.h"

#include <cmath>
#include <optional>

#include "common/complex.h"
#include "scenario/postprocess/far_field.h"

namespace tessaly {
namespace {

constexpr double kDifferenceStepDeg = 0.01;
constexpr double kDdmTolerance = 0.00001;
constexpr double kSlopeFloor = 1e-11;
constexpr int kNewtonUpdates = 5;
// Standard DDM at the edge of the course sector.
constexpr double kLocalizerEdgeDdm = 0.155;
constexpr double kGlideSlopeEdgeDdm = 0.08875;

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

// Re(SBO / CSB) of the array at the angle; nothing when the far field failed.
std::optional<double> RatioRealPart(SharedState& state, int crs_clr, double angle_deg) {
  ComplexPair csb, sbo;
  if (far_field(state, crs_clr, angle_deg, csb, sbo) != 0)
    return std::nullopt;
  double re = 0, im = 0;
  ComplexDivide(sbo.Re, sbo.Im, csb.Re, csb.Im, re, im, state.udtIterSettings.bytErrorFlag);
  return re;
}

} // namespace

ArrayErrorDialogs& ArrayNumericsDialogs() {
  static ArrayErrorDialogs dialogs;
  return dialogs;
}

int locate_path(SharedState& state, int crs_clr, double mod_depth, double& path) {
  uint8_t& error_flag = state.udtIterSettings.bytErrorFlag;
  double s = path;
  for (int n = 0;;) {
    const std::optional<double> q = RatioRealPart(state, crs_clr, s);
    if (!q)
      break;
    if (*q == kComplexDivideFailed) {
      ShowSearchError("Error at cmplxdiv in LocPa", ErrorDialogRepeat::None);
      break;
    }
    const double ddm = 2 * *q * mod_depth;
    if (std::fabs(ddm) <= kDdmTolerance) {
      path = s;
      return 0;
    }
    const std::optional<double> q2 = RatioRealPart(state, crs_clr, s + kDifferenceStepDeg);
    if (!q2)
      break;
    const double slope = (2 * *q2 * mod_depth - ddm) / kDifferenceStepDeg;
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
  error_flag = 1;
  return -1;
}

double SBOAdjustment(SharedState& state, int crs_clr, double init_path, double width,
                     double mod_depth) {
  const bool glide_slope = state.udtScenario.NavaidType == kNavaidGlideSlope;
  if (crs_clr == 1 && glide_slope)
    return 1;
  uint8_t& error_flag = state.udtIterSettings.bytErrorFlag;
  double result = -1;
  double p = init_path;
  if (locate_path(state, crs_clr, mod_depth, p) == 0 && error_flag != 1) {
    const std::optional<double> q = RatioRealPart(state, crs_clr, p + width / 2);
    if (q && error_flag != 1) {
      const double ddm = 2 * *q * mod_depth;
      if (ddm != 0) {
        result = std::fabs((glide_slope ? kGlideSlopeEdgeDdm : kLocalizerEdgeDdm) / ddm);
      } else {
        ShowError("Error in sbo_adjustment", ErrorDialogRepeat::Close);
      }
    }
  }
  if (result == -1)
    error_flag = 1;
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
