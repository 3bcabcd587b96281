// A case of an iteration list whose computation the library refused ends the study. The
// progress dialog's few words say neither which case nor why; this message does, in the
// library's own words from the case's listing, and says what to do.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace tessaly {

// The listing the library wrote for a case: the ILS library's in the program's scratch
// folder, the VOR library's beside the case.
std::filesystem::path FailedCaseListing(const std::string& case_path, bool ils);

// The listing's own words on why the library stopped: its first "ERROR!" line and the lines
// that follow it, up to a blank one; empty when the listing cannot be read or says nothing of
// the kind.
std::string ListingError(const std::filesystem::path& listing);

// Shows the message about case `index` of `count`: its name, the listing's error, the
// listing's path, and how to go on from that case.
void ReportFailedCase(const std::string& case_path, int32_t index, int32_t count,
                      const std::filesystem::path& listing);

} // namespace tessaly
