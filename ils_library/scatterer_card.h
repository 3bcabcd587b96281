// The two-line card of a reflecting plate (SP) or a wire (SW): dimensions in feet,
// derived lengths and angles, and the plate's material constants in SI units.
#pragma once

#include <optional>
#include <string_view>

namespace lanvik {

class RunListing;
class TextLineReader;

inline constexpr int SIGN_ADD = 0;
inline constexpr int SIGN_SUBTRACT = 1;
inline constexpr int SIGN_OMITTED = 2;

// Vacuum constants in SI units, as the material model uses them.
inline constexpr double MU_0 = 1.25663706143e-6;   // henry per metre
inline constexpr double EPS_0 = 8.85418781762e-12; // farad per metre

enum class ScattererKind { Plate, Wire };

struct ScattererCard {
  ScattererKind kind = ScattererKind::Plate;
  // End points in feet: the plate's bottom edge (z2 = z1, the base elevation) or the wire.
  double x1 = 0.0, y1 = 0.0, z1 = 0.0;
  double x2 = 0.0, y2 = 0.0, z2 = 0.0;
  double horizontal_length = 0.0; // feet
  double plate_height = 0.0;      // feet, plates
  double wire_length = 0.0;       // feet, wires
  double diameter = 0.0;          // feet, wires
  double azimuth = 0.0;           // radians, of the end 1 -> end 2 direction
  // Plates: lean toward the left normal of the bottom edge. Wires: angle from the vertical.
  double tilt = 0.0;
  double permeability = 0.0; // henry per metre, plates
  double permittivity = 0.0; // farad per metre, plates
  double conductivity = 0.0; // siemens per metre, plates
  int sign_code = SIGN_ADD;
  int two_sided = 0; // low byte non-zero: also computed behind the reflecting face

  double sign() const { return sign_code == SIGN_SUBTRACT ? -1.0 : 1.0; }
  bool is_two_sided() const { return (two_sided & 0xFF) != 0; }
};

// Feet per card unit for the unit letter F, I, M or W (wavelengths at the SY frequency);
// none for any other letter.
std::optional<double> card_unit_factor(char unit_letter, double centre_wavelength);

// Reads the two card lines after an SP or SW line; `command` is the command word as
// read (its second letter tells SP from SW, and messages name it as written). Returns 0,
// an omitted card included, or -1 after writing the error into the listing.
int read_scatterer(TextLineReader& input, RunListing& listing, std::string_view command,
                   double centre_wavelength, ScattererCard& card);

} // namespace lanvik
