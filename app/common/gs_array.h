// The three standard glide-slope arrays (null reference "NULL_REF", sideband reference
// "SB_REF", capture effect "CAPT_EFF"): the path angle from antenna heights, antenna
// heights and mast offsets from the path angle, and the element currents copied into the
// antenna-array records.
#pragma once

#include <cstdint>
#include <string>

#include "common/records_scenario.h"
#include "common/records_settings.h"

namespace tessaly {

// Speed of light in feet per second: the wavelength in feet is this over the frequency.
constexpr double kSpeedOfLightFeetPerSecond = 983571056.4304461;

// Glide path angle in degrees from the lower (h1) and upper (h2) antenna heights in
// feet; the type name is upper-cased in place. Other types give 3 without computing.
// Heights too low for the wavelength raise the arcsine's errors.
double GsPathAngle(std::string& type_name, double h1_ft, double h2_ft, float navaid_frequency_mhz);

// Places the antennas of a standard array from the frequency, the path angle and the
// mast's lateral offset, into the scenario's element tables and the element positions of
// both antenna-array records, in the display length unit. Mode 1 changes nothing when the
// mast stands farther out than 55 ft / tan(angle). A frequency below 300 MHz becomes
// 329 MHz in the record, whatever the type.
void ComputeGsArray(int16_t mode, const std::string& type_name, ScenarioRecord& scenario,
                    AntennaArrayPair& arrays, const RunSettings& run_settings);

// Copies element counts, pattern codes and the currents of elements 1 to count (phases in
// radians) from the scenario into the two antenna-array records; element 0 keeps the
// current its array reader gave it. The type name is upper-cased in place.
void PrepareGsArray(std::string& type_name, const ScenarioRecord& scenario,
                    AntennaArrayPair& arrays);

} // namespace tessaly
