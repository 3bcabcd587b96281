#include "slab_reflection.h"

#include "constants.h"

namespace orvest {
namespace {

struct MaterialConstants {
  double conductivity_s_per_m;
  double relative_permittivity;
  double relative_permeability;
};

constexpr MaterialConstants kMaterials[11] = {
    {2.0e6, 1.0, 2000.0},   // Steel
    {3.96e7, 1.0, 1.00002}, // Aluminum
    {1e-4, 10.0, 1.0},      // Concrete
    {5e-6, 10.0, 1.0},      // Brick
    {1e-14, 2.8, 1.0},      // Vinyl
    {1e-12, 6.0, 1.0},      // Glass
    {0.0051, 3.4, 1.0},     // Plexiglas
    {0.008, 2.1, 1.0},      // Wood
    {0.002, 12.0, 1.0},     // Trees
    {0.002, 10.0, 1.0},     // Rock
    {0.001, 5.0, 1.0},      // Soil
};

// The coefficient of one interface repeated over the slab's internal bounces, where
// q2 is the round-trip factor exp(2j k1 d cos θt).
Complex through_slab(const Complex& interface, const Complex& q2) {
  const Complex one{1.0, 0.0};
  return interface * (one - q2) / (one - interface * interface * q2);
}

} // namespace

SlabMedium material_slab(int material_index) {
  const MaterialConstants& material = kMaterials[material_index];
  SlabMedium slab;
  slab.permittivity = material.relative_permittivity * EPSILON_0;
  slab.permeability = material.relative_permeability * MU_0;
  slab.conductivity = material.conductivity_s_per_m;
  return slab;
}

SlabCoefficients slab_reflection(const SlabMedium& slab, double angular_frequency_rad_per_s,
                                 double cos_theta, double sin_theta) {
  const double omega = angular_frequency_rad_per_s;
  // With the time factor exp(-jωt) of fields that travel as exp(+jkR), the complex
  // permittivity is ε(1 + jσ/ωε); the slab is then passive (|R| <= 1).
  const double loss = slab.conductivity / (omega * slab.permittivity);
  // μ times the complex permittivity.
  const Complex m = Complex{1.0, loss} * (slab.permeability * slab.permittivity);
  const Complex root_m = sqrt(m);
  const Complex impedance = Complex{slab.permeability, 0.0} / root_m;
  const Complex cos_refracted =
      sqrt(Complex{1.0, 0.0} - Complex{EPSILON_0 * MU_0 * (sin_theta * sin_theta), 0.0} / m);
  // One crossing of the slab advances the phase by k1 d cos θt, k1 = ω sqrt(μ εc): the
  // component of the refracted wave's path normal to the faces, which sets the phase
  // between the waves of successive internal bounces.
  const Complex crossing = exp(Complex{0.0, omega} * root_m * cos_refracted * slab.thickness_m);
  const Complex q2 = crossing * crossing;
  const Complex z0_cos_refracted = cos_refracted * Z_0;
  const Complex impedance_cos = impedance * cos_theta;
  const Complex perpendicular =
      (impedance_cos - z0_cos_refracted) / (impedance_cos + z0_cos_refracted);
  const Complex z0_cos{Z_0 * cos_theta, 0.0};
  const Complex impedance_cos_refracted = impedance * cos_refracted;
  const Complex parallel = (z0_cos - impedance_cos_refracted) / (z0_cos + impedance_cos_refracted);
  return {through_slab(perpendicular, q2), through_slab(parallel, q2)};
}

} // namespace orvest
