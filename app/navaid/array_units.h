// Length units of array element positions: feet, wavelengths at the navaid's carrier
// frequency and metres (codes 1, 2, 3 of the count line and the editor's working unit).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

// Feet per unit; the wavelength is c / f with c = 299792458 m/s.
double ArrayUnitToFeet(uint8_t unit, double frequency_mhz);
// Units per foot.
double ArrayUnitFromFeet(uint8_t unit, double frequency_mhz);

// The unit a count line's spacing word names by its first letter (f, w, m in any case).
std::optional<uint8_t> SpacingUnitFromWord(std::string_view word);

// A coordinate text in the locale's form times `factor`, formatted "####0.000"; nothing
// when the text is not a number.
std::optional<std::string> ScaleCoordinateText(std::string_view text, double factor);

} // namespace tessaly
