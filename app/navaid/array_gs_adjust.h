// The glide-slope antenna adjustment of the array editor as plain functions: the mast
// setback that puts the path 55 ft over the threshold, the default ratio of upper to lower
// antenna height of the standard arrays, and which grid rows take which computed element.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/records_scenario.h"

namespace tessaly {

// Feet per display length unit for 0 feet, 1 metres, 2 nautical miles; feet otherwise.
double FeetPerDistanceUnit(uint8_t dist_units);

// Distance from the threshold, in the display unit, at which a path of `angle_deg` is
// 55 ft high. The angle in radians stands in for its tangent, as the setback always has.
double GsSetback(double angle_deg, double feet_per_unit);

// The ratio of upper to lower antenna height that the standard arrays recall: NULL_REF
// and CAPT_EFF 2, SB_REF 3 (any letter case); nothing for another array.
std::optional<double> DefaultAntennaHeightRatio(std::string_view array_name);

// The ratio box after the recall rule: when it holds no number or 0, the scenario takes
// its array's default ratio (keeping its own ratio for another array) and the box shows
// the scenario's ratio; a box with another number stays as it is.
std::string RecallAntennaHeightRatio(const std::string& box_text, ScenarioRecord& scenario);

// A glide-slope box read for the scenario: `empty_value` for an empty box, the number it
// holds, or nothing for text that is no number (the scenario keeps its value).
std::optional<double> GsBoxValue(const std::string& box_text, double empty_value);

// One computed element position for a grid row, in the display length unit.
struct GsGridPosition {
  int grid; // 1 course, 2 clearance
  int row;
  double x;
  double y;
  double z;
};

// The rows a standard array fills from the scenario's element tables: NULL_REF and SB_REF
// course rows 1 and 2; CAPT_EFF course rows 1 to 3 and clearance rows 1 and 2; none for
// another type. Row n takes element n, held at index n - 1 of the tables.
std::vector<GsGridPosition> GsGridPositions(std::string_view array_type,
                                            const ScenarioRecord& scenario);

} // namespace tessaly
