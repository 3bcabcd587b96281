// Input files written on Windows may differ in letter case from the name asked for
// ("RUN1.DAT" for "run1.dat"); the library finds them case-insensitively.
#pragma once

#include <filesystem>
#include <string>

namespace orvest {

// The path of `file_name` inside `folder`: the exact name when it exists, else the first
// entry (in name order) that matches ignoring case, else the exact name.
std::filesystem::path resolve_case_insensitive(const std::filesystem::path& folder,
                                               const std::string& file_name);

} // namespace orvest
