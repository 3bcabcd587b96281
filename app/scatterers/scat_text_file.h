// Reading the scatterer files and lists that the table names, which may be anything the
// user typed or picked: a folder, a file without read rights.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

// The lines of a regular file (CR LF, LF or CR); nothing when the path is no regular file
// or it cannot be read.
std::optional<std::vector<std::string>> ReadScatTextLines(const std::filesystem::path& path);

} // namespace tessaly
