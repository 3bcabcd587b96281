// The scatterer commands of the input as the command loop hands them on: SG (a moving
// group starts or ends), SP (a reflecting plate) and SW (a wire). Each reads its lines
// from the run's input, computes the scatterer's field into every flight point's block
// and raises the progress by one share after a card read without error.
#pragma once

#include <string_view>

#include "moving_plates.h"
#include "scatterer_card.h"

namespace lanvik {

struct RunContext;

// What the scatterer commands keep from card to card in one run.
struct ScattererRunState {
  int moving_flag = 0;  // from the last SG line; its low byte non-zero: SP cards move
  int plate_number = 0; // plates computed so far, static and moving together
  int wire_number = 0;  // wires computed so far
  ScattererCard card;
  MovingGroup group;

  bool moving() const { return (moving_flag & 0xFF) != 0; }
};

// `line` is the SG line: the flag from column 4, the track file's path from column 8.
// Returns 0, or -1 after writing the error into the listing.
int handle_sg_line(RunContext& run, ScattererRunState& state, std::string_view line);

// `command` is the command word as read ("SP", "sp", ...). Return 0 to go on; non-zero
// after an error line, which ends the run.
int handle_sp_card(RunContext& run, ScattererRunState& state, std::string_view command);
int handle_sw_card(RunContext& run, ScattererRunState& state, std::string_view command);

} // namespace lanvik
