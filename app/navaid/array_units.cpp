/*
 * Converts array positions between feet, wavelengths and metres, with feet as the common unit:
 * multiplying one unit's ArrayUnitToFeet by another's ArrayUnitFromFeet gives the factor between
 * them. A code other than wavelengths or metres counts as feet. The frequency matters for
 * wavelengths alone and must not be 0 there.
 */
#include "navaid/array_units.h"

#include "common/number_text.h"
#include "navaid/array_file.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

constexpr double kSpeedOfLightMetresPerSecond = 299792458.0;
constexpr double kFeetPerMetre = 3.280839895013123;
constexpr double kMetresPerFoot = 0.3048;

double WavelengthFeet(double frequency_mhz) {
  // At 110.1 MHz the wavelength is 2.7229 m, or about 8.933 ft.
  return kSpeedOfLightMetresPerSecond / (frequency_mhz * 1e6) * kFeetPerMetre;
}

} // namespace

double ArrayUnitToFeet(uint8_t unit, double frequency_mhz) {
  switch (unit) {
  case kSpacingWavelengths:
    return WavelengthFeet(frequency_mhz);
  case kSpacingMetres:
    return 1.0 / kMetresPerFoot;
  default:
    return 1.0;
  }
}

double ArrayUnitFromFeet(uint8_t unit, double frequency_mhz) {
  switch (unit) {
  case kSpacingWavelengths:
    // One foot in metres over the wavelength in metres: about 0.3048 / 2.7229 = 0.112 at 110.1
    // MHz.
    return (1.0 / kFeetPerMetre) / (kSpeedOfLightMetresPerSecond / (frequency_mhz * 1e6));
  case kSpacingMetres:
    return kMetresPerFoot;
  default:
    return 1.0;
  }
}

std::optional<uint8_t> SpacingUnitFromWord(std::string_view word) {
  if (word.empty())
    return std::nullopt;
  switch (word[0]) {
  case 'f':
  case 'F':
    return kSpacingFeet;
  case 'w':
  case 'W':
    return kSpacingWavelengths;
  case 'm':
  case 'M':
    return kSpacingMetres;
  default:
    return std::nullopt;
  }
}

std::optional<std::string> ScaleCoordinateText(std::string_view text, double factor) {
  const std::optional<double> value = TryReadLocaleNumber(text);
  if (!value)
    return std::nullopt;
  return FormatWithPattern(*value * factor, "####0.000");
}

} // namespace tessaly
