// The flight profile record FP of the ILS form: the path along which the library puts its
// receiver points and the aircraft's speed. Lengths are written in feet and speeds in feet
// per second, so the record always declares the units "f" and "f".
#pragma once

#include <string>

#include "common/records_scenario.h"
#include "common/records_settings.h"

namespace tessaly {

void WriteFlightProfileBlock(const ScenarioRecord& scenario, const RunSettings& run,
                             double feet_per_unit, std::string& out);

} // namespace tessaly
