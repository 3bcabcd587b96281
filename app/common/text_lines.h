// Whole text files of the program's own formats: Windows-1252 bytes, lines written with
// CR LF and read with CR LF, LF or a lone CR (files also come from Windows and older tools).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// The file's bytes; nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// The lines of a text; a last line without a line end counts, an empty text has no lines.
std::vector<std::string> SplitTextLines(std::string_view bytes);

// The lines of a text file; nothing when it cannot be opened or read (a folder, say).
std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path);

// The lines as a text file holds them: each followed by CR LF.
std::string LinesText(const std::vector<std::string>& lines);

// Writes the lines, each followed by CR LF, through a temporary file renamed over `path`,
// so a failed write leaves the old file untouched. Returns an empty text on success, else
// what went wrong.
std::string WriteTextLines(const std::filesystem::path& path,
                           const std::vector<std::string>& lines);

} // namespace tessaly
