// Builds the program's own model of one ILS antenna array (course or clearance) from an
// array definition: element positions in feet, complex CSB and SBO currents, the centroid
// and the element pattern (a table, or the built-in dipole and GRN-27 patterns).
#pragma once

#include <string>

#include "common/shared_state.h"
#include "scenario/files/sim_params_file.h"

namespace tessaly {

// The angle constants of the array model, with the digits the numerics keep (not the
// full-precision values).
constexpr double kRadiansPerDegree = 0.017453292519943278;
constexpr double kDegreesPerRadian = 57.29577951308238;
constexpr double kFullCircle = 6.28318530717958;

// `Index` 0 the course array ("CO"), 1 the clearance array ("CL"). With an empty `strPath`
// the block is read from `scenario_file`, starting at its count line, which is then left
// after the block's pattern table. With a path the block is looked up in that array file,
// the array stands at the scenario's position (converted to feet) and the pattern comes from
// the element file of the scenario's element. The pattern boresight is held in radians.
// A failure is shown as "'<description>' in define_array"; values stored before it stay.
void define_array(SharedState& state, int Index, const std::string& strPath,
                  ScenarioFileCursor* scenario_file = nullptr);

// Feet per display length unit as the scenario writer last set it; 1 before it ever ran.
inline double FeetPerDisplayUnit(const RunSettings& run_settings) {
  return run_settings.dblFeetPerUnit == 0 ? 1.0 : run_settings.dblFeetPerUnit;
}

} // namespace tessaly
