// Test support of the user-defined flight: grids, flight settings and the shared fixtures.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

#include "common/records_settings.h"
#include "common/text_lines.h"
#include "navaid/user_flight_generation.h"

namespace tessaly::testing {

// The waypoint rows given, then empty rows up to the grid's 100.
inline UserFlightGrid FlightGrid(std::initializer_list<UserFlightGridRow> rows) {
  UserFlightGrid grid(rows);
  grid.resize(kUserFlightWaypointRows);
  return grid;
}

// A flight in feet and ft/s unless told otherwise.
inline RunSettings FlightSettings(uint8_t coord_sys, uint8_t ref_var, double linear_step,
                                  double angular_step = 1, double feet_per_unit = 1) {
  RunSettings run;
  run.bytFlightCoordSys = coord_sys;
  run.bytFlightRefVar = ref_var;
  run.dblFlightLinearStep = linear_step;
  run.dblFlightAngularStep = angular_step;
  run.dblFeetPerUnit = feet_per_unit;
  run.dblSpeedToFtPerSec = 1;
  run.sngVelocity = 200;
  return run;
}

// The flight of the file layout's own example: Cartesian, reference X, 50 ft, 200 ft/s.
inline UserFlightGrid ExampleGrid() {
  return FlightGrid({{"0", "0", "100"}, {"1000", "0", "150"}});
}

// Fixtures shared with the ILS library's flight tests.
inline std::string ProfileFixture(const std::string& name) {
  return ReadWholeFile(std::filesystem::path("testdata") / name).value_or("missing " + name);
}

} // namespace tessaly::testing
