/*
 * Maps numeric codes to display names through fixed tables, one per kind of code. All public
 * functions go through lookup, which returns an empty view for a code outside its table. The views
 * point to string literals and stay valid for the whole run.
 */
#include "name_tables.h"

#include <array>

namespace orvest {
namespace {

// The position is the result code, so the order must not change: code 3 gives "Invalid input
// data."
constexpr std::array<std::string_view, 6> kResultMessages = {
    "Done",
    "Could not open file.",
    "Wrong format for input data.",
    "Invalid input data.",
    "Insufficient memory.",
    "Run-time error.",
};

constexpr std::array<std::string_view, 4> kVorTypeNames = {"", "Conventional VOR", "Doppler VOR",
                                                           "Mountain-Top VOR"};

constexpr std::array<std::string_view, 8> kGroundNames = {
    "Not Considered", "Perfectly Conducting", "Average",  "Desert", "Snow-Covered",
    "Swamp",          "Fresh Water",          "Sea Water"};

// The index counts from 0: 0 is Steel, 10 is Soil, and 11 already gives an empty name.
constexpr std::array<std::string_view, 11> kMaterialNames = {
    "Steel",     "Aluminum", "Concrete", "Brick", "Vinyl", "Glass",
    "Plexiglas", "Wood",     "Trees",    "Rock",  "Soil"};

template <std::size_t N>
std::string_view lookup(const std::array<std::string_view, N>& table, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= N)
    return {};
  return table[static_cast<std::size_t>(index)];
}

} // namespace

std::string_view result_message(int code) { return lookup(kResultMessages, code); }
std::string_view vor_type_name(int vor_type) { return lookup(kVorTypeNames, vor_type); }
std::string_view ground_name(int ground_type) { return lookup(kGroundNames, ground_type); }
std::string_view material_name(int material_index) {
  return lookup(kMaterialNames, material_index);
}

} // namespace orvest
