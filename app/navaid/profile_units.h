// Which quantities of a user-defined flight are lengths and which are angles. Lengths are
// held in the display unit in the editor and in feet in the profile file; angles are
// degrees everywhere, whatever the display unit.
#pragma once

#include <array>
#include <cstdint>

#include "common/records_settings.h"
#include "navaid/profile_file.h"

namespace tessaly {

// Spherical Theta and Phi, cylindrical Phi.
bool IsAngularReference(uint8_t coord_sys, uint8_t ref_var);

// The increment of the flight's reference variable as the file holds it: feet for a
// length (the display-unit increment scaled), degrees for an angle.
double ReferenceStep(const RunSettings& run);

// Whether waypoint value `index` (0 to 2) is a length held in the display unit: the range
// or X always, Y in the Cartesian system only. Value 2 is a height in feet or an azimuth.
bool IsDisplayLength(uint8_t coord_sys, int index);

// The grid's three values of a waypoint (grid columns 1 to 3) in the file's units.
UserProfileWaypoint WaypointToFile(const std::array<double, 3>& grid_values, uint8_t coord_sys,
                                   double feet_per_unit);

// A waypoint of the file as the editor's grid shows it: in the display unit, narrowed to
// single precision and rounded to 2 decimals, halves to even.
std::array<double, 3> WaypointToGrid(const UserProfileWaypoint& waypoint, uint8_t coord_sys,
                                     double feet_per_unit);

} // namespace tessaly
