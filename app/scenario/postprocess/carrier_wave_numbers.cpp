/*
 * Converts carrier frequencies to wavelengths in feet and to wave numbers, and derives the
 * separation in kHz that splits one assigned frequency into two carriers.
 */
#include "scenario/postprocess/carrier_wave_numbers.h"

#include <cmath>

#include "common/units.h"
#include "scenario/files/array_definition.h"

namespace tessaly {
namespace {

double WavelengthFtAt(double frequency_hz) {
  return kSpeedOfLightMetresPerSecond / frequency_hz * kFeetPerMetre;
}

} // namespace

void SetCarrierWaveNumbers(ScenarioRecord& scenario, std::optional<double> separation_khz) {
  // The stored single-precision frequency, not its decimal text, sets the carrier.
  const double carrier_hz = static_cast<double>(scenario.NavaidFrequencyMHz) * 1000000;
  scenario.WavelengthFt = WavelengthFtAt(carrier_hz);
  if (!separation_khz) {
    scenario.WaveNumber[0] = kFullCircle / scenario.WavelengthFt;
    return;
  }
  // Multiplying kHz by 500 gives half the separation in hertz: 8 kHz moves each carrier by 4000
  // Hz.
  const double half_separation_hz = *separation_khz * 500;
  scenario.WaveNumber[0] = kFullCircle / WavelengthFtAt(carrier_hz + half_separation_hz);
  scenario.WaveNumber[1] = kFullCircle / WavelengthFtAt(carrier_hz - half_separation_hz);
}

double CarrierSeparationKHz(float navaid_frequency_mhz, float clearance_frequency_mhz) {
  // Neighbouring floats near 110 MHz lie about 0.015 kHz apart once doubled, so rounding to a
  // tenth turns 109.7 against 109.696 into 8.0.
  const float separation_khz =
      std::fabs(navaid_frequency_mhz - clearance_frequency_mhz) * 2.0f * 1000.0f;
  return std::round(static_cast<double>(separation_khz) * 10) / 10;
}

} // namespace tessaly
