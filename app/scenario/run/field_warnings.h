// What a run's listing says it could not compute. The ILS library leaves a plate that does not
// face the system (in part or whole) out of the field and warns in the listing: "WARNING! ...
// Part or all of the field is not calculated." Such a run's plot points look like a clean
// result, so the warning must reach the user: the single run shows it, and a note beside the
// case's plot points keeps it for the study's evaluation, which may come long after the
// scratch listing was erased or overwritten by another case of the same name.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tessaly {

// The listing's warnings that part or all of a field is not calculated, each with its lines
// joined by one blank, in the listing's words and order.
std::vector<std::string> NotCalculatedWarnings(const std::vector<std::string>& listing_lines);

// The warnings that still leave part of the field uncomputed once the plates modelled with
// both faces are taken together. Such a plate is two one-sided cards, the second with the
// first's corners in reverse order (same base and height, the tilt mirrored, same units and
// sign code): one face is always turned away, and its warning lost nothing when the other
// face faced the system throughout (no warning of its own). A face turned away only in part,
// or both faces turned away (the plate edge-on to the system), keeps its warning.
// `scenario_lines` are the computation input the listing came from; plates are numbered as
// the library numbers them: the SP cards before "EN" that are not omitted (sign code 2).
std::vector<std::string>
WarningsNotCoveredByOtherFaces(const std::vector<std::string>& warnings,
                               const std::vector<std::string>& scenario_lines);

// What the user can do about a run's warnings (those left by WarningsNotCoveredByOtherFaces):
// turn the plate or model its other face; but when each warning is of a plate modelled with
// both faces, both wholly turned away, the plate stands edge-on to the localizer (or glide
// slope) and neither would help.
std::string NotComputedAdvice(const std::vector<std::string>& warnings,
                              const std::vector<std::string>& scenario_lines);
// The same for the case whose scenario (<folder>/<base>.dat) stands beside `scenario_or_plot`;
// the first advice when it cannot be read.
std::string NotComputedAdviceFor(const std::string& scenario_or_plot,
                                 const std::vector<std::string>& warnings);

// The note beside a scenario's (or its plot file's) results: "<folder>/<base>.ncw".
std::string NotComputedNotePath(const std::string& scenario_or_plot);

// The listing the ILS library writes for `scenario`, in the program's scratch folder.
std::filesystem::path IlsListingPath(const std::string& strAppPath, const std::string& scenario);

// After the computation of `scenario`: reads its listing in the program folder's scratch
// folder, keeps the warnings the scenario's other plate faces do not cover, writes them into
// the note beside the scenario, or removes an earlier note when there are none; returns the
// warnings. A note that cannot be written is reported in `error` and the warnings are still
// returned.
std::vector<std::string> RecordFieldWarnings(const std::string& strAppPath,
                                             const std::string& scenario, std::string& error);

// The warnings of the note beside a case: empty when the case computed in full.
std::vector<std::string> ReadNotComputedNote(const std::string& scenario_or_plot);

// The message of a run with such warnings: the case's name, the warnings, and what they mean
// for its results.
std::string FieldWarningsMessage(const std::string& scenario,
                                 const std::vector<std::string>& warnings);

} // namespace tessaly
