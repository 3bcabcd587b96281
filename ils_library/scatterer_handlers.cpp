/*
 * Carries out SG, SP and SW lines on state that lasts from line to line. An SG line sets the
 * moving flag and group that later SP cards use, while SP and SW cards share one read-then-compute
 * step.
 */
#include "scatterer_handlers.h"

#include "line_scan.h"
#include "plate_fields.h"
#include "progress.h"
#include "run_context.h"
#include "system_record.h"
#include "wire_fields.h"

namespace lanvik {
namespace {

// Columns of the SG line (counted from 1).
constexpr std::size_t SG_FLAG_COLUMN = 4;
constexpr std::size_t SG_PATH_COLUMN = 8;

// A line too short gives an empty view, where substr alone could throw: "SG 1" yields "1" from
// column 4 and nothing from column 8.
std::string_view from_column(std::string_view line, std::size_t column) {
  return line.size() >= column ? line.substr(column - 1) : std::string_view();
}

// Reads the card; computes its field unless it is omitted; a card read without error
// advances the progress by one share.
template <typename Compute>
int read_and_compute(RunContext& run, ScattererCard& card, std::string_view command,
                     Compute&& compute) {
  if (read_scatterer(run.input, run.listing, command, run.model.system.centre_wavelength, card) !=
      0)
    return -1;
  // An omitted card never reaches compute, so it takes no plate or wire number, but it still
  // advances the progress.
  const int result = card.sign_code == SIGN_OMITTED ? 0 : compute(card);
  run.progress.card_done();
  return result;
}

} // namespace

int handle_sg_line(RunContext& run, ScattererRunState& state, std::string_view line) {
  scan_items(from_column(line, SG_FLAG_COLUMN), state.moving_flag);
  // Without the flag the group is not read, and later plates are computed as fixed ones.
  if (!state.moving())
    return 0;
  return read_dynamic_group(run, from_column(line, SG_PATH_COLUMN), state.group);
}

int handle_sp_card(RunContext& run, ScattererRunState& state, std::string_view command) {
  return read_and_compute(run, state.card, command, [&](const ScattererCard& card) {
    // Counted before use and separately from the wires, so the number passed on includes this
    // plate.
    ++state.plate_number;
    return state.moving() ? moving_plate_fields(run, card, state.plate_number, state.group)
                          : plate_fields(run, card, state.plate_number);
  });
}

int handle_sw_card(RunContext& run, ScattererRunState& state, std::string_view command) {
  return read_and_compute(run, state.card, command, [&](const ScattererCard& card) {
    ++state.wire_number;
    return wire_fields(run, card, state.wire_number);
  });
}

} // namespace lanvik
