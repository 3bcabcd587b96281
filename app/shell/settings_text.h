// Reading and writing the small settings files of the program folder (Veltrane.ini,
// Other.ini, RecentUpdates.tmp): Windows-1252 lines, written with CR LF, read with CR LF,
// LF or a lone CR.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

// The lines of a text file; nothing when it cannot be opened. A last line without a line
// end counts; an empty file has no lines.
std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path);

// Writes the lines, each followed by CR LF, to `<path>.part` and renames it over `path`,
// so a failed write leaves the old file untouched. Returns an empty text on success, else
// what went wrong.
std::string WriteTextLines(const std::filesystem::path& path,
                           const std::vector<std::string>& lines);

} // namespace tessaly
