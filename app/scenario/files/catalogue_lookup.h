// Array and element names turned into their catalogue numbers (from 1), as the scenario
// records store them beside the names. Names compare trimmed and in capitals; a name
// listed twice gives the later number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/shared_state.h"

namespace tessaly {

// Localizer arrays for kinds 0 and 4, glide-slope arrays for 1, TACAN arrays for 3;
// nothing for a VOR and for a name not listed.
std::optional<uint8_t> ConvertArrayToNumerical(const SharedState& state, uint8_t navaid_type,
                                               std::string_view name);
// Localizer elements for kinds 0 and 4, TACAN elements for 3, glide-slope elements for
// the others; nothing for a name not listed.
std::optional<uint8_t> ConvertElementToNumerical(const SharedState& state, uint8_t navaid_type,
                                                 std::string_view name);
// Glide-slope elements for kind 1, else localizer elements; 0 for a name not listed.
int16_t FindElementIndex(const SharedState& state, uint8_t navaid_type, std::string_view name);

} // namespace tessaly
