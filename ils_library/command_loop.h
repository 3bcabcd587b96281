// The command reader of a run: the pre-scan that sizes the progress shares, and the loop
// that reads each record's command line and hands the record to its reader, enforcing
// the order of the records.
#pragma once

#include "run_context.h"

namespace lanvik {

class TextLineReader;

// Counts the SP and SW command lines before EN, then rewinds the input.
int count_scatterer_cards(TextLineReader& input);

// Runs the pre-scan and the command loop; returns 0 after a successful EN, non-zero after
// an error or a stop (the reason is then the listing's last text).
int ils_calc_thread(RunContext& run);

} // namespace lanvik
