// Files written on Windows meet names that differ only in letter case ("fields.FLD",
// "ILSPOST.TMP" written as "ilspost.tmp"); the library finds them case-insensitively.
#pragma once

#include <filesystem>
#include <string>

namespace lanvik {

// The path of `file_name` inside `folder`: the exact name when it exists, else the
// first entry (by case-insensitive name order) whose name matches ignoring case, else
// the exact name (so that a caller creating the file gets the name it asked for).
std::filesystem::path resolve_case_insensitive(const std::filesystem::path& folder,
                                               const std::string& file_name);

} // namespace lanvik
