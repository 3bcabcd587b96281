// The materials a reflecting plate can be made of, by the code the scenario files use.
#pragma once

namespace lanvik {

struct Material {
  const char* name;
  float relative_permeability;
  float relative_permittivity;
  float conductivity_s_per_m;
};

inline constexpr int MATERIAL_COUNT = 11;

// The material of code 0 (steel) to 10 (soil); nullptr for any other code.
const Material* find_material(int code);

} // namespace lanvik
