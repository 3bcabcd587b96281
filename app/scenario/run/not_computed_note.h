// The note beside a scenario that keeps what its last run could not compute, for the plot and
// for a study's evaluation long after the run's own listing is gone. The ILS and the VOR runs
// read their listings differently but keep the note alike.
#pragma once

#include <string>
#include <vector>

namespace tessaly {

// Writes the warnings into the note beside `scenario`, or removes an earlier note when there
// are none, so that a note never outlives the run it describes. Returns what went wrong,
// naming the note; empty when the note is as the warnings say.
std::string KeepNotComputedNote(const std::string& scenario,
                                const std::vector<std::string>& warnings);

} // namespace tessaly
