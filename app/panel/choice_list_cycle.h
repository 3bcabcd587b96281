// The Space key in a choice field of the parameter panel: the code behind the field steps
// to its next choice and wraps, with what the new choice implies for the clearance
// frequency, the clearance element, the speed factor and the plot scales.
#pragma once

#include <optional>
#include <string_view>

#include "common/shared_state.h"

namespace tessaly {

// Speed in `speed_units` (0 ft/s, 1 m/s, 2 knots, 3 km/h) to display length units per
// second (feet, metres) or, for nautical miles, to knots. Nothing for another length unit.
std::optional<double> SpeedToDisplayFactor(uint8_t dist_units, uint8_t speed_units);

// Choices of the ground field: ILS kinds include or omit the ground, VOR and TACAN pick
// one of the VOR library's ground types.
uint8_t GroundChoiceCount(uint8_t navaid_type);

// Steps the choice of field `intIndex` in the shared records. The navaid field's text
// (field 0) and the frequency field's text (field 1) are those the panel shows. A
// frequency text that is not a number raises the type-mismatch error, except beside a
// looked-up station (navaid text beginning "("), where the frequency stays as it is.
void CycleNavaidChoice(SharedState& state, int intIndex, std::string_view navaid_text,
                       std::string_view frequency_text);

} // namespace tessaly
