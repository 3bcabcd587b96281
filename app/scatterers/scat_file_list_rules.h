// Which entries of the scatterer file list suit the scenario's navaid, and which table rows
// a choice from the list fills.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/scat_file_scan.h"

namespace tessaly {

// The kind code a listed plate stands for. The scan gives "P " both to a positional (VOR
// form) plate without kind letter and, when a VOR scenario lists every file, to a
// card-form plate; only the file's own form tells them apart, and a positional one is a
// VOR plate, "VP". Every other code stays as listed.
std::string ResolvedKindCode(const std::string& listed_code, bool card_form);

// True when the plate file <folder>/<name>.PSC (name found ignoring case) starts with the
// card form's "CM ".
bool IsCardFormPlate(const std::filesystem::path& folder, const std::string& name);

// The resolved, upper-cased kind codes of the first `count` list entries; the single entry
// of an empty listing has none.
std::vector<std::string> ListedKindCodes(const std::vector<std::string>& list_lines, int count,
                                         const ScatNameTable& names,
                                         const std::filesystem::path& folder);

// A VOR-family code (first letter "V") suits VOR and TACAN, every other code the localizer
// and glide-slope kinds.
bool KindFitsNavaid(const std::string& kind_code, uint8_t navaid_type);

// Entry `entry` (list position) goes into table row `row`.
struct ListPlacement {
  int row;
  int entry;
  bool operator==(const ListPlacement&) const = default;
};

// The chosen entries that fit, in list order, each into the next row from `first_row`;
// nothing past `last_row`. `chosen` and `codes` are indexed by list position; a position
// without a code is no file.
std::vector<ListPlacement> PlaceChosenEntries(const std::vector<bool>& chosen,
                                              const std::vector<std::string>& codes,
                                              uint8_t navaid_type, int first_row, int last_row);

// The list's height in table rows: 5 for more than 3 entries, else one per entry.
int ListHeightInRows(int entries);

} // namespace tessaly
