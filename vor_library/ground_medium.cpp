#include "ground_medium.h"

#include <cmath>

#include "constants.h"

namespace orvest {
namespace {

struct GroundConstants {
  double conductivity_s_per_m;
  double relative_permittivity;
};

constexpr GroundConstants kGroundConstants[8] = {
    {0.0, 0.0},     // Not Considered
    {0.0, 0.0},     // Perfectly Conducting
    {0.0055, 15.0}, // Average
    {0.0002, 2.8},  // Desert
    {0.0001, 3.3},  // Snow-Covered
    {0.001, 30.0},  // Swamp
    {0.001, 80.0},  // Fresh Water
    {5.0, 20.0},    // Sea Water
};

} // namespace

GroundMedium::GroundMedium(int ground_type)
    : ground_type_(ground_type), conductivity_s_per_m_(0.0), relative_permittivity_(0.0) {
  if (ground_type >= 0 && ground_type < 8) {
    conductivity_s_per_m_ = kGroundConstants[ground_type].conductivity_s_per_m;
    relative_permittivity_ = kGroundConstants[ground_type].relative_permittivity;
  }
}

Complex GroundMedium::reflection_coefficient(double grazing_rad,
                                             double angular_frequency_rad_per_s) const {
  if (ground_type_ == 0)
    return {0.0, 0.0};
  if (ground_type_ == 1)
    return {-1.0, 0.0};
  const double cos_g = std::cos(grazing_rad);
  const double sin_g = std::sin(grazing_rad);
  // Fields travel as exp(+jkR) (time factor exp(-jωt)), so the lossy ground's complex
  // permittivity is εr + jσ/(ωε0): its loss term has a positive imaginary part.
  const Complex w{relative_permittivity_ - cos_g * cos_g,
                  conductivity_s_per_m_ / (EPSILON_0 * angular_frequency_rad_per_s)};
  const Complex r = sqrt(w);
  return (Complex{sin_g, 0.0} - r) / (Complex{sin_g, 0.0} + r);
}

} // namespace orvest
