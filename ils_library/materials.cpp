#include "materials.h"

namespace lanvik {
namespace {

// Electrical constants at ILS frequencies, held in single precision as the scenario
// tools show them.
constexpr Material MATERIALS[MATERIAL_COUNT] = {
    {"steel", 2000.0f, 1.0f, 2000000.0f}, {"aluminum", 1.00002f, 1.0f, 39600000.0f},
    {"concrete", 1.0f, 10.0f, 0.0001f},   {"brick", 1.0f, 10.0f, 0.000005f},
    {"vinyl", 1.0f, 2.8f, 1e-14f},        {"glass", 1.0f, 6.0f, 1e-12f},
    {"plexiglas", 1.0f, 3.4f, 0.0051f},   {"wood", 1.0f, 2.1f, 0.008f},
    {"trees", 1.0f, 12.0f, 0.002f},       {"rock", 1.0f, 10.0f, 0.002f},
    {"soil", 1.0f, 5.0f, 0.001f},
};

} // namespace

const Material* find_material(int code) {
  if (code < 0 || code >= MATERIAL_COUNT)
    return nullptr;
  return &MATERIALS[code];
}

} // namespace lanvik
