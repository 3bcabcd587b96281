// The wavelength and wave numbers of an ILS facility's carriers. A two-frequency
// (capture-effect) system radiates its course carrier half the course-clearance separation
// above the assigned frequency and its clearance carrier half of it below.
#pragma once

#include <optional>

#include "common/records_scenario.h"

namespace tessaly {

// Sets `WavelengthFt` at the assigned frequency (`NavaidFrequencyMHz`) and `WaveNumber(0)`,
// and with a separation also `WaveNumber(1)`, in radians per foot. Without a separation
// `WaveNumber(1)` keeps its value.
void SetCarrierWaveNumbers(ScenarioRecord& scenario, std::optional<double> separation_khz);

// The course-clearance separation as the scenario file carries it: twice the distance of
// the clearance carrier from the assigned frequency, in kHz to one decimal.
double CarrierSeparationKHz(float navaid_frequency_mhz, float clearance_frequency_mhz);

} // namespace tessaly
