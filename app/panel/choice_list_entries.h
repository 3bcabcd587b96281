// What the drop-down list of a parameter panel field offers: its entries in order and
// the number of rows the list is high (a longer list scrolls).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/shared_state.h"

namespace tessaly {

// The list texts of the VOR trace outputs (fields 46 to 49), by stored output code.
constexpr std::array<std::string_view, 4> kVorOutputListTexts = {"Brg Error", "Direct SS",
                                                                 "Reflected SS", "Total SS"};

// A list is at most this many rows high.
constexpr int kChoiceListMaxRows = 8;

struct ChoiceListContent {
  std::vector<std::string> entries;
  int rows = 0; // 0: the field shows no list
};

// The list of field `field` for the scenario's kind. `capture_effect` is the array's
// capture effect as the Use Crs/Clr list (field 34) is to show it. A catalogue list
// (array, element) has a row for each of its names; an empty catalogue raises the
// overflow error. Rows are cut to 8.
ChoiceListContent ChoiceListFor(const SharedState& state, int field, uint8_t capture_effect);

// The catalogue of arrays (`arrays` true) or elements of a navaid kind; none for a VOR.
const NameCatalogue* ChoiceCatalogue(const SharedState& state, uint8_t navaid_type, bool arrays);
uint8_t ChoiceCatalogueCount(const SharedState& state, uint8_t navaid_type, bool arrays);

} // namespace tessaly
