/*
 * Both functions are pure arithmetic on the three codes, and the second divides two results of the
 * first. No code is checked here: an ILS type other than localizer counts as glide slope, and
 * units other than DDM count as microamperes.
 */
#include "output_scale.h"

#include "post_request.h"

namespace lanvik {
namespace {

constexpr double NOMINAL_DEPTH_SUM_LOCALIZER = 0.4;
constexpr double NOMINAL_DEPTH_SUM_GLIDE_SLOPE = 0.8;
// Type 1 divides the depth difference by this fixed sum whatever the ILS type.
constexpr double ANALOG_CDI_DIVISOR = 0.4;
constexpr double FULL_SCALE_UA = 150.0;
constexpr double FULL_SCALE_DDM_LOCALIZER = 0.155;
constexpr double FULL_SCALE_DDM_GLIDE_SLOPE = 0.175;
constexpr double PERCENT = 100.0;

} // namespace

double output_scale_for(int output_type, int units, int ils_type) {
  const bool localizer = ils_type == ILS_LOCALIZER;
  const double nominal_sum =
      localizer ? NOMINAL_DEPTH_SUM_LOCALIZER : NOMINAL_DEPTH_SUM_GLIDE_SLOPE;
  if (units == UNITS_DDM) {
    if (output_type == OUTPUT_FLAG)
      return PERCENT;
    return output_type == OUTPUT_CDI_ANALOG ? ANALOG_CDI_DIVISOR : nominal_sum;
  }
  const double flag_scale =
      FULL_SCALE_UA / (localizer ? FULL_SCALE_DDM_LOCALIZER : FULL_SCALE_DDM_GLIDE_SLOPE);
  if (output_type == OUTPUT_FLAG)
    return flag_scale;
  // A localizer trace of type 0 gets 150 / 0.155 = 967.74, times 0.4 = 387.10.
  return flag_scale * nominal_sum;
}

double ddm_to_trace_units(int output_type, int units, int ils_type) {
  return output_scale_for(output_type, units, ils_type) /
         output_scale_for(output_type, UNITS_DDM, ils_type);
}

} // namespace lanvik
