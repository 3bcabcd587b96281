/*
 * Relates glide path angle to antenna heights for the standard arrays and fills the two
 * antenna-array records, where index 0 is the course array and 1 the clearance array.
 * ComputeGsArray works in feet from angle, frequency and mast offset, then hands the positions to
 * StoreElements, which converts them to the display unit and writes scenario and records alike.
 * PrepareGsArray separately copies counts, pattern codes and currents. ComputeGsArray compares its
 * type name exactly, while GsPathAngle and PrepareGsArray upper-case theirs in place.
 */
#include "common/gs_array.h"

#include <cmath>
#include <vector>

#include "common/angles.h"
#include "common/complex.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"

namespace tessaly {
namespace {

// An antenna at height h over flat ground has its first lobe maximum at
// sin(theta) = lambda / (4 h) and its first null at lambda / (2 h); 492 / f is half a
// wavelength in feet at f MHz.
constexpr double kHalfWavelengthFeetMHz = 492;
constexpr double kThresholdCrossingFt = 55;

// Turns an infinity or NaN into the overflow error, so that it is not stored as a position.
double Finite(double value) {
  if (!std::isfinite(value))
    RaiseRunTimeError(kErrOverflow);
  return value;
}

struct Antenna {
  double y_ft;
  double z_ft;
};

// Elements are stored from index 0. The scenario keeps x as 0, relative to the mast, while both
// records take CourseArrayX, since the two arrays share one mast. Entries past the end of each
// vector keep their former values.
void StoreElements(const std::vector<Antenna>& course, const std::vector<Antenna>& clearance,
                   ScenarioRecord& scenario, AntennaArrayPair& arrays, double feet_per_unit) {
  // Tested before the loops so that a zero unit is reported as division by zero, not as the
  // overflow Finite would raise for the quotient.
  if (feet_per_unit == 0)
    RaiseRunTimeError(kErrDivisionByZero);
  for (std::size_t i = 0; i < course.size(); ++i) {
    const int index = static_cast<int>(i);
    const double y = Finite(course[i].y_ft / feet_per_unit);
    const double z = Finite(course[i].z_ft / feet_per_unit);
    scenario.CourseElemX[index] = 0;
    scenario.CourseElemY[index] = y;
    scenario.CourseElemZ[index] = z;
    arrays[0].ElemX[index] = scenario.CourseArrayX;
    arrays[0].ElemY[index] = y;
    arrays[0].ElemZ[index] = z;
  }
  for (std::size_t i = 0; i < clearance.size(); ++i) {
    const int index = static_cast<int>(i);
    const double y = Finite(clearance[i].y_ft / feet_per_unit);
    const double z = Finite(clearance[i].z_ft / feet_per_unit);
    scenario.ClearanceElemX[index] = 0;
    scenario.ClearanceElemY[index] = y;
    scenario.ClearanceElemZ[index] = z;
    arrays[1].ElemX[index] = scenario.CourseArrayX;
    arrays[1].ElemY[index] = y;
    arrays[1].ElemZ[index] = z;
  }
}

} // namespace

double GsPathAngle(std::string& type_name, double h1_ft, double h2_ft, float navaid_frequency_mhz) {
  type_name = UpperCase1252(type_name);
  const double wavelength_ft =
      kSpeedOfLightFeetPerSecond / (static_cast<double>(navaid_frequency_mhz) * 1e6);
  if (type_name == "SB_REF")
    return ArcSine(wavelength_ft / (2 * (h1_ft + h2_ft))) * kRadToDeg;
  if (type_name == "CAPT_EFF" || type_name == "NULL_REF")
    return ArcSine(wavelength_ft / (4 * h1_ft)) * kRadToDeg;
  return 3;
}

void ComputeGsArray(int16_t mode, const std::string& type_name, ScenarioRecord& scenario,
                    AntennaArrayPair& arrays, const RunSettings& run_settings) {
  // Done before either early return, so the record keeps the new frequency even when no antenna is
  // placed. The default angle below stays local and is not written back.
  if (scenario.NavaidFrequencyMHz < 300)
    scenario.NavaidFrequencyMHz = 329;
  const double theta_rad =
      (scenario.GlidePathAngleDeg == 0 ? 3.0 : scenario.GlidePathAngleDeg) * kDegToRad;
  const double mast_offset_ft = scenario.CourseArrayY * run_settings.dblFeetPerUnit;
  if (mode == 1 && kThresholdCrossingFt / std::tan(theta_rad) < mast_offset_ft)
    return;

  double ratio = scenario.AntennaHeightRatio;
  // A stored ratio of 0 means "take it from the array name", which is a separate input from
  // type_name. The capture-effect branch does not use the ratio.
  if (ratio == 0) {
    const std::string array_name = UpperCase1252(scenario.ArrayName);
    ratio = array_name == "NULL_REF" || array_name == "CAPT_EFF" ? 2
            : array_name == "SB_REF"                             ? 3
                                                                 : 0;
  }
  const double f = scenario.NavaidFrequencyMHz;
  const double sin_theta = std::sin(theta_rad);
  // Lateral offsets of the antennas on a mast D feet off the centre line:
  // K (h_a^2 - h_b^2) with K = 400 / (2 |D| D); none on the centre line.
  const double K = mast_offset_ft == 0 ? 0 : 400 / (2 * std::fabs(mast_offset_ft) * mast_offset_ft);

  std::vector<Antenna> course;
  std::vector<Antenna> clearance;
  if (type_name == "NULL_REF" || type_name == "SB_REF") {
    double lower = 0, upper = 0;
    if (type_name == "NULL_REF") {
      // At 330 MHz and 3 degrees this gives 28.49 ft, and ratio 2 puts the lower antenna at 14.24
      // ft.
      upper = sin_theta == 0 || f == 0 ? 0 : Finite(kHalfWavelengthFeetMHz / f / sin_theta);
      lower = ratio == 0 ? 0 : upper / ratio;
    } else {
      // At 330 MHz and 3 degrees the sine is that of 12 degrees, giving 7.17 ft, and ratio 3 puts
      // the upper antenna at 21.5 ft.
      lower = theta_rad == 0 ? 0 : Finite(kHalfWavelengthFeetMHz / f / std::sin(4 * theta_rad));
      upper = ratio * lower;
    }
    // The shift is shared equally, so the two antennas move K / 2 times the difference of squares
    // in opposite directions. K carries the sign of the mast offset, so the directions swap on the
    // other side of the centre line.
    const double y_lower =
        mast_offset_ft == 0 ? 0 : Finite(K * (upper * upper - lower * lower) / 2);
    const double y_upper = -y_lower;
    course = {{y_lower, lower}, {y_upper, upper}};
    clearance = course;
  } else if (type_name == "CAPT_EFF") {
    const double middle = f * sin_theta == 0 ? 0 : Finite(kHalfWavelengthFeetMHz / (f * sin_theta));
    const double lower = middle / 2;
    const double upper = 3 * lower;
    // Here the middle antenna is the reference at offset 0, so each outer one takes the full K
    // times its difference of squares from the middle.
    const double y_lower = mast_offset_ft == 0 ? 0 : Finite(K * (middle * middle - lower * lower));
    const double y_upper = mast_offset_ft == 0 ? 0 : Finite(-K * (upper * upper - middle * middle));
    scenario.CourseElementCount = 3;
    course = {{y_lower, lower}, {0, middle}, {y_upper, upper}};
    clearance = {{y_lower, lower}, {y_upper, upper}};
  } else {
    return;
  }
  StoreElements(course, clearance, scenario, arrays, run_settings.dblFeetPerUnit);
}

void PrepareGsArray(std::string& type_name, const ScenarioRecord& scenario,
                    AntennaArrayPair& arrays) {
  type_name = UpperCase1252(type_name);
  arrays[0].ElementCount = scenario.CourseElementCount;
  arrays[0].PatternKind = scenario.CourseElementCode;
  arrays[1].ElementCount = scenario.ClearanceElementCount;
  arrays[1].PatternKind = scenario.ClearanceElementCode;
  // PolarToRect works in place, so amplitude and phase go into locals that come back as real and
  // imaginary parts: amplitude 2 at phase pi/2 becomes about (0, 2). The count is inclusive, and a
  // count of 0 copies nothing.
  const auto copy_currents = [](const ElementTable& csb_amp, const ElementTable& csb_phase,
                                const ElementTable& sbo_amp, const ElementTable& sbo_phase,
                                int count, AntennaArrayRecord& record) {
    for (int i = 1; i <= count; ++i) {
      double csb_re = csb_amp[i], csb_im = csb_phase[i];
      PolarToRect(csb_re, csb_im);
      double sbo_re = sbo_amp[i], sbo_im = sbo_phase[i];
      PolarToRect(sbo_re, sbo_im);
      record.CsbCurrent[i] = {csb_re, csb_im};
      record.SboCurrent[i] = {sbo_re, sbo_im};
    }
  };
  copy_currents(scenario.CourseCsbAmp, scenario.CourseCsbPhase, scenario.CourseSboAmp,
                scenario.CourseSboPhase, scenario.CourseElementCount, arrays[0]);
  copy_currents(scenario.ClearanceCsbAmp, scenario.ClearanceCsbPhase, scenario.ClearanceSboAmp,
                scenario.ClearanceSboPhase, scenario.ClearanceElementCount, arrays[1]);
}

} // namespace tessaly
