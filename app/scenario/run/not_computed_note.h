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

// After a run of `scenario`: its listing's warnings of what was not computed, read the VOR's
// way (`vor`) or the ILS's, kept in the note beside it; `error` names a note that could not
// be written.
std::vector<std::string> RecordRunFieldWarnings(const std::string& strAppPath,
                                                const std::string& scenario, bool vor,
                                                std::string& error);

} // namespace tessaly
