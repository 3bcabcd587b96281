// Files written on Windows meet names that differ only in letter case: a ".fld" written
// where ".FLD" is asked for, "scratch" and "Scratch", "*.PSC" matching "x.psc". The main
// program finds its files case-insensitively and lists folders in name order, ignoring
// case, wherever the order matters.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// Name order ignoring case; names equal but for case are ordered by their bytes.
bool NameLessIgnoringCase(std::string_view a, std::string_view b);

// The existing path that matches `path` ignoring case, component by component ("/" or
// "\" separate components). A component that exists exactly is kept; otherwise the first
// entry of its folder, in name order, that matches ignoring case. From the first
// component that matches nothing on, the path stays as given, so a caller creating the
// file gets the name it asked for.
std::filesystem::path ResolveCaseInsensitive(std::string_view path);

// Whether `path` names a regular file that exists; false for an empty path or any error.
bool IsExistingFile(const std::filesystem::path& path);

// The file `name` inside `folder`, found as ResolveCaseInsensitive finds it.
std::filesystem::path ResolveInFolder(const std::filesystem::path& folder, std::string_view name);

// Names of the normal files of `folder` (no folders, no hidden files) that match the
// pattern ("*" any run of characters, "?" one character) ignoring case, in name order
// ignoring case. An unreadable or missing folder gives an empty list.
std::vector<std::string> ListFolderFiles(const std::filesystem::path& folder,
                                         std::string_view pattern);

// Whether a name matches a "*" and "?" pattern ignoring case.
bool MatchesPatternIgnoringCase(std::string_view name, std::string_view pattern);

} // namespace tessaly
