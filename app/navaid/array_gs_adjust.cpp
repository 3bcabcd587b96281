/*
 * Computes glide-slope setup values from an angle, an array name or a box's text. Array names and
 * types are compared whole and in upper case, so a name outside the three known ones gets neither
 * a default ratio nor grid rows. RecallAntennaHeightRatio alone changes the scenario, and it
 * stores a default ratio before formatting, so a recalled box shows what the scenario holds.
 */
#include "navaid/array_gs_adjust.h"

#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

constexpr double kRadiansPerDegree = 0.017453292519943278;
constexpr double kThresholdCrossingHeightFt = 55;

} // namespace

double FeetPerDistanceUnit(uint8_t dist_units) {
  switch (dist_units) {
  case 1:
    return kFeetPerMetre;
  case 2:
    return kFeetPerNauticalMile;
  default:
    return 1;
  }
}

double GsSetback(double angle_deg, double feet_per_unit) {
  // At 3 degrees and 1 foot per unit this is 55 / 0.0523599 = 1050.42. The angle and the unit are
  // divisors, so neither may be 0.
  return kThresholdCrossingHeightFt / (angle_deg * kRadiansPerDegree) / feet_per_unit;
}

std::optional<double> DefaultAntennaHeightRatio(std::string_view array_name) {
  const std::string name = UpperCase1252(array_name);
  if (name == "NULL_REF" || name == "CAPT_EFF")
    return 2.0;
  if (name == "SB_REF")
    return 3.0;
  return std::nullopt;
}

std::string RecallAntennaHeightRatio(const std::string& box_text, ScenarioRecord& scenario) {
  const std::optional<double> typed = TryReadLocaleNumber(box_text);
  // A typed 0 counts as no ratio. A nonzero number is returned as typed and is not stored in the
  // scenario.
  if (typed && *typed != 0)
    return box_text;
  if (const std::optional<double> ratio = DefaultAntennaHeightRatio(scenario.ArrayName))
    scenario.AntennaHeightRatio = *ratio;
  return FormatWithPattern(scenario.AntennaHeightRatio, "##0.00##");
}

std::optional<double> GsBoxValue(const std::string& box_text, double empty_value) {
  if (TrimBlanks(box_text).empty())
    return empty_value;
  return TryReadLocaleNumber(box_text);
}

std::vector<GsGridPosition> GsGridPositions(std::string_view array_type,
                                            const ScenarioRecord& scenario) {
  const std::string type = UpperCase1252(array_type);
  // Both counts stay 0 for another type, so neither loop runs and the result is empty.
  int course_rows = 0;
  int clearance_rows = 0;
  if (type == "NULL_REF" || type == "SB_REF") {
    course_rows = 2;
  } else if (type == "CAPT_EFF") {
    course_rows = 3;
    clearance_rows = 2;
  }
  std::vector<GsGridPosition> positions;
  for (int row = 1; row <= course_rows; ++row)
    positions.push_back({1, row, scenario.CourseElemX[row - 1], scenario.CourseElemY[row - 1],
                         scenario.CourseElemZ[row - 1]});
  for (int row = 1; row <= clearance_rows; ++row)
    positions.push_back({2, row, scenario.ClearanceElemX[row - 1], scenario.ClearanceElemY[row - 1],
                         scenario.ClearanceElemZ[row - 1]});
  return positions;
}

} // namespace tessaly
