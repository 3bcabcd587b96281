/*
 * Reads one plate or wire card from two input lines into feet, radians and SI constants. The first
 * line settles units, sign, sides and material; the second holds seven numbers whose last three
 * mean different things for plates and wires. Lengths and angles are derived after the unit is
 * applied, and the finished card is then checked as a whole. A failure writes one message to the
 * listing and returns -1.
 */
#include "scatterer_card.h"

#include <cmath>
#include <string>

#include "constants.h"
#include "line_scan.h"
#include "materials.h"
#include "run_listing.h"
#include "text_input.h"

namespace lanvik {

// Matches capitals only, so a unit written "inches" depends on the caller passing it through
// first_letter().
std::optional<double> card_unit_factor(char unit_letter, double centre_wavelength) {
  switch (unit_letter) {
  case 'F':
    return 1.0;
  case 'I':
    return 1.0 / 12.0;
  case 'M':
    return FT_PER_M;
  case 'W':
    return centre_wavelength;
  default:
    return std::nullopt;
  }
}

namespace {

// A scatterer record holds numbers only where they are finite, whether the model uses the
// item or not: a nan or an overflowing number says the file is damaged.
bool has_non_finite_item(const TextLineReader& input, RunListing& listing, std::string_view command,
                         int line_number) {
  const std::string item = first_non_finite_number(input.line());
  if (item.empty())
    return false;
  // The explicit length is needed because a string_view need not end in a null character.
  listing.print("ERROR! %.*s command has the value %s on line %d, which is not a finite "
                "number.\n",
                static_cast<int>(command.size()), command.data(), item.c_str(), line_number);
  return true;
}

// The derived lengths are tested along with the coordinates because squaring can overflow: a dx of
// 1e200 is finite, yet horizontal_length becomes infinite.
bool dimensions_finite(const ScattererCard& card) {
  for (const double value :
       {card.x1, card.y1, card.z1, card.x2, card.y2, card.z2, card.horizontal_length,
        card.plate_height, card.wire_length, card.diameter, card.tilt})
    if (!std::isfinite(value))
      return false;
  return true;
}

// The card's dimensions in feet: a plate cut into patches needs a height of 0 or more, and
// every length must stay a finite number of feet after the unit is applied.
int check_dimensions(RunListing& listing, std::string_view command, const ScattererCard& card) {
  const int shown = static_cast<int>(command.size());
  if (!dimensions_finite(card)) {
    listing.print("ERROR! %.*s command gives a dimension too large to compute in feet; check "
                  "the coordinates and the units of the card.\n",
                  shown, command.data());
    return -1;
  }
  if (card.kind == ScattererKind::Plate && card.plate_height < 0.0) {
    listing.print("ERROR! %.*s command gives a plate height of %g feet; the height must not be "
                  "negative.\n",
                  shown, command.data(), card.plate_height);
    return -1;
  }
  return 0;
}

} // namespace

// The card is filled in place and not cleared: a wire leaves the plate's height and material as
// the caller passed them, and an omitted card leaves the whole geometry so.
int read_scatterer(TextLineReader& input, RunListing& listing, std::string_view command,
                   double centre_wavelength, ScattererCard& card) {
  const bool wire = command.size() >= 2 && first_letter(command.substr(1)) == 'W';
  card.kind = wire ? ScattererKind::Wire : ScattererKind::Plate;

  input.read_line();
  std::string units;
  int material_code = 0;
  // Three items are enough; without a fourth, material_code stays 0, which is looked up like any
  // other code.
  if (scan_items(input.line(), units, card.sign_code, card.two_sided, material_code) < 3) {
    listing.input_error(command, 1, 3, input);
    return -1;
  }
  if (has_non_finite_item(input, listing, command, 1))
    return -1;
  // Tested ahead of units and material, so an omitted card may hold invalid codes for both. Its
  // second line must still be consumed, or it would be taken for the next command.
  if (card.sign_code == SIGN_OMITTED) {
    input.read_line(); // the omitted card's geometry is not computed, only checked
    return has_non_finite_item(input, listing, command, 2) ? -1 : 0;
  }
  const std::optional<double> factor = card_unit_factor(first_letter(units), centre_wavelength);
  if (!factor) {
    listing.print("ERROR! Invalid scatterer dimensions units code: %s.\n", units.c_str());
    return -1;
  }
  if (!wire) {
    const Material* material = find_material(material_code);
    if (material == nullptr) {
      listing.print("ERROR! Invalid scatterer material code: %d.\n", material_code);
      return -1;
    }
    card.permeability = static_cast<double>(material->relative_permeability) * MU_0;
    card.permittivity = static_cast<double>(material->relative_permittivity) * EPS_0;
    card.conductivity = static_cast<double>(material->conductivity_s_per_m);
  }

  input.read_line();
  if (has_non_finite_item(input, listing, command, 2))
    return -1;
  // For a wire these are z1, z2 and the diameter; for a plate the base elevation, the height and
  // the tilt in degrees.
  double fifth = 0.0, sixth = 0.0, seventh = 0.0;
  if (scan_items(input.line(), card.x1, card.y1, card.x2, card.y2, fifth, sixth, seventh) < 7) {
    listing.input_error(command, 2, 7, input);
    return -1;
  }
  const double f = *factor;
  card.x1 *= f;
  card.y1 *= f;
  card.x2 *= f;
  card.y2 *= f;
  if (wire) {
    card.z1 = fifth * f;
    card.z2 = sixth * f;
    card.diameter = seventh * f;
  } else {
    card.z1 = card.z2 = fifth * f;
    card.plate_height = sixth * f;
    // An angle, so the unit factor is not applied: in inches a height of 120 becomes 10 feet,
    // while a tilt of 10 stays 10 degrees.
    card.tilt = seventh * DEG_TO_RAD;
  }
  const double dx = card.x2 - card.x1, dy = card.y2 - card.y1;
  card.horizontal_length = std::sqrt(dx * dx + dy * dy);
  // For a vertical wire both differences are 0 and atan2 returns 0, so the azimuth stays defined.
  card.azimuth = std::atan2(dy, dx);
  if (wire) {
    const double dz = card.z2 - card.z1;
    // Gives 0 for a wire rising straight up from end 1, pi/2 for a level one and more than pi/2
    // when end 2 is the lower.
    card.tilt = std::atan2(card.horizontal_length, dz);
    card.wire_length = std::sqrt(card.horizontal_length * card.horizontal_length + dz * dz);
  }
  return check_dimensions(listing, command, card);
}

} // namespace lanvik
