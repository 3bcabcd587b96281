/*
 * Converts the lengths of a user-defined flight between the display unit and feet, with
 * IsAngularReference and IsDisplayLength deciding which numbers are scaled and which pass through
 * unchanged.
 */
#include "navaid/profile_units.h"

#include "common/number_helpers.h"

namespace tessaly {

bool IsAngularReference(uint8_t coord_sys, uint8_t ref_var) {
  return (coord_sys == 1 && ref_var != 0) || (coord_sys == 2 && ref_var == 1);
}

double ReferenceStep(const RunSettings& run) {
  return IsAngularReference(run.bytFlightCoordSys, run.bytFlightRefVar)
             ? run.dblFlightAngularStep
             : run.dblFlightLinearStep * run.dblFeetPerUnit;
}

bool IsDisplayLength(uint8_t coord_sys, int index) {
  return index == 0 || (index == 1 && coord_sys == 0);
}

UserProfileWaypoint WaypointToFile(const std::array<double, 3>& grid_values, uint8_t coord_sys,
                                   double feet_per_unit) {
  UserProfileWaypoint waypoint{};
  for (int i = 0; i < 3; ++i)
    waypoint[i] = IsDisplayLength(coord_sys, i) ? grid_values[i] * feet_per_unit : grid_values[i];
  return waypoint;
}

std::array<double, 3> WaypointToGrid(const UserProfileWaypoint& waypoint, uint8_t coord_sys,
                                     double feet_per_unit) {
  std::array<double, 3> grid{};
  for (int i = 0; i < 3; ++i) {
    const double value = IsDisplayLength(coord_sys, i) ? waypoint[i] / feet_per_unit : waypoint[i];
    // The narrowing comes before the rounding, so a half is judged on the single-precision value.
    // Digits past the second decimal are lost here, and WaypointToFile cannot bring them back.
    grid[i] = RoundHalfEven(static_cast<float>(value), 2);
  }
  return grid;
}

} // namespace tessaly
