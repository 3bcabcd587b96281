/*
 * Runs one input file from its first command to EN. ils_calc_thread first has
 * count_scatterer_cards scan the input for the progress total, then reads one command line at a
 * time and passes its word to dispatch. dispatch names the command, checks its place in the order
 * and calls the reader, which takes the command's further lines from the same input, so the next
 * read_line lands on the next command. A non-zero result, a stop request or a RunError ends the
 * run, with the reason written to the listing.
 */
#include "command_loop.h"

#include <string>

#include "array_reader.h"
#include "field_file.h"
#include "flight_path.h"
#include "line_scan.h"
#include "progress.h"
#include "run_error.h"
#include "run_listing.h"
#include "scatterer_handlers.h"
#include "text_input.h"
#include "total_fields.h"
#include "work_stores.h"

namespace lanvik {
namespace {

// Belongs to one run, unlike the model, which may still hold the system and arrays of an earlier
// run. The order rules therefore test these flags and not the model's contents. A flag is set
// before its record is read, which does no harm because a failed read ends the run.
struct DispatcherState {
  bool sy_seen = false;
  bool co_seen = false;
  bool cl_seen = false;
  bool fp_seen = false;
  bool en_done = false;
  ScattererRunState scatterers;
};

enum class Command { CM, SY, CO, CL, FP, SG, SP, SW, EN, Unknown };

struct CommandName {
  const char* name;
  Command command;
};

constexpr CommandName COMMANDS[] = {{"CM", Command::CM}, {"SY", Command::SY}, {"CO", Command::CO},
                                    {"CL", Command::CL}, {"FP", Command::FP}, {"SG", Command::SG},
                                    {"SP", Command::SP}, {"SW", Command::SW}, {"EN", Command::EN}};

// Leaves `name` untouched when nothing matches. The table's spelling is what order errors show, so
// an input of "cl" is reported as CL.
Command parse_command(const std::string& word, const char*& name) {
  for (const CommandName& entry : COMMANDS) {
    if (is_command(word, entry.name)) {
      name = entry.name;
      return entry.command;
    }
  }
  return Command::Unknown;
}

// The first order rule that the command breaks, written into the listing; false if none.
bool breaks_order_rule(Command command, const char* name, const DispatcherState& state,
                       const SystemRecord& system, RunListing& listing) {
  // An unknown word passes here so that dispatch can report it with its own message.
  if (command == Command::CM || command == Command::SY || command == Command::Unknown)
    return false;
  if (!state.sy_seen) {
    listing.print("ERROR! SY command must be input before %s command.\n", name);
    return true;
  }
  // Tested after the SY rule, because two_frequency describes this run only once its SY record has
  // been read.
  if (command == Command::CL && system.two_frequency != 1) {
    listing.write("ERROR! CL command encountered in self-clearing array.\n");
    return true;
  }
  if (command == Command::CO || command == Command::CL)
    return false;
  // One array of either kind is enough.
  if (!state.co_seen && !state.cl_seen) {
    listing.print("ERROR! CO or CL command must be input before %s command.\n", name);
    return true;
  }
  // SG, SP, SW and EN are left at this point, and they need the flight points.
  if (command != Command::FP && !state.fp_seen) {
    listing.print("ERROR! FP command must be input before %s command.\n", name);
    return true;
  }
  return false;
}

int dispatch(RunContext& run, DispatcherState& state, const std::string& word) {
  const char* name = "";
  const Command command = parse_command(word, name);
  LibraryModel& model = run.model;
  if (breaks_order_rule(command, name, state, model.system, run.listing))
    return -1;
  const ArrayReadOptions array_options{run.options.random_seed};
  switch (command) {
  case Command::SY:
    state.sy_seen = true;
    return read_system(run.input, run.listing, model.system, model.arrays);
  case Command::CO:
    state.co_seen = true;
    // Passes the word as typed, so the reader's errors echo it: "co" gives "co command requires 4
    // inputs".
    return read_array(run.input, run.listing, word, COURSE_ARRAY, model.system, model.arrays,
                      model.random, array_options);
  case Command::CL:
    state.cl_seen = true;
    return read_array(run.input, run.listing, word, CLEARANCE_ARRAY, model.system, model.arrays,
                      model.random, array_options);
  case Command::FP: {
    state.fp_seen = true;
    const int result = read_flight(run.input, run.listing, model.system.system_letter, run.stores,
                                   run.flight, run.stop_requested, run.workers);
    run.progress.flight_done();
    return result;
  }
  case Command::CM:
    return 0;
  case Command::SG:
    // The SG handler works on the command line itself.
    return handle_sg_line(run, state.scatterers, run.input.line());
  case Command::SP:
    return handle_sp_card(run, state.scatterers, word);
  case Command::SW:
    return handle_sw_card(run, state.scatterers, word);
  // The braces are needed because the language forbids jumping to a later case label past an
  // initialized local.
  case Command::EN: {
    const PhaseClock clock(phase_seconds(run.options.phase_times, &RunPhaseTimes::output_s));
    const int result = total_fields(model.system, model.arrays, run.flight, run.stores,
                                    run.field_file, run.listing, run.workers, run.stop_requested);
    state.en_done = true;
    return result;
  }
  case Command::Unknown:
    break;
  }
  run.listing.print("ERROR! Unknown instruction code: %s.\n", word.c_str());
  return -1;
}

} // namespace

int count_scatterer_cards(TextLineReader& input) {
  int count = 0;
  while (input.read_line()) {
    const std::string word = command_word(input.line());
    if (is_command(word, "EN"))
      break;
    if (is_command(word, "SP") || is_command(word, "SW"))
      ++count;
  }
  // Without the rewind the command loop would begin where the scan stopped.
  input.rewind();
  return count;
}

int ils_calc_thread(RunContext& run) {
  run.progress.start(count_scatterer_cards(run.input));
  DispatcherState state;
  int result = 0;
  while (result == 0 && !state.en_done) {
    // Checked between commands; the flight reader and the total fields also receive the flag for
    // stops during their own work.
    if (run.stop_requested.load())
      return report_interrupted(run.listing);
    if (!run.input.read_line()) {
      run.listing.write("ERROR! The input file ends before its EN command.\n");
      return -1;
    }
    try {
      result = dispatch(run, state, command_word(run.input.line()));
    } catch (const RunError& error) {
      run.listing.write(error.what());
      return -1;
    }
  }
  return result;
}

} // namespace lanvik
