#include "scenario/postprocess/far_field.h"

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "common/complex.h"
#include "common/geometry.h"
#include "common/platform_hooks.h"
#include "common/run_time_error.h"
#include "scenario/files/array_definition.h"

namespace tessaly {
namespace {

// The observation point lies 1,000,000 ft from the array, far enough for the course
// angles to be those seen from the array.
constexpr double kFarRadiusFt = 1000000;
constexpr double kFarRadiusSquared = 1000000000000;
// A localizer is observed 3 degrees above the horizon.
constexpr double kLocalizerElevationRad = 0.052359877559829834;

struct Point {
  double x = 0, y = 0, z = 0;
};

double CheckedSqrt(double value) {
  if (value < 0)
    RaiseRunTimeError(kErrInvalidArgument);
  return std::sqrt(value);
}

// A course width is an angle at the localizer, so the azimuth is measured about the array's
// own position: a point placed about the threshold instead sees the course about 1 % narrower
// for every 10,000 ft of setback, which the SBO factor would then carry into every trace.
Point ObservationPoint(const SharedState& state, const AntennaArrayRecord& array,
                       double angle_rad) {
  const double x = array.PositionX, y = array.PositionY;
  if (!IsLocalizerKind(state.udtScenario.NavaidType)) {
    const double d = CheckedSqrt(kFarRadiusSquared - y * y);
    return {x + std::cos(angle_rad) * d, 0, std::sin(angle_rad) * d};
  }
  const double rho = std::cos(kLocalizerElevationRad) * kFarRadiusFt;
  return {x + std::cos(angle_rad) * rho, y + std::sin(angle_rad) * rho,
          std::sin(kLocalizerElevationRad) * kFarRadiusFt};
}

// Adds (or, for a ground image, subtracts) current x e^(jkr) / r of one path.
void AddPath(const ComplexPair& current, double k, double r, double sign, ComplexPair& sum) {
  if (r == 0)
    RaiseRunTimeError(kErrDivisionByZero);
  double w_re = 1, w_im = k * r;
  PolarToRect(w_re, w_im);
  double re = 0, im = 0;
  ComplexMultiply(current.Re, current.Im, w_re, w_im, re, im);
  sum.Re += sign * re / r;
  sum.Im += sign * im / r;
}

double ReducedAngle(double angle_rad) {
  return angle_rad >= kFullCircle ? FracRemainder(angle_rad, kFullCircle) : angle_rad;
}

struct PatternTable {
  std::vector<double> angle_deg;
  std::vector<double> gain;
};

// The table completed to the full circle as the computation library completes it, so that
// both see the same element: a table that stops short of 180 degrees ends in a zero (or in
// its -180 degree value), one that starts after -180 is closed with its last value, and a
// half pattern from 0 degrees is mirrored to the other side.
PatternTable CompletedTable(const AntennaArrayRecord& array) {
  PatternTable table;
  for (int i = 0; i < array.PatternPoints; ++i) {
    table.angle_deg.push_back(array.PatternAngleDeg[i]);
    table.gain.push_back(array.PatternGain[i]);
  }
  if (table.angle_deg.empty())
    return table;
  if (table.angle_deg.back() < 180) {
    table.angle_deg.push_back(180);
    table.gain.push_back(table.angle_deg.front() == -180 ? table.gain.front() : 0);
  }
  if (table.angle_deg.front() < 0 && table.angle_deg.front() > -180) {
    table.angle_deg.insert(table.angle_deg.begin(), -180);
    table.gain.insert(table.gain.begin(), table.gain.back());
  } else if (table.angle_deg.front() >= 0) {
    const std::size_t n = table.angle_deg.size();
    const std::size_t mirrored = table.angle_deg.front() == 0 ? n - 1 : n;
    PatternTable full;
    for (std::size_t j = 0; j < mirrored; ++j) {
      full.angle_deg.push_back(-table.angle_deg[n - 1 - j]);
      full.gain.push_back(table.gain[n - 1 - j]);
    }
    full.angle_deg.insert(full.angle_deg.end(), table.angle_deg.begin(), table.angle_deg.end());
    full.gain.insert(full.gain.end(), table.gain.begin(), table.gain.end());
    return full;
  }
  return table;
}

double TableFactor(const AntennaArrayRecord& array, double az_deg) {
  const PatternTable table = CompletedTable(array);
  for (std::size_t i = 1; i < table.angle_deg.size(); ++i) {
    const double a0 = table.angle_deg[i - 1], a1 = table.angle_deg[i];
    if (a0 <= az_deg && az_deg <= a1) {
      const double t = a1 == a0 ? 0 : (az_deg - a0) / (a1 - a0);
      return table.gain[i - 1] + t * (table.gain[i] - table.gain[i - 1]);
    }
  }
  return 0;
}

} // namespace

double Elem_factor(const AntennaArrayRecord& array, double& dblAzimuth, double dblElevation) {
  dblAzimuth = NegWrapAngle(dblAzimuth * kDegreesPerRadian);
  const double az_rad = dblAzimuth * kRadiansPerDegree;
  switch (array.PatternKind) {
  case 1:
    return std::fabs(std::cos(az_rad));
  case 3: {
    // The GRN-27 pattern depends on the angle out of the element's vertical plane.
    const double x = std::sin(dblElevation) * std::cos(az_rad);
    const double y = std::sin(dblElevation) * std::sin(az_rad);
    const double z = std::cos(dblElevation);
    const double alpha = AngleOfVector(y, std::sqrt(x * x + z * z));
    return std::pow(std::fabs(SincFactor(alpha * kFullCircle)), 1.5);
  }
  case 0:
  case 2:
  case 4:
    return TableFactor(array, dblAzimuth);
  default:
    return 0;
  }
}

int far_field(SharedState& state, int crs_clr, double dblAngle, ComplexPair& csb,
              ComplexPair& sbo) {
  csb = {};
  sbo = {};
  try {
    if (crs_clr != 0 && crs_clr != 1)
      RaiseRunTimeError(kErrSubscriptOutOfRange);
    const AntennaArrayRecord& array = state.udtAntennaArray[static_cast<std::size_t>(crs_clr)];
    const ScenarioRecord& scenario = state.udtScenario;
    const double rotation_deg =
        crs_clr == 0 ? scenario.CourseArrayRotationDeg : scenario.ClearanceArrayRotationDeg;
    const double k = scenario.WaveNumber[crs_clr];
    const Point p = ObservationPoint(state, array, dblAngle * kRadiansPerDegree);
    const bool with_ground = state.udtIterSettings.bytGroundType == 0;
    for (int i = 0; i < array.ElementCount; ++i) {
      const double dx = p.x - array.ElemX[i], dy = p.y - array.ElemY[i];
      const double direct_dz = p.z - array.ElemZ[i];
      const double r = std::sqrt(dx * dx + dy * dy + direct_dz * direct_dz);
      AddPath(array.CsbCurrent[i], k, r, 1, csb);
      AddPath(array.SboCurrent[i], k, r, 1, sbo);
      if (with_ground) {
        // The image of the element below a perfectly conducting ground reflects with -1.
        const double image_dz = p.z + array.ElemZ[i];
        const double r_image = std::sqrt(dx * dx + dy * dy + image_dz * image_dz);
        AddPath(array.CsbCurrent[i], k, r_image, -1, csb);
        AddPath(array.SboCurrent[i], k, r_image, -1, sbo);
      }
    }
    const double cx = p.x - array.Centroid[0], cy = p.y - array.Centroid[1];
    const double cz = p.z - array.Centroid[2];
    const double elevation = ReducedAngle(AngleOfVector(cz, std::sqrt(cx * cx + cy * cy)));
    double azimuth = ReducedAngle(AngleOfVector(cy, cx) - array.PatternBoresight -
                                  rotation_deg * kRadiansPerDegree);
    const double g = Elem_factor(array, azimuth, elevation);
    csb = {g * csb.Re, g * csb.Im};
    sbo = {g * sbo.Re, g * sbo.Im};
    return 0;
  } catch (const std::exception& failure) {
    ProgramError().Clear();
    ShowPlatformMessageBox("'" + std::string(failure.what()) + "' in far_field");
    state.udtIterSettings.bytErrorFlag = 1;
    return -1;
  }
}

} // namespace tessaly
