// The frequency channel plans of the four navaid kinds: the localizer's 40 paired ILS
// channels, the glide slope's 40-channel ladder, the VOR band in 50 kHz steps and the
// TACAN band in 5 MHz steps. Frequencies are held in single precision as the records
// hold them; each step starts again from the displayed two-decimal text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// The channel after `strdat` in plan `strSystem` ("L", "G", "V", "T", compared after
// trimming), written "##0.00". `navaid_text` is the navaid field's text: one beginning
// "(" names a looked-up station, whose frequency is given, so `strdat` comes back
// unchanged. An empty `strdat` starts from the kind's start value (`navaid_type` 0 108.0,
// 1 329.0, 2 106.0, other 0). Any other plan letter gives "". A `strdat` that is not a
// number raises the type-mismatch error.
std::string UpFrequency(std::string_view strSystem, std::string_view strdat,
                        std::string_view navaid_text, uint8_t navaid_type);

// The plan letter of a navaid kind: "L" for 0 and 4, "G" 1, "V" 2, "T" 3, else "".
std::string_view ChannelPlanOf(uint8_t navaid_type);

// The frequency list's entries for a navaid kind, each "##0.00": every channel of the
// plan after its first one (localizer and glide slope 39, VOR 200, TACAN 51); empty for
// an unknown kind.
std::vector<std::string> ChannelListEntries(uint8_t navaid_type);

} // namespace tessaly
