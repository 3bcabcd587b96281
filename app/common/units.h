// Lengths and speeds that the user types with a unit behind the number, and conversion
// of values between the program's length, speed and dimension units. Unit codes differ
// by family: length 0 ft, 1 m, 2 nmi, 3 km (255 in ConvertLengthText: no conversion);
// speed 0 ft/s, 1 m/s, 2 knots, 3 km/h; dimension 1 ft, 2 m, 3 in, 4 wavelengths, 5 nmi.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/records_scenario.h"
#include "common/records_settings.h"

namespace tessaly {

constexpr double kFeetPerMetre = 3.280839895013123;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kFeetPerNauticalMile = 6076;
constexpr double kInchesPerNauticalMile = 72912;
constexpr double kMetresPerNauticalMile = 1851.9648000000002;
constexpr double kFeetPerKilometre = 3280.839895013123;
constexpr double kSpeedOfLightMetresPerSecond = 299792458;

// Rewrites a typed length ("10F", "1n", "2 km") in place as a number in the target
// length unit, pattern "######0.0##". Whole unit words are matched first (km, nmi, ft,
// m); otherwise the letters f, n, m, k decide in that order. Every error is trapped: the
// text then keeps its value at that moment.
void ConvertLengthText(std::string& text, int target_length_unit);

// The same for speeds ("100n", "120 kts", "30 km/h"): words km/h, km, kts, kt, ft, m
// first, then the letters f (ft/s), n (knots), m (m/s), k (km/h).
void ConvertSpeedText(std::string& text, int target_speed_unit);

// Rewrites a dimension typed with a last unit letter m, f, i, w or n in place as a
// number in the target dimension unit. A VOR scenario takes the display length unit as
// the source whatever the letter. A number part that locale reading rejects raises the
// type-mismatch error; a wavelength pair at frequency 0 the division-by-zero error.
void ParseLengthWithUnit(std::string& text, int target_dimension_unit,
                         const ScenarioRecord& scenario, const RunSettings& run_settings);

// Factor from one dimension unit to another and, for most pairs, the pattern
// "######0.00####" (not for feet, metres, inches or nautical miles into wavelengths).
// Codes outside 1 to 5 set nothing. Wavelengths are those of `navaid_frequency_mhz`.
void UnitFactor(int source_unit, int target_unit, double& factor, std::string& pattern,
                float navaid_frequency_mhz);

// Multiply the value in place by the factor between two speed (length) units and
// return it; a code outside 0 to 3 makes it 0.
double ConvertSpeedValue(double& value, int source_unit, int target_unit);
double ConvertLengthValue(double& value, int source_unit, int target_unit);

// Display length units per foot as the navaid defaults scale by it, so that a default
// given in feet lands at the same place in every unit: 1 for feet, 1/3.2808... for metres,
// 1/6076 for nautical miles, 1/3280.8... for kilometres; the metre for an unknown code.
double LengthUnitFactorFor(uint8_t dist_units);

// The X unit of a new plot (codes of bytXUnits): nautical miles (2) for feet and nautical
// miles, kilometres (4) for metres, kilometres and an unknown code.
uint8_t DefaultPlotXUnits(uint8_t dist_units);

// Feet per display length unit as the plan view and the panel scale by it: 0 feet 1,
// 1 metres 3.28083989501 (the shorter metre of the scenario files), 2 nautical miles 6076,
// 4 kilometres 3280.83989501; nothing for any other code.
std::optional<double> FeetPerDisplayUnit(uint8_t dist_units);

// The words of a unit, one for each code the records hold, so that a value is never shown
// with the word of another unit. Distance 0 "feet", 1 "meters", 2 "nmi", 4 "km"; speed 0
// "ft/s", 1 "m/s", 2 "knots", 3 "km/h". An unknown code has no text.
std::string DistanceUnitText(uint8_t dist_units);
// The short form after a number, in table headers and unit labels: "ft", "m", "nmi", "km";
// empty for other codes.
std::string DistanceUnitAbbreviation(int dist_units);
std::optional<std::string> SpeedUnitText(uint8_t speed_units);

} // namespace tessaly
