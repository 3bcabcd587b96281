/*
 * Answers whatever command word it is given with an error naming that word, and returns -1 with no
 * card read.
 */
#include "scatterer_commands.h"

#include <string>

#include "run_listing.h"

namespace lanvik {

ScattererOutcome handle_scatterer_command(std::string_view word, RunListing& listing) {
  // Copied because %s needs a terminating null, which a string_view need not have.
  const std::string command(word);
  listing.print("ERROR! %s command: scatterer models are not available in this version of "
                "the library; remove the scatterers from the scenario to run it.\n",
                command.c_str());
  return {-1, false};
}

} // namespace lanvik
