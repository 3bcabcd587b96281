// The scatterer commands SG, SP, SW and CM. The scatterer models (plates, moving plate
// groups, wires) are not part of this library yet: each such command ends the run with an
// error rather than being skipped, so a run never reports fields without its scatterers.
// A model joins here: it reads its card, then adds its field into every flight point's
// field block through add_to_every_field_block (field_pass.h).
#pragma once

#include <string_view>

namespace lanvik {

class RunListing;

// What happened to one scatterer command.
struct ScattererOutcome {
  int result = 0;         // 0 to go on, non-zero to end the run
  bool card_read = false; // an SP or SW card was read without error (advances the progress)
};

ScattererOutcome handle_scatterer_command(std::string_view word, RunListing& listing);

} // namespace lanvik
